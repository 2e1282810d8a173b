// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace hexoria::testing {

// Makes a folder refuse new files while the files in it stay writable (or undoes it); false when
// this system cannot. The superuser writes into read-only folders, but not into immutable ones.
inline bool LockFolder(const std::string& folder, bool lock) {
  if (::geteuid() != 0) {
    std::filesystem::permissions(folder, lock ? std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec
                                              : std::filesystem::perms::owner_all);
    return true;
  }
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = lock ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

}  // namespace hexoria::testing
