// SPDX-License-Identifier: GPL-3.0-or-later
// Reading objects from XML text: each element's value stored into the property of its name.
#include <algorithm>
#include <bit>
#include <cstring>
#include <istream>
#include <iterator>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "persistence/cp1251.h"
#include "persistence/fast_strings.h"
#include "persistence/text_conversion.h"
#include "persistence/xml_element_order.h"
#include "persistence/xml_variants.h"
#include "persistence/xml_works.h"

namespace hexoria {

namespace {

using xml_detail::ElementOrder;
using xml_detail::EqualsNoCase;
using xml_detail::kNameBytes;
using xml_detail::OrderedProperty;
using xml_detail::TagWord;

// The first `c` in s[from, end), or `end`. The next tag bracket mostly stands a few bytes on, where
// a plain loop finds it soonest (sooner than one sixteen-byte comparison); further on sixteen bytes
// are compared at a time where the platform allows it.
inline size_t FindByte(const char* s, size_t from, size_t end, char c) {
  size_t i = from;
  const size_t near = std::min(end, from + 16);
  for (; i < near; ++i) {
    if (s[i] == c) return i;
  }
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi8(c);
  for (; i + 16 <= end; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, needle)));
    if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(mask));
  }
#endif
  for (; i < end; ++i) {
    if (s[i] == c) return i;
  }
  return end;
}

// Whether the n bytes at x and y are equal; element names are short, so compared in place.
inline bool SameBytes(const char* x, const char* y, size_t n) {
  for (size_t k = 0; k < n; ++k) {
    if (x[k] != y[k]) return false;
  }
  return true;
}

// SameBytes for two places of one text ending at `end`: up to eight bytes in one comparison where
// eight bytes can be read at both.
inline bool SameBytesIn(const char* x, const char* y, size_t n, const char* end) {
  if (n <= 8 && x + 8 <= end && y + 8 <= end) {
    uint64_t u;
    uint64_t v;
    std::memcpy(&u, x, 8);
    std::memcpy(&v, y, 8);
    const uint64_t mask = n == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1;  // the first n bytes in memory
    if constexpr (std::endian::native == std::endian::little) return ((u ^ v) & mask) == 0;
  }
  return SameBytes(x, y, n);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view TrimControls(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

// Decodes the references of a text without trimming it (UnescapeText without its last step).
std::string DecodeReferences(std::string_view raw) {
  if (raw.size() >= 9 && EqualsNoCase(raw.substr(0, 9), "<![CDATA[")) {
    return raw.size() >= 12 ? std::string(raw.substr(9, raw.size() - 12)) : std::string();
  }
  if (raw.size() < 6 || raw.find("&#x") == std::string_view::npos) return std::string(raw);
  // Walk from the end. `tail` holds the current text from position i + 1 on, reversed, so that
  // a decoded byte can itself take part in a reference that begins further left.
  std::string tail;
  tail.reserve(raw.size());
  for (size_t i = raw.size(); i-- > 0;) {
    const size_t t = tail.size();
    // Characters at i+1 .. i+5 are tail[t-1] .. tail[t-5].
    if (raw[i] == '&' && t >= 5 && tail[t - 1] == '#' && tail[t - 2] == 'x') {
      const int hi = HexValue(tail[t - 3]);
      const int lo = HexValue(tail[t - 4]);
      if (hi < 0 || lo < 0) {
        throw EConvertError("'$" + std::string{tail[t - 3], tail[t - 4]} + "' is not a valid integer value");
      }
      tail.resize(t - 5);
      tail += static_cast<char>(hi * 16 + lo);
      continue;
    }
    tail += raw[i];
  }
  std::reverse(tail.begin(), tail.end());
  return tail;
}

// Elements mostly come in element order, so the property after the one found last is tried first,
// by its exact name before letter case is ignored.
class PropertyFinder {
 public:
  explicit PropertyFinder(const std::vector<OrderedProperty>& order) : order_(order.data()), size_(order.size()) {}
  explicit PropertyFinder(const TPersistent& object) : PropertyFinder(ElementOrder(object.Properties())) {}
  const OrderedProperty* FindEntry(std::string_view name) {
    if (next_ < size_) {
      const std::string& guess = order_[next_].property->name;
      if ((guess.size() == name.size() && SameBytes(guess.data(), name.data(), name.size())) ||
          EqualsNoCase(guess, name)) {
        return &order_[next_++];
      }
    }
    for (size_t i = 0; i < size_; ++i) {
      if (EqualsNoCase(order_[i].property->name, name)) {
        next_ = i + 1;
        return &order_[i];
      }
    }
    return nullptr;
  }
  // The property expected next when the opening tag at `tag` (eight bytes readable) is exactly
  // its "<Name>"; it then counts as found. Null otherwise, and nothing changes.
  const OrderedProperty* MatchNext(const char* tag) {
    if (next_ >= size_ || !order_[next_].openTag.StartsAt(tag)) return nullptr;
    return &order_[next_++];
  }
  const PublishedProperty* Find(std::string_view name) {
    const OrderedProperty* entry = FindEntry(name);
    return entry ? entry->property : nullptr;
  }

 private:
  const OrderedProperty* order_;
  size_t size_;
  size_t next_ = 0;
};

void ReadPropertyElements(TPersistent& object, std::string_view content);
void LoadListContent(TXMLList& list, std::string_view content);
void LoadCollectionContent(TXMLCollection& collection, std::string_view content);

void LoadAny(TPersistent& object, std::string_view content) {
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
      int32_t v = plain ? StrToInt32(TrimControls(raw)) : StrToInt32(UnescapeText(raw));
      if (p.kind == PropertyKind::Integer && EqualsNoCase(p.typeName, "XMLRGBTColor")) {
        const auto c = static_cast<uint32_t>(v);
        v = static_cast<int32_t>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
      }
      if (p.setInt32 && p.kind == PropertyKind::Integer) {
        p.setInt32(object, v);
      } else {
        p.set(object, p.kind == PropertyKind::Set ? int64_t(static_cast<uint32_t>(v)) : int64_t(v));
      }
      return;
    }
    case PropertyKind::Int64:
      p.set(object, StrToInt64(UnescapeText(raw)));
      return;
    case PropertyKind::Char:
    case PropertyKind::WChar: {
      // A blank is a character too: take it before the ends of the text are trimmed.
      const std::string text = DecodeReferences(raw);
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
      p.set(object, ReadVariant(raw, v ? *v : Variant{}));
      return;
    }
    case PropertyKind::Class:
    case PropertyKind::Method:
    case PropertyKind::Array:
    case PropertyKind::Record:
    case PropertyKind::Interface:
      return;
  }
}

