// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "settings_temp_dir.h"
#include "test_platform.h"

namespace hexoria {
namespace {

using testing::ReadText;
using testing::TempDir;
using testing::WriteText;

// Fixture giving each test its own empty temporary folder, which is removed with everything in it
// when the test ends; tests that share it also share the path "options.ini" in that folder.
class IniFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Declared after dir because this initializer calls dir.File, and members are built in
  // declaration order; if the two lines were swapped, File would run on a TempDir that is not yet
  // constructed.
  std::string ini = dir.File("options.ini");
};

// Covers four ways of finding nothing: no file, no such section, no such key in an existing
// section, and a path whose folder does not exist. Each returns the given default, and reading
// never creates the file.
TEST_F(IniFileTest, MissingFileSectionOrKeyReadsAsDefault) {
  EXPECT_EQ(ReadIniValue(ini, "General", "LastFile", "dflt"), "dflt");
  EXPECT_FALSE(std::filesystem::exists(ini)) << "reading must not create the file";
  WriteText(ini, "[General]\nLastFile=a.xml\n");
  EXPECT_EQ(ReadIniValue(ini, "History", "LastFile", "d"), "d");
  EXPECT_EQ(ReadIniValue(ini, "General", "Other", "d"), "d");
  EXPECT_EQ(ReadIniValue(dir.File("no/such/folder.ini"), "General", "LastFile", "d"), "d");
}

// One parsing case: the whole file text, the section and key to look up, and the expected result,
// where "<default>" means the lookup found nothing.
struct ReadCase {
  const char* file;
  const char* section;
  const char* key;
  const char* expected;
};

// Derives from IniFileTest so every parameter set gets a fresh folder and path.
class IniReadTest : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

// Writes the case's text as the entire file, then reads it with "<default>" as the fallback, so a
// case expecting "<default>" asserts that the key was not found.
TEST_P(IniReadTest, ReadsLikeTheProfileFunctions) {
  WriteText(ini, GetParam().file);
  EXPECT_EQ(ReadIniValue(ini, GetParam().section, GetParam().key, "<default>"), GetParam().expected);
}

// Taken together the cases show these rules. Names match without regard to case, Cyrillic and Ё
// included. Blanks and the CR of CRLF are trimmed, and one matching pair of quotes is removed.
// Only the first '=' splits a line. The first of duplicate keys or sections wins. Keys above the
// first header belong to no section. A leading UTF-8 mark is skipped. The last line needs no
// break. A header without ']' opens no section.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(ReadCase{"[FMain]\nfrmMain_Left=10\n", "fmain", "FRMMAIN_LEFT", "10"},  // case of ASCII names
                      ReadCase{"[Окно]\nКлюч=да\n", "ОКНО", "ключ", "да"},                    // case of Cyrillic names
                      ReadCase{"[Ёлка]\nЁж=1\n", "ёЛКА", "ёЖ", "1"},                          // Ё folds too
                      ReadCase{"  [ A ]  \r\n  k  =  v w  \r\n", "A", "k", "v w"},            // blanks and CRLF
                      ReadCase{"[A]\nk=\"  quoted  \"\n", "A", "k", "  quoted  "},            // quotes stripped
                      ReadCase{"[A]\nk='x'\n", "A", "k", "x"},
                      ReadCase{"[A]\nk=\"x'\n", "A", "k", "\"x'"},                           // unmatched quotes kept
                      ReadCase{"[A]\n;k=comment\nk=real\n", "A", "k", "real"},               // comment skipped
                      ReadCase{"[A]\nk=1\nk=2\n", "A", "k", "1"},                            // first key wins
                      ReadCase{"[A]\nk=1\n[A]\nk=2\nj=3\n", "A", "j", "<default>"},          // only the first section
                      ReadCase{"k=top\n[A]\n", "A", "k", "<default>"},                       // keys before any section
                      ReadCase{"[A]\nk=a=b\n", "A", "k", "a=b"},                             // value keeps '='
                      ReadCase{"[A]\nk=\n", "A", "k", ""},                                   // empty value is a value
                      ReadCase{"\xEF\xBB\xBF[A]\nk=bom\n", "A", "k", "bom"},                 // UTF-8 mark
                      ReadCase{"[A]\nk=1\n[B]\nk=2", "B", "k", "2"},                         // no final line break
                      ReadCase{"garbage \x01\x02\xFF\n[A\nk=1\n", "A", "k", "<default>"}));  // broken header

