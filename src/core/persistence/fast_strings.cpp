// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/fast_strings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "persistence/text_conversion.h"

namespace hexoria {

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

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                       uint32_t(uint8_t(bytes[i + 2]));
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string Base64Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const std::string_view group = text.substr(i, 4);
    uint32_t v = 0;
    int have = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = k < group.size() ? group[k] : '=';
      if (c == '=') {
        v <<= 6;
        continue;
      }
      const int x = Base64Value(c);
      if (x < 0 || have != static_cast<int>(k)) throw EConvertError("'" + std::string(group) + "' is not valid Base64 text");
      v = (v << 6) | static_cast<uint32_t>(x);
      ++have;
    }
    if (have >= 2) out += static_cast<char>((v >> 16) & 0xFF);
    if (have >= 3) out += static_cast<char>((v >> 8) & 0xFF);
    if (have == 4) out += static_cast<char>(v & 0xFF);
  }
  return out;
}

}  // namespace hexoria
