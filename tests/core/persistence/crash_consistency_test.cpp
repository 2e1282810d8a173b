// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the document with its old or its new content, never a mix, and
// the next successful save clears away what the killed ones left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "persistence/safe_file.h"
#include "persistence_fixtures.h"

namespace hexoria {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

TEST(CrashConsistencyTest, SavesKilledAtRandomNeverTearTheDocument) {
  ScratchDir dir;
  const std::string path = dir.File("doc.xml");
  // Two versions of a document of the usual size, different in every byte.
  const std::string first(700 * 1024, 'a');
  const std::string second(700 * 1024, 'b');
  WriteBytes(path, first);
  std::mt19937 random(12345);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
  int kills = 0;
  int sawSecond = 0;
  while (kills < 40 && std::chrono::steady_clock::now() < deadline) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) {
        try {
          SafeWriteFile(path, i % 2 == 0 ? second : first);
        } catch (...) {
          ::_exit(3);
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own: " << WEXITSTATUS(status);
    ++kills;
    const std::string now = ReadBytes(path);
    ASSERT_TRUE(now == first || now == second) << "torn after kill " << kills << ": " << now.size() << " bytes";
    sawSecond += now == second;
  }
  EXPECT_GE(kills, 10);
  size_t leftBehind = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) leftBehind += entry.path().filename() != "doc.xml";
  SafeWriteFile(path, second);
  EXPECT_EQ(ReadBytes(path), second);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"doc.xml"});
  RecordProperty("kills", kills);
  RecordProperty("newContentSeen", sawSecond);
  RecordProperty("temporaryFilesLeftByKills", static_cast<int>(leftBehind));
}

}  // namespace
}  // namespace hexoria
