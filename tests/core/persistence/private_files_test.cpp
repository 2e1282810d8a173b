// SPDX-License-Identifier: GPL-3.0-or-later
// Files derived from a document and the program's private files: who may read them, where they
// stand, and what refuses to be overwritten.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "persistence/backup_file.h"
#include "persistence/document_file.h"
#include "persistence/file_access.h"
#include "persistence/ini_file.h"
#include "persistence/recovery_file.h"
#include "persistence/safe_file.h"
#include "persistence/xml_works.h"
#include "persistence_fixtures.h"

namespace hexoria {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

// The process's umask for as long as the object lives.
class Umask {
 public:
  explicit Umask(mode_t mask) : before_(::umask(mask)) {}
  ~Umask() { ::umask(before_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t before_;
};

unsigned Mode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

const mode_t kMasks[] = {022, 077};

TEST(PrivateFilesTest, BackupTakesTheDocumentsModeAndStandsBesideTheRealFile) {
  for (const mode_t mask : kMasks) {
    Umask umask(mask);
    for (const unsigned documentMode : {0600u, 0640u, 0644u}) {
      ScratchDir dir;
      const std::string doc = dir.File("doc.xml");
      WriteBytes(doc, "old");
      ::chmod(doc.c_str(), documentMode);
      // a stale backup readable by everybody is narrowed too
      WriteBytes(doc + ".bak", "older");
      ::chmod((doc + ".bak").c_str(), 0666);
      KeepBackup(doc);
      EXPECT_EQ(ReadBytes(doc + ".bak"), "old");
      EXPECT_EQ(Mode(doc + ".bak"), documentMode) << "umask " << mask;
    }
    // saved through a link in another folder: the backup goes beside the file the link names
    ScratchDir dir;
    fs::create_directory(dir.File("real"));
    fs::create_directory(dir.File("links"));
    const std::string real = dir.File("real/doc.xml");
    const std::string link = dir.File("links/doc.xml");
    WriteBytes(real, "old");
    ::chmod(real.c_str(), 0600);
    fs::create_symlink(real, link);
    KeepBackup(link);
    EXPECT_EQ(ReadBytes(real + ".bak"), "old");
    EXPECT_EQ(Mode(real + ".bak"), 0600u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link + ".bak")));
  }
}

TEST(PrivateFilesTest, RecoveryFolderAndCopiesAreTheOwnersAlone) {
  TSotaCollection doc;
  doc.NewDocument();
  for (const mode_t mask : kMasks) {
    Umask umask(mask);
    ScratchDir dir;
    // every folder the program makes is private; an existing recovery folder is narrowed
    const std::string folder = dir.File("data/orma-hexoria/recovery");
    WriteRecoveryCopy(folder, "planner-1-2", doc, {"/home/player/game.xml", "2026-12-13T10:34:58"});
    EXPECT_EQ(Mode(dir.File("data")), 0700u);
    EXPECT_EQ(Mode(dir.File("data/orma-hexoria")), 0700u);
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(RecoveryDocumentPath(folder, "planner-1-2")), 0600u) << "umask " << mask;
    EXPECT_EQ(Mode(RecoveryInfoPath(folder, "planner-1-2")), 0600u);
    ::chmod(folder.c_str(), 0755);
    ::chmod(RecoveryInfoPath(folder, "planner-1-2").c_str(), 0644);
    WriteRecoveryCopy(folder, "planner-1-2", doc, {"", "2026-12-13T10:35:58"});
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(RecoveryInfoPath(folder, "planner-1-2")), 0600u);
  }
}

TEST(PrivateFilesTest, CredentialsLeaveTheSettingsFileOwnerOnly) {
  for (const mode_t mask : kMasks) {
    Umask umask(mask);
    ScratchDir dir;
    const std::string pos = dir.File("pos.ini");
    ASSERT_TRUE(WriteIniValue(pos, "Main", "LastUpdateVersion", "1"));
    ::chmod(pos.c_str(), 0644);
    ASSERT_TRUE(WriteIniValues(pos, "UpdateForm", {{"ProxyPass", "x"}, {"ProxyName", "y"}}, true));
    EXPECT_EQ(Mode(pos), 0600u);
    ASSERT_TRUE(WriteIniValue(pos, "Main", "LastUpdateVersion", "2"));
    EXPECT_EQ(Mode(pos), 0600u) << "a later write keeps it so";
    EXPECT_EQ(ReadIniValue(pos, "UpdateForm", "ProxyName", ""), "y");
  }
}

TEST(PrivateFilesTest, RecoveryIntervalStaysInRange) {
  const struct {
    const char* stored;
    int seconds;
  } cases[] = {
      {"60", 60},       {"1", 1},         {" 300 ", 300},      {"86400", 86400}, {"86401", 86400},
      {"2147484", 86400}, {"99999999999999999999", 86400}, {"0", 1}, {"-5", 1},
      {"", 60},         {"abc", 60},      {"12abc", 60},       {"-", 60},        {"1e3", 60},
  };
  for (const auto& c : cases) EXPECT_EQ(RecoveryIntervalSeconds(c.stored), c.seconds) << "\"" << c.stored << "\"";
}