void ApplyFound(TPersistent& object, const PublishedProperty* p, std::string_view raw) {
  if (!p || raw.empty()) return;
  if (p->kind == PropertyKind::Class) {
    const PropertyValue v = p->get(object);
    auto target = std::get_if<TPersistent*>(&v);
    if (!target || !*target) return;
    try {
      LoadAny(**target, raw);
    } catch (const std::exception& e) {
      throw EXMLException("(" + std::string(e.what()) + ")Error with property - " + p->name);
    }
    return;
  }
  if (p->kind == PropertyKind::Interface || !p->set) return;
  StoreProperty(object, *p, raw);
}

// The matching closing tag of an element with a plain name whose value begins at `from`: opening
// tags of the same name before it are counted. Its 0-based position, or npos when there is none.
inline size_t FindClosingTag(const char* s, size_t n, const char* name, size_t length, size_t from) {
  const size_t closeSize = length + 3;  // "</name>"
  size_t depth = 1;
  size_t i = from;
  for (;;) {
    if (i + closeSize > n) return std::string_view::npos;
    i = FindByte(s, i, n - closeSize + 1, '<');
    if (i + closeSize > n) return std::string_view::npos;
    if (s[i + 1] == '/') {
      if (s[i + 2 + length] == '>' && SameBytesIn(s + i + 2, name, length, s + n)) {
        if (--depth == 0) return i;
        i += closeSize;
        continue;
      }
    } else if (s[i + 1 + length] == '>' && SameBytesIn(s + i + 1, name, length, s + n)) {
      ++depth;
    }
    ++i;
  }
}

