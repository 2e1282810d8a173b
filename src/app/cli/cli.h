// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexoria::cli {

// Runs the command-line tool on its arguments (without the program name); JSON goes to `out`,
// errors and usage to `err`. Returns the exit code: 0 done, 1 failed, 2 wrong usage.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hexoria::cli
