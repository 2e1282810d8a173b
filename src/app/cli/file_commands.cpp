#include "cli/file_commands.h"

namespace hexoria::cli {

int RunFileCommand(const std::vector<std::string>&, std::ostream&, std::ostream&) { return -1; }

}  // namespace hexoria::cli