// The file does not exist, so the first write creates it with LF endings. Each new key goes at the
// end of its section, and a new section goes at the end of the file, as the exact byte comparison
// shows.
TEST_F(IniFileTest, WritingCreatesFileAndSection) {
  ASSERT_TRUE(WriteIniValue(ini, "FMain", "frmMain_Left", "10"));
  ASSERT_TRUE(WriteIniValue(ini, "FMain", "frmMain_Top", "20"));
  ASSERT_TRUE(WriteIniValue(ini, "General", "LastFile", "/home/игрок/мой.xml"));
  EXPECT_EQ(ReadText(ini), "[FMain]\nfrmMain_Left=10\nfrmMain_Top=20\n[General]\nLastFile=/home/игрок/мой.xml\n");
  // Reading back with lower-case names shows that names written in mixed case still match without
  // regard to case.
  EXPECT_EQ(ReadIniValue(ini, "general", "lastfile", ""), "/home/игрок/мой.xml");
}

// The file uses CRLF and holds comments, blank lines and a line without '='. The expected text
// shows that all of them survive untouched and that added lines also end in CRLF.
TEST_F(IniFileTest, WritingKeepsEveryOtherLineAndReplacesInPlace) {
  const std::string before =
      "; settings of the planner\r\n"
      "[Options]\r\n"
      "ShowDonate=1\r\n"
      "  ; a comment inside\r\n"
      "UseBBCode = 0\r\n"
      "\r\n"
      "[History]\r\n"
      "HowHistory=0\r\n"
      "odd line without equals\r\n";
  WriteText(ini, before);
  // The upper-case section and lower-case key still find "UseBBCode = 0". The line is rewritten as
  // "UseBBCode=1": the stored spelling of the key stays, and the blanks around '=' go.
  ASSERT_TRUE(WriteIniValue(ini, "OPTIONS", "usebbcode", "1"));
  // The new key lands after the section's last key line and before the blank line that precedes
  // [History].
  ASSERT_TRUE(WriteIniValue(ini, "Options", "NewKey", "x"));
  // An unknown section is appended after the last line of the file, even though that line is not a
  // key line.
  ASSERT_TRUE(WriteIniValue(ini, "New", "k", "v"));
  EXPECT_EQ(ReadText(ini),
            "; settings of the planner\r\n"
            "[Options]\r\n"
            "ShowDonate=1\r\n"
            "  ; a comment inside\r\n"
            "UseBBCode=1\r\n"
            "NewKey=x\r\n"
            "\r\n"
            "[History]\r\n"
            "HowHistory=0\r\n"
            "odd line without equals\r\n"
            "[New]\r\n"
            "k=v\r\n");
}

