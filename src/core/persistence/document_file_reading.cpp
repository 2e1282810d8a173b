// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a document's bytes from disk: only regular files, never more than the size limit, with the
// system's reason in Russian when it cannot be read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>

#include "persistence/safe_file.h"
#include "persistence/xml_works.h"
#include "text/system_error_text.h"

namespace hexoria {

namespace {

[[noreturn]] void CannotOpen(const std::string& path, const std::string& reason) {
  throw EXMLException("Cannot open file \"" + path + "\". " + reason);
}

std::string TooLarge(unsigned long long size) {
  const auto megabytes = [](unsigned long long bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20); };
  return "Файл слишком велик для документа: " + megabytes(size) + " МБ при пределе " +
         megabytes(kMaxDocumentFileBytes) + " МБ (полный документ занимает меньше мегабайта)";
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  // Looked at before it is opened: opening a device or a FIFO may block or have effects of its own.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;  // kept before building the message, which may change errno
    CannotOpen(path, SystemErrorText(error));
  }
  if (!S_ISREG(st.st_mode)) CannotOpen(path, NotRegularFileReason(st.st_mode));
  if (static_cast<unsigned long long>(st.st_size) > kMaxDocumentFileBytes) CannotOpen(path, TooLarge(st.st_size));
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    CannotOpen(path, SystemErrorText(error));
  }
  // The name may have been swapped for something else since it was looked at.
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    CannotOpen(path, SystemErrorText(error));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    CannotOpen(path, NotRegularFileReason(st.st_mode));
  }
  std::string text;
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      CannotOpen(path, SystemErrorText(error));
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (text.size() > kMaxDocumentFileBytes) {  // a file that grows while it is read
      ::close(fd);
      CannotOpen(path, TooLarge(text.size()));
    }
  }
  ::close(fd);
  return text;
}

std::string ReadFileText(const std::string& path) {
  std::string text = ReadFileBytes(path);
  const size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

void ReadFromFile(TXMLCollection& collection, const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
    ReadFromText(collection, {});
    return;
  }
  ReadFromText(collection, ReadFileText(path));
}

}  // namespace hexoria
