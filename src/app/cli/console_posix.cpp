// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"

namespace hexoria::cli {

// The arguments are the bytes the shell passed, UTF-8 on any current system; the streams take bytes.
std::vector<std::string> PrepareConsole(int argc, char** argv) { return std::vector<std::string>(argv + 1, argv + argc); }

}  // namespace hexoria::cli
