// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/orma_base64.h"

#include <array>

namespace hexoria {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The six-bit value of an alphabet character, -1 for any other byte.
constexpr std::array<int, 256> BuildValues() {
  // Every byte starts at -1, then each alphabet character gets its position, so 'A' maps to 0 and
  // '/' to 63; being constexpr, the table is built at compile time.
  std::array<int, 256> values{};
  for (int& v : values) v = -1;
  for (size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return values;
}
constexpr std::array<int, 256> kValues = BuildValues();

}  // namespace

std::string TOrmaBase64::EncodeText(std::string_view input) {
  // An empty argument falls back to Text, so both empty give an empty result.
  if (input.empty()) input = Text;
  std::string out;
  // Four characters per three input bytes, rounded up: 4 bytes reserve 8.
  out.reserve((input.size() + 2) / 3 * 4);
  size_t i = 0;
  // Whole three-byte groups are packed big-endian into 24 bits and cut into four six-bit indices.
  for (; i + 3 <= input.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(input[i]) << 16 | static_cast<unsigned char>(input[i + 1]) << 8 |
                       static_cast<unsigned char>(input[i + 2]);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  // One left-over byte gives two characters plus "==", two give three characters plus "="; e.g.
  // "M" alone yields "TQ==".
  const size_t rest = input.size() - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(input[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(input[i + 1]) << 8;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
    out += '=';
  }
  // Only the low byte of CharInRow counts, so 256 acts like 0 and -1 like 255.
  const size_t row = static_cast<unsigned>(CharInRow) & 0xFFu;
  // A result no longer than one row stays unbroken.
  if (row > 0 && out.size() > row) {
    std::string rows;
    rows.reserve(out.size() + out.size() / row * 2);
    for (size_t start = 0; start < out.size(); start += row) {
      if (start > 0) rows += "\r\n";
      rows.append(out, start, row);
    }
    out = std::move(rows);
  }
  // Kept as well for TextOut.
  textOut_ = out;
  return out;
}

std::string TOrmaBase64::DecodeText(std::string_view input) {
  if (input.empty()) input = Text;
  std::string out;
  out.reserve(input.size() / 4 * 3 + 2);
  unsigned group = 0;
  int count = 0;
  // Runs on "=" and at the end of the input: two pending characters (12 bits) give the top 8 bits
  // as one byte, three (18 bits) give two bytes, one gives nothing.
  auto flush = [&] {
    // a partial group carries 6 bits per character; only whole bytes are kept
    if (count >= 2) out += static_cast<char>(group >> (6 * count - 8) & 0xFF);
    if (count == 3) out += static_cast<char>(group >> 2 & 0xFF);
    group = 0;
    count = 0;
  };
  for (const char c : input) {
    // "=" closes the current group wherever it appears, so a "=" in mid-text ends a group early
    // and decoding goes on after it.
    if (c == '=') {
      flush();
      continue;
    }
    const int v = kValues[static_cast<unsigned char>(c)];
    if (v < 0) continue;
    group = group << 6 | static_cast<unsigned>(v);
    if (++count == 4) {
      out += static_cast<char>(group >> 16 & 0xFF);
      out += static_cast<char>(group >> 8 & 0xFF);
      out += static_cast<char>(group & 0xFF);
      group = 0;
      count = 0;
    }
  }
  flush();
  textOut_ = out;
  return out;
}

bool TOrmaBase64::IsStrict(std::string_view text) {
  // Up to two trailing "=" are padding, and each character before them must be in the alphabet:
  // "QQ==" passes, while "Q===" and "QQ=A" fail; an empty text passes.
  if (text.size() % 4 != 0) return false;
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (size_t i = 0; i + padding < text.size(); ++i)
    if (kValues[static_cast<unsigned char>(text[i])] < 0) return false;
  return true;
}

}  // namespace hexoria
