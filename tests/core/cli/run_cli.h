// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace hexoria::testing {

// What one run of the command-line tool gave: its exit code and both outputs.
struct CliOutput {
  int code;
  std::string out;
  std::string err;
};

inline CliOutput RunCli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = cli::Run(args, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace hexoria::testing
