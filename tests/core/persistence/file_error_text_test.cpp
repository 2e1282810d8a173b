// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "cli/cli.h"
#include "persistence/document_file.h"
#include "persistence/safe_file.h"
#include "persistence/xml_works.h"
#include "persistence_fixtures.h"
#include "text/system_error_text.h"

namespace hexoria {
namespace {

using testing::ScratchDir;
using testing::WriteBytes;

std::string SaveError(const std::string& path) {
  TSotaCollection doc;
  doc.NewDocument();
  try {
    SaveDocumentFile(doc, path);
  } catch (const EXMLException& e) {
    return e.what();
  }
  return "(saved)";
}

std::string OpenError(const std::string& path) {
  TSotaCollection doc;
  doc.NewDocument();
  try {
    LoadDocumentFile(path, doc);
  } catch (const EXMLException& e) {
    return e.what();
  }
  return "(opened)";
}

// Real failures of the file system: the format's own words first, then the reason in Russian.
TEST(FileErrorTextTest, RealFailuresGiveTheirReasonInRussian) {
  ScratchDir dir;
  WriteBytes(dir.File("plain-file"), "x");
  std::filesystem::create_directory(dir.File("folder"));
  struct Case {
    std::string message;
    std::string expected;
  };
  const std::string missingFolder = dir.File("no-such-folder/doc.xml");
  const std::string throughFile = dir.File("plain-file/doc.xml");
  const std::string folder = dir.File("folder");
  for (const Case& c : {
           Case{SaveError(missingFolder), "Cannot create file \"" + missingFolder + "\". Нет такого файла или папки"},
           Case{SaveError(throughFile), "Cannot create file \"" + throughFile + "\". Часть пути не является папкой"},
           Case{SaveError(folder), "Cannot create file \"" + folder + "\". Под этим именем находится папка, а не файл"},
           Case{OpenError(folder), "Cannot open file \"" + folder + "\". Под этим именем находится папка, а не файл"},
           Case{OpenError(throughFile), "Cannot open file \"" + throughFile + "\". Часть пути не является папкой"},
       })
    EXPECT_EQ(c.message, c.expected);
}

// Failures a test cannot cause for real (the superuser writes everywhere, disks are not full) come
// through the write seam.
TEST(FileErrorTextTest, SimulatedWriteFailuresGiveTheirReasonInRussian) {
  ScratchDir dir;
  const std::string path = dir.File("doc.xml");
  struct Case {
    int error;
    const char* reason;
  };
  for (const Case c :
       {Case{EACCES, "Нет прав доступа к файлу или папке"},
        Case{EPERM, "Операция не разрешена: нет прав на изменение файла или папки"},
        Case{EROFS, "Диск или папка доступны только для чтения"}, Case{ENOSPC, "На диске не осталось свободного места"},
        Case{EDQUOT, "Превышена дисковая квота пользователя"},
        Case{EIO, "Ошибка ввода-вывода: диск не смог прочитать или записать данные"}}) {
    SetWriteFunctionForTests([&](int, const char*, size_t) -> long {
      errno = c.error;
      return -1;
    });
    EXPECT_EQ(SaveError(path), "Cannot create file \"" + path + "\". " + c.reason) << c.error;
    SetWriteFunctionForTests(nullptr);
  }
  // a disk that takes no more bytes without saying why is full
  SetWriteFunctionForTests([](int, const char*, size_t) -> long { return 0; });
  EXPECT_EQ(SaveError(path), "Cannot create file \"" + path + "\". На диске не осталось свободного места");
  SetWriteFunctionForTests(nullptr);
}

TEST(FileErrorTextTest, RareReasonsKeepTheSystemsText) {
  EXPECT_EQ(SystemErrorText(EXDEV), std::strerror(EXDEV));
  EXPECT_EQ(SystemErrorText(ECONNRESET), std::strerror(ECONNRESET));
}

TEST(FileErrorTextTest, TheCommandLineToolShowsTheSameReason) {
  ScratchDir dir;
  std::ostringstream out, err;
  const std::string target = dir.File("no-such-folder/doc.xml");
  EXPECT_EQ(cli::Run({"new", target}, out, err), 1);
  EXPECT_EQ(err.str(), "Cannot create file \"" + target + "\". Нет такого файла или папки\n");
}

}  // namespace
}  // namespace hexoria
