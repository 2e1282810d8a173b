// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/file_access.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "text/system_error_text.h"

namespace hexoria {

std::optional<unsigned> FilePermissions(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<unsigned>(st.st_mode & 07777);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string MakePrivateFolder(const std::string& folder) {
  if (folder.empty()) return SystemErrorText(ENOENT);
  // every missing parent first, from the top; mkdir's mode can only be narrowed by the umask
  for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
    const std::string parent = folder.substr(0, slash);
    if (::mkdir(parent.c_str(), kOwnerOnlyFolder) != 0 && errno != EEXIST) return SystemErrorText(errno);
  }
  if (::mkdir(folder.c_str(), kOwnerOnlyFolder) != 0 && errno != EEXIST) return SystemErrorText(errno);
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) return SystemErrorText(errno);
  if (!S_ISDIR(st.st_mode)) return SystemErrorText(ENOTDIR);
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), st.st_mode & 0700) != 0) return SystemErrorText(errno);
  return {};
}

bool MakeFileOwnerOnly(const std::string& path) { return ::chmod(path.c_str(), kOwnerOnlyFile) == 0; }

}  // namespace hexoria
