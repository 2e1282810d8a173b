// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace hexoria {

// Windows only: the reason of a failed file operation (a GetLastError code) in Russian.
std::string WindowsErrorText(unsigned long code);

// Windows only: a UTF-8 path as the wide-character text the system's file functions take, and back.
std::wstring WidePath(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace hexoria
