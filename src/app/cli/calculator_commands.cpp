#include "cli/calculator_commands.h"

namespace hexoria::cli {

int RunCalculatorCommand(const std::vector<std::string>&, std::ostream&, std::ostream&) { return -1; }

}  // namespace hexoria::cli
