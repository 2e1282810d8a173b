// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexoria::cli {

// "map FILE OUT.png [--settlement K] [--view purpose|geography] [--scale 1|2] [--page all|1|2|3]":
// draws a settlement's map as a PNG picture, without a display. Returns -1 when `args` is not it.
int RunExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hexoria::cli
