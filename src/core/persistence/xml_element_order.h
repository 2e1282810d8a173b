#pragma once

// What the XML reader and writer share: letter-case rules of element names and the order in which
// an object's properties stand as elements.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/published_property.h"

namespace hexoria::xml_detail {

inline char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

// Bytes of a plain element name: ASCII letters and digits.
struct NameByteTable {
  bool plain[256];
  constexpr NameByteTable() : plain() {
    for (int c = 0; c < 256; ++c) plain[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  }
};
inline constexpr NameByteTable kNameBytes;

// The properties that take part in the XML, in element order: names compared after upper-casing
// the ASCII letters, a prefix before the longer name. Computed once per class.
struct OrderedProperty {
  const PublishedProperty* property;
  std::string open;  // "<Name>"
  // What follows the value: "</Name>", the line break and the opening tag of the next property.
  std::string closeAndNext;
  // An integer read straight from its field and written as its decimal value.
  bool plainInt = false;
  // An integer whose text, when it is plain decimal digits, is stored straight into its field.
  bool plainIntRead = false;
  // A text (neither XMLString nor XMLMIMEString) that, holding no reference or CDATA section, is
  // only trimmed and converted.
  bool plainTextRead = false;
  // For a name of letters and digits whose "<Name>" fits in eight bytes: those bytes as they lie
  // in memory, and the mask of the ones that count (0: the opening tag is not compared this way).
  uint64_t openWord = 0;
  uint64_t openMask = 0;
};

// The properties of `table` in element order, with what writing and reading each one needs.
// Each thread keeps its own cache: recovery copies are written on a worker thread while the
// window's thread reads and saves documents.
const std::vector<OrderedProperty>& ElementOrder(const PropertyTable& table);

}  // namespace hexoria::xml_detail
