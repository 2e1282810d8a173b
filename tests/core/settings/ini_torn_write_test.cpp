// SPDX-License-Identifier: GPL-3.0-or-later
// A settings write that fails never leaves a torn file: the old bytes stay, whether the new ones
// went to a temporary file or, in a folder that takes no new file, over the file itself.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

#include "../persistence/folder_lock.h"
#include "persistence/ini_file.h"
#include "persistence/safe_file.h"
#include "settings_temp_dir.h"

namespace hexoria {
namespace {

using testing::ReadText;
using testing::TempDir;
using testing::WriteText;

// A disk that takes 4096 bytes and then reports itself full.
void FillTheDiskAfter4096Bytes() {
  static long written;
  written = 0;
  SetWriteFunctionForTests([](int fd, const char* data, size_t size) -> long {
    if (written >= 4096) {
      errno = ENOSPC;
      return -1;
    }
    const long n = ::write(fd, data, std::min<size_t>(size, static_cast<size_t>(4096 - written)));
    written += n;
    return n;
  });
}

TEST(IniTornWriteTest, AShortWriteLeavesTheOldBytes) {
  TempDir dir;
  const std::string folder = dir.File("settings");
  std::filesystem::create_directory(folder);
  const std::string ini = folder + "/pos.ini";
  std::string old;
  for (int section = 0; section < 150; ++section)
    old += "[Section" + std::to_string(section) + "]\r\nfrmMain_Left=100\r\nfrmMain_Top=200\r\n";
  ASSERT_GT(old.size(), 4096u);
  const std::string longValue(200, 'v');
  for (bool locked : {false, true}) {
    WriteText(ini, old);
    if (locked && !testing::LockFolder(folder, true)) GTEST_SKIP() << "this file system cannot lock a folder";
    FillTheDiskAfter4096Bytes();
    EXPECT_FALSE(WriteIniValue(ini, "Section0", "frmMain_Left", longValue)) << locked;
    SetWriteFunctionForTests(nullptr);
    EXPECT_EQ(ReadText(ini), old) << locked;
    // Without the simulated fault the same write goes through.
    EXPECT_TRUE(WriteIniValue(ini, "Section149", "frmMain_Top", "7")) << locked;
    EXPECT_EQ(ReadIniValue(ini, "Section149", "frmMain_Top", ""), "7");
    EXPECT_EQ(ReadIniValue(ini, "Section0", "frmMain_Left", ""), "100");
    if (locked) testing::LockFolder(folder, false);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "a temporary file was left behind";
  }
}

}  // namespace
}  // namespace hexoria
