// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexoria::cli {

// "hint FILE KEY [--settlement K]": the hint text of a cell; "find FILE min|max|empty RESOURCE
// [--settlement K]": the cell a search of the planner selects. Returns -1 when `args` is neither.
int RunHintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hexoria::cli
