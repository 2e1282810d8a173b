// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace hexoria {

// Document texts are stored as Windows-1251 bytes; the rest of the program holds UTF-8.
// Characters without a Windows-1251 form, and bytes that are not valid UTF-8, become "?".
std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view cp1251);

// The Unicode code point of a Windows-1251 byte (the undefined byte 0x98 maps to U+0098, so that
// every byte survives a round trip), and the byte of a code point or -1 when it has none.
char32_t Cp1251ToUnicode(unsigned char byte);
int UnicodeToCp1251(char32_t codePoint);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace hexoria
