// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>

#include "cli/cli.h"
#include "persistence/document_file.h"
#include "persistence/safe_file.h"
#include "persistence/xml_works.h"
#include "persistence_fixtures.h"
#include "test_platform.h"

namespace hexoria {
namespace {

using testing::NewDocumentText;
using testing::ReadBytes;
using testing::Replaced;
using testing::ScratchDir;
using testing::WriteBytes;

// Checks loading and saving document files, and the file commands of the command line. A failed
// LoadDocumentFile throws EXMLException and must leave the open document as it was; Edited makes
// that document differ from a new one so the check means something. A successful load returns true
// when it upgraded or repaired the text. Saving must leave either the old file or the whole new
// one, with no other file behind, even when the folder cannot be written or a write fails part
// way. cli::Run's new, show, stats and convert commands report failure with exit code 1 and a
// message only on the error stream.
TSotaCollection Edited() {
  TSotaCollection doc;
  doc.NewDocument();
  doc.PlayerName = "Прежний";
  doc.ItemAt(5).Art[0] = 12;
  return doc;
}

// The file's bytes are made inside the test that uses them, not when the tests are listed: listing
// happens in every test process, and writing a new document there would cost each of them.
struct LoadFailure {
  const char* name;
  std::string (*bytes)();   // written to the file; "<missing>" for no file at all
  std::string messageStart; // the message begins so (the file name follows or precedes)
};

class LoadFailureTest : public ::testing::TestWithParam<LoadFailure> {};

TEST_P(LoadFailureTest, ReportsAndKeepsTheOpenDocument) {
  ScratchDir dir;
  const std::string path = dir.File("doc.xml");
  // bytes is a plain function pointer, so each case's captureless lambda builds its text only
  // here.
  const std::string bytes = GetParam().bytes();
  if (bytes != "<missing>") WriteBytes(path, bytes);
  TSotaCollection doc = Edited();
  const TSotaCollection before = doc;
  try {
    LoadDocumentFile(path, doc);
    FAIL();
  } catch (const EXMLException& e) {
    const std::string message = e.what();
    // rfind at position 0 checks that the message starts with the expected text.
    EXPECT_EQ(message.rfind(GetParam().messageStart, 0), 0u) << message;
  }
  // doc must equal its copy even when reading stopped part way through the cells.
  EXPECT_TRUE(doc == before);
}

// A missing file, empty text, a leading NUL, a wrong root, a bad integer in cell 2_5 or in
// HowSotas, cells renamed away, a key out of order, too few tower rows, and two billion rows.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadFailureTest,
    ::testing::Values(
        LoadFailure{"Missing", [] { return std::string("<missing>"); }, "Cannot open file \""},
        LoadFailure{"Empty", [] { return std::string(""); }, "Файл \""},
        LoadFailure{"NulFirst", [] { return std::string(1, '\0') + NewDocumentText(); }, "Файл \""},
        LoadFailure{"NoRoot", [] { return std::string("<?xml version = \"1.0\"?><Document></Document>"); }, "Файл \""},
        LoadFailure{"ConversionPartWay", [] { return Replaced(NewDocumentText(), "<N>2_5</N>\r\n<TypeR>6</TypeR>", "<N>2_5</N>\r\n<TypeR>6z</TypeR>"); },
                    "('6z' is not a valid integer value)Error Processing XML - TypeR"},
        LoadFailure{"CollectionConversion", [] { return Replaced(NewDocumentText(), "<HowSotas>3</HowSotas>", "<HowSotas>three</HowSotas>"); },
                    "'three' is not a valid integer value"},
        LoadFailure{"CellsMissing", [] { return Replaced(NewDocumentText(), "<Sota><Art1>0</Art1>", "<Skipped><Art1>0</Art1>"); }, "Документ \""},
        LoadFailure{"KeysOutOfOrder", [] { return Replaced(NewDocumentText(), "<N>1_2</N>", "<N>1_3</N>"); }, "Документ \""},
        LoadFailure{"TowerTooSmall", [] { return Replaced(NewDocumentText(), "<DimBound1>1:200</DimBound1>", "<DimBound1>1:2</DimBound1>"); }, "Документ \""},
        LoadFailure{"HugeArray", [] { return Replaced(NewDocumentText(), "<DimBound1>1:200</DimBound1>", "<DimBound1>1:2000000000</DimBound1>"); },
                    "Массив объявляет"}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.name); });

