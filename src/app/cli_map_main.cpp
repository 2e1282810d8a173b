// SPDX-License-Identifier: GPL-3.0-or-later
// The helper program that draws maps for the command-line tool ("orma-hexoria-cli map ..."): the
// only part of the tool that needs Qt's painting.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/console.h"
#include "cli/export_commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args = hexoria::cli::PrepareConsole(argc, argv);
  hexoria::cli::SetMapCommand(&hexoria::cli::RunExportCommand);
  return hexoria::cli::Run(args, std::cout, std::cerr);
}
