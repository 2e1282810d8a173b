// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file safely on Windows: the new bytes go to a temporary file beside the target, which
// is flushed to the disk and then moved over the target in one step. Every name goes through the
// wide-character functions.
#include "persistence/safe_file.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "persistence/windows_error_text.h"
#include "persistence/xml_exception.h"
#include "text/system_error_text.h"

namespace hexoria {

namespace {

// Room kept free beyond the new bytes when a file is rewritten in place.
constexpr unsigned long long kFreeSpaceMargin = 64 * 1024;

WriteFunction& TestWrite() {
  static WriteFunction write;
  return write;
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw EXMLException("Cannot create file \"" + path + "\". " + reason);
}

[[noreturn]] void FailCode(const std::string& path, DWORD code) { Fail(path, WindowsErrorText(code)); }

std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return L".";
  return path.substr(0, slash == 0 ? 1 : slash);
}

std::wstring NameOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The test seam's writes, through a C runtime descriptor of the file, as on other systems.
DWORD WriteAllForTests(HANDLE file, std::string_view bytes) {
  HANDLE copy = nullptr;
  if (!::DuplicateHandle(::GetCurrentProcess(), file, ::GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
    return ::GetLastError();
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(copy), _O_BINARY);
  if (fd < 0) {
    ::CloseHandle(copy);
    return ERROR_WRITE_FAULT;
  }
  DWORD result = 0;
  for (size_t done = 0; done < bytes.size();) {
    const long n = TestWrite()(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      result = n == 0 || errno == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT;
      break;
    }
    done += static_cast<size_t>(n);
  }
  ::_close(fd);
  return result;
}

// Writes all of `bytes` at the current position; 0 on success, otherwise the system's code.
DWORD WriteAll(HANDLE file, std::string_view bytes) {
  if (TestWrite()) return WriteAllForTests(file, bytes);
  size_t done = 0;
  while (done < bytes.size()) {
    const size_t chunk = std::min<size_t>(bytes.size() - done, 1u << 30);
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data() + done, static_cast<DWORD>(chunk), &written, nullptr)) return ::GetLastError();
    if (written == 0) return ERROR_DISK_FULL;  // a disk that takes no more bytes without saying why is full
    done += written;
  }
  return 0;
}

// The file a path names once a symbolic link or junction on the way is followed; the path itself
// when there is none or it does not exist yet.
std::wstring FollowLinks(const std::string& path, const std::wstring& wide, DWORD attributes) {
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return wide;
  HANDLE file = ::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) FailCode(path, ::GetLastError());
  std::wstring real(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetFinalPathNameByHandleW(file, real.data(), static_cast<DWORD>(real.size()), FILE_NAME_NORMALIZED);
    if (n == 0) {
      const DWORD code = ::GetLastError();
      ::CloseHandle(file);
      FailCode(path, code);
    }
    if (n < real.size()) {
      real.resize(n);
      break;
    }
    real.resize(n + 1);
  }
  ::CloseHandle(file);
  // the system answers in its long form ("\\?\C:\...", "\\?\UNC\server\..."); names are shown as
  // the user knows them
  if (real.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + real.substr(8);
  if (real.rfind(L"\\\\?\\", 0) == 0 && real.size() > 6 && real[5] == L':') return real.substr(4);
  return real;
}

// The reason with the real file named, when a link led to it.
std::string Via(const std::string& path, const std::wstring& wide, const std::wstring& real, const std::string& reason) {
  return real == wide ? reason : reason + " (ссылка ведёт на \"" + Utf8FromWide(real) + "\")";
}

