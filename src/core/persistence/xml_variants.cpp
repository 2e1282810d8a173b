// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/xml_variants.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "persistence/cp1251.h"
#include "persistence/fast_strings.h"
#include "persistence/text_conversion.h"
#include "persistence/xml_works.h"

namespace hexoria {

namespace {

// "<ArrayElement0></ArrayElement0>": no element entry of an array text is shorter, so an array
// cannot declare more elements than its text length divided by this.
constexpr size_t kMinElementText = 31;
// Variants inside variant arrays may nest; deeper texts are refused rather than followed.
constexpr int kMaxVariantNesting = 8;
constexpr int kMaxDimensions = 64;

[[noreturn]] void CannotCreateArray() { throw EConvertError("Error creating variant array"); }

bool IsIntElement(int elementType) {
  switch (elementType) {
    case vt::Int16:
    case vt::Int32:
    case vt::Error:
    case vt::Boolean:
    case vt::Int8:
    case vt::UInt8:
    case vt::UInt16:
    case vt::UInt32:
    case vt::Int64:
      return true;
    default:
      return false;
  }
}

void AppendUInt(std::string& out, uint64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

std::string ScalarText(const Variant& v, int base) {
  switch (base) {
    case vt::Int16:
    case vt::Int32:
    case vt::Int8:
    case vt::Int64:
    case vt::Error:
      return std::to_string(v.intValue);
    case vt::UInt8:
    case vt::UInt16:
    case vt::UInt32:
      return std::to_string(static_cast<uint64_t>(v.intValue));
    case vt::Single:
    case vt::Double:
      return FloatToText(v.floatValue);
    case vt::Currency:
      return CurrencyToText(v.intValue);
    case vt::Date:
      return DateTimeToText(v.floatValue);
    case vt::Boolean:
      return v.intValue != 0 ? "True" : "False";
    default:  // the string kinds
      return Utf8ToCp1251(v.text);
  }
}

void AppendElementText(std::string& out, const Variant& array, int elementType, size_t k) {
  if (IsIntElement(elementType)) {
    const int64_t v = k < array.ints.size() ? array.ints[k] : 0;
    switch (elementType) {
      case vt::Int16:
      case vt::Int32:
      case vt::Int8:
      case vt::Int64:
        AppendDecimal(out, v);
        return;
      case vt::UInt8:
        AppendUInt(out, static_cast<uint8_t>(v));
        return;
      case vt::UInt16:
      case vt::Boolean:
        AppendUInt(out, static_cast<uint16_t>(v));
        return;
      case vt::UInt32:
        AppendUInt(out, static_cast<uint32_t>(v));
        return;
      default:
        return;  // error codes are written empty
    }
  }
  static const Variant kEmpty;
  const Variant& item = k < array.items.size() ? array.items[k] : kEmpty;
  switch (elementType) {
    case vt::Single:
    case vt::Double:
      out += FloatToText(item.floatValue);
      return;
    case vt::Currency:
      out += CurrencyToText(item.intValue);
      return;
    case vt::Date:
      out += DateTimeToText(item.floatValue);
      return;
    case vt::OleStr:
      out += Utf8ToCp1251(item.text);  // elements are not escaped
      return;
    case vt::Variant:
      AppendVariantText(out, item);
      return;
    default:
      return;  // interfaces and the rest: empty
  }
}

// Converts a text to a scalar of type `base` as the variant conversion from a string does.
Variant ScalarFromText(const std::string& s, int type) {
  static const char* const kNames[] = {"Empty", "Null", "Smallint", "Integer", "Single", "Double", "Currency",
                                       "Date",  "OleStr", "Dispatch", "Error", "Boolean"};
  Variant v;
  v.type = static_cast<uint16_t>(type);
  auto fail = [&]() -> Variant {
    const char* name = type < 12 ? kNames[type] : (type == vt::Int64 ? "Int64" : "Integer");
    throw EConvertError("Could not convert variant of type (String) into type (" + std::string(name) + ")");
  };
  auto ranged = [&](int64_t lo, int64_t hi) {
    int64_t x;
    try {
      x = StrToInt64(s);
    } catch (const EConvertError&) {
      fail();
    }
    if (x < lo || x > hi) fail();
    v.intValue = x;
  };
  switch (type) {
    case vt::Empty:
      return Variant{};
    case vt::Int16: ranged(INT16_MIN, INT16_MAX); break;
    case vt::Int32:
    case vt::Error: ranged(INT32_MIN, INT32_MAX); break;
    case vt::Int8: ranged(INT8_MIN, INT8_MAX); break;
    case vt::UInt8: ranged(0, UINT8_MAX); break;
    case vt::UInt16: ranged(0, UINT16_MAX); break;
    case vt::UInt32: ranged(0, UINT32_MAX); break;
    case vt::Int64: ranged(INT64_MIN, INT64_MAX); break;
    case vt::Single:
    case vt::Double:
      try {
        v.floatValue = TextToFloat(s);
      } catch (const EConvertError&) {
        fail();
      }
      if (type == vt::Single) v.floatValue = static_cast<float>(v.floatValue);
      break;
    case vt::Currency: v.intValue = TextToCurrency(s); break;
    case vt::Date: v.floatValue = TextToDateTime(s); break;
    case vt::Boolean: {
      if (s == "True" || s == "true" || s == "TRUE") {
        v.intValue = -1;
      } else if (s == "False" || s == "false" || s == "FALSE") {
        v.intValue = 0;
      } else {
        int64_t x = 0;
        try {
          x = StrToInt64(s);
        } catch (const EConvertError&) {
          fail();
        }
        v.intValue = x != 0 ? -1 : 0;
      }
      break;
    }
    default:  // 8, 72, 256: texts
      v.text = Cp1251ToUtf8(s);
      break;
  }
  return v;
}

// Per thread: documents may be read on more than one thread at once.
thread_local int g_nesting = 0;

struct NestingGuard {
  NestingGuard() {
    if (++g_nesting > kMaxVariantNesting) {
      --g_nesting;
      throw EConvertError("Слишком глубокая вложенность вариантов");
    }
  }
  ~NestingGuard() { --g_nesting; }
};

std::string_view Between(std::string_view text, std::string_view open, std::string_view close) {
  size_t p = 1;
  return ExtractBetween(text, open, close, p);
}

// A tag "<ArrayElementK>" or "</ArrayElementK>" built without touching the heap.
struct ElementTag {
  char buf[40];
  size_t len = 0;
  ElementTag(bool closing, size_t k) {
    const char* prefix = closing ? "</ArrayElement" : "<ArrayElement";
    len = std::strlen(prefix);
    std::memcpy(buf, prefix, len);
    const auto r = std::to_chars(buf + len, buf + sizeof buf - 1, k);
    len = static_cast<size_t>(r.ptr - buf);
    buf[len++] = '>';
  }
  std::string_view view() const { return {buf, len}; }
};

// The first opening tag "<ArrayElementK>" of every K below `count`, found in one pass over the
// text. The first occurrence from the start is the element, exactly as a search per element
// from the start would find it.
std::vector<size_t> IndexElements(std::string_view text, size_t count) {
  std::vector<size_t> first(count, 0);
  constexpr std::string_view kPrefix = "<ArrayElement";
  size_t found = 0;
  for (size_t p = 1; found < count && (p = SearchForward(text, kPrefix, p)) != 0; p += kPrefix.size()) {
    size_t i = p - 1 + kPrefix.size();
    const size_t digits = i;
    uint64_t k = 0;
    bool tooLong = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (i - digits >= 19) tooLong = true;
      k = k * 10 + static_cast<uint64_t>(text[i] - '0');
      ++i;
    }
    const size_t ndigits = i - digits;
    if (ndigits == 0 || tooLong || i >= text.size() || text[i] != '>') continue;
    if (ndigits > 1 && text[digits] == '0') continue;  // "<ArrayElement01>" names no element
    if (k < count && first[k] == 0) {
      first[k] = p;
      ++found;
    }
  }
  return first;
}

// The content of element K whose opening tag stands at `open` (1-based); nested elements of the
// same name are counted as the element search does. Empty with ok=false when it is not closed.
std::string_view ElementContent(std::string_view text, size_t k, size_t open, bool& ok) {
  const ElementTag openTag(false, k);
  const ElementTag closeTag(true, k);
  const size_t start = open + openTag.len;
  size_t scan = start;
  int64_t depth = 1;
  size_t closing = 0;
  ok = false;
  while (depth > 0) {
    closing = SearchForward(text, closeTag.view(), scan);
    if (closing == 0) return {};
    --depth;
    const std::string_view before = text.substr(0, closing - 1);
    for (size_t q = scan; (q = SearchForward(before, openTag.view(), q)) != 0; q += openTag.len) ++depth;
    scan = closing + closeTag.len;
  }
  ok = true;
  return text.substr(start - 1, closing - start);
}

int32_t BoundValue(std::string_view text) { return StrToInt32(text); }

void StoreElement(Variant& result, int elementType, size_t k, std::string_view e) {
  switch (elementType) {
    case vt::Int32: result.ints[k] = StrToInt32(e); return;
    case vt::Int16:
    case vt::Boolean: result.ints[k] = static_cast<int16_t>(StrToInt32(e)); return;
    case vt::UInt16: result.ints[k] = static_cast<uint16_t>(StrToInt32(e)); return;
    case vt::Int8: result.ints[k] = static_cast<int8_t>(StrToInt32(e)); return;
    case vt::UInt8: result.ints[k] = static_cast<uint8_t>(StrToInt32(e)); return;
    case vt::UInt32: result.ints[k] = static_cast<uint32_t>(StrToInt32(e)); return;
    case vt::Int64: result.ints[k] = static_cast<int64_t>(StrToInt32(e)); return;
    case vt::Single: result.items[k].floatValue = static_cast<float>(TextToFloat(e)); return;
    case vt::Double: result.items[k].floatValue = TextToFloat(e); return;
    case vt::Currency: result.items[k].intValue = TextToCurrency(e); return;
    case vt::Date: result.items[k].floatValue = TextToDate(e); return;
    case vt::Variant: result.items[k] = ReadVariant(e, result.items[k]); return;
    default: return;  // strings, interfaces, error codes: the element keeps its value
  }
}

// Elements written by the writer stand one after another from the first "<ArrayElement" of the
// text on: "<ArrayElement0>v</ArrayElement0><ArrayElement1>v</ArrayElement1>..., no value holding
// a "<". Read so, every element's opening tag is the first of its name in the text and its content
// ends at the first "<" after it, exactly what IndexElements and ElementContent would find. Stores
// the elements in order while that form holds; returns false at the first element that departs from
// it (the general reading then stores every element again from scratch).
bool ReadElementsInOrder(std::string_view text, Variant& result, int elementType, size_t count) {
  constexpr std::string_view kPrefix = "<ArrayElement";
  constexpr size_t kName = kPrefix.size() - 1;  // "ArrayElement"
  const size_t first = SearchForward(text, kPrefix, 1);
  if (first == 0) return false;
  const char* const end = text.data() + text.size();
  const char* at = text.data() + first - 1;
  // The decimal digits of k, counted up from "0" as k goes on.
  char digits[24] = {'0'};
  size_t length = 1;
  auto sameDigits = [&](const char* x) {
    for (size_t d = 0; d < length; ++d) {
      if (x[d] != digits[d]) return false;
    }
    return x[length] == '>';
  };
  for (size_t k = 0; k < count; ++k) {
    if (k > 0) {
      size_t d = length;
      while (d > 0 && digits[d - 1] == '9') digits[--d] = '0';
      if (d == 0) {
        std::memmove(digits + 1, digits, length++);
        digits[0] = '1';
      } else {
        ++digits[d - 1];
      }
    }
    // "<ArrayElementK>"
    if (static_cast<size_t>(end - at) < kPrefix.size() + length + 1 || std::memcmp(at, kPrefix.data(), kPrefix.size()) != 0 ||
        !sameDigits(at + kPrefix.size())) {
      return false;
    }
    const char* const value = at + kPrefix.size() + length + 1;
    const char* lt = value;
    while (lt < end && *lt != '<') ++lt;
    // "</ArrayElementK>"
    if (static_cast<size_t>(end - lt) < 2 + kName + length + 1 || lt[1] != '/' ||
        std::memcmp(lt + 2, kPrefix.data() + 1, kName) != 0 || !sameDigits(lt + 2 + kName)) {
      return false;
    }
    StoreElement(result, elementType, k, std::string_view(value, static_cast<size_t>(lt - value)));
    at = lt + 2 + kName + length + 1;
  }
  return true;
}

}  // namespace

bool IsValidArrayElementType(int t) { return (t >= vt::Int16 && t <= vt::Unknown) || (t >= vt::Int8 && t <= vt::Int64); }

void TVarArrayEncoder::Append(std::string& out, const Variant& array) {
  const int elementType = array.type & ~(vt::ArrayFlag | vt::ByRefFlag);
  out += "<VariantType>";
  AppendUInt(out, array.type);
  out += "</VariantType><DimCount>";
  AppendUInt(out, array.bounds.size());
  out += "</DimCount>";
  for (size_t d = 0; d < array.bounds.size(); ++d) {
    out += "<DimBound";
    AppendUInt(out, d + 1);
    out += '>';
    AppendDecimal(out, array.bounds[d].low);
    out += ':';
    AppendDecimal(out, array.bounds[d].high);
    out += "</DimBound";
    AppendUInt(out, d + 1);
    out += '>';
  }
  out += "<VariantArrayElements>";
  const int64_t count = array.ElementCount();
  for (int64_t k = 0; k < count; ++k) {
    const ElementTag open(false, static_cast<size_t>(k));
    out.append(open.view());
    AppendElementText(out, array, elementType, static_cast<size_t>(k));
    const ElementTag close(true, static_cast<size_t>(k));
    out.append(close.view());
  }
  out += "</VariantArrayElements>";
}

void AppendVariantText(std::string& out, const Variant& v) {
  out += "<VariantType>";
  AppendUInt(out, v.type);
  out += "</VariantType><VariantData>";
  const int base = v.type & ~vt::ByRefFlag;
  if (base & vt::ArrayFlag) {
    TVarArrayEncoder::Append(out, v);
  } else {
    switch (base) {
      case vt::Empty:
      case vt::Dispatch:
      case vt::Unknown:
        break;  // no self-serialising objects exist in this program
      case vt::Null:
        out += "null";
        break;
      case vt::Int16: case vt::Int32: case vt::Single: case vt::Double: case vt::Currency: case vt::Date:
      case vt::OleStr: case vt::Error: case vt::Boolean: case vt::Int8: case vt::UInt8: case vt::UInt16:
      case vt::UInt32: case vt::Int64: case vt::StrArg: case vt::String:
        AppendEscaped(out, ScalarText(v, base));
        break;
      default:
        out += "Unsupported Variant Type";
        break;
    }
  }
  out += "</VariantData>";
}

std::string VariantText(const Variant& value) {
  std::string out;
  AppendVariantText(out, value);
  return out;
}

Variant ReadVariant(std::string_view text, const Variant& current) {
  const NestingGuard guard;
  const int32_t t = StrToInt32(Between(text, "<VariantType>", "</VariantType>"));
  if (t & vt::ArrayFlag) return TVarArrayDecoder::Read(text, current);
  switch (t) {
    case vt::Null: {
      Variant v;
      v.type = vt::Null;
      return v;
    }
    case vt::Empty: case vt::Int16: case vt::Int32: case vt::Single: case vt::Double: case vt::Currency:
    case vt::Date: case vt::OleStr: case vt::Error: case vt::Boolean: case vt::Int8: case vt::UInt8:
    case vt::UInt16: case vt::UInt32: case vt::Int64: case vt::StrArg: case vt::String:
      return ScalarFromText(UnescapeText(Between(text, "<VariantData>", "</VariantData>")), t);
    case vt::Dispatch:
    case vt::Unknown: {
      // No object here loads itself from text; the value keeps what it held, as type t.
      Variant v = current;
      if ((v.type & ~vt::ByRefFlag) != vt::Dispatch && (v.type & ~vt::ByRefFlag) != vt::Unknown) v = Variant{}, v.type = static_cast<uint16_t>(t);
      return v;
    }
    default:
      return current;
  }
}

Variant TVarArrayDecoder::Read(std::string_view text, const Variant& current) {
  const int32_t n = StrToInt32(Between(text, "<DimCount>", "</DimCount>"));
  const int32_t t = StrToInt32(Between(text, "<VariantType>", "</VariantType>"));
  std::vector<VarBound> bounds;
  for (int32_t d = 1; d <= n && d <= kMaxDimensions; ++d) {
    size_t p = 1;
    const std::string_view b = ExtractElement(text, "DimBound" + std::to_string(d), p);
    const size_t first = b.find(':');
    const size_t last = b.rfind(':');
    const std::string_view lowText = first == std::string_view::npos ? std::string_view() : b.substr(0, first);
    const std::string_view highText = last == std::string_view::npos ? std::string_view() : b.substr(last + 1);
    const int32_t low = BoundValue(lowText);
    const int32_t high = BoundValue(highText);
    bounds.push_back({low, high});
  }
  const int elementType = t - vt::ArrayFlag;
  if (n < 1 || n > kMaxDimensions || !IsValidArrayElementType(elementType)) CannotCreateArray();
  // Element count, checked against what the text can carry before anything is allocated.
  const uint64_t limit = text.size() / kMinElementText;
  uint64_t count = 1;
  for (const VarBound& b : bounds) {
    if (int64_t(b.high) < int64_t(b.low) - 1) CannotCreateArray();
    const uint64_t c = static_cast<uint64_t>(b.Count());
    if (c == 0) {
      count = 0;
      break;
    }
    count = count > std::numeric_limits<uint64_t>::max() / c ? std::numeric_limits<uint64_t>::max() : count * c;
  }
  if (count > limit) {
    throw EConvertError("Массив объявляет " + std::string(count == std::numeric_limits<uint64_t>::max() ? "слишком много" : std::to_string(count)) +
                        " элементов, а его текст вмещает не больше " + std::to_string(limit));
  }
  const bool intElements = IsIntElement(elementType);
  Variant result;
  if (current.IsArray() && current.type == t && current.bounds == bounds &&
      (intElements ? current.ints.size() : current.items.size()) == count) {
    result = current;
  } else {
    result.type = static_cast<uint16_t>(t);
    result.bounds = bounds;
    if (intElements) {
      result.ints.assign(count, 0);
    } else {
      Variant element;
      if (elementType != vt::Variant) element.type = static_cast<uint16_t>(elementType);
      result.items.assign(count, element);
    }
  }
  if (count == 0) return result;
  if (elementType == vt::Variant) {
    // Elements that are variants may hold arrays of their own, whose elements carry the same
    // names: each element is searched after the one before it, never inside it.
    size_t p = 1;
    for (size_t k = 0; k < count; ++k) {
      const std::string_view e = ExtractElement(text, "ArrayElement" + std::to_string(k), p);
      if (p == 0) throw EConvertError("'' is not a valid integer value");
      StoreElement(result, elementType, k, e);
    }
    return result;
  }
  const bool readsElements = intElements ? elementType != vt::Error
                                         : (elementType == vt::Single || elementType == vt::Double ||
                                            elementType == vt::Currency || elementType == vt::Date);
  if (!readsElements) return result;
  if (ReadElementsInOrder(text, result, elementType, count)) return result;
  const std::vector<size_t> first = IndexElements(text, count);
  for (size_t k = 0; k < count; ++k) {
    bool ok = false;
    const std::string_view e = first[k] ? ElementContent(text, k, first[k], ok) : std::string_view();
    StoreElement(result, elementType, k, e);
  }
  return result;
}

}  // namespace hexoria
