// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexoria::cli {

// The map picture needs Qt's painting, which costs every other command its start-up time (Qt, ICU,
// fontconfig and their kin are loaded before main). So the command-line tool itself links none of it,
// and "map" is drawn by a helper program installed beside it. These are the platform's means of
// handing the command over.

// The file name of the helper program.
inline constexpr const char* kMapHelperName = "orma-hexoria-cli-map";

// Runs the helper program beside the running executable with `args` (the command and its arguments)
// and returns its exit code; its output goes straight to the tool's standard output and error.
// When the helper cannot be started, says so on `err` and returns 1.
int RunMapHelper(const std::vector<std::string>& args, std::ostream& err);

}  // namespace hexoria::cli
