// SPDX-License-Identifier: GPL-3.0-or-later
// The map helper on Linux: the tool replaces itself by the helper program found beside it, so the
// helper writes to the same output and its exit code is the tool's.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ostream>

#include "cli/map_helper.h"
#include "text/system_error_text.h"

namespace hexoria::cli {

namespace {

std::string OwnFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  const std::string self(path, static_cast<size_t>(n));
  const size_t slash = self.rfind('/');
  return slash == std::string::npos ? std::string(".") : self.substr(0, slash);
}

}  // namespace

int RunMapHelper(const std::vector<std::string>& args, std::ostream& err) {
  const std::string helper = OwnFolder() + "/" + kMapHelperName;
  std::vector<std::string> owned;
  owned.reserve(args.size() + 1);
  owned.push_back(helper);
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  err.flush();
  execv(helper.c_str(), argv.data());
  err << "Не удалось запустить программу рисования карты \"" << helper << "\": " << SystemErrorText(errno) << "\n";
  return 1;
}

}  // namespace hexoria::cli
