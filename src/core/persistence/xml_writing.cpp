// SPDX-License-Identifier: GPL-3.0-or-later
// Writing objects as XML text: the properties of each object in element order, one per line.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ostream>

#include "persistence/cp1251.h"
#include "persistence/fast_strings.h"
#include "persistence/safe_file.h"
#include "persistence/text_conversion.h"
#include "persistence/xml_element_order.h"
#include "persistence/xml_variants.h"
#include "persistence/xml_works.h"

namespace hexoria {

namespace {

using xml_detail::ElementOrder;
using xml_detail::EqualsNoCase;
using xml_detail::OrderedProperty;
using xml_detail::UpperAscii;

// Every line the writer ends is ended with CR LF, both in AppendSplitLines and in the item and
// kept-element lines written directly.
constexpr std::string_view kCrLf = "\r\n";

// Bytes that stand in the text as they are; every other byte is written as a reference.
constexpr bool IsKept(unsigned char c) {
  // Only spaces, letters, digits and these punctuation marks stay as they are, so '<', '>', '&',
  // quotes and every byte of 0x80 and above are written as references by AppendEscaped.
  return c == ' ' || c == '!' || c == ',' || c == '-' || c == '.' || c == '/' || (c >= '0' && c <= '9') ||
         c == ':' || c == ';' || c == '=' || (c >= 'A' && c <= 'Z') || c == '[' || c == '\\' || c == ']' ||
         c == '_' || (c >= 'a' && c <= 'z');
}

// Built at compile time from IsKept, so AppendEscaped tests each byte with one table lookup
// instead of the chain of comparisons.
struct KeptTable {
  bool kept[256];
  constexpr KeptTable() : kept() {
    for (int c = 0; c < 256; ++c) kept[c] = IsKept(static_cast<unsigned char>(c));
  }
};
constexpr KeptTable kKept;

// A double is truncated toward zero (2.9 gives 2); any other alternative of the value gives 0.
int64_t AsInt(const PropertyValue& v) {
  if (auto i = std::get_if<int64_t>(&v)) return *i;
  if (auto d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
  return 0;
}
// An integer is widened to double; any other alternative gives 0.
double AsFloat(const PropertyValue& v) {
  if (auto d = std::get_if<double>(&v)) return *d;
  if (auto i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
  return 0;
}

// Declared ahead because a class property's text is the content of the object it points to, which
// brings the two functions back into each other.
void AppendContentText(std::string& out, const TPersistent& object);

// Appends the lines of `text` split at CR, LF and CR LF, each followed by CR LF; a NUL ends it.
void AppendSplitLines(std::string& out, std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] != '\0') {
    size_t j = i;
    while (j < text.size() && text[j] != '\r' && text[j] != '\n' && text[j] != '\0') ++j;
    out.append(text.substr(i, j - i));
    out += kCrLf;
    // CR LF counts as one break, but LF CR as two: "a\n\rb" gives "a", an empty line, then "b". A
    // break at the very end adds no empty line, since the loop stops once i reaches the end.
    if (j < text.size() && text[j] == '\r') ++j;
    if (j < text.size() && text[j] == '\n') ++j;
    i = j;
  }
}

// Appends only the element's content, without tags; the caller writes the tags around it.
void AppendPropertyText(std::string& out, const TPersistent& object, const PublishedProperty& p) {
  switch (p.kind) {
    case PropertyKind::Integer:
    case PropertyKind::Set: {
      // The 32-bit getter, when present, avoids building a PropertyValue.
      const int64_t v = p.getInt32 ? p.getInt32(object) : AsInt(p.get(object));
      // The length test skips the case-insensitive comparison for most type names. The colour is
      // written red byte first: 0x00FF8000 gives "$0080FF". buf holds "$", six hex digits and the
      // NUL.
      if (p.typeName.size() == 12 && EqualsNoCase(p.typeName, "XMLRGBTColor")) {
        const auto c = static_cast<uint32_t>(v);
        char buf[8];
        std::snprintf(buf, sizeof buf, "$%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        out += buf;
      } else {
        // Truncated to 32 bits and sign-extended, so a mask of 0xFFFFFFFF is written as -1.
        AppendDecimal(out, int64_t(static_cast<int32_t>(v)));  // a set as the signed value of its 32-bit mask
      }
      return;
    }
    case PropertyKind::Int64:
      AppendDecimal(out, AsInt(p.get(object)));
      return;
    case PropertyKind::Char: {
      const char c = static_cast<char>(AsInt(p.get(object)));
      AppendEscaped(out, std::string_view(&c, 1));
      return;
    }
    case PropertyKind::WChar: {
      // Only the low 16 bits are converted; a character with no code page 1251 byte is written as
      // '?'.
      const int b = UnicodeToCp1251(static_cast<char32_t>(AsInt(p.get(object)) & 0xFFFF));
      const char c = b < 0 ? '?' : static_cast<char>(b);
      AppendEscaped(out, std::string_view(&c, 1));
      return;
    }
    case PropertyKind::Enumeration: {
      const int64_t v = AsInt(p.get(object));
      // A value outside the name list writes an empty element.
      if (v >= 0 && static_cast<size_t>(v) < p.enumNames.size()) AppendEscaped(out, p.enumNames[static_cast<size_t>(v)]);
      return;
    }
    case PropertyKind::Float: {
      const double v = AsFloat(p.get(object));
      std::string text;
      // The property's type name, compared without regard to case, selects the date, time or
      // number format.
      if (EqualsNoCase(p.typeName, "TDateTime")) {
        text = DateTimeToText(v);
      } else if (EqualsNoCase(p.typeName, "TTime")) {
        text = TimeToText(v);
      } else if (EqualsNoCase(p.typeName, "TDate")) {
        text = DateToText(v);
      } else {
        text = FloatToText(v);
      }
      AppendEscaped(out, text);
      return;
    }
    case PropertyKind::String: {
      const PropertyValue v = p.get(object);
      const std::string* utf8 = std::get_if<std::string>(&v);
      static const std::string kNone;
      if (!utf8) utf8 = &kNone;
      // ASCII text has the same bytes in UTF-8 and code page 1251, so the conversion and its copy
      // are skipped.
      const bool ascii = std::all_of(utf8->begin(), utf8->end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      const std::string converted = ascii ? std::string() : Utf8ToCp1251(*utf8);
      const std::string& bytes = ascii ? *utf8 : converted;
      // XMLString bytes go out unescaped, and XMLMIMEString as Base64 of the code page 1251 bytes;
      // every other string is escaped.
      if (EqualsNoCase(p.typeName, "XMLString")) {
        out += bytes;
      } else if (EqualsNoCase(p.typeName, "XMLMIMEString")) {
        out += Base64Encode(bytes);
      } else {
        AppendEscaped(out, bytes);
      }
      return;
    }
    case PropertyKind::Class: {
      const PropertyValue v = p.get(object);
      auto target = std::get_if<TPersistent*>(&v);
      // A null object leaves the element empty; otherwise the object's whole content is nested
      // inline.
      if (target && *target) AppendContentText(out, **target);
      return;
    }
    case PropertyKind::Variant: {
      const PropertyValue v = p.get(object);
      if (auto x = std::get_if<Variant>(&v)) AppendVariantText(out, *x);
      return;
    }
    case PropertyKind::Method:
    case PropertyKind::Array:
    case PropertyKind::Record:
    case PropertyKind::Interface:
      return;  // no self-serialising objects exist in this program: the element stays empty
  }
}

// The first opening tag is written once, and each property then appends its closing tag and the
// next opening tag in one piece, closeAndNext. plainInt properties are read straight through
// getInt32.
void AppendPropertyLines(std::string& out, const TPersistent& object) {
  const std::vector<OrderedProperty>& order = ElementOrder(object.Properties());
  // An object with no properties writes nothing.
  if (order.empty()) return;
  out += order.front().open;
  for (const OrderedProperty& p : order) {
    if (p.plainInt) {
      AppendDecimal(out, p.property->getInt32(object));
    } else {
      AppendPropertyText(out, object, *p.property);
    }
    out += p.closeAndNext;
  }
}

std::string UpperName(std::string_view name) {
  std::string u(name);
  for (char& c : u) c = UpperAscii(c);
  return u;
}

// The property lines with the kept elements put where the order of names places them (after the
// properties and kept elements whose names sort before or equal theirs).
void AppendPropertyLinesWithKept(std::string& out, const TXMLCollection& collection) {
  std::vector<const TXMLCollection::KeptElement*> kept;
  for (const auto& element : collection.keptElements) kept.push_back(&element);
  // Sorted by uppercase name; the stable sort keeps the stored order of names equal up to case.
  std::stable_sort(kept.begin(), kept.end(),
                   [](auto a, auto b) { return UpperName(a->name) < UpperName(b->name); });
  size_t next = 0;
  auto keptUpTo = [&](const std::string* before) {
    // Writes the kept elements whose names sort strictly before `before`, or all that remain when
    // it is null. With kept "Alpha" and "Zed" and properties "B" and "C", Alpha comes before B and
    // Zed after C.
    for (; next < kept.size() && (!before || UpperName(kept[next]->name) < *before); ++next) {
      // A kept element's raw text goes back exactly as stored, without escaping.
      out += '<' + kept[next]->name + '>' + kept[next]->raw + "</" + kept[next]->name + ">\r\n";
    }
  };
  for (const OrderedProperty& p : ElementOrder(collection.Properties())) {
    const std::string name = UpperName(p.property->name);
    keptUpTo(&name);
    out += p.open;
    AppendPropertyText(out, collection, *p.property);
    out += "</" + p.property->name + ">\r\n";
  }
  keptUpTo(nullptr);
}

void AppendContentText(std::string& out, const TPersistent& object) {
  // A collection's own lines pass through AppendSplitLines, but each item is written as a single
  // line `<tag>…</tag>` that is not split again.
  if (auto collection = dynamic_cast<const TXMLCollection*>(&object)) {
    std::string lines;
    if (collection->keptElements.empty()) {
      AppendPropertyLines(lines, *collection);
    } else {
      AppendPropertyLinesWithKept(lines, *collection);
    }
    AppendSplitLines(out, lines);
    const std::string tag = ItemTagName(*collection);
    for (size_t i = 0; i < collection->Count(); ++i) {
      out += '<';
      out += tag;
      out += '>';
      AppendPropertyLines(out, collection->ItemAt(i));
      out += "</";
      out += tag;
      out += '>';
      out += kCrLf;
    }
  } else if (auto list = dynamic_cast<const TXMLList*>(&object)) {
    std::string lines;
    AppendPropertyLines(lines, *list);
    // List strings are appended unescaped, one `<value>` line each.
    for (const std::string& s : list->strings) lines += "<value>" + s + "</value>\r\n";
    AppendSplitLines(out, lines);
  } else {
    // A plain object's lines are appended without splitting.
    AppendPropertyLines(out, object);
  }
}

}  // namespace

// Escaping --------------------------------------------------------------------------------------

void AppendEscaped(std::string& out, std::string_view bytes) {
  // Each run of kept bytes is copied in one append, and every other byte becomes "&#x" plus two
  // uppercase hex digits and ";": '<' (0x3C) becomes "&#x3C;". NUL bytes are written this way too.
  static constexpr char kHex[] = "0123456789ABCDEF";
  size_t i = 0;
  while (i < bytes.size()) {
    size_t j = i;
    while (j < bytes.size() && kKept.kept[static_cast<unsigned char>(bytes[j])]) ++j;
    out.append(bytes.data() + i, j - i);
    if (j == bytes.size()) break;
    const auto c = static_cast<unsigned char>(bytes[j]);
    const char ref[6] = {'&', '#', 'x', kHex[c >> 4], kHex[c & 15], ';'};
    out.append(ref, 6);
    i = j + 1;
  }
}

std::string EscapeText(std::string_view bytes) {
  std::string out;
  // Reserving the input size covers text with no references; each reference adds five bytes.
  out.reserve(bytes.size());
  AppendEscaped(out, bytes);
  return out;
}

// Writing ---------------------------------------------------------------------------------------

std::string PropertyText(const TPersistent& object, const PublishedProperty& property) {
  std::string out;
  AppendPropertyText(out, object, property);
  return out;
}

std::string PropertyLines(const TPersistent& object) {
  std::string out;
  AppendPropertyLines(out, object);
  return out;
}

std::string ContentText(const TPersistent& object) {
  std::string out;
  AppendContentText(out, object);
  return out;
}

// The whole document is the collection's content inside its list tag.
static void AppendDocumentText(std::string& out, const TXMLCollection& collection) {
  const std::string tag = ListTagName(collection);
  out += '<';
  out += tag;
  out += '>';
  AppendContentText(out, collection);
  out += "</";
  out += tag;
  out += '>';
}

std::string DocumentText(const TXMLCollection& collection) {
  std::string out;
  // A first guess of 4096 bytes plus 160 per item.
  out.reserve(4096 + collection.Count() * 160);
  AppendDocumentText(out, collection);
  return out;
}

// The size of the last text written: the next one is about as large, so its buffer is taken once.
static std::atomic<size_t> lastTextSize{0};

std::string FileText(const TXMLCollection& collection) {
  std::string out;
  // The larger of the per-item guess and the last file's size plus 4096. Relaxed order is enough
  // because the value is only a size hint and guards no other data.
  out.reserve(std::max<size_t>(4096 + collection.Count() * 160, lastTextSize.load(std::memory_order_relaxed) + 4096));
  out += "<?xml version = \"1.0\"?>";
  AppendDocumentText(out, collection);
  lastTextSize.store(out.size(), std::memory_order_relaxed);
  return out;
}

void WriteToFile(const TXMLCollection& collection, const std::string& path) { SafeWriteFile(path, FileText(collection)); }

void WriteTextToStream(std::ostream* stream, std::string_view text) {
  // A missing stream throws before anything is written.
  if (!stream) throw EXMLIOException("Could not save to Stream: Stream is not assigned");
  stream->write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace hexoria
