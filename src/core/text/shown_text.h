// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hexoria {

// How many characters of a document's text (a name, an address, the player, the world) a window or
// a picture ever lays out: more never fit on a line, and a text of megabytes laid out whole holds
// the program for seconds.
inline constexpr size_t kShownTextChars = 256;

// A text field longer than this is surely no name or address: the document opens with a warning.
inline constexpr size_t kAbsurdTextBytes = 64 * 1024;

// `text` (UTF-8) as it may be shown: unchanged when it has at most `maxChars` characters, otherwise
// its first `maxChars` - 1 characters followed by "…". A broken UTF-8 sequence is never cut in two
// further.
std::string ShownText(std::string_view text, size_t maxChars = kShownTextChars);

}  // namespace hexoria
