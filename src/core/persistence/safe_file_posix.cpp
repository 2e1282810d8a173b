// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/safe_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "persistence/xml_exception.h"
#include "text/system_error_text.h"

namespace hexoria {

namespace {

// How many links in a row are followed before the path counts as a loop, as the system does.
constexpr int kMaxLinkHops = 40;
// Room kept free beyond the new bytes when a file is rewritten in place (one block of metadata).
constexpr unsigned long long kFreeSpaceMargin = 64 * 1024;

WriteFunction& TestWrite() {
  static WriteFunction write;
  return write;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw EXMLException("Cannot create file \"" + path + "\". " + reason);
}

[[noreturn]] void Fail(const std::string& path, int error) { Fail(path, SystemErrorText(error)); }

long WriteSome(int fd, const char* data, size_t size) {
  return TestWrite() ? TestWrite()(fd, data, size) : static_cast<long>(::write(fd, data, size));
}

// Writes all of `bytes` at the current offset; 0 on success, otherwise the reason.
int WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const long n = WriteSome(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;  // a disk that takes no more bytes without saying why is full
    done += static_cast<size_t>(n);
  }
  return 0;
}

// The file a path stands for once its links are followed; the path itself when it is no link or
// does not exist yet (a link to a missing file gives the missing file, which is then created).
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0;; ++hop) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0) {
      if (errno == ENOENT) return current;
      Fail(path, errno);
    }
    if (!S_ISLNK(st.st_mode)) return current;
    if (hop == kMaxLinkHops) Fail(path, ELOOP);
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0) Fail(path, errno);
    target.resize(static_cast<size_t>(n));
    current = (!target.empty() && target[0] == '/') ? target : FolderOf(current) + "/" + target;
  }
}

// The reason with the real file named, when a link led to it.
std::string Via(const std::string& path, const std::string& real, const std::string& reason) {
  return real == path ? reason : reason + " (ссылка ведёт на \"" + real + "\")";
}

