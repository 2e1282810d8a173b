// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the XML reader and writer share: letter-case rules of element names and the order in which
// an object's properties stand as elements.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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

// A tag of a plain name compared with eight bytes of text in one step: its bytes as they lie in
// memory and the mask of the ones that count. Mask 0 where the tag is longer than eight bytes, its
// name not plain or the platform not little-endian; such a tag is compared byte by byte.
struct TagWord {
  uint64_t word = 0;
  uint64_t mask = 0;
  // `tag` is "<" or "/" followed by `name` and ">".
  static TagWord Of(char lead, std::string_view name) {
    TagWord t;
    const size_t size = name.size() + 2;
    const bool plainName = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
      return kNameBytes.plain[static_cast<unsigned char>(c)];
    });
    if (!plainName || size > 8 || std::endian::native != std::endian::little) return t;
    char bytes[8] = {};
    bytes[0] = lead;
    std::memcpy(bytes + 1, name.data(), name.size());
    bytes[size - 1] = '>';
    std::memcpy(&t.word, bytes, 8);
    t.mask = size == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * size)) - 1;
    return t;
  }
  // Whether the eight bytes at `at` begin with the tag (never for mask 0).
  bool StartsAt(const char* at) const {
    uint64_t text;
    std::memcpy(&text, at, 8);
    return mask != 0 && ((text ^ word) & mask) == 0;
  }
};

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
  // "<Name>" and "/Name>" (the closing tag after its "<") for comparing in one step.
  TagWord openTag;
  TagWord closeTag;
};

// The properties of `table` in element order, with what writing and reading each one needs.
// Each thread keeps its own cache: recovery copies are written on a worker thread while the
// window's thread reads and saves documents.
const std::vector<OrderedProperty>& ElementOrder(const PropertyTable& table);

}  // namespace hexoria::xml_detail
