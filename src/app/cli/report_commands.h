// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexoria::cli {

// "report FILE [--bbcode] [--settlements M] [--date YYYY-MM-DD]": the forum report of the alliance
// artifacts; "import SOURCE TARGET --from S --to T --out FILE": one settlement of SOURCE into TARGET,
// written to FILE; "properties FILE": the figures of the properties window as JSON.
// Returns -1 when `args` is none of them.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hexoria::cli
