// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/console.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args = hexoria::cli::PrepareConsole(argc, argv);
  return hexoria::cli::Run(args, std::cout, std::cerr);
}
