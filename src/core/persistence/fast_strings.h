// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hexoria {

// Positions are 1-based, as everywhere in the XML reader; 0 means "not found".

// First occurrence of `pattern` beginning at or after `start`; 0 when the pattern is empty, longer
// than the text, or absent. Boyer–Moore–Horspool (comparing from the end of the pattern backwards)
// over long texts, after a plain scan of a short window, where the reader finds nearly every tag;
// a pattern with a byte that documents hold rarely ("-", "!", a blank) is located by that byte.
// Every strategy finds the same first occurrence.
size_t SearchForward(std::string_view text, std::string_view pattern, size_t start);

// Last occurrence of `pattern` beginning at or before `start`. When `start` is 0, or an occurrence
// there would run past the end of the text, the search begins at length − pattern length + 1.
size_t SearchBackward(std::string_view text, std::string_view pattern, size_t start);

// Appends the decimal form of `v` ("-" before a negative value).
inline void AppendDecimal(std::string& out, int64_t v) {
  if (v >= 0 && v < 10) {  // most values of a document are single digits
    out.push_back(static_cast<char>('0' + v));
    return;
  }
  char buf[24];
  char* const end = buf + sizeof buf;
  char* p = end;
  uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0) *--p = '-';
  out.append(p, static_cast<size_t>(end - p));
}

// Base64 with the alphabet A-Z a-z 0-9 + /, the last group filled up with "=", no line breaks.
std::string Base64Encode(std::string_view bytes);
// Decodes four characters at a time; characters outside the alphabet are a conversion error.
std::string Base64Decode(std::string_view text);

}  // namespace hexoria
