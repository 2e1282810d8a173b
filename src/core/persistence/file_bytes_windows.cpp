// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole regular file on Windows, through the wide-character functions so that any name
// opens.
#include <windows.h>

#include <cerrno>
#include <string>

#include "persistence/file_reading_errors.h"
#include "persistence/windows_error_text.h"
#include "persistence/xml_works.h"
#include "text/system_error_text.h"

namespace hexoria {

std::string ReadFileBytes(const std::string& path) {
  const std::wstring wide = WidePath(path);
  WIN32_FILE_ATTRIBUTE_DATA info;
  if (path.empty() || !::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &info)) {
    ThrowCannotOpen(path, WindowsErrorText(path.empty() ? ERROR_FILE_NOT_FOUND : ::GetLastError()));
  }
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ThrowCannotOpen(path, SystemErrorText(EISDIR));
  // Others may go on reading, writing or renaming the file while it is read, as with any editor.
  HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowCannotOpen(path, WindowsErrorText(::GetLastError()));
  auto fail = [&](const std::string& reason) {
    ::CloseHandle(file);
    ThrowCannotOpen(path, reason);
  };
  // A device name ("COM1", "NUL") opens too; only a file on a disk is a document.
  if (::GetFileType(file) != FILE_TYPE_DISK) fail("Под этим именем находится устройство, а не файл");
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(file, &size)) fail(WindowsErrorText(::GetLastError()));
  if (static_cast<unsigned long long>(size.QuadPart) > kMaxDocumentFileBytes) fail(TooLargeReason(size.QuadPart));
  std::string text;
  text.reserve(static_cast<size_t>(size.QuadPart));
  char buf[1 << 16];
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(file, buf, sizeof buf, &got, nullptr)) fail(WindowsErrorText(::GetLastError()));
    if (got == 0) break;
    text.append(buf, got);
    if (text.size() > kMaxDocumentFileBytes) fail(TooLargeReason(text.size()));  // a file that grows while read
  }
  ::CloseHandle(file);
  return text;
}

}  // namespace hexoria