// A temporary file beside `real`, locked for as long as this save runs, so that a later save can
// tell a file abandoned by a killed save from one that another running save is still writing.
int CreateTemp(const std::string& real, std::string& temp) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    temp = real + std::string(kSaveTempMarker) + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    ::flock(fd, LOCK_EX | LOCK_NB);
    // A cleaner of another save may have taken the new file for abandoned before it was locked.
    struct stat mine, named;
    if (::fstat(fd, &mine) == 0 && ::stat(temp.c_str(), &named) == 0 && mine.st_ino == named.st_ino &&
        mine.st_dev == named.st_dev) {
      return fd;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

bool IsTempOf(const std::string& entry, const std::string& prefix) {
  return entry.size() == prefix.size() + 6 && entry.compare(0, prefix.size(), prefix) == 0;
}

// Removes what earlier saves of `real` that were killed left behind: temporary files of this naming
// that no running save holds locked. (Files of the older naming, "<name>.tmp-XXXXXX", are left
// alone: that pattern is too plain to be sure a file of it is ours.)
void RemoveAbandonedTemps(const std::string& real) {
  const std::string folder = FolderOf(real);
  const std::string prefix = NameOf(real) + std::string(kSaveTempMarker);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string entryName = entry->d_name;
    if (!IsTempOf(entryName, prefix)) continue;
    const int fd = ::openat(dirFd, entryName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(dirFd, entryName.c_str(), 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

void SyncFolder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// Keeps `old`, the bytes of `real` before an in-place rewrite, in a temporary file beside it until
// the rewrite is complete, so that a kill during the rewrite loses nothing: the document is then a
// visibly cut-off prefix of the new bytes and the old ones wait beside it. The copy stays open (and
// locked, so that no other save takes it for abandoned) until Release. Without a copy (a folder that
// takes no new file) the rewrite goes on all the same.
class OldBytesCopy {
 public:
  OldBytesCopy(const std::string& real, std::string_view old, mode_t mode) {
    fd_ = CreateTemp(real, name_);
    if (fd_ < 0) return;
    if (::fchmod(fd_, mode & 07777) != 0 || WriteAll(fd_, old) != 0 || ::fsync(fd_) != 0) {
      Release();
      return;
    }
    SyncFolder(FolderOf(real));
  }
  ~OldBytesCopy() {
    if (fd_ >= 0) ::close(fd_);  // kept: the rewrite did not finish
  }
  OldBytesCopy(const OldBytesCopy&) = delete;
  OldBytesCopy& operator=(const OldBytesCopy&) = delete;
  // The old bytes are no longer needed.
  void Release() {
    if (fd_ < 0) return;
    ::unlink(name_.c_str());
    ::close(fd_);
    fd_ = -1;
  }

 private:
  std::string name_;
  int fd_ = -1;
};

// Rewrites `real` in place: kept for files with several hard links (a rename would cut them apart)
// and for files in folders that take no new files. The free space is checked first. The file is
// emptied before the new bytes are written, so that a kill at any point leaves either the old file
// or a prefix of the new one that the reader refuses as cut off, never new bytes followed by an old
// tail; the old bytes are kept beside it meanwhile. A failed write puts the old bytes back.
void WriteInPlace(const std::string& path, const std::string& real, std::string_view bytes,
                  std::optional<unsigned> permissions) {
  const int fd = ::open(real.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  auto fail = [&](int error) {
    ::close(fd);
    Fail(path, error);
  };
  struct stat st;
  if (::fstat(fd, &st) != 0) fail(errno);
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    Fail(path, Via(path, real, NotRegularFileReason(st.st_mode)));
  }
  if (permissions && ::fchmod(fd, static_cast<mode_t>(*permissions)) != 0) fail(errno);
  std::string old(static_cast<size_t>(st.st_size), '\0');
  size_t got = 0;
  while (got < old.size()) {
    const ssize_t n = ::pread(fd, old.data() + got, old.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno);
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  old.resize(got);
  if (bytes.size() > old.size()) {
    struct statvfs fs;
    if (::fstatvfs(fd, &fs) == 0) {
      const unsigned long long free = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
      if (free < bytes.size() - old.size() + kFreeSpaceMargin) fail(ENOSPC);
    }
  }
  OldBytesCopy oldCopy(real, old, permissions ? static_cast<mode_t>(*permissions) : st.st_mode);
  int error = ::ftruncate(fd, 0) == 0 ? 0 : errno;
  if (error == 0) error = ::lseek(fd, 0, SEEK_SET) == 0 ? WriteAll(fd, bytes) : errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    // Put the old bytes back with plain writes: the space they need was theirs a moment ago.
    if (::ftruncate(fd, 0) == 0) {
      size_t done = 0;
      while (done < old.size()) {
        const ssize_t n = ::pwrite(fd, old.data() + done, old.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      // the copy goes only once the old bytes are whole again
      if (done == old.size() && ::fsync(fd) == 0) oldCopy.Release();
    }
    fail(error);
  }
  if (::close(fd) != 0) Fail(path, errno);
  oldCopy.Release();
}

}  // namespace

std::string NotRegularFileReason(unsigned mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return SystemErrorText(EISDIR);
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "Под этим именем находится устройство, а не файл";
  if (S_ISFIFO(mode)) return "Под этим именем находится именованный канал (FIFO), а не файл";
  if (S_ISSOCK(mode)) return "Под этим именем находится сокет, а не файл";
  return "Под этим именем находится не обычный файл";
}

void IgnoreFileSizeLimitSignal() {
  // A handler the program installed on purpose is left alone.
  struct sigaction current;
  if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
}

void SetWriteFunctionForTests(WriteFunction write) { TestWrite() = std::move(write); }

std::string RealFilePath(const std::string& path) { return FollowLinks(path); }

void SafeWriteFile(const std::string& path, std::string_view bytes, std::optional<unsigned> permissions) {
  if (path.empty()) Fail(path, ENOENT);
  IgnoreFileSizeLimitSignal();
  const std::string real = FollowLinks(path);
  struct stat old;
  const bool exists = ::stat(real.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Fail(path, errno);
  if (exists && !S_ISREG(old.st_mode)) {
    std::string reason = NotRegularFileReason(old.st_mode);
    if (!S_ISDIR(old.st_mode)) reason += ": записывать можно только в обычный файл";
    Fail(path, Via(path, real, reason));
  }
  if (exists && old.st_nlink > 1) {
    WriteInPlace(path, real, bytes, permissions);
    RemoveAbandonedTemps(real);
    return;
  }
  std::string temp;
  const int fd = CreateTemp(real, temp);
  if (fd < 0) {
    const int error = errno;
    // A folder that takes no new files may still hold a file that may be written.
    if (exists && (error == EACCES || error == EPERM || error == EROFS) && ::access(real.c_str(), W_OK) == 0) {
      WriteInPlace(path, real, bytes, permissions);
      RemoveAbandonedTemps(real);
      return;
    }
    Fail(path, error);
  }
  auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    Fail(path, error);
  };
  // A replaced document keeps the permissions it had; a new one gets the usual ones.
  mode_t mode;
  if (permissions) {
    mode = static_cast<mode_t>(*permissions);
  } else if (exists) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) abandon(errno);
  if (const int error = WriteAll(fd, bytes); error != 0) abandon(error);
  if (::fsync(fd) != 0) abandon(errno);
  // Some file systems report a failed write only when the file is closed, so it is closed before it
  // replaces anything (which also ends its lock).
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    Fail(path, error);
  }
  if (::rename(temp.c_str(), real.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    Fail(path, error);
  }
  SyncFolder(FolderOf(real));
  RemoveAbandonedTemps(real);
}

}  // namespace hexoria
