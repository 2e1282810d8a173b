// SPDX-License-Identifier: GPL-3.0-or-later
// Paths that are not plain documents: links, device nodes, FIFOs, folders, huge files, folders that
// take no new files, temporary files of killed saves and the file size limit.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "cli/cli.h"
#include "persistence/document_file.h"
#include "persistence/safe_file.h"
#include "persistence/xml_works.h"
#include "folder_lock.h"
#include "persistence_fixtures.h"

namespace hexoria {
namespace {

namespace fs = std::filesystem;
using testing::LockFolder;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

std::string SafeWriteError(const std::string& path, std::string_view bytes = "new") {
  try {
    SafeWriteFile(path, bytes);
  } catch (const EXMLException& e) {
    return e.what();
  }
  return "(saved)";
}

std::string ReadTextError(const std::string& path) {
  try {
    ReadFileText(path);
  } catch (const EXMLException& e) {
    return e.what();
  }
  return "(opened)";
}

// Names in a folder other than the ones a test made itself.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

const char* const kDevice = "Под этим именем находится устройство, а не файл";
const char* const kFifo = "Под этим именем находится именованный канал (FIFO), а не файл";
const char* const kFolder = "Под этим именем находится папка, а не файл";
const char* const kOnlyRegular = ": записывать можно только в обычный файл";

// Nothing but a regular file (or a new name) is ever written: a node keeps its kind, a link stays
// a link, and no temporary file is left beside them.
TEST(HostilePathsTest, SavingRefusesEverythingButARegularFile) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  fs::create_directory(dir.File("folder"));
  fs::create_symlink("/dev/null", dir.File("null-link"));
  fs::create_symlink("fifo", dir.File("fifo-link"));
  fs::create_symlink(dir.File("folder"), dir.File("folder-link"));
  fs::create_symlink("loop-b", dir.File("loop-a"));
  fs::create_symlink("loop-a", dir.File("loop-b"));
  const std::vector<std::string> before = Names(dir.Path());
  struct Case {
    std::string path;
    std::string reason;
  };
  for (const Case& c : {
           Case{dir.File("fifo"), std::string(kFifo) + kOnlyRegular},
           Case{dir.File("fifo-link"), std::string(kFifo) + kOnlyRegular + " (ссылка ведёт на \"" + dir.File("fifo") + "\")"},
           Case{dir.File("null-link"), std::string(kDevice) + kOnlyRegular + " (ссылка ведёт на \"/dev/null\")"},
           Case{"/dev/null", std::string(kDevice) + kOnlyRegular},
           Case{dir.File("folder"), kFolder},
           Case{dir.File("folder-link"), std::string(kFolder) + " (ссылка ведёт на \"" + dir.File("folder") + "\")"},
           Case{dir.File("loop-a"), "Ссылки на этот файл образуют кольцо или слишком длинную цепочку"},
       }) {
    EXPECT_EQ(SafeWriteError(c.path), "Cannot create file \"" + c.path + "\". " + c.reason);
  }
  EXPECT_EQ(Names(dir.Path()), before);
  EXPECT_TRUE(fs::is_fifo(dir.File("fifo")));
  EXPECT_TRUE(fs::is_symlink(dir.File("null-link")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // The command-line tool says the same and leaves the node alone.
  WriteBytes(dir.File("a.xml"), "");
  std::ostringstream out, err;
  ASSERT_EQ(cli::Run({"new", dir.File("doc.xml")}, out, err), 0) << err.str();
  EXPECT_EQ(cli::Run({"convert", dir.File("doc.xml"), dir.File("null-link")}, out, err), 1);
  EXPECT_EQ(err.str(), "Cannot create file \"" + dir.File("null-link") + "\". " + kDevice + kOnlyRegular +
                           " (ссылка ведёт на \"/dev/null\")\n");
  EXPECT_TRUE(fs::is_symlink(dir.File("null-link")));
}

// Reading looks at what a name stands for before opening it, so a device or a FIFO cannot make it
// wait or fill the memory, and a huge file is refused before a byte of it is read.
TEST(HostilePathsTest, ReadingRefusesDevicesFifosFoldersAndHugeFiles) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/urandom", dir.File("random-link"));
  fs::create_symlink("loop-b", dir.File("loop-a"));
  fs::create_symlink("loop-a", dir.File("loop-b"));
  {
    std::ofstream huge(dir.File("huge.xml"));
  }
  fs::resize_file(dir.File("huge.xml"), kMaxDocumentFileBytes + 1);  // sparse: costs no disk
  WriteBytes(dir.File("limit.xml"), "");
  fs::resize_file(dir.File("limit.xml"), kMaxDocumentFileBytes);
  struct Case {
    std::string path;
    std::string reason;
  };
  for (const Case& c : {
           Case{"/dev/zero", kDevice},
           Case{"/dev/full", kDevice},
           Case{dir.File("random-link"), kDevice},
           Case{dir.File("fifo"), kFifo},
           Case{dir.File("loop-a"), "Ссылки на этот файл образуют кольцо или слишком длинную цепочку"},
           Case{dir.Path().string(), kFolder},
           Case{dir.File("huge.xml"),
                "Файл слишком велик для документа: 65 МБ при пределе 64 МБ (полный документ занимает меньше мегабайта)"},
       }) {
    EXPECT_EQ(ReadTextError(c.path), "Cannot open file \"" + c.path + "\". " + c.reason);
    TSotaCollection doc;
    doc.NewDocument();
    doc.PlayerName = "Прежний";
    EXPECT_THROW(LoadDocumentFile(c.path, doc), EXMLException) << c.path;
    EXPECT_EQ(doc.PlayerName, "Прежний");
  }
  // A file of exactly the limit is read (and then found to hold no document).
  EXPECT_EQ(ReadFileBytes(dir.File("limit.xml")).size(), kMaxDocumentFileBytes);
}

// A save through a link changes the file the link names; a file with several names keeps them.
TEST(HostilePathsTest, SavingThroughLinksWritesTheRealFile) {
  ScratchDir dir;
  fs::create_directory(dir.File("synced"));
  WriteBytes(dir.File("synced/doc.xml"), "old");
  fs::create_symlink("synced/doc.xml", dir.File("relative-link"));
  fs::create_symlink(dir.File("relative-link"), dir.File("chain-link"));
  fs::create_symlink(dir.File("synced/new.xml"), dir.File("dangling-link"));
  fs::create_hard_link(dir.File("synced/doc.xml"), dir.File("hard.xml"));

  SafeWriteFile(dir.File("chain-link"), "through two links");
  EXPECT_TRUE(fs::is_symlink(dir.File("chain-link")));
  EXPECT_TRUE(fs::is_symlink(dir.File("relative-link")));
  EXPECT_EQ(ReadBytes(dir.File("synced/doc.xml")), "through two links");
  EXPECT_EQ(ReadBytes(dir.File("hard.xml")), "through two links");

  SafeWriteFile(dir.File("hard.xml"), "through the second name");
  EXPECT_EQ(ReadBytes(dir.File("synced/doc.xml")), "through the second name");
  EXPECT_EQ(fs::hard_link_count(dir.File("hard.xml")), 2u);

  SafeWriteFile(dir.File("dangling-link"), "created");
  EXPECT_TRUE(fs::is_symlink(dir.File("dangling-link")));
  EXPECT_EQ(ReadBytes(dir.File("synced/new.xml")), "created");
  EXPECT_EQ(Names(dir.File("synced")), (std::vector<std::string>{"doc.xml", "new.xml"}));
}

// A file that may be written in a folder that takes no new files is written in place; a write that
// fails there puts the old bytes back.
TEST(HostilePathsTest, AFolderWithoutRoomForATemporaryFileIsWrittenInPlace) {
  ScratchDir dir;
  const std::string folder = dir.File("locked");
  fs::create_directory(folder);
  const std::string path = folder + "/doc.xml";
  const std::string old(10000, 'o');
  WriteBytes(path, old);
  if (!LockFolder(folder, true)) GTEST_SKIP() << "this file system cannot lock a folder";
  SafeWriteFile(path, "new content");
  EXPECT_EQ(ReadBytes(path), "new content");

  WriteBytes(path, old);
  long written = 0;
  SetWriteFunctionForTests([&](int fd, const char* data, size_t size) -> long {
    if (written >= 4096) {
      errno = ENOSPC;
      return -1;
    }
    const long n = ::write(fd, data, std::min<size_t>(size, 4096));
    written += n;
    return n;
  });
  const std::string message = SafeWriteError(path, std::string(20000, 'n'));
  SetWriteFunctionForTests(nullptr);
  EXPECT_EQ(message, "Cannot create file \"" + path + "\". На диске не осталось свободного места");
  EXPECT_EQ(ReadBytes(path), old);
  // A file that does not exist yet cannot be made there: the folder's refusal is reported.
  EXPECT_NE(SafeWriteError(folder + "/other.xml"), "(saved)");
  LockFolder(folder, false);
  EXPECT_EQ(Names(folder), std::vector<std::string>{"doc.xml"});
}

void SetAge(const std::string& path, int seconds) {
  const time_t then = ::time(nullptr) - seconds;
  const utimbuf times{then, then};
  ::utime(path.c_str(), &times);
}

// Temporary files of earlier killed saves of the same document go at the next successful save;
// those of a save still running, of other documents, and names that only look alike stay.
TEST(HostilePathsTest, ASuccessfulSaveRemovesWhatKilledSavesLeftBehind) {
  ScratchDir dir;
  const std::string path = dir.File("doc.xml");
  WriteBytes(path, "old");
  for (const char* name : {"doc.xml.orma-tmp-Abc123", "doc.xml.orma-tmp-Zz9_x0", "doc.xml.tmp-OLD001",
                           "doc.xml.tmp-NEW001", "other.xml.orma-tmp-Abc123", "doc.xml.orma-tmp-toolong",
                           "doc.xml.orma-tmp-Run001"})
    WriteBytes(dir.File(name), "left behind");
  SetAge(dir.File("doc.xml.tmp-OLD001"), 3600);  // perhaps the user's own file: never touched
  const int running = ::open(dir.File("doc.xml.orma-tmp-Run001").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(running, LOCK_EX), 0);  // another save of the same document is writing it now
  SafeWriteFile(path, "new");
  ::close(running);
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"doc.xml", "doc.xml.orma-tmp-Run001", "doc.xml.orma-tmp-toolong",
                                                         "doc.xml.tmp-NEW001", "doc.xml.tmp-OLD001",
                                                         "other.xml.orma-tmp-Abc123"}));
}

// Beyond the process's file size limit the save fails with a message instead of ending the program.
TEST(HostilePathsTest, TheFileSizeLimitIsAnErrorNotADeath) {
  ScratchDir dir;
  const std::string path = dir.File("doc.xml");
  WriteBytes(path, "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string message = SafeWriteError(path, std::string(5000, 'x'));
    ::_exit(message == "Cannot create file \"" + path + "\". Файл слишком велик" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"doc.xml"});
}

}  // namespace
}  // namespace hexoria
