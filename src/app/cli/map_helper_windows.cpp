// SPDX-License-Identifier: GPL-3.0-or-later
// The map helper on Windows: the tool starts the helper program found beside it, waits for it and
// passes its exit code on; the helper inherits the tool's standard output and error.
#include <process.h>
#include <windows.h>

#include <ostream>
#include <string>

#include "cli/map_helper.h"

namespace hexoria::cli {

namespace {

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
  return w;
}

// An argument as the C runtime of the helper splits its command line again.
std::wstring Quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring q = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    q.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    q += c;
  }
  q.append(backslashes * 2, L'\\');
  return q + L"\"";
}

}  // namespace

int RunMapHelper(const std::vector<std::string>& args, std::ostream& err) {
  wchar_t self[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring folder(self, n);
  folder = folder.substr(0, folder.find_last_of(L"\\/") + 1);
  const std::wstring helper = folder + Wide(kMapHelperName) + L".exe";
  std::vector<std::wstring> owned{Quoted(helper)};
  for (const auto& a : args) owned.push_back(Quoted(Wide(a)));
  std::vector<const wchar_t*> argv;
  for (const auto& a : owned) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  err.flush();
  const intptr_t code = _wspawnv(_P_WAIT, helper.c_str(), argv.data());
  if (code == -1) {
    err << "Не удалось запустить программу рисования карты " << kMapHelperName << ".exe\n";
    return 1;
  }
  return static_cast<int>(code);
}

}  // namespace hexoria::cli
