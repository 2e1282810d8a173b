// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/shown_text.h"

namespace hexoria {

std::string ShownText(std::string_view text, size_t maxChars) {
  if (maxChars == 0) return {};
  if (text.size() <= maxChars) return std::string(text);  // no more bytes than characters allowed
  // the byte where character number `maxChars` - 1 starts, if the text has more than `maxChars`
  size_t chars = 0;
  size_t cut = std::string_view::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // a continuation byte
    if (chars == maxChars - 1 && cut == std::string_view::npos) cut = i;
    if (++chars > maxChars) return std::string(text.substr(0, cut)) + "…";
  }
  return std::string(text);
}

}  // namespace hexoria
