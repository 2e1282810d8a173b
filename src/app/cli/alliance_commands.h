// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexoria::cli {

// "alliance PATH... [--json|--csv] [--jobs N]": the alliance figures of every member's document
// that the files and folders name. Returns -1 when `args` is another command.
int RunAllianceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hexoria::cli
