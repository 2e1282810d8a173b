// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/update_request.h"

#include <algorithm>
#include <cctype>

#include "document/sota_collection.h"
#include "persistence/cp1251.h"
#include "service/orma_base64.h"

namespace hexoria {
namespace {

// Strict UTF-8: the lead byte fixes how many continuation bytes follow, and the decoded value must
// be in its shortest form and a Unicode scalar value.
bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      // A stray continuation byte (0x80 .. 0xBF) or a lead byte of 0xF8 or more rejects the text.
      return false;
    }
    // A sequence cut short by the end of the text fails, e.g. a two-byte lead as the last byte.
    if (i + extra >= text.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = cp << 6 | (cc & 0x3F);
    }
    // overlong forms, surrogates and values beyond Unicode are not UTF-8
    if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // Works byte by byte, and the cast to unsigned char keeps bytes above 0x7F valid for
  // std::tolower.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

std::string UpdateRequestText(const TSotaCollection& doc) {
  // Only index 0 of SotaNames and Adresses is sent; the text is built as UTF-8 and turned into
  // Windows-1251 at the end.
  const std::string utf8 = "1~" + std::string(kServiceVersion) + "~" + doc.PlayerName + "~" + doc.SotaNames[0] + "~" +
                           doc.Adresses[0] + "~" + doc.WorldName;
  return Utf8ToCp1251(utf8);
}

std::string UpdateQueryValue(const TSotaCollection& doc) {
  TOrmaBase64 base64;
  // One row keeps CR LF out of the address.
  base64.CharInRow = 0;
  return base64.EncodeText(UpdateRequestText(doc));
}

std::string UpdateReplyText(std::string_view body, std::string_view charset) {
  // Names compare case-insensitively, so "UTF-8" and "Windows-1251" match as well.
  const std::string name = Lower(charset);
  bool utf8;
  if (name == "utf-8" || name == "utf8")
    utf8 = true;
  else if (name == "windows-1251" || name == "cp1251")
    utf8 = false;
  else
    utf8 = IsValidUtf8(body);
  // With no charset or an unknown one the body is guessed: valid UTF-8, pure ASCII included, stays
  // as it is, anything else is converted from Windows-1251.
  const std::string text = utf8 ? std::string(body) : Cp1251ToUtf8(body);
  std::string out;
  out.reserve(text.size() + 16);
  for (const char c : text) {
    // "~" is ASCII and never part of a multibyte UTF-8 sequence, so replacing it byte by byte
    // cannot split a character.
    if (c == '~')
      out += "\r\n";
    else
      out += c;
  }
  return out;
}

}  // namespace hexoria
