// SPDX-License-Identifier: GPL-3.0-or-later
// Saving on Windows: names in Cyrillic folders, the backup and the recovery copy beside a save, a
// target another program holds open, hard links. Run under Wine by the test command.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "persistence/backup_file.h"
#include "persistence/document_file.h"
#include "persistence/recovery_file.h"
#include "persistence/safe_file.h"
#include "persistence/utf8_path.h"
#include "persistence/windows_error_text.h"
#include "persistence/xml_works.h"
#include "persistence_fixtures.h"

namespace hexoria {
namespace {

using testing::DataFile;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

// Converts through PathFromUtf8, so that Cyrillic UTF-8 names reach the file system as the same
// names the code under test uses.
bool Exists(const std::string& path) { return std::filesystem::exists(PathFromUtf8(path)); }

// Files in `folder` whose names hold the temporary marker of a save.
int TemporaryFilesIn(const std::string& folder) {
  int count = 0;
  // directory_iterator does not descend into subfolders, so only files directly in folder are
  // counted. A count of 0 after a save, or after a refused save, means the save left none of its
  // temporary files behind.
  for (const auto& entry : std::filesystem::directory_iterator(PathFromUtf8(folder)))
    if (Utf8FromPath(entry.path().filename()).find(kSaveTempMarker) != std::string::npos) ++count;
  return count;
}

// Polls every 50 ms for at most 400 rounds, about 20 seconds, then checks once more. It returns
// true if the file appeared in time and false otherwise.
bool WaitFor(const std::string& path) {
  for (int i = 0; i < 400 && !Exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return Exists(path);
}

// Saves a new document into nested Cyrillic folders, then saves again after KeepBackup. The backup
// must hold the first save's bytes and the file the changed ones, and loading the file back proves
// the Cyrillic player name survived.
TEST(SafeFileWindowsTest, DocumentsInCyrillicFoldersSaveWithBackupAndRecoveryCopyAsOnLinux) {
  ScratchDir dir;
  const std::string folder = dir.File("Игрок") + "\\Документы";
  std::filesystem::create_directories(PathFromUtf8(folder));
  const std::string path = folder + "\\сота.xml";
  TSotaCollection doc;
  doc.NewDocument();
  SaveDocumentFile(doc, path);
  // the same bytes as the document a Linux build writes
  EXPECT_EQ(ReadBytes(path), ReadBytes(DataFile("documents/new_document.xml")));
  const std::string first = ReadBytes(path);
  doc.PlayerName = "Игрок №2";
  // KeepBackup has to run before the second save, while path still holds the first bytes that
  // BackupPath is expected to return.
  KeepBackup(path);
  SaveDocumentFile(doc, path);
  EXPECT_EQ(ReadBytes(BackupPath(path)), first);
  EXPECT_NE(ReadBytes(path), first);
  TSotaCollection read;
  read.NewDocument();
  LoadDocumentFile(path, read);
  EXPECT_EQ(read.PlayerName, "Игрок №2");
  EXPECT_EQ(TemporaryFilesIn(folder), 0);

  // The recovery copy records path as its file name. RecoveryIds lists exactly this id, and after
  // RemoveRecoveryCopy the folder lists none.
  const std::string recovery = dir.File("Восстановление");
  const std::string id = "planner-42-1765621200";
  WriteRecoveryCopy(recovery, id, doc, {path, "2026-12-13T10:34:58"});
  ASSERT_EQ(RecoveryIds(recovery), std::vector<std::string>{id});
  const std::optional<RecoveryInfo> info = ReadValidRecoveryInfo(recovery, id);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->fileName, path);
  EXPECT_TRUE(RecoveryCopyReads(recovery, id));
  RemoveRecoveryCopy(recovery, id);
  EXPECT_TRUE(RecoveryIds(recovery).empty());
}

// Run as a second process by the test below: holds the file named in HEXORIA_HOLD_FILE open,
// shared with nobody, until the file "<name>.release" appears.
TEST(SafeFileWindowsHolder, HoldsAFileOpenUntilReleased) {
  wchar_t held[MAX_PATH * 2];
  // GetEnvironmentVariableW returns 0 when the variable is unset, and a size of at least the
  // buffer when the value does not fit. In an ordinary test run this test therefore skips itself.
  const DWORD length = ::GetEnvironmentVariableW(L"HEXORIA_HOLD_FILE", held, MAX_PATH * 2);
  if (length == 0 || length >= MAX_PATH * 2) GTEST_SKIP() << "only as the second process of TargetHeldOpenByAnotherProgram";
  const std::string path = Utf8FromWide(std::wstring_view(held, length));
  // Share mode 0 lets no other handle open the file, for writing or for reading, until
  // CloseHandle.
  HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // The marker is written only after the handle is open, so the parent never tries its save before
  // the file is held.
  WriteBytes(path + ".ready", "");
  // An EXPECT rather than an ASSERT, so the handle is still closed when the release marker never
  // appears.
  EXPECT_TRUE(WaitFor(path + ".release"));
  ::CloseHandle(file);
}

// Starts this same test program again with a filter that runs only the holder test. It hands the
// child the target through an inherited environment variable and waits for its ready marker before
// saving.
TEST(SafeFileWindowsTest, TargetHeldOpenByAnotherProgramStaysAsItWasWithAClearMessage) {
  ScratchDir dir;
  const std::string path = dir.File("занят.xml");
  WriteBytes(path, "the previous document");
  wchar_t self[MAX_PATH];
  ASSERT_GT(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  // The program path is quoted because it may contain blanks.
  std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_filter=SafeFileWindowsHolder.*";
  ASSERT_TRUE(::SetEnvironmentVariableW(L"HEXORIA_HOLD_FILE", WidePath(path).c_str()));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets the string's mutable buffer. A null
  // environment makes the child inherit the variable set just above.
  const bool started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                        nullptr, &startup, &process);
  ::SetEnvironmentVariableW(L"HEXORIA_HOLD_FILE", nullptr);
  ASSERT_TRUE(started);
  ASSERT_TRUE(WaitFor(path + ".ready"));

  try {
    SafeWriteFile(path, "the new document");
    ADD_FAILURE() << "a file held open by another program was replaced";
  } catch (const EXMLException& error) {
    EXPECT_NE(std::string(error.what()).find("открыт другой программой"), std::string::npos) << error.what();
  }
  // A refused save must also remove its temporary file from the target's folder.
  EXPECT_EQ(TemporaryFilesIn(Utf8FromPath(PathFromUtf8(path).parent_path())), 0);

  WriteBytes(path + ".release", "");
  // Waits up to 30 seconds for the holder to exit after the release marker is written.
  EXPECT_EQ(::WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
  // held shared with nobody, the file could not even be read meanwhile
  EXPECT_EQ(ReadBytes(path), "the previous document");
  // Preset to 1 so that a failed GetExitCodeProcess cannot pass as exit code 0, which is the
  // holder's success.
  DWORD status = 1;
  ::GetExitCodeProcess(process.hProcess, &status);
  EXPECT_EQ(status, 0u);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  // With the holder gone, the same save must now succeed.
  SafeWriteFile(path, "the new document");
  EXPECT_EQ(ReadBytes(path), "the new document");
}

// Both names share one file, so seeing "short" through other shows that the save wrote into that
// file rather than putting a new file under path. Shrinking 5000 bytes to 5 also checks that the
// old tail is cut off.
TEST(SafeFileWindowsTest, HardLinkedDocumentIsRewrittenInPlaceAndBothNamesSeeIt) {
  ScratchDir dir;
  const std::string path = dir.File("сота.xml");
  const std::string other = dir.File("вторая ссылка.xml");
  WriteBytes(path, std::string(5000, 'o'));
  // CreateHardLinkW returns zero on failure, for instance on a file system without hard links, and
  // the test then skips.
  if (!::CreateHardLinkW(WidePath(other).c_str(), WidePath(path).c_str(), nullptr)) {
    GTEST_SKIP() << "no hard links on this file system";
  }
  SafeWriteFile(path, "short");
  EXPECT_EQ(ReadBytes(path), "short");
  EXPECT_EQ(ReadBytes(other), "short");
  EXPECT_EQ(TemporaryFilesIn(Utf8FromPath(dir.Path())), 0);
}

TEST(SafeFileWindowsTest, FoldersAndMissingFoldersAreRefusedInRussian) {
  ScratchDir dir;
  struct Case {
    std::string path;
    std::string reason;
  };
  // In the first case path is an existing folder, created just below; in the second its parent
  // folders do not exist. Both writing and reading must fail with an EXMLException whose text
  // holds the case's reason.
  for (const Case& c : {Case{dir.File("папка"), "папка"}, Case{dir.File("нет\\такой\\папки.xml"), "Нет такого"}}) {
    if (c.reason == "папка") std::filesystem::create_directory(PathFromUtf8(c.path));
    try {
      SafeWriteFile(c.path, "x");
      ADD_FAILURE() << c.path;
    } catch (const EXMLException& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
    try {
      ReadFileBytes(c.path);
      ADD_FAILURE() << c.path;
    } catch (const EXMLException& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace hexoria
