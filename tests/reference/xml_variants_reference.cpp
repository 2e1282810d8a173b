// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the variant reader and writer and of the text searches as they stood when the reader
// was last rewritten for speed, so that the reference reader shares no code with the reader it is
// compared against.
#include "xml_variants_reference.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "persistence/cp1251.h"
#include "persistence/text_conversion.h"
#include "xml_works_reference.h"

namespace hexoria::reference {

// Searches ------------------------------------------------------------------------------------

namespace {

// The reader mostly looks for a tag that stands a few bytes ahead. A plain scan for the first
// byte over a short window finds such an occurrence before a skip table could even be built; only
// when the window holds none does the Horspool search take over from there. Both find exactly the
// same first occurrence.
constexpr size_t kShortScan = 256;

size_t ScanForward(const char* hay, size_t n, const char* pat, size_t m, size_t from) {
  if (n < m) return std::string_view::npos;
  if (m == 1) {
    // The next tag bracket is usually a few bytes on.
    const size_t near = std::min(n, from + 16);
    for (size_t i = from; i < near; ++i) {
      if (hay[i] == pat[0]) return i;
    }
    const void* hit = near < n ? std::memchr(hay + near, pat[0], n - near) : nullptr;
    return hit ? static_cast<size_t>(static_cast<const char*>(hit) - hay) : std::string_view::npos;
  }
  // Tags all begin with "<": test the first two bytes inline before comparing the rest.
  const char c0 = pat[0];
  const char c1 = pat[1];
  const size_t last = n - m;
  for (size_t i = from; i <= last; ++i) {
    if (hay[i] == c0 && hay[i + 1] == c1 && std::memcmp(hay + i + 2, pat + 2, m - 2) == 0) return i;
  }
  return std::string_view::npos;
}

template <typename Skip>
size_t HorspoolForward(const char* hay, size_t n, const char* pat, size_t m, size_t from) {
  std::array<Skip, 256> skip;
  skip.fill(static_cast<Skip>(m));
  for (size_t k = 0; k + 1 < m; ++k) skip[static_cast<unsigned char>(pat[k])] = static_cast<Skip>(m - 1 - k);
  size_t i = from;
  while (i + m <= n) {
    size_t k = m - 1;
    while (hay[i + k] == pat[k]) {
      if (k == 0) return i;
      --k;
    }
    i += skip[static_cast<unsigned char>(hay[i + m - 1])];
  }
  return std::string_view::npos;
}

// Index of a pattern byte that documents hold rarely (punctuation other than the tag brackets and
// the slash, such as the "-" of "Sota-list" or the "!" of "<!DOCTYPE"), or npos when it has none.
size_t RareByte(const char* pat, size_t m) {
  for (size_t k = 0; k < m; ++k) {
    const char c = pat[k];
    const bool common = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '<' ||
                        c == '>' || c == '/' || c == '&' || c == '#' || c == ';' || c == '\r' || c == '\n';
    if (!common) return k;
  }
  return std::string_view::npos;
}

// Finds the rare byte with memchr and checks the pattern around each hit.
size_t GuardedForward(const char* hay, size_t n, const char* pat, size_t m, size_t from, size_t guard) {
  size_t i = from + guard;  // position of the guard byte of the candidate starting at i - guard
  while (i + (m - guard) <= n) {
    const void* hit = std::memchr(hay + i, pat[guard], n - (m - guard) + 1 - i);
    if (!hit) return std::string_view::npos;
    i = static_cast<size_t>(static_cast<const char*>(hit) - hay);
    if (std::memcmp(hay + i - guard, pat, m) == 0) return i - guard;
    ++i;
  }
  return std::string_view::npos;
}

}  // namespace

size_t SearchForward(std::string_view text, std::string_view pattern, size_t start) {
  const size_t n = text.size();
  const size_t m = pattern.size();
  if (m == 0 || m > n) return 0;
  if (start < 1) start = 1;
  const size_t from = start - 1;
  if (from + m > n) return 0;
  if (m == 1 || n - from < kShortScan + m) {
    const size_t found = ScanForward(text.data(), n, pattern.data(), m, from);
    return found == std::string_view::npos ? 0 : found + 1;
  }
  // Every occurrence beginning before `from + kShortScan` lies wholly inside the window.
  size_t found = ScanForward(text.data(), from + kShortScan + m - 1, pattern.data(), m, from);
  if (found == std::string_view::npos) {
    const size_t rest = from + kShortScan;
    const size_t guard = RareByte(pattern.data(), m);
    if (guard != std::string_view::npos) {
      found = GuardedForward(text.data(), n, pattern.data(), m, rest, guard);
    } else {
      found = m < 256 ? HorspoolForward<uint8_t>(text.data(), n, pattern.data(), m, rest)
                      : HorspoolForward<size_t>(text.data(), n, pattern.data(), m, rest);
    }
  }
  return found == std::string_view::npos ? 0 : found + 1;
}

size_t SearchBackward(std::string_view text, std::string_view pattern, size_t start) {
  const size_t n = text.size();
  const size_t m = pattern.size();
  if (m == 0 || m > n) return 0;
  if (start == 0 || start + m > n + 1) start = n - m + 1;
  // Horspool mirrored: align the pattern at `start` and move left, comparing from its end.
  std::array<size_t, 256> skip;
  skip.fill(m);
  for (size_t k = m - 1; k >= 1; --k) skip[static_cast<unsigned char>(pattern[k])] = k;
  size_t i = start - 1;  // 0-based candidate
  for (;;) {
    size_t k = m;
    while (k > 0 && text[i + k - 1] == pattern[k - 1]) --k;
    if (k == 0) return i + 1;
    const size_t step = skip[static_cast<unsigned char>(text[i])];
    if (i < step) return 0;
    i -= step;
  }
}

// Variants ------------------------------------------------------------------------------------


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

void AppendInt(std::string& out, int64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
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
        AppendInt(out, v);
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

int g_nesting = 0;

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
    AppendInt(out, array.bounds[d].low);
    out += ':';
    AppendInt(out, array.bounds[d].high);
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
  const std::vector<size_t> first = IndexElements(text, count);
  for (size_t k = 0; k < count; ++k) {
    bool ok = false;
    const std::string_view e = first[k] ? ElementContent(text, k, first[k], ok) : std::string_view();
    StoreElement(result, elementType, k, e);
  }
  return result;
}

}  // namespace hexoria::reference
