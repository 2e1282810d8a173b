// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace hexoria::cli {

// The command line's arguments after the program's name, as UTF-8, with the standard streams made
// ready to take UTF-8 bytes as they are (no line-end translation). One implementation per system:
// console_posix.cpp, console_windows.cpp.
std::vector<std::string> PrepareConsole(int argc, char** argv);

}  // namespace hexoria::cli
