// SPDX-License-Identifier: GPL-3.0-or-later
#include "xml_works_reference.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <deque>

#include "persistence/cp1251.h"
#include "persistence/fast_strings.h"
#include "persistence/text_conversion.h"
#include "xml_variants_reference.h"

namespace hexoria::reference {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Bytes that stand in the text as they are; every other byte is written as a reference.
constexpr bool IsKept(unsigned char c) {
  // Any byte outside this set, including '<', '>', '&', quotes, tab, CR, LF and every byte from
  // 0x80 up, is written as a six-character reference. For example, '<' (0x3C) becomes "&#x3C;".
  return c == ' ' || c == '!' || c == ',' || c == '-' || c == '.' || c == '/' || (c >= '0' && c <= '9') ||
         c == ':' || c == ';' || c == '=' || (c >= 'A' && c <= 'Z') || c == '[' || c == '\\' || c == ']' ||
         c == '_' || (c >= 'a' && c <= 'z');
}

// Filled at compile time, so AppendEscaped tests each byte with one table lookup instead of the
// chain of comparisons in IsKept.
struct KeptTable {
  bool kept[256];
  constexpr KeptTable() : kept() {
    for (int c = 0; c < 256; ++c) kept[c] = IsKept(static_cast<unsigned char>(c));
  }
};
constexpr KeptTable kKept;

// Only a to z are changed. Bytes from 0x80 up, such as code page 1251 letters, stay as they are,
// so those letters compare case-sensitively in EqualsNoCase.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Every byte up to 32 counts as a control here, so NUL, tab, CR, LF and space are all stripped
// from both ends.
std::string_view TrimControls(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

// Decodes the references of a text without trimming it (UnescapeText without its last step).
std::string DecodeReferences(std::string_view raw) {
  // CDATA content is returned undecoded: the nine-byte opener and the last three bytes are
  // dropped. For example, "<![CDATA[ab]]>" (14 bytes) gives "ab". Text of 9 to 11 bytes gives an
  // empty string.
  if (raw.size() >= 9 && EqualsNoCase(raw.substr(0, 9), "<![CDATA[")) {
    return raw.size() >= 12 ? std::string(raw.substr(9, raw.size() - 12)) : std::string();
  }
  // A complete reference "&#xHH;" needs six bytes, so shorter text, or text without "&#x", is
  // copied unchanged. That test is case-sensitive, but the hex digits themselves may be either
  // case.
  if (raw.size() < 6 || raw.find("&#x") == std::string_view::npos) return std::string(raw);
  // Walk from the end. `tail` holds the current text from position i + 1 on, reversed, so that
  // a decoded byte can itself take part in a reference that begins further left.
  std::string tail;
  tail.reserve(raw.size());
  // Trace of "&&#x23;x41;": at index 1, "&#x23;" becomes '#', so the tail reads "#x41;" from the
  // left. At index 0, that forms "&#x41;", which becomes 'A', and the result is "A".
  for (size_t i = raw.size(); i-- > 0;) {
    const size_t t = tail.size();
    // Characters at i+1 .. i+5 are tail[t-1] .. tail[t-5].
    if (raw[i] == '&' && t >= 5 && tail[t - 1] == '#' && tail[t - 2] == 'x') {
      const int hi = HexValue(tail[t - 3]);
      const int lo = HexValue(tail[t - 4]);
      if (hi < 0 || lo < 0) {
        // The message shows the two offending characters after '$'. For example, "&#xZQ;" reports
        // '$ZQ'.
        throw EConvertError("'$" + std::string{tail[t - 3], tail[t - 4]} + "' is not a valid integer value");
      }
      // Drops the five characters that follow '&': '#', 'x', both digits and the one after them.
      // The decoded byte is then pushed as the new leftmost character.
      tail.resize(t - 5);
      tail += static_cast<char>(hi * 16 + lo);
      continue;
    }
    tail += raw[i];
  }
  std::reverse(tail.begin(), tail.end());
  return tail;
}

// The properties that take part in the XML, in element order: names compared after upper-casing
// the ASCII letters, a prefix before the longer name. Computed once per class.
struct OrderedProperty {
  // Points into the PropertyTable the order was built from, so it stays valid only while that
  // table lives.
  const PublishedProperty* property;
  std::string open;  // "<Name>"
  // What follows the value: "</Name>", the line break and the opening tag of the next property.
  std::string closeAndNext;
};

// A cache key: two tables are treated as the same class when they share both the data pointer and
// the size.
struct ElementOrderEntry {
  const PublishedProperty* data;
  size_t size;
  std::vector<OrderedProperty> order;
};

// Returns a reference that callers keep, for example in PropertyFinder. A deque keeps existing
// elements in place on push_back, so earlier references survive later cache entries. `last` skips
// the search when the same table is asked for again.
const std::vector<OrderedProperty>& ElementOrder(const PropertyTable& table) {
  static std::deque<ElementOrderEntry> cache;
  static const ElementOrderEntry* last = nullptr;
  if (last && last->data == table.data() && last->size == table.size()) return last->order;
  for (const ElementOrderEntry& e : cache) {
    if (e.data == table.data() && e.size == table.size()) {
      last = &e;
      return e.order;
    }
  }
  std::vector<const PublishedProperty*> order;
  for (const PublishedProperty& p : table) {
    // Method properties never become elements. Every other kind gets an element, even those that
    // AppendPropertyText leaves empty.
    if (p.kind != PropertyKind::Method) order.push_back(&p);
  }
  auto upper = [](const std::string& s) {
    std::string u(s);
    for (char& c : u) c = UpperAscii(c);
    return u;
  };
  // Comparing whole upper-cased strings puts a prefix first: "NAME" sorts before "NAMEX". The
  // stable sort keeps table order for names that differ only in case.
  std::stable_sort(order.begin(), order.end(),
                   [&](const PublishedProperty* a, const PublishedProperty* b) { return upper(a->name) < upper(b->name); });
  std::vector<OrderedProperty> entries;
  for (size_t i = 0; i < order.size(); ++i) {
    // For properties "Alpha" and "beta", Alpha gets "<Alpha>" and "</Alpha>\r\n<beta>". The last
    // property gets only "</beta>\r\n".
    std::string after = "</" + order[i]->name + ">\r\n";
    if (i + 1 < order.size()) after += "<" + order[i + 1]->name + ">";
    entries.push_back({order[i], "<" + order[i]->name + ">", std::move(after)});
  }
  cache.push_back({table.data(), table.size(), std::move(entries)});
  last = &cache.back();
  return cache.back().order;
}

// Elements mostly come in element order, so the property after the one found last is tried first.
class PropertyFinder {
 public:
  // Holds a reference into the ElementOrder cache, so no copy of the order is made for each object
  // read.
  explicit PropertyFinder(const TPersistent& object) : order_(ElementOrder(object.Properties())) {}
  const PublishedProperty* Find(std::string_view name) {
    // Hit on the expected next property: the position advances, so a run of elements in element
    // order costs one comparison each.
    if (next_ < order_.size() && EqualsNoCase(order_[next_].property->name, name)) return order_[next_++].property;
    // Fallback linear search. The first name that matches case-insensitively wins, and the
    // expected position resumes after it.
    for (size_t i = 0; i < order_.size(); ++i) {
      if (EqualsNoCase(order_[i].property->name, name)) {
        next_ = i + 1;
        return order_[i].property;
      }
    }
    return nullptr;
  }

 private:
  const std::vector<OrderedProperty>& order_;
  size_t next_ = 0;
};

// 24 bytes exceed the 20 characters of the longest int64_t, "-9223372036854775808", so to_chars
// cannot fail here.
void AppendInt(std::string& out, int64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

int64_t AsInt(const PropertyValue& v) {
  if (auto i = std::get_if<int64_t>(&v)) return *i;
  // A double is truncated toward zero; any other alternative of the value reads as 0.
  if (auto d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
  return 0;
}
double AsFloat(const PropertyValue& v) {
  if (auto d = std::get_if<double>(&v)) return *d;
  if (auto i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
  return 0;
}

// Declared ahead because Class properties call back into it to write nested objects.
void AppendContentText(std::string& out, const TPersistent& object);

// Appends the lines of `text` split at CR, LF and CR LF, each followed by CR LF; a NUL ends it.
void AppendSplitLines(std::string& out, std::string_view text) {
  // Example: "a\rb\r\nc" gives "a\r\nb\r\nc\r\n". A trailing line break adds no extra empty line,
  // and empty text writes nothing.
  size_t i = 0;
  while (i < text.size() && text[i] != '\0') {
    size_t j = i;
    while (j < text.size() && text[j] != '\r' && text[j] != '\n' && text[j] != '\0') ++j;
    out.append(text.substr(i, j - i));
    out += kCrLf;
    if (j < text.size() && text[j] == '\r') ++j;
    if (j < text.size() && text[j] == '\n') ++j;
    i = j;
  }
}

void AppendPropertyText(std::string& out, const TPersistent& object, const PublishedProperty& p) {
  switch (p.kind) {
    case PropertyKind::Integer:
    case PropertyKind::Set: {
      const int64_t v = AsInt(p.get(object));
      // The size check is a cheap filter before the case-insensitive compare.
      if (p.typeName.size() == 12 && EqualsNoCase(p.typeName, "XMLRGBTColor")) {
        const auto c = static_cast<uint32_t>(v);
        char buf[8];
        // Writes the low byte first, so 0x00332211 becomes "$112233". Eight bytes hold '$', six
        // digits and the terminating NUL exactly.
        std::snprintf(buf, sizeof buf, "$%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        out += buf;
      } else {
        // The value is cut to 32 bits and sign-extended, so the mask 0xFFFFFFFF is written as
        // "-1".
        AppendInt(out, int64_t(static_cast<int32_t>(v)));  // a set as the signed value of its 32-bit mask
      }
      return;
    }
    case PropertyKind::Int64:
      AppendInt(out, AsInt(p.get(object)));
      return;
    case PropertyKind::Char: {
      const char c = static_cast<char>(AsInt(p.get(object)));
      AppendEscaped(out, std::string_view(&c, 1));
      return;
    }
    case PropertyKind::WChar: {
      // Only the low 16 bits are mapped to code page 1251. A character without a mapping is
      // written as '?'.
      const int b = UnicodeToCp1251(static_cast<char32_t>(AsInt(p.get(object)) & 0xFFFF));
      const char c = b < 0 ? '?' : static_cast<char>(b);
      AppendEscaped(out, std::string_view(&c, 1));
      return;
    }
    case PropertyKind::Enumeration: {
      const int64_t v = AsInt(p.get(object));
      // An ordinal outside enumNames writes nothing, leaving the element empty.
      if (v >= 0 && static_cast<size_t>(v) < p.enumNames.size()) AppendEscaped(out, p.enumNames[static_cast<size_t>(v)]);
      return;
    }
    case PropertyKind::Float: {
      const double v = AsFloat(p.get(object));
      std::string text;
      // The type name picks the text form; it is compared case-insensitively.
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
      // Pure ASCII is used as it is, which avoids the conversion. Any other UTF-8 text is
      // converted to code page 1251 bytes first.
      const bool ascii = std::all_of(utf8->begin(), utf8->end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      const std::string converted = ascii ? std::string() : Utf8ToCp1251(*utf8);
      const std::string& bytes = ascii ? *utf8 : converted;
      if (EqualsNoCase(p.typeName, "XMLString")) {
        // XMLString bytes go out unescaped, so markup in the value becomes markup in the document.
        // XMLMIMEString is Base64 of the code page 1251 bytes.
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
      // The nested object's elements are written inside this element, recursively. A null pointer
      // leaves the element empty.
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

void AppendPropertyLines(std::string& out, const TPersistent& object) {
  const std::vector<OrderedProperty>& order = ElementOrder(object.Properties());
  if (order.empty()) return;
  // Each closeAndNext already opens the next element, so only the first opening tag is written
  // here. Example output: "<A>1</A>\r\n<B>x</B>\r\n".
  out += order.front().open;
  for (const OrderedProperty& p : order) {
    AppendPropertyText(out, object, *p.property);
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
  // Kept elements are sorted by upper-cased name. Before each property, those whose name sorts
  // strictly lower are written, so one equal to a property's name follows that property. With kept
  // "B" and properties "A" and "C", the order is A, B, C.
  std::vector<const TXMLCollection::KeptElement*> kept;
  for (const auto& element : collection.keptElements) kept.push_back(&element);
  std::stable_sort(kept.begin(), kept.end(),
                   [](auto a, auto b) { return UpperName(a->name) < UpperName(b->name); });
  size_t next = 0;
  auto keptUpTo = [&](const std::string* before) {
    for (; next < kept.size() && (!before || UpperName(kept[next]->name) < *before); ++next) {
      // The raw text is written back exactly as it was read, without escaping.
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
  // A null bound flushes the kept elements that sort after the last property.
  keptUpTo(nullptr);
}

void AppendContentText(std::string& out, const TPersistent& object) {
  // A collection is tested before a list, and anything else is written as plain properties.
  if (auto collection = dynamic_cast<const TXMLCollection*>(&object)) {
    std::string lines;
    if (collection->keptElements.empty()) {
      AppendPropertyLines(lines, *collection);
    } else {
      AppendPropertyLinesWithKept(lines, *collection);
    }
    // The property lines pass through AppendSplitLines, which turns CR or LF inside values into CR
    // LF. Item elements are appended directly afterwards.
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
    // List strings go inside <value> unescaped, and then take part in the line splitting.
    for (const std::string& s : list->strings) lines += "<value>" + s + "</value>\r\n";
    AppendSplitLines(out, lines);
  } else {
    AppendPropertyLines(out, object);
  }
}

// Reading ------------------------------------------------------------------------------------

void ReadPropertyElements(TPersistent& object, std::string_view content);
void LoadListContent(TXMLList& list, std::string_view content);
void LoadCollectionContent(TXMLCollection& collection, std::string_view content);

void LoadAny(TPersistent& object, std::string_view content) {
  // Dispatches in the same order as AppendContentText, so each object is read in the form it was
  // written.
  if (auto collection = dynamic_cast<TXMLCollection*>(&object)) {
    LoadCollectionContent(*collection, content);
  } else if (auto list = dynamic_cast<TXMLList*>(&object)) {
    LoadListContent(*list, content);
  } else {
    ReadPropertyElements(object, content);
  }
}

void StoreProperty(TPersistent& object, const PublishedProperty& p, std::string_view raw) {
  switch (p.kind) {
    case PropertyKind::Integer:
    case PropertyKind::Set: {
      // Without a reference or CDATA section the text needs trimming only.
      const bool plain = raw.find('&') == std::string_view::npos && raw.find('<') == std::string_view::npos;
      // The plain path parses the trimmed view directly and builds no decoded string.
      int32_t v = plain ? StrToInt32(TrimControls(raw)) : StrToInt32(UnescapeText(raw));
      if (p.kind == PropertyKind::Integer && EqualsNoCase(p.typeName, "XMLRGBTColor")) {
        const auto c = static_cast<uint32_t>(v);
        // Swaps the low and high bytes, undoing the order AppendPropertyText writes: 0x112233
        // becomes 0x332211.
        v = static_cast<int32_t>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
      }
      // A Set is stored as its unsigned 32-bit mask, so "-1" becomes 4294967295.
      p.set(object, p.kind == PropertyKind::Set ? int64_t(static_cast<uint32_t>(v)) : int64_t(v));
      return;
    }
    case PropertyKind::Int64:
      p.set(object, StrToInt64(UnescapeText(raw)));
      return;
    case PropertyKind::Char:
    case PropertyKind::WChar: {
      // A blank is a character too: take it before the ends of the text are trimmed.
      const std::string text = DecodeReferences(raw);
      // An empty element leaves the property unchanged. Only the first byte is used. WChar
      // converts it from code page 1251.
      if (text.empty()) return;
      const auto byte = static_cast<unsigned char>(text[0]);
      p.set(object, int64_t(p.kind == PropertyKind::Char ? byte : Cp1251ToUnicode(byte)));
      return;
    }
    case PropertyKind::Enumeration: {
      const std::string text = UnescapeText(raw);
      for (size_t i = 0; i < p.enumNames.size(); ++i) {
        if (EqualsNoCase(p.enumNames[i], text)) {
          p.set(object, int64_t(i));
          return;
        }
      }
      // This EConvertError reaches ReadPropertyElements, which wraps it with the element name.
      throw EConvertError("'" + text + "' is not a valid value of " + p.typeName);
    }
    case PropertyKind::Float: {
      const std::string text = UnescapeText(raw);
      double v;
      if (EqualsNoCase(p.typeName, "TDateTime")) {
        v = TextToDateTime(text);
      } else if (EqualsNoCase(p.typeName, "TTime")) {
        v = TextToTime(text);
      } else if (EqualsNoCase(p.typeName, "TDate")) {
        v = TextToDate(text);
      } else {
        v = TextToFloat(text);
      }
      p.set(object, v);
      return;
    }
    case PropertyKind::String:
      if (EqualsNoCase(p.typeName, "XMLString")) {
        // XMLString and XMLMIMEString text is neither trimmed nor decoded, mirroring how
        // AppendPropertyText writes them.
        p.set(object, Cp1251ToUtf8(raw));
      } else if (EqualsNoCase(p.typeName, "XMLMIMEString")) {
        p.set(object, Cp1251ToUtf8(Base64Decode(raw)));
      } else if (raw.find('&') == std::string_view::npos && raw.find('<') == std::string_view::npos) {
        p.set(object, Cp1251ToUtf8(TrimControls(raw)));  // nothing to decode: trimming is all
      } else {
        p.set(object, Cp1251ToUtf8(UnescapeText(raw)));
      }
      return;
    case PropertyKind::Variant: {
      const PropertyValue current = p.get(object);
      const Variant* v = std::get_if<Variant>(&current);
      // When the property holds another alternative, ReadVariant receives an empty Variant as the
      // current value.
      p.set(object, ReadVariant(raw, v ? *v : Variant{}));
      return;
    }
    case PropertyKind::Class:
    case PropertyKind::Method:
    case PropertyKind::Array:
    case PropertyKind::Record:
    case PropertyKind::Interface:
      // Class is handled by ApplyFound before this point; the other kinds are ignored.
      return;
  }
}

void ApplyFound(TPersistent& object, const PublishedProperty* p, std::string_view raw) {
  // Unknown element names and empty elements are ignored, so "<A></A>" keeps A's current value.
  if (!p || raw.empty()) return;
  if (p->kind == PropertyKind::Class) {
    const PropertyValue v = p->get(object);
    auto target = std::get_if<TPersistent*>(&v);
    if (!target || !*target) return;
    try {
      // Loads into the object the property already points to; no new object is created.
      LoadAny(**target, raw);
    } catch (const std::exception& e) {
      // The message names the property that held the failing nested object.
      throw EXMLException("(" + std::string(e.what()) + ")Error with property - " + p->name);
    }
    return;
  }
  // A property without a setter is skipped silently.
  if (p->kind == PropertyKind::Interface || !p->set) return;
  StoreProperty(object, *p, raw);
}

// Positions are 1-based. p1 runs ahead to the next "<...>" name, and ExtractElement searches for
// that element's opening tag again from p2, the end of the previous element. Both then move past
// the closing tag.
template <typename OnElement>
void ForEachElement(std::string_view content, OnElement&& onElement) {
  size_t p1 = 1;
  size_t p2 = 1;
  while (p1 >= 1 && p1 <= content.size()) {
    const std::string_view name = ExtractBetween(content, "<", ">", p1);
    const std::string_view value = ExtractElement(content, name, p2);
    // An element without its closing tag (or a tag of another form) ends this content silently.
    if (p2 == 0) return;
    if (!name.empty()) onElement(name, value);
    p1 = p2;
  }
}

// Errors come out as EXMLException. One already of that type passes through unchanged, so the
// innermost message wins.
void ReadPropertyElements(TPersistent& object, std::string_view content) {
  PropertyFinder finder(object);
  ForEachElement(content, [&](std::string_view name, std::string_view value) {
    try {
      ApplyFound(object, finder.Find(name), value);
    } catch (const EXMLException&) {
      throw;
    } catch (const std::exception& e) {
      throw EXMLException("(" + std::string(e.what()) + ")Error Processing XML - " + std::string(name));
    }
  });
}

void LoadCollectionContent(TXMLCollection& collection, std::string_view content) {
  // Items and kept elements are cleared first, so the content replaces the collection rather than
  // adding to it.
  collection.Clear();
  collection.keptElements.clear();
  const std::string itemTag = ItemTagName(collection);
  PropertyFinder finder(collection);
  ForEachElement(content, [&](std::string_view name, std::string_view value) {
    // Item tags are compared case-sensitively, property names case-insensitively. Anything else is
    // kept raw and written back by AppendPropertyLinesWithKept.
    if (name == itemTag) {
      ReadPropertyElements(collection.Add(), value);
    } else if (const PublishedProperty* property = finder.Find(name)) {
      ApplyFound(collection, property, value);
    } else {
      collection.keptElements.push_back({std::string(name), std::string(value)});
    }
  });
}

void LoadListContent(TXMLList& list, std::string_view content) {
  list.strings.clear();
  PropertyFinder finder(list);
  ForEachElement(content, [&](std::string_view name, std::string_view value) {
    if (name == kListItemTagName) {
      // Item values are stored raw, without decoding or trimming.
      list.strings.emplace_back(value);
    } else {
      ApplyFound(list, finder.Find(name), value);
    }
  });
}

// Drops the first character and `dropAtEnd` characters at the end: "TFoos" with 1 gives "Foo". A
// name too short for that gives an empty string.
std::string ClassNameTail(const std::string& className, size_t dropAtEnd) {
  if (className.size() < 1 + dropAtEnd) return {};
  return className.substr(1, className.size() - 1 - dropAtEnd);
}

}  // namespace

// Escaping --------------------------------------------------------------------------------------

void AppendEscaped(std::string& out, std::string_view bytes) {
  // Runs of kept bytes are copied with one append each, and every other byte becomes an uppercase
  // reference. For example, "a<b" gives "a&#x3C;b".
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
  out.reserve(bytes.size());
  AppendEscaped(out, bytes);
  return out;
}

std::string UnescapeText(std::string_view raw) {
  // CDATA content is returned untrimmed. Otherwise trimming comes after decoding, so a decoded
  // blank at either end is removed too.
  if (raw.size() >= 9 && EqualsNoCase(raw.substr(0, 9), "<![CDATA[")) return DecodeReferences(raw);
  if (raw.size() < 6 || raw.find("&#x") == std::string_view::npos) return std::string(TrimControls(raw));
  return std::string(TrimControls(DecodeReferences(raw)));
}

// Search ----------------------------------------------------------------------------------------

std::string_view ExtractBetween(std::string_view text, std::string_view open, std::string_view close, size_t& p) {
  // Searching starts at or after 1-based `p`. A start on the last byte or beyond fails. Example:
  // "<a>x</a>" with "<" and ">" from 1 returns "a" and sets p to 4. Every failure sets p to 0.
  if (p < 1 || p >= text.size() || open.empty() || close.empty()) {
    p = 0;
    return {};
  }
  const size_t a = SearchForward(text, open, p);
  if (a == 0) {
    p = 0;
    return {};
  }
  const size_t start = a + open.size();
  const size_t b = SearchForward(text, close, start);
  if (b == 0) {
    p = 0;
    return {};
  }
  p = b + close.size();
  return text.substr(start - 1, b - start);
}

std::string_view ExtractElement(std::string_view text, std::string_view name, size_t& p) {
  if (p < 1 || p >= text.size() || name.empty()) {
    p = 0;
    return {};
  }
  // "<name>" and "</name>" in one buffer: on the stack for the names of ordinary elements.
  char local[128];
  std::string heap;
  char* tags = local;
  // The buffer holds "<name>" (n + 2 bytes) and "</name>" (n + 3 bytes). Names up to 61 bytes fit
  // on the stack.
  if (2 * name.size() + 5 > sizeof local) {
    heap.resize(2 * name.size() + 5);
    tags = heap.data();
  }
  tags[0] = '<';
  std::memcpy(tags + 1, name.data(), name.size());
  tags[name.size() + 1] = '>';
  char* closeTag = tags + name.size() + 2;
  closeTag[0] = '<';
  closeTag[1] = '/';
  std::memcpy(closeTag + 2, name.data(), name.size());
  closeTag[name.size() + 2] = '>';
  const std::string_view open(tags, name.size() + 2);
  const std::string_view close(closeTag, name.size() + 3);
  const size_t a = SearchForward(text, open, p);
  if (a == 0) {
    p = 0;
    return {};
  }
  const size_t start = a + open.size();
  size_t scan = start;
  // Depth counts open elements of the same name, so nested elements of this name are skipped over
  // until the matching closing tag is found.
  int64_t depth = 1;
  size_t closing = 0;
  // A long element whose name holds a byte that documents hold rarely (the root "Sota-list") is
  // closed far away: the searches below find its tags quickly. Other elements are closed a few
  // bytes on, where one pass over the bytes is quickest.
  const bool plainName = std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
  while (depth > 0) {
    if (plainName) {
      // One pass finds the closing tag and the opening tags before it. With no "<" inside the
      // name an opening tag cannot overlap the closing one, so every opening tag that begins
      // before it lies wholly between.
      const char* h = text.data();
      const size_t n = text.size();
      closing = 0;
      const char first = name[0];  // the byte after "<" of an opening and after "</" of a closing tag
      // The bound keeps memcmp and the indexing of h within the text, since the closing tag is at
      // least four bytes long. Example: "<a><a>x</a></a>" finds the inner "<a>" (depth 2), then
      // two closings, and returns "<a>x</a>".
      for (size_t i = scan - 1; i + close.size() <= n; ++i) {
        if (h[i] != '<') continue;
        if (h[i + 1] == '/') {
          if (h[i + 2] == first && std::memcmp(h + i + 2, close.data() + 2, close.size() - 2) == 0) {
            // Stored as a 1-based position, like the results of SearchForward.
            closing = i + 1;
            break;
          }
        } else if (h[i + 1] == first && std::memcmp(h + i + 1, open.data() + 1, open.size() - 1) == 0) {
          ++depth;
        }
      }
      if (closing == 0) {
        p = 0;
        return {};
      }
      --depth;
      scan = closing + close.size();
      continue;
    }
    closing = SearchForward(text, close, scan);
    if (closing == 0) {
      p = 0;
      return {};
    }
    --depth;
    // Opening tags of the same name that lie wholly between `scan` and this closing tag.
    const std::string_view before = text.substr(0, closing - 1);
    for (size_t q = scan; (q = SearchForward(before, open, q)) != 0; q += open.size()) ++depth;
    scan = closing + close.size();
  }
  // p moves just past the matching closing tag, where the next sibling may begin.
  p = scan;
  return text.substr(start - 1, closing - start);
}

std::string_view FindRootContent(std::string_view text, std::string_view rootName, bool* found) {
  if (found) *found = false;
  size_t p1 = 1;
  size_t p2 = 1;
  // A DOCTYPE ending in "]>" is skipped. Without one, the search restarts at the beginning.
  if (ExtractBetween(text, "<!DOCTYPE ", "]>", p1).empty()) p1 = 1;
  std::string_view name;
  std::string_view content;
  for (;;) {
    name = ExtractBetween(text, "<", ">", p1);
    // The "<?xml ...>" declaration is stepped over; no element is extracted for it.
    if (!(name.size() >= 4 && EqualsNoCase(name.substr(0, 4), "?xml"))) {
      content = ExtractElement(text, name, p2);
      p1 = p2;
    }
    // Stops at the first top-level element whose name matches case-insensitively, or when the text
    // runs out.
    if (p1 < 1 || p1 > text.size() || EqualsNoCase(name, rootName)) break;
  }
  if (!EqualsNoCase(name, rootName) || p2 == 0) return {};
  if (found) *found = true;
  return content;
}

// Names -----------------------------------------------------------------------------------------

std::string ItemTagNameOf(const std::string& className) {
  const size_t p = className.find("Collection");  // 0-based; the rule counts from 1
  // Returns the text between the first character and the first "Collection": "TBookCollection"
  // gives "Book". "Collection" must start at index 2 or later, so the result is never only one
  // character shorter than the name.
  if (p == std::string::npos || p < 2) return {};
  return className.substr(1, p - 1);
}

// Example: "TBookCollection" gives "Book-list".
std::string ListTagName(const TXMLCollection& collection) { return ItemTagNameOf(collection.ClassName()) + "-list"; }
std::string ItemTagName(const TXMLCollection& collection) { return ItemTagNameOf(collection.ItemClassName()); }
std::string TagName(const TXMLCollectionItem& item) { return ItemTagNameOf(item.ClassName()); }
std::string TagName(const TXMLObject& object) { return ClassNameTail(object.ClassName(), 0); }
std::string ListTagName(const TXMLList& list) { return ClassNameTail(list.ClassName(), 1); }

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

static void AppendDocumentText(std::string& out, const TXMLCollection& collection) {
  // No line break follows either root tag.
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
  // The reservation is an estimate; std::string grows past it if needed.
  out.reserve(4096 + collection.Count() * 160);
  AppendDocumentText(out, collection);
  return out;
}

std::string FileText(const TXMLCollection& collection) {
  std::string out;
  out.reserve(4096 + collection.Count() * 160);
  // The declaration is followed directly by the root tag, with no line break.
  out += "<?xml version = \"1.0\"?>";
  AppendDocumentText(out, collection);
  return out;
}

// Reading ---------------------------------------------------------------------------------------

void ApplyPropertyText(TPersistent& object, std::string_view name, std::string_view raw) {
  // A fresh finder is created, so this single lookup starts from the first property.
  PropertyFinder finder(object);
  ApplyFound(object, finder.Find(name), raw);
}

void LoadContentText(TPersistent& object, std::string_view content) { LoadAny(object, content); }

void ReadFromText(TXMLCollection& collection, std::string_view text) {
  // A missing or unclosed root gives empty content, which still clears the collection.
  LoadCollectionContent(collection, FindRootContent(text, ListTagName(collection)));
}

void CreateFromXML(TXMLObject& object, std::string_view text) {
  if (text.empty()) return;
  // Empty text leaves the object untouched. A missing root reads no elements.
  ReadPropertyElements(object, FindRootContent(text, TagName(object)));
}

}  // namespace hexoria::reference