// A new temporary file beside `real`, open for writing and shared with nobody: a later save can
// delete an abandoned one, never one that a running save still writes.
HANDLE CreateTemp(const std::wstring& real, std::wstring& temp) {
  static const wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<int> pick(0, 61);
  const std::string_view marker = kSaveTempMarker;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = real + std::wstring(marker.begin(), marker.end());
    for (int i = 0; i < 6; ++i) temp += kLetters[pick(random)];
    HANDLE file = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  ::SetLastError(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

// Removes the temporary files that killed saves of `real` left behind. One that a running save
// writes cannot be deleted: it is open and shared with nobody.
void RemoveAbandonedTemps(const std::wstring& real) {
  const std::string_view marker = kSaveTempMarker;
  const std::wstring prefix = NameOf(real) + std::wstring(marker.begin(), marker.end());
  const std::wstring folder = FolderOf(real);
  WIN32_FIND_DATAW entry;
  HANDLE find = ::FindFirstFileW((folder + L"\\" + prefix + L"*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = entry.cFileName;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    ::DeleteFileW((folder + L"\\" + name).c_str());
  } while (::FindNextFileW(find, &entry));
  ::FindClose(find);
}

// Writes the old bytes of a file about to be rewritten in place to a temporary file beside it, so
// that a save killed halfway leaves them on the disk; removed once the rewrite is complete.
class OldBytesCopy {
 public:
  OldBytesCopy(const std::wstring& real, std::string_view old) {
    HANDLE file = CreateTemp(real, name_);
    if (file == INVALID_HANDLE_VALUE) {
      name_.clear();
      return;
    }
    DWORD written = 0;
    const bool whole = ::WriteFile(file, old.data(), static_cast<DWORD>(old.size()), &written, nullptr) &&
                       written == old.size() && ::FlushFileBuffers(file);
    ::CloseHandle(file);
    if (!whole) Release();
  }
  void Release() {
    if (!name_.empty()) ::DeleteFileW(name_.c_str());
    name_.clear();
  }

 private:
  std::wstring name_;
};

// Rewrites `real` in place: kept for files with several hard links (a move would cut them apart)
// and for files in folders that take no new files. The free space is checked first; the file is
// emptied before the new bytes are written, so that a kill leaves the old file or a cut-off new one
// that the reader refuses, never new bytes followed by an old tail, while the old bytes wait beside
// it. A failed write puts the old bytes back.
void WriteInPlace(const std::string& path, const std::wstring& real, std::string_view bytes) {
  HANDLE file = ::CreateFileW(real.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) FailCode(path, ::GetLastError());
  auto fail = [&](DWORD code) {
    ::CloseHandle(file);
    FailCode(path, code);
  };
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(file, &size)) fail(::GetLastError());
  std::string old(static_cast<size_t>(size.QuadPart), '\0');
  size_t got = 0;
  while (got < old.size()) {
    DWORD n = 0;
    if (!::ReadFile(file, old.data() + got, static_cast<DWORD>(std::min<size_t>(old.size() - got, 1u << 30)), &n,
                    nullptr))
      fail(::GetLastError());
    if (n == 0) break;
    got += n;
  }
  old.resize(got);
  if (bytes.size() > old.size()) {
    ULARGE_INTEGER available;
    if (::GetDiskFreeSpaceExW(FolderOf(real).c_str(), &available, nullptr, nullptr) &&
        available.QuadPart < bytes.size() - old.size() + kFreeSpaceMargin)
      fail(ERROR_DISK_FULL);
  }
  OldBytesCopy oldCopy(real, old);
  const LARGE_INTEGER start{};
  DWORD error = ::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && ::SetEndOfFile(file) ? 0 : ::GetLastError();
  if (error == 0) error = WriteAll(file, bytes);
  if (error == 0 && !::FlushFileBuffers(file)) error = ::GetLastError();
  if (error != 0) {
    // Put the old bytes back: the space they need was theirs a moment ago.
    DWORD written = 0;
    if (::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && ::SetEndOfFile(file) &&
        ::WriteFile(file, old.data(), static_cast<DWORD>(old.size()), &written, nullptr) && written == old.size() &&
        ::FlushFileBuffers(file)) {
      oldCopy.Release();  // the copy goes only once the old bytes are whole again
    }
    fail(error);
  }
  if (!::CloseHandle(file)) FailCode(path, ::GetLastError());
  oldCopy.Release();
}

}  // namespace

std::string NotRegularFileReason(unsigned mode) {
  if ((mode & S_IFMT) == S_IFREG) return {};
  if ((mode & S_IFMT) == S_IFDIR) return SystemErrorText(EISDIR);
  if ((mode & S_IFMT) == S_IFCHR) return "Под этим именем находится устройство, а не файл";
  return "Под этим именем находится не обычный файл";
}

// Windows knows no file size limit signal.
void IgnoreFileSizeLimitSignal() {}

void SetWriteFunctionForTests(WriteFunction write) { TestWrite() = std::move(write); }

std::string RealFilePath(const std::string& path) {
  if (path.empty()) return path;
  const std::wstring wide = WidePath(path);
  WIN32_FILE_ATTRIBUTE_DATA info;
  if (!::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &info)) return path;
  const std::wstring real = FollowLinks(path, wide, info.dwFileAttributes);
  return real == wide ? path : Utf8FromWide(real);
}