TEST(DocumentFileTest, LoadsUpgradesAndRepairsWithoutLosingData) {
  ScratchDir dir;
  const TSotaCollection full = testing::FullDocument(4);
  TSotaCollection doc;
  doc.NewDocument();
  SaveDocumentFile(full, dir.File("full.xml"));
  // A file just saved needs no upgrade or repair, so the result is false and the document matches.
  EXPECT_FALSE(LoadDocumentFile(dir.File("full.xml"), doc));
  EXPECT_TRUE(doc == full);

  // A current settlement out of range and an archive count that disagrees are put right.
  std::string text = Replaced(ReadBytes(dir.File("full.xml")), "<SotaIndex>4</SotaIndex>", "<SotaIndex>12</SotaIndex>");
  text = Replaced(text, "<SpisokArtCount>4</SpisokArtCount>", "<SpisokArtCount>2</SpisokArtCount>");
  WriteBytes(dir.File("odd.xml"), text);
  // SotaIndex 12 goes back to 0, SpisokArtCount 2 becomes the archive's 4, and the repairs make
  // the result true.
  EXPECT_TRUE(LoadDocumentFile(dir.File("odd.xml"), doc));
  EXPECT_EQ(doc.SotaIndex, 0);
  EXPECT_EQ(doc.SpisokArtCount, 4);
  EXPECT_EQ(doc.SpisokArt, full.SpisokArt);

  // An old version is upgraded on the way in.
  text = Replaced(ReadBytes(dir.File("full.xml")), "<FileVersion>1.18</FileVersion>", "<FileVersion>1.16</FileVersion>");
  WriteBytes(dir.File("old.xml"), text);
  // Version 1.16 comes in as 1.17 with SpisokArtCount 0.
  EXPECT_TRUE(LoadDocumentFile(dir.File("old.xml"), doc));
  EXPECT_EQ(doc.FileVersion, "1.17");
  EXPECT_EQ(doc.SpisokArtCount, 0);
}

struct StoredDocument {
  const char* file;
  bool upgraded;
  const char* version;
};

class StoredDocumentTest : public ::testing::TestWithParam<StoredDocument> {};

// Documents as earlier releases wrote them (the fuzzer's seeds) open complete and save stably.
TEST_P(StoredDocumentTest, OpensCompleteAndSavesStably) {
  TSotaCollection doc;
  doc.NewDocument();
  doc.PlayerName = "Прежний";
  // The result tells whether the stored text needed upgrading. The older seeds come in as 1.17
  // with all 4620 cells, and the current one stays 1.18.
  EXPECT_EQ(LoadDocumentFile(testing::DataFile(GetParam().file), doc), GetParam().upgraded);
  EXPECT_EQ(doc.FileVersion, GetParam().version);
  EXPECT_EQ(doc.Count(), 4620u);
  ScratchDir dir;
  SaveDocumentFile(doc, dir.File("saved.xml"));
  TSotaCollection again;
  again.NewDocument();
  // Reading back what was saved gives false and an equal document, so the save needs no further
  // upgrade.
  EXPECT_FALSE(LoadDocumentFile(dir.File("saved.xml"), again));
  EXPECT_TRUE(again == doc);
}

INSTANTIATE_TEST_SUITE_P(Eras, StoredDocumentTest,
                         ::testing::Values(StoredDocument{"documents/new_document.xml", false, "1.18"},
                                           StoredDocument{"../fuzz/corpus/seed-v1.0-one-settlement.xml", true, "1.17"},
                                           StoredDocument{"../fuzz/corpus/seed-v1.4-one-settlement.xml", true, "1.17"},
                                           StoredDocument{"../fuzz/corpus/seed-v1.8-three-settlements.xml", true, "1.17"}));

TEST(DocumentFileTest, SaveIntoAFolderThatCannotBeWrittenKeepsNothingHalfDone) {
  ScratchDir dir;
  TSotaCollection doc;
  doc.NewDocument();
  WriteBytes(dir.File("plain-file"), "x");
  // A path under a folder that does not exist, a path under a plain file, and the empty path must
  // each throw a message that begins with the path.
  for (const std::string& path : {dir.File("no-such-folder/doc.xml"), dir.File("plain-file/doc.xml"), std::string()}) {
    try {
      SaveDocumentFile(doc, path);
      ADD_FAILURE() << path;
    } catch (const EXMLException& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + path + "\". ", 0), 0u) << e.what();
    }
  }
  if (test::PermissionBitsBind()) {  // the superuser writes into read-only folders
    const std::string locked = dir.File("locked");
    std::filesystem::create_directory(locked);
    WriteBytes(locked + "/doc.xml", "old");
    // The owner may read and list the folder but not create files in it, so the save throws and
    // doc.xml keeps "old".
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(SaveDocumentFile(doc, locked + "/doc.xml"), EXMLException);
    EXPECT_EQ(ReadBytes(locked + "/doc.xml"), "old");
  }
}

