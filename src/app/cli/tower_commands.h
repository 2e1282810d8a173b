// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexoria::cli {

// The towers and the archive of a document: "towers FILE [--settlement K]", "archive FILE".
// Returns -1 when `args` is none of them.
int RunTowerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hexoria::cli
