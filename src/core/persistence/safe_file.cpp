/*
 * Replaces a file's content whole. The bytes go to a mkstemp temporary file beside the target,
 * which gets the target's old permissions or the umask default. The temporary is written, synced,
 * closed and renamed over the target, and then the folder is synced. Any failure removes the
 * temporary and throws EXMLException through Fail.
 */
#include "persistence/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "persistence/xml_exception.h"
#include "text/system_error_text.h"

namespace hexoria {

namespace {

WriteFunction& TestWrite() {
  // Empty until a test installs a function; the write loop then calls that function instead of
  // ::write.
  static WriteFunction write;
  return write;
}

// Example: "a/b.xml" gives "a", "/b.xml" gives "/" and "b.xml" gives ".", so the folder sync
// always has a name to open.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

[[noreturn]] void Fail(const std::string& path, int error) {
  throw EXMLException("Cannot create file \"" + path + "\". " + SystemErrorText(error));
}

}  // namespace

void SetWriteFunctionForTests(WriteFunction write) { TestWrite() = std::move(write); }

void SafeWriteFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) Fail(path, ENOENT);
  const std::string folder = FolderOf(path);
  std::string temp = path + ".tmp-XXXXXX";
  // mkstemp replaces the six X characters in place, so temp then holds the created file's name.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) Fail(path, errno);
  auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    Fail(path, error);
  };
  // A replaced document keeps the permissions it had; a new one gets the usual ones.
  struct stat old;
  mode_t mode;
  if (::stat(path.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) abandon(EISDIR);
    mode = old.st_mode & 07777;
  } else {
    // The umask can only be read by setting it, so it is set back at once; with a mask of 022 the
    // mode is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) abandon(errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const long n = TestWrite() ? TestWrite()(fd, bytes.data() + done, bytes.size() - done)
                               : static_cast<long>(::write(fd, bytes.data() + done, bytes.size() - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      abandon(errno);
    }
    // A write that takes no bytes and reports no error would loop forever, so it counts as a full
    // disk.
    if (n == 0) abandon(ENOSPC);
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) abandon(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    Fail(path, error);
  }
  // rename replaces the target in one step, so readers see the old or the new file, never part of
  // one.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    Fail(path, error);
  }
  // Syncing the folder makes the rename itself durable; a failure here is not reported, since the
  // file is already replaced.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace hexoria
