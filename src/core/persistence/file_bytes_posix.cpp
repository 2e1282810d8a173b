// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole regular file on a POSIX system.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>

#include "persistence/file_reading_errors.h"
#include "persistence/safe_file.h"
#include "persistence/xml_works.h"
#include "text/system_error_text.h"

namespace hexoria {

std::string ReadFileBytes(const std::string& path) {
  // Looked at before it is opened: opening a device or a FIFO may block or have effects of its own.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;  // kept before building the message, which may change errno
    ThrowCannotOpen(path, SystemErrorText(error));
  }
  if (!S_ISREG(st.st_mode)) ThrowCannotOpen(path, NotRegularFileReason(st.st_mode));
  if (static_cast<unsigned long long>(st.st_size) > kMaxDocumentFileBytes) ThrowCannotOpen(path, TooLargeReason(st.st_size));
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    ThrowCannotOpen(path, SystemErrorText(error));
  }
  // The name may have been swapped for something else since it was looked at.
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    ThrowCannotOpen(path, SystemErrorText(error));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    ThrowCannotOpen(path, NotRegularFileReason(st.st_mode));
  }
  // Read straight into the text, sized for the file as it was looked at (and one byte more, so that
  // the end is seen without growing it); a file that grows meanwhile is read on in steps.
  std::string text;
  size_t size = 0;
  text.resize(static_cast<size_t>(st.st_size) + 1);
  for (;;) {
    if (size == text.size()) text.resize(size + (1 << 16));
    const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      ThrowCannotOpen(path, SystemErrorText(error));
    }
    if (n == 0) break;
    size += static_cast<size_t>(n);
    if (size > kMaxDocumentFileBytes) {  // a file that grows while it is read
      ::close(fd);
      ThrowCannotOpen(path, TooLargeReason(size));
    }
  }
  ::close(fd);
  text.resize(size);
  return text;
}

}  // namespace hexoria
