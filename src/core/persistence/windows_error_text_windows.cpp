// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/windows_error_text.h"

#include <windows.h>

#include <cerrno>

#include "text/system_error_text.h"

namespace hexoria {

// Maps a GetLastError code onto the text SystemErrorText gives for a matching errno value, so the
// same failure reads alike on every platform; a few codes get their own Russian text, and any
// unlisted code falls back to its number.
std::string WindowsErrorText(unsigned long code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return SystemErrorText(ENOENT);
    case ERROR_ACCESS_DENIED:
      return SystemErrorText(EACCES);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      // Sharing, lock and mapped-file conflicts share this text, which tells the user how to
      // release the file.
      return "Файл открыт другой программой, которая не даёт его заменить; закройте его там и повторите";
    case ERROR_WRITE_PROTECT:
      return SystemErrorText(EROFS);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return SystemErrorText(ENOSPC);
    case ERROR_FILENAME_EXCED_RANGE:
      return SystemErrorText(ENAMETOOLONG);
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
      return "Недопустимое имя файла или папки";
    case ERROR_CANT_RESOLVE_FILENAME:
      return SystemErrorText(ELOOP);
    case ERROR_NOT_READY:
      return "Устройство не готово";
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
      return SystemErrorText(EIO);
    default:
      // For example, code 1234 yields "Ошибка Windows 1234".
      return "Ошибка Windows " + std::to_string(code);
  }
}

std::wstring WidePath(std::string_view utf8) {
  // An empty path returns an empty string without calling the system.
  if (utf8.empty()) return {};
  // The first call, with a null buffer, only measures the number of wide characters needed; it
  // returns 0 on failure.
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  // A failed measurement leaves an empty string instead of a negative size.
  std::wstring wide(static_cast<size_t>(size > 0 ? size : 0), L'\0');
  if (size > 0) ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  // forward slashes, as the rest of the program writes them, are folder separators to Windows too,
  // but not inside the "\\?\" form some functions return
  for (wchar_t& c : wide)
    if (c == L'/') c = L'\\';
  return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  // This uses the same measure-then-fill pair of calls as WidePath, without any separator
  // rewriting.
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size > 0 ? size : 0), '\0');
  if (size > 0)
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace hexoria
