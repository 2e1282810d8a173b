// SPDX-License-Identifier: GPL-3.0-or-later
// The settings files under arbitrary content and arbitrary names and values, with writes that the
// disk cuts short: a write that reports success reads back, a refused or failed write leaves the
// file's bytes as they were, and no temporary file is ever left beside it. The recent-files history
// written through them reads back as it was pushed.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <fuzzer/FuzzedDataProvider.h>

#include "persistence/ini_file.h"
#include "persistence/recent_files.h"
#include "persistence/safe_file.h"

namespace {

namespace fs = std::filesystem;

// One folder per fuzzing process, in memory where the system offers it (a sync costs nothing there).
const std::string& Folder() {
  static const std::string folder = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path dir = base / ("hexoria-fuzz-settings-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir.string();
  }();
  return folder;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Check(bool ok) {
  if (!ok) std::abort();
}

void NoTemporaryFiles() {
  for (const auto& entry : fs::directory_iterator(Folder())) Check(entry.path().filename() == "options.ini");
}

long g_acceptBeforeFailing = -1;
long g_written = 0;

// The disk takes `accept` bytes and then reports itself full; -1 for a disk that takes everything.
void DiskTakes(long accept) {
  g_acceptBeforeFailing = accept;
  g_written = 0;
  if (accept < 0) {
    hexoria::SetWriteFunctionForTests(nullptr);
    return;
  }
  hexoria::SetWriteFunctionForTests([](int fd, const char* data, size_t size) -> long {
    if (g_written >= g_acceptBeforeFailing) {
      errno = ENOSPC;
      return -1;
    }
    const long n = ::write(fd, data, std::min<size_t>(size, static_cast<size_t>(g_acceptBeforeFailing - g_written)));
    if (n > 0) g_written += n;
    return n;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string ini = Folder() + "/options.ini";
  {
    const std::string content = in.ConsumeRandomLengthString(4096);
    std::ofstream out(ini, std::ios::binary | std::ios::trunc);
    out << content;
  }
  const auto alwaysExists = [](const std::string&) { return true; };
  for (int op = 0; op < 6 && in.remaining_bytes() > 0; ++op) {
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
      case 0: {
        const std::string section = in.ConsumeRandomLengthString(24);
        const std::string key = in.ConsumeRandomLengthString(24);
        const std::string value = in.ConsumeRandomLengthString(64);
        const long accept = in.ConsumeBool() ? in.ConsumeIntegralInRange<long>(0, 6000) : -1;
        const std::string before = ReadAll(ini);
        DiskTakes(accept);
        const bool written = hexoria::WriteIniValue(ini, section, key, value);
        DiskTakes(-1);
        if (written) {
          Check(hexoria::ReadIniValue(ini, section, key, std::string("\x01(missing)")) == value);
        } else {
          Check(ReadAll(ini) == before);
        }
        NoTemporaryFiles();
        break;
      }
      case 1: {
        hexoria::RecentFiles history(ini, {}, alwaysExists);
        history.Load("", true);
        bool written = true;
        bool allNamed = true;
        const int pushes = in.ConsumeIntegralInRange<int>(1, 3);
        for (int i = 0; i < pushes; ++i) {
          const std::string path = in.ConsumeRandomLengthString(48);
          allNamed = allNamed && !path.empty();
          written = history.Push(path) && written;
        }
        for (const std::string& entry : history.Entries()) allNamed = allNamed && !entry.empty();
        if (written && allNamed) {
          hexoria::RecentFiles reread(ini, {}, alwaysExists);
          reread.Load("", true);
          Check(reread.Entries() == history.Entries());
        }
        NoTemporaryFiles();
        break;
      }
      default: {
        const std::string section = in.ConsumeRandomLengthString(24);
        const std::string key = in.ConsumeRandomLengthString(24);
        hexoria::ReadIniValue(ini, section, key, "");
        break;
      }
    }
  }
  return 0;
}
