// SPDX-License-Identifier: GPL-3.0-or-later
// Finding elements in XML text the way the format has always found them: the first occurrence
// from a 1-based position, closing tags matched by counting the opening tags of the same name.
#include <algorithm>
#include <cstring>
#include <string>

#include "persistence/fast_strings.h"
#include "persistence/xml_element_order.h"
#include "persistence/xml_works.h"

namespace hexoria {

using xml_detail::EqualsNoCase;

std::string_view ExtractBetween(std::string_view text, std::string_view open, std::string_view close, size_t& p) {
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
      for (size_t i = scan - 1; i + close.size() <= n; ++i) {
        if (h[i] != '<') continue;
        if (h[i + 1] == '/') {
          if (h[i + 2] == first && std::memcmp(h + i + 2, close.data() + 2, close.size() - 2) == 0) {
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
  p = scan;
  return text.substr(start - 1, closing - start);
}

std::string_view FindRootContent(std::string_view text, std::string_view rootName, bool* found) {
  if (found) *found = false;
  size_t p1 = 1;
  size_t p2 = 1;
  if (ExtractBetween(text, "<!DOCTYPE ", "]>", p1).empty()) p1 = 1;
  std::string_view name;
  std::string_view content;
  for (;;) {
    name = ExtractBetween(text, "<", ">", p1);
    if (!(name.size() >= 4 && EqualsNoCase(name.substr(0, 4), "?xml"))) {
      content = ExtractElement(text, name, p2);
      p1 = p2;
    }
    if (p1 < 1 || p1 > text.size() || EqualsNoCase(name, rootName)) break;
  }
  if (!EqualsNoCase(name, rootName) || p2 == 0) return {};
  if (found) *found = true;
  return content;
}

}  // namespace hexoria