// Calls onElement(name, value) for each element of `content` in turn: the name is the text between
// the first "<" from the current position and the next ">", the value runs to the matching closing
// tag (opening tags of the same name in between counted), and the next element is looked for after
// it. An element without its closing tag (or a tag of another form) ends the content silently.
//
// An element with a plain name is taken in one pass: its opening tag is where the "<" was found,
// and every "<" after it is compared with its tags in place. Any other name goes through
// ExtractElement, which finds the same opening tag (the first "<" from the position begins it).
// takeWhole(name, valueStart) may take an element of a plain name itself: it returns the position
// of the element's closing tag, or npos to leave the element to onElement.
template <typename OnElement, typename TakeWhole>
void ForEachElement(std::string_view content, OnElement&& onElement, TakeWhole&& takeWhole) {
  const char* const s = content.data();
  const size_t n = content.size();
  size_t p = 0;  // where the next element is looked for (0-based)
  while (p + 1 < n) {
    const size_t a = FindByte(s, p, n, '<');
    if (a == n) return;
    size_t b = a + 1;
    while (b < n && kNameBytes.plain[static_cast<unsigned char>(s[b])]) ++b;
    if (b >= n) return;  // no ">" after the "<"
    if (s[b] != '>' || b == a + 1) {
      b = FindByte(s, b, n, '>');
      if (b == n) return;
      const std::string_view name = content.substr(a + 1, b - a - 1);
      size_t p2 = p + 1;
      const std::string_view value = ExtractElement(content, name, p2);
      if (p2 == 0) return;
      onElement(name, value);
      p = p2 - 1;
      continue;
    }
    const std::string_view name(s + a + 1, b - a - 1);
    size_t closing = takeWhole(name, b + 1);
    if (closing == std::string_view::npos) {
      closing = FindClosingTag(s, n, name.data(), name.size(), b + 1);
      if (closing == std::string_view::npos) return;
      onElement(name, content.substr(b + 1, closing - b - 1));
    }
    p = closing + name.size() + 3;
  }
}

template <typename OnElement>
void ForEachElement(std::string_view content, OnElement&& onElement) {
  ForEachElement(content, onElement, [](std::string_view, size_t) { return std::string_view::npos; });
}

struct ElementText {
  std::string_view name;
  std::string_view value;
  const OrderedProperty* entry;  // what the item's PropertyFinder gives for the name
};

// The tag of a collection's items: its name and, where they fit, "<Name>" and "/Name>" as words.
struct ItemTag {
  explicit ItemTag(std::string_view tagName)
      : name(tagName), open(TagWord::Of('<', tagName)), close(TagWord::Of('/', tagName)) {}
  std::string_view name;
  TagWord open;
  TagWord close;
};

// The elements of an item whose value begins at `from`, found in the same pass as the item's
// closing tag, each with the property `finder` gives for it: the position of the closing tag, or
// npos when the item holds anything other than elements of plain names whose values hold no "<"
// (its own tags nested, a CDATA section, an unclosed element, text that ends first). What npos
// leaves in `out` and in `finder` counts for nothing.
size_t ScanItemElements(std::string_view content, const ItemTag& tag, size_t from, PropertyFinder& finder,
                        std::vector<ElementText>& out) {
  const char* const s = content.data();
  const size_t n = content.size();
  const size_t tagLength = tag.name.size();
  constexpr size_t npos = std::string_view::npos;
  out.clear();
  size_t p = from;
  for (;;) {
    const size_t a = FindByte(s, p, n, '<');
    if (a + tagLength + 3 > n) return npos;
    const bool wordAtA = a + 9 <= n;  // eight bytes readable after the "<" too
    if (s[a + 1] == '/') {
      // Only the item's own closing tag may stand here.
      if (wordAtA && tag.close.mask != 0) return tag.close.StartsAt(s + a + 1) ? a : npos;
      return s[a + 2 + tagLength] == '>' && SameBytes(s + a + 2, tag.name.data(), tagLength) ? a : npos;
    }
    // Mostly the opening tag of the property expected next, compared whole: its closing tag is
    // then known too.
    const OrderedProperty* entry = wordAtA ? finder.MatchNext(s + a) : nullptr;
    const bool exact = entry != nullptr;
    size_t b;
    if (exact) {
      if (tag.open.mask != 0 && entry->openTag.word == tag.open.word && entry->openTag.mask == tag.open.mask) {
        return npos;  // an item inside
      }
      b = a + entry->open.size() - 1;
    } else {
      b = a + 1;
      while (b < n && kNameBytes.plain[static_cast<unsigned char>(s[b])]) ++b;
      if (b >= n || s[b] != '>' || b == a + 1) return npos;
      if (b - a - 1 == tagLength && SameBytes(s + a + 1, tag.name.data(), tagLength)) return npos;  // an item inside
      entry = finder.FindEntry(std::string_view(s + a + 1, b - a - 1));
    }
    const size_t length = b - a - 1;
    const size_t closeSize = length + 3;
    if (b + 1 + closeSize > n) return npos;
    const size_t i = FindByte(s, b + 1, n - closeSize + 1, '<');
    if (i + closeSize > n) return npos;
    if (exact && i + 9 <= n && entry->closeTag.mask != 0) {
      if (!entry->closeTag.StartsAt(s + i + 1)) return npos;
    } else if (s[i + 1] != '/' || s[i + 2 + length] != '>' || !SameBytesIn(s + i + 2, s + a + 1, length, s + n)) {
      return npos;
    }
    out.push_back({std::string_view(s + a + 1, length), std::string_view(s + b + 1, i - b - 1), entry});
    p = i + closeSize;
  }
}

