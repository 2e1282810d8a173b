// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexoria::cli {

// Runs the command-line tool on its arguments (without the program name); JSON goes to `out`,
// errors and usage to `err`. Returns the exit code: 0 done, 1 failed, 2 wrong usage.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// What runs "map": the map helper program (and the tests) set the painting command here; without
// it the tool hands "map" to the helper program beside it.
using CommandFunction = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
void SetMapCommand(CommandFunction command);

}  // namespace hexoria::cli
