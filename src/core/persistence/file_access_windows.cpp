// SPDX-License-Identifier: GPL-3.0-or-later
// Who may read a file, and which file a name stands for, on Windows. The user's own folders
// (%APPDATA%, %LOCALAPPDATA%, the documents folder) are his alone already, so nothing is narrowed.
#include "persistence/file_access.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "persistence/utf8_path.h"
#include "persistence/windows_error_text.h"

namespace hexoria {

namespace {

// The volume and index that tell one file from another, whatever names lead to it.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE file = ::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool known = ::GetFileInformationByHandle(file, &info) != 0;
  ::CloseHandle(file);
  return known;
}

}  // namespace

std::optional<unsigned> FilePermissions(const std::string&) { return std::nullopt; }

bool SameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION first, second;
  return FileIdentity(a, first) && FileIdentity(b, second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

std::string MakePrivateFolder(const std::string& folder) {
  if (folder.empty()) return WindowsErrorText(ERROR_PATH_NOT_FOUND);
  std::error_code error;
  std::filesystem::create_directories(PathFromUtf8(folder), error);
  if (!std::filesystem::is_directory(PathFromUtf8(folder), error)) {
    return WindowsErrorText(::GetFileAttributesW(WidePath(folder).c_str()) == INVALID_FILE_ATTRIBUTES
                                ? ::GetLastError()
                                : static_cast<DWORD>(ERROR_DIRECTORY));
  }
  return {};
}

bool MakeFileOwnerOnly(const std::string&) { return true; }

}  // namespace hexoria