TEST(DocumentFileTest, AWriteThatFailsPartWayLeavesTheOldFileIntact) {
  ScratchDir dir;
  const std::string path = dir.File("doc.xml");
  WriteBytes(path, "the previous document");
  TSotaCollection doc;
  doc.NewDocument();
  struct Case {
    int error;
    long acceptBeforeFailing;
  };
  // In turn, the disk fills after 4096 bytes, every write fails with EIO, and after 100 bytes
  // writes return 0 with no error.
  for (const Case c : {Case{ENOSPC, 4096}, Case{EIO, 0}, Case{0, 100}}) {
    long written = 0;
    // written counts the bytes accepted in this case. Each call passes on at most what remains
    // below the limit, then fails as the case says.
    SetWriteFunctionForTests([&](int fd, const char* data, size_t size) -> long {
      if (written >= c.acceptBeforeFailing) {
        if (c.error == 0) return 0;  // the disk takes no more bytes
        errno = c.error;
        return -1;
      }
      const long n = ::write(fd, data, std::min<size_t>(size, static_cast<size_t>(c.acceptBeforeFailing - written)));
      written += n;
      return n;
    });
    EXPECT_THROW(SaveDocumentFile(doc, path), EXMLException);
    SetWriteFunctionForTests(nullptr);
    // The failed save must leave the previous bytes in place.
    EXPECT_EQ(ReadBytes(path), "the previous document");
  }
  // Nothing but the document is left in its folder.
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files += entry.is_regular_file();
  // One regular file means the failed saves left no temporary file.
  EXPECT_EQ(files, 1u);
  // A short write that goes on is completed, not truncated.
  SetWriteFunctionForTests([](int fd, const char* data, size_t size) -> long {
    // Every write is cut to at most 1000 bytes, and the save must keep writing until the whole
    // text is on disk.
    return static_cast<long>(::write(fd, data, std::min<size_t>(size, 1000)));
  });
  SaveDocumentFile(doc, path);
  SetWriteFunctionForTests(nullptr);
  // The file must hold all of FileText(doc), not just its first 1000 bytes.
  EXPECT_EQ(ReadBytes(path), FileText(doc));
}

// Runs a command with string streams in place of the standard ones, returning its exit code and
// what it wrote.
int RunCli(std::vector<std::string> args, std::string& out, std::string& err) {
  std::ostringstream o, e;
  const int code = cli::Run(args, o, e);
  out = o.str();
  err = e.str();
  return code;
}

TEST(FileCommandsTest, NewShowStatsAndConvert) {
  ScratchDir dir;
  std::string out, err;
  ASSERT_EQ(RunCli({"new", dir.File("a.xml")}, out, err), 0) << err;
  // new writes exactly the text of a new document.
  EXPECT_EQ(ReadBytes(dir.File("a.xml")), NewDocumentText());

  std::string text = Replaced(ReadBytes(dir.File("a.xml")), "<FileVersion>1.18</FileVersion>", "<FileVersion>1.12</FileVersion>");
  WriteBytes(dir.File("old.xml"), text);
  ASSERT_EQ(RunCli({"show", dir.File("old.xml")}, out, err), 0) << err;
  // show prints JSON whose first field says whether an upgrade happened; 1.12 comes in as 1.17.
  EXPECT_EQ(out.rfind("{\n \"upgraded\": true,", 0), 0u);
  EXPECT_NE(out.find("\"FileVersion\": \"1.17\""), std::string::npos);
  ASSERT_EQ(RunCli({"show", dir.File("a.xml")}, out, err), 0) << err;
  EXPECT_EQ(out.rfind("{\n \"upgraded\": false,", 0), 0u);

  ASSERT_EQ(RunCli({"stats", dir.File("a.xml")}, out, err), 0) << err;
  EXPECT_EQ(out.rfind("{\n \"settlements\": [", 0), 0u);

  // convert writes the upgraded document to the second path.
  ASSERT_EQ(RunCli({"convert", dir.File("old.xml"), dir.File("new.xml")}, out, err), 0) << err;
  EXPECT_NE(ReadBytes(dir.File("new.xml")).find("<FileVersion>1.17</FileVersion>"), std::string::npos);

  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"show", dir.File("missing.xml")}, {"stats", dir.File("missing.xml")},
           {"convert", dir.File("missing.xml"), dir.File("x.xml")}, {"new", dir.File("no/such/folder.xml")}}) {
    // Each failing command returns 1, prints nothing on standard output and explains on the error
    // stream; the failed convert creates no output file.
    EXPECT_EQ(RunCli(args, out, err), 1) << args[0];
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(err.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.xml")));
}

}  // namespace
}  // namespace hexoria