// Plain decimal digits, at most nine of them, as StrToInt32 reads them; false for any other text.
inline bool PlainDigits(std::string_view raw, int32_t& value) {
  if (raw.empty() || raw.size() > 9) return false;
  uint32_t v = 0;
  for (char c : raw) {
    const auto d = static_cast<uint32_t>(static_cast<unsigned char>(c) - '0');
    if (d > 9) return false;
    v = v * 10 + d;
  }
  value = static_cast<int32_t>(v);
  return true;
}

// Byte classes of an element's text: a byte that may begin a reference or a CDATA section, and a
// byte outside ASCII (which needs the code-page conversion).
struct TextByteTable {
  static constexpr uint8_t kMarkup = 1;
  static constexpr uint8_t kHigh = 2;
  uint8_t kind[256];
  constexpr TextByteTable() : kind() {
    for (int c = 0; c < 256; ++c) kind[c] = static_cast<uint8_t>((c == '&' || c == '<' ? kMarkup : 0) | (c >= 0x80 ? kHigh : 0));
  }
};
inline constexpr TextByteTable kTextBytes;

// A text element whose value holds no reference or CDATA section is only trimmed and converted:
// stored here, straight into its field where it has one. False leaves the value to the general way.
bool StorePlainText(TPersistent& object, const OrderedProperty& entry, std::string_view value) {
  uint8_t kinds = 0;
  for (char c : value) kinds |= kTextBytes.kind[static_cast<unsigned char>(c)];
  if (value.empty() || (kinds & TextByteTable::kMarkup) != 0) return false;
  const std::string_view text = TrimControls(value);
  const bool ascii = (kinds & TextByteTable::kHigh) == 0;  // ASCII stays as it is
  const std::string converted = ascii ? std::string() : Cp1251ToUtf8(text);
  const std::string_view utf8 = ascii ? text : std::string_view(converted);
  const PublishedProperty& p = *entry.property;
  if (p.setText) {
    p.setText(object, utf8);
  } else {
    p.set(object, std::string(utf8));
  }
  return true;
}

// One element of an object's content, `entry` its property (null: none): an integer in plain
// digits goes straight into its field.
void ApplyEntry(TPersistent& object, const OrderedProperty* entry, std::string_view name, std::string_view value) {
  int32_t number;
  if (entry && entry->plainIntRead && PlainDigits(value, number)) {
    entry->property->setInt32(object, number);
    return;
  }
  try {
    if (entry && entry->plainTextRead && StorePlainText(object, *entry, value)) return;
    ApplyFound(object, entry ? entry->property : nullptr, value);
  } catch (const EXMLException&) {
    throw;
  } catch (const std::exception& e) {
    throw EXMLException("(" + std::string(e.what()) + ")Error Processing XML - " + std::string(name));
  }
}