// Writing through a symbolic link changes the target's bytes and leaves the link itself in place,
// so the write cannot work by replacing the path with a new file.
TEST_F(IniFileTest, LinkedFileStaysALink) {
  if (!test::SymbolicLinksAvailable()) GTEST_SKIP() << "no symbolic links here";
  WriteText(dir.File("real.ini"), "[S]\nk=1\n");
  std::filesystem::create_symlink(dir.File("real.ini"), ini);
  ASSERT_TRUE(WriteIniValue(ini, "S", "k", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(ini));
  EXPECT_EQ(ReadText(dir.File("real.ini")), "[S]\nk=2\n");
}

// Reading trims blanks and strips matching quotes, so for padded and quoted values to come back
// unchanged, their stored form must differ from the raw text. Values holding '=' or ';' must also
// survive.
TEST_F(IniFileTest, ValuesRoundTrip) {
  for (const std::string value : {"", "  padded  ", "\"quoted\"", "'single'", "a=b;c", "Ёжик в тумане", "True"}) {
    ASSERT_TRUE(WriteIniValue(ini, "S", "k", value)) << value;
    EXPECT_EQ(ReadIniValue(ini, "S", "k", "<default>"), value);
  }
}

// Each refused call returns false. The six inputs are: a value with a line break, a key with '=',
// an empty key, a key shaped like a header, a section with ']', and an empty section. The final
// check shows that no refused call touched a byte of the file.
TEST_F(IniFileTest, NamesAndValuesThatWouldBreakTheFileAreRefused) {
  WriteText(ini, "[S]\nk=1\n");
  EXPECT_FALSE(WriteIniValue(ini, "S", "k", "two\nlines"));
  EXPECT_FALSE(WriteIniValue(ini, "S", "a=b", "1"));
  EXPECT_FALSE(WriteIniValue(ini, "S", "", "1"));
  EXPECT_FALSE(WriteIniValue(ini, "S", "[T]", "1"));
  EXPECT_FALSE(WriteIniValue(ini, "S]x", "k", "1"));
  EXPECT_FALSE(WriteIniValue(ini, "", "k", "1"));
  EXPECT_EQ(ReadText(ini), "[S]\nk=1\n");
}

// The file is read-only and its folder takes no new entries, so the file can be neither rewritten
// nor replaced. The write reports false, the old value still reads, and writing a new file in that
// folder creates nothing.
TEST_F(IniFileTest, UnwritableFileFailsQuietlyAndStaysAsItWas) {
  if (!test::PermissionBitsBind()) GTEST_SKIP() << "permission bits do not bind this account";
  WriteText(ini, "[S]\nk=1\n");
  std::filesystem::permissions(ini, std::filesystem::perms::owner_read);
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_FALSE(WriteIniValue(ini, "S", "k", "2"));
  EXPECT_EQ(ReadIniValue(ini, "S", "k", ""), "1");
  EXPECT_FALSE(WriteIniValue(dir.File("new.ini"), "S", "k", "2"));
  EXPECT_FALSE(std::filesystem::exists(dir.File("new.ini")));
}

// Only the folder is read-only; the file itself stays writable. The write must therefore succeed
// by overwriting the file's own bytes, keeping its other lines.
TEST_F(IniFileTest, FileInReadOnlyFolderIsRewrittenInPlace) {
  if (!test::PermissionBitsBind()) GTEST_SKIP() << "permission bits do not bind this account";
  WriteText(ini, "[S]\nk=1\nother=x\n");
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_TRUE(WriteIniValue(ini, "S", "k", "22"));
  EXPECT_EQ(ReadText(ini), "[S]\nk=22\nother=x\n");
}

// None of these three paths can hold a settings file: a folder bearing the file's name, a file in
// a missing folder, and a path below a plain file. Reads give the default and writes report false.
TEST_F(IniFileTest, PathsThatCannotHoldAFileFailQuietly) {
  std::filesystem::create_directory(dir.File("folder.ini"));
  EXPECT_EQ(ReadIniValue(dir.File("folder.ini"), "S", "k", "d"), "d");
  EXPECT_FALSE(WriteIniValue(dir.File("folder.ini"), "S", "k", "v"));
  EXPECT_FALSE(WriteIniValue(dir.File("missing/x.ini"), "S", "k", "v"));
  // A path below a plain file cannot be written by anyone, the superuser included.
  WriteText(ini, "[S]\nk=1\n");
  EXPECT_EQ(ReadIniValue(ini + "/x.ini", "S", "k", "d"), "d");
  EXPECT_FALSE(WriteIniValue(ini + "/x.ini", "S", "k", "v"));
  EXPECT_EQ(ReadText(ini), "[S]\nk=1\n");
}

}  // namespace
}  // namespace hexoria

namespace hexoria {
namespace {

// Several values at once: the file a series of single writes would give, from one replacement.
TEST_F(IniFileTest, SeveralValuesWriteWhatSingleWritesWould) {
  // Reference file that receives the same changes through one WriteIniValue per pair, so the
  // batched write can be compared byte for byte.
  const std::string single = dir.File("single.ini");
  // Starts with CRLF endings and no final line break, so appending after [Other] is exercised as
  // well.
  const std::string start = "; kept\r\n[History]\r\nhistory1=old\r\n[Other]\r\nx=1";
  WriteText(ini, start);
  WriteText(single, start);
  const std::vector<std::pair<std::string, std::string>> values = {
      {"History1", "/a b/1.xml"}, {"History2", " blank edge "}, {"bad=key", "v"}, {"HowHistory", "2"}};
  // The batch includes "bad=key", so it reports false; the comparison below shows that the other
  // pairs are still written.
  EXPECT_FALSE(WriteIniValues(ini, "History", values)) << "a key that cannot be stored is reported";
  // Return values are ignored here: only the "bad=key" call fails, and the rest change the file
  // one at a time.
  for (const auto& [key, value] : values) WriteIniValue(single, "History", key, value);
  EXPECT_EQ(ReadText(ini), ReadText(single));
  EXPECT_TRUE(WriteIniValues(ini, "New", {{"k", "v"}}));
  EXPECT_EQ(ReadIniValue(ini, "new", "K", ""), "v");

  // one reading for several lookups finds what single reads find
  const std::optional<std::string> text = ReadIniText(ini);
  ASSERT_TRUE(text.has_value());
  for (const char* key : {"History1", "history2", "HowHistory", "bad=key", "missing"})
    EXPECT_EQ(IniValueInText(*text, "History", key, "<d>"), ReadIniValue(ini, "History", key, "<d>")) << key;
  // A missing file yields no text at all, which is different from an empty string.
  EXPECT_FALSE(ReadIniText(dir.File("missing.ini")).has_value());
}

}  // namespace
}  // namespace hexoria
