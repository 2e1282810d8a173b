// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexoria::cli {

// Commands that read or write document files: "new FILE", "show FILE", "stats FILE", "convert IN OUT".
// Returns -1 when `args` is none of them.
int RunFileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hexoria::cli