void ApplyElement(TPersistent& object, PropertyFinder& finder, std::string_view name, std::string_view value) {
  ApplyEntry(object, finder.FindEntry(name), name, value);
}

void ReadPropertyElements(TPersistent& object, std::string_view content) {
  PropertyFinder finder(object);
  ForEachElement(content, [&](std::string_view name, std::string_view value) { ApplyElement(object, finder, name, value); });
}

void LoadCollectionContent(TXMLCollection& collection, std::string_view content) {
  collection.keptElements.clear();
  const std::string itemTag = ItemTagName(collection);
  const ItemTag itemTagWords(itemTag);
  PropertyFinder finder(collection);
  std::vector<ElementText> itemElements;
  // The items read so far: the collection is refilled in place and keeps just these at the end,
  // also when reading stops at an error.
  size_t filled = 0;
  // An item's elements are found before the item is added: the items' property table is taken
  // from the first item, which is read the general way.
  const std::vector<OrderedProperty>* itemOrder = nullptr;
  try {
    ForEachElement(
        content,
        [&](std::string_view name, std::string_view value) {
          if (name == itemTag) {
            TXMLCollectionItem& item = collection.Renew(filled++);
            itemOrder = &ElementOrder(item.Properties());
            ReadPropertyElements(item, value);
          } else if (const PublishedProperty* property = finder.Find(name)) {
            ApplyFound(collection, property, value);
          } else {
            collection.keptElements.push_back({std::string(name), std::string(value)});
          }
        },
        [&](std::string_view name, size_t valueStart) {
          // An ordinary item is read in the pass that finds its end.
          if (!itemOrder || name.size() != itemTag.size() || !SameBytes(name.data(), itemTag.data(), name.size())) {
            return std::string_view::npos;
          }
          PropertyFinder itemFinder(*itemOrder);
          const size_t closing = ScanItemElements(content, itemTagWords, valueStart, itemFinder, itemElements);
          if (closing == std::string_view::npos) return closing;
          TXMLCollectionItem& item = collection.Renew(filled++);
          for (const ElementText& e : itemElements) {
            int32_t number;
            if (e.entry && e.entry->plainIntRead && PlainDigits(e.value, number)) {
              e.entry->property->setInt32(item, number);
            } else {
              ApplyEntry(item, e.entry, e.name, e.value);
            }
          }
          return closing;
        });
  } catch (...) {
    collection.Truncate(filled);
    throw;
  }
  collection.Truncate(filled);
}

void LoadListContent(TXMLList& list, std::string_view content) {
  list.strings.clear();
  PropertyFinder finder(list);
  ForEachElement(content, [&](std::string_view name, std::string_view value) {
    if (name == kListItemTagName) {
      list.strings.emplace_back(value);
    } else {
      ApplyFound(list, finder.Find(name), value);
    }
  });
}

}  // namespace

std::string UnescapeText(std::string_view raw) {
  if (raw.size() >= 9 && EqualsNoCase(raw.substr(0, 9), "<![CDATA[")) return DecodeReferences(raw);
  if (raw.size() < 6 || raw.find("&#x") == std::string_view::npos) return std::string(TrimControls(raw));
  return std::string(TrimControls(DecodeReferences(raw)));
}

// Reading ---------------------------------------------------------------------------------------

void ApplyPropertyText(TPersistent& object, std::string_view name, std::string_view raw) {
  PropertyFinder finder(object);
  ApplyFound(object, finder.Find(name), raw);
}

void LoadContentText(TPersistent& object, std::string_view content) { LoadAny(object, content); }

void ReadFromText(TXMLCollection& collection, std::string_view text) {
  LoadCollectionContent(collection, FindRootContent(text, ListTagName(collection)));
}

void CreateFromXML(TXMLObject& object, std::string_view text) {
  if (text.empty()) return;
  ReadPropertyElements(object, FindRootContent(text, TagName(object)));
}

std::string ReadStreamToText(std::istream* stream) {
  if (!stream) throw EXMLIOException("Could not load from Stream: Stream is not assigned");
  return std::string(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
}

}  // namespace hexoria
