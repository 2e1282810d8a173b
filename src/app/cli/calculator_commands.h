// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexoria::cli {

// The calculators: "cost", "transport", "route", "travel". Returns -1 when `args` is none of them.
int RunCalculatorCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hexoria::cli