// Who may read a file is settled by the folder it is in: the user's own folders are his alone, so
// `permissions` asks nothing more of Windows.
void SafeWriteFile(const std::string& path, std::string_view bytes, std::optional<unsigned> /*permissions*/) {
  if (path.empty()) Fail(path, SystemErrorText(ENOENT));
  const std::wstring wide = WidePath(path);
  WIN32_FILE_ATTRIBUTE_DATA info;
  bool exists = ::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &info) != 0;
  if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND) FailCode(path, ::GetLastError());
  const std::wstring real = exists ? FollowLinks(path, wide, info.dwFileAttributes) : wide;
  if (exists && real != wide) {
    exists = ::GetFileAttributesExW(real.c_str(), GetFileExInfoStandard, &info) != 0;
    if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND) FailCode(path, ::GetLastError());
  }
  if (exists && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    Fail(path, Via(path, wide, real, SystemErrorText(EISDIR)));
  }
  if (exists) {
    // A file with several hard links is rewritten where it stands; a device is refused.
    HANDLE file = ::CreateFileW(real.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      BY_HANDLE_FILE_INFORMATION details;
      const bool disk = ::GetFileType(file) == FILE_TYPE_DISK;
      const bool linked = ::GetFileInformationByHandle(file, &details) && details.nNumberOfLinks > 1;
      ::CloseHandle(file);
      if (!disk) {
        Fail(path, Via(path, wide, real, "Под этим именем находится устройство, а не файл: записывать можно только в обычный файл"));
      }
      if (linked) {
        WriteInPlace(path, real, bytes);
        RemoveAbandonedTemps(real);
        return;
      }
    }
  }
  std::wstring temp;
  HANDLE file = CreateTemp(real, temp);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = ::GetLastError();
    // A folder that takes no new files may still hold a file that may be written.
    if (exists && code == ERROR_ACCESS_DENIED && !(info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) {
      WriteInPlace(path, real, bytes);
      RemoveAbandonedTemps(real);
      return;
    }
    FailCode(path, code);
  }
  auto abandon = [&](DWORD code) {
    ::CloseHandle(file);
    ::DeleteFileW(temp.c_str());
    FailCode(path, code);
  };
  if (const DWORD code = WriteAll(file, bytes); code != 0) abandon(code);
  if (!::FlushFileBuffers(file)) abandon(::GetLastError());
  if (!::CloseHandle(file)) {
    const DWORD code = ::GetLastError();
    ::DeleteFileW(temp.c_str());
    FailCode(path, code);
  }
  // The move replaces the target in one step and returns only once it is on the disk. A target that
  // another program holds open without leave to replace it stays as it was.
  if (!::MoveFileExW(temp.c_str(), real.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = ::GetLastError();
    ::DeleteFileW(temp.c_str());
    FailCode(path, code == ERROR_ACCESS_DENIED && exists && !(info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
                       ? ERROR_SHARING_VIOLATION
                       : code);
  }
  RemoveAbandonedTemps(real);
}

}  // namespace hexoria