// A document with a second hard link is rewritten in place; a kill at any write leaves the old
// document, the new one, or a file the reader refuses as cut off, with the old bytes kept beside it,
// never new bytes followed by the old tail that would read as a document.
TEST(PrivateFilesTest, HardLinkedDocumentKilledDuringTheRewriteIsNeverTorn) {
  const std::string oldText = FileText(testing::FullDocument(300));
  const std::string newText = testing::NewDocumentText();
  ASSERT_GT(oldText.size(), newText.size());
  for (int killAt = 1; killAt <= 3; ++killAt) {
    ScratchDir dir;
    const std::string doc = dir.File("doc.xml");
    WriteBytes(doc, oldText);
    fs::create_hard_link(doc, dir.File("second-link.xml"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int calls = 0;
      SetWriteFunctionForTests([&calls, killAt](int fd, const char* data, size_t size) -> long {
        if (++calls == killAt) {
          (void)!::write(fd, data, size / 2);
          ::raise(SIGKILL);
        }
        return ::write(fd, data, size);
      });
      SafeWriteFile(doc, newText);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string now = ReadBytes(doc);
    if (now == oldText || now == newText) continue;
    ASSERT_TRUE(WIFSIGNALED(status)) << "kill at write " << killAt;
    TSotaCollection loaded;
    loaded.NewDocument();
    EXPECT_THROW(LoadDocumentFile(doc, loaded), EXMLException) << "kill at write " << killAt;
    bool oldKept = false;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      oldKept = oldKept || (entry.path().filename().string().rfind("doc.xml.orma-tmp-", 0) == 0 &&
                            ReadBytes(entry.path().string()) == oldText);
    EXPECT_TRUE(oldKept) << "kill at write " << killAt;
    // the next save that completes takes the copy away, and the link stays
    SafeWriteFile(doc, newText);
    EXPECT_EQ(ReadBytes(dir.File("second-link.xml")), newText);
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      EXPECT_EQ(entry.path().filename().string().find(".orma-tmp-"), std::string::npos) << entry.path();
  }
}

// What a torn rewrite of another program leaves (the new document followed by the old tail) opens
// with a warning.
TEST(PrivateFilesTest, BytesAfterTheDocumentAreWarnedAbout) {
  ScratchDir dir;
  const std::string oldText = FileText(testing::FullDocument(300));
  const std::string newText = testing::NewDocumentText();
  const struct {
    std::string text;
    bool warned;
  } cases[] = {
      {newText, false},
      {newText + "\r\n\r\n  \t", false},
      {newText + oldText.substr(newText.size()), true},
      {newText + std::string(10, '\0'), true},
  };
  for (const auto& c : cases) {
    WriteBytes(dir.File("doc.xml"), c.text);
    TSotaCollection doc;
    doc.NewDocument();
    std::string warning;
    LoadDocumentFile(dir.File("doc.xml"), doc, &warning);
    EXPECT_EQ(warning.find("после конца документа (тега </Sota-list>) есть ещё") != std::string::npos, c.warned)
        << c.text.size() << ": " << warning;
  }
}

// Only what the planner itself writes counts as a description of a recovery copy.
TEST(PrivateFilesTest, RecoveryDescriptionsOfStrangersAreNotTaken) {
  const std::string written = RecoveryInfoText({"/home/player/game.xml", "2026-12-13T10:34:58"});
  const struct {
    std::string text;
    bool taken;
  } cases[] = {
      {written, true},
      {RecoveryInfoText({"", "2026-12-13T10:34:58"}), true},
      {RecoveryInfoText({"C:\\Users\\player\\game.xml", "2026-12-13T10:34:58"}), true},
      {RecoveryInfoText({"victim.txt", "2026-12-13T10:34:58"}), false},
      {RecoveryInfoText({"/home/player/game.xml", "13 Dec 2026 10:34:58"}), false},
      {RecoveryInfoText({"/home/player/game.xml", "2026-13-13T10:34:58"}), false},
      {RecoveryInfoText({"/home/player/game.xml", ""}), false},
      {"[Recovery]\r\nSavedAt=2026-12-13T10:34:58\r\n", false},
      {"[Other]\r\nFileName=\r\nSavedAt=2026-12-13T10:34:58\r\n", false},
      {"[Recovery]\r\nFileName=/a\tb\r\nSavedAt=2026-12-13T10:34:58\r\n", false},
      {written + std::string(9000, ' '), false},
      {std::string("\0", 1) + written, false},
      {"garbage", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseRecoveryInfo(c.text).has_value(), c.taken) << c.text;
  for (const std::string id : {"planner-1-2", "planner-12345-1765620000000"}) EXPECT_TRUE(IsRecoveryId(id)) << id;
  for (const std::string id : {"planner-1", "planner--2", "planner-1-", "planner-a-2", "notes", "planner-1-2.bak"})
    EXPECT_FALSE(IsRecoveryId(id)) << id;
}

}  // namespace
}  // namespace hexoria
