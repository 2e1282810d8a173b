// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/recent_files.h"

#include <gtest/gtest.h>

#include <set>

#include "persistence/ini_file.h"
#include "settings_temp_dir.h"

namespace hexoria {
namespace {

using testing::TempDir;

// Every character is ten pixels wide, so 170 pixels hold 17 characters.
int TenPixels(const std::string& text) { return static_cast<int>(text.size()) * 10; }

// Fixture: an options file in a fresh folder plus a set of paths the test treats as existing. Each
// RecentFiles gets the ten-pixel measure and a check against that set.
class RecentFilesTest : public ::testing::Test {
 protected:
  // Reads HowHistory, then History1 to HistoryN. std::stoi throws on a count that is not a number,
  // so tests call this only where a numeric count is stored.
  std::vector<std::string> StoredList() const {
    std::vector<std::string> list;
    int count = std::stoi(ReadIniValue(ini, "History", "HowHistory", "0"));
    for (int n = 1; n <= count; ++n) list.push_back(ReadIniValue(ini, "History", "History" + std::to_string(n), ""));
    return list;
  }
  // Writes the paths and the count separately, so a count that disagrees with the number of paths,
  // or is not a number at all, can be stored.
  void Store(const std::vector<std::string>& paths, const std::string& count) {
    for (std::size_t i = 0; i < paths.size(); ++i)
      WriteIniValue(ini, "History", "History" + std::to_string(i + 1), paths[i]);
    WriteIniValue(ini, "History", "HowHistory", count);
  }
  // The lambda captures this, so paths added to or removed from existing after Make are still seen
  // by the returned object.
  RecentFiles Make() {
    return RecentFiles(ini, TenPixels, [this](const std::string& p) { return existing.count(p) > 0; });
  }

  TempDir dir;
  std::string ini = dir.File("options.ini");
  std::set<std::string> existing;
};

// Paths(1, 3) gives "/d/f1.xml", "/d/f2.xml" and "/d/f3.xml".
std::vector<std::string> Paths(int from, int to) {
  std::vector<std::string> list;
  for (int i = from; i <= to; ++i) list.push_back("/d/f" + std::to_string(i) + ".xml");
  return list;
}

// Eleven paths are stored with count 11. Only f1 to f10 are read; f2 is dropped as missing and f4
// as the open document, leaving eight. The menu hides the first entry, so it shows seven, starting
// at f3.
TEST_F(RecentFilesTest, LoadReadsAtMostTenAndDropsMissingAndOpenFiles) {
  std::vector<std::string> stored = Paths(1, 11);
  for (const auto& p : stored) existing.insert(p);
  existing.erase("/d/f2.xml");
  Store(stored, "11");
  RecentFiles history = Make();
  history.Load("/d/f4.xml", /*untitled=*/true);
  std::vector<std::string> expected{"/d/f1.xml", "/d/f3.xml", "/d/f5.xml", "/d/f6.xml",
                                    "/d/f7.xml", "/d/f8.xml", "/d/f9.xml", "/d/f10.xml"};
  EXPECT_EQ(history.Entries(), expected) << "f11 is beyond ten, f2 is missing, f4 is the open document";
  ASSERT_EQ(history.Menu().size(), expected.size() - 1) << "the first entry is not shown";
  EXPECT_EQ(history.MenuPath(0), "/d/f3.xml");
  EXPECT_EQ(StoredList().size(), 11u) << "an untitled load writes nothing";
}

// A titled load puts the open document first and writes all four entries back. MenuPath gives ""
// for indexes past the end and below zero.
TEST_F(RecentFilesTest, LoadWithADocumentPutsItFirstAndWritesTheList) {
  for (const auto& p : Paths(1, 3)) existing.insert(p);
  Store(Paths(1, 3), "3");
  RecentFiles history = Make();
  history.Load("/d/open.xml", false);
  EXPECT_EQ(StoredList(), (std::vector<std::string>{"/d/open.xml", "/d/f1.xml", "/d/f2.xml", "/d/f3.xml"}));
  ASSERT_EQ(history.Menu().size(), 3u);
  EXPECT_EQ(history.MenuPath(0), "/d/f1.xml");
  EXPECT_EQ(history.MenuPath(3), "");
  EXPECT_EQ(history.MenuPath(-1), "");
}

// The counts are: letters, digits with trailing letters, a negative number, an empty string, and a
// number too large for an int. Every one loads as an empty list.
TEST_F(RecentFilesTest, NonNumericOrNegativeCountReadsNothing) {
  for (const auto& p : Paths(1, 3)) existing.insert(p);
  for (const std::string count : {"abc", "2x", "-3", "", "99999999999999999999"}) {
    Store(Paths(1, 3), count);
    RecentFiles history = Make();
    history.Load("", true);
    EXPECT_TRUE(history.Entries().empty()) << count;
    EXPECT_TRUE(history.Menu().empty()) << count;
  }
}

// Pushing f3, which is already listed, moves it to the front; the rest keep their order, so the
// length stays five and the stored list matches.
TEST_F(RecentFilesTest, PushMovesAnExistingEntryToTheFrontAndKeepsTheLength) {
  for (const auto& p : Paths(1, 5)) existing.insert(p);
  Store(Paths(1, 5), "5");
  RecentFiles history = Make();
  history.Load("", true);
  ASSERT_TRUE(history.Push("/d/f3.xml"));
  std::vector<std::string> expected{"/d/f3.xml", "/d/f1.xml", "/d/f2.xml", "/d/f4.xml", "/d/f5.xml"};
  EXPECT_EQ(history.Entries(), expected);
  EXPECT_EQ(StoredList(), expected);
}

// existing is empty here, yet every pushed path is kept, so Push does not check existence. The
// eleventh push drops f1, leaving f11 first and f2 last.
TEST_F(RecentFilesTest, PushingAnEleventhPathDropsTheOldest) {
  RecentFiles history = Make();
  for (const auto& p : Paths(1, 11)) history.Push(p);
  ASSERT_EQ(history.Entries().size(), 10u);
  EXPECT_EQ(history.Entries().front(), "/d/f11.xml");
  EXPECT_EQ(history.Entries().back(), "/d/f2.xml");
  EXPECT_EQ(StoredList(), history.Entries());
}

// Rebuild(false) leaves the first entry out of the menu, and Rebuild(true) includes it.
// PushAndRebuild "/d/b.xml" shows only "/d/a.xml", so that call rebuilds without the first entry.
TEST_F(RecentFilesTest, MenuShowsAllOrAllButTheFirst) {
  RecentFiles history = Make();
  history.Rebuild(false);
  EXPECT_TRUE(history.Menu().empty());
  history.PushAndRebuild("/d/a.xml");
  EXPECT_TRUE(history.Menu().empty()) << "only the open document: nothing to offer";
  // After "Создать" the document that was open is offered again.
  history.Rebuild(true);
  ASSERT_EQ(history.Menu().size(), 1u);
  EXPECT_EQ(history.Menu()[0].path, "/d/a.xml");
  history.PushAndRebuild("/d/b.xml");
  ASSERT_EQ(history.Menu().size(), 1u);
  EXPECT_EQ(history.Menu()[0].path, "/d/a.xml");
}

// A folder stands where the options file should be, so storing fails. Push reports false but keeps
// the entry in memory.
TEST_F(RecentFilesTest, UnwritableOptionsFileKeepsTheListInMemory) {
  std::filesystem::create_directory(ini);  // a folder where the file should be
  RecentFiles history = Make();
  EXPECT_FALSE(history.Push("/d/a.xml"));
  EXPECT_EQ(history.Entries(), std::vector<std::string>{"/d/a.xml"});
}

struct ShortenCase {
  const char* path;
  char separator;
  const char* expected;
};

class ShortenPathTest : public ::testing::TestWithParam<ShortenCase> {};

// With TenPixels and kHistoryMenuWidth, the limit is 17 characters.
TEST_P(ShortenPathTest, FitsOneHundredSeventyPixels) {
  EXPECT_EQ(ShortenPath(GetParam().path, TenPixels, kHistoryMenuWidth, GetParam().separator), GetParam().expected);
}

// The first two components and the last one always stay, so a result may stay wider than 17:
// "/home/.../main.xml" has 18 characters. A path with nothing between its head and its last
// component is left whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenPathTest,
    ::testing::Values(
        ShortenCase{"C:\\a\\file.xml", '\\', "C:\\a\\file.xml"},  // fits
        // Five folders deep: drive and first folder, "...\" and the trailing components that fit.
        ShortenCase{"C:\\Games\\Hex\\Saves\\Old\\Deep\\my.xml", '\\', "C:\\Games\\...\\my.xml"},
        // "C:\G\...\" takes 9 characters, so 8 remain for the tail: "d\e.xml" fits, "c\d\e.xml" does not.
        ShortenCase{"C:\\G\\a\\b\\c\\d\\e.xml", '\\', "C:\\G\\...\\d\\e.xml"},
        ShortenCase{"/home/player/hexoria/saves/2024/main.xml", '/', "/home/.../main.xml"},
        ShortenCase{"C:\\VeryLongFolderName\\file.xml", '\\', "C:\\VeryLongFolderName\\file.xml"},
        ShortenCase{"C:\\averyveryverylongfilename.xml", '\\', "C:\\averyveryverylongfilename.xml"},
        ShortenCase{"no-separator-at-all-and-quite-wide.xml", '\\', "no-separator-at-all-and-quite-wide.xml"},
        ShortenCase{"C:\\G\\H\\averyveryverylongfilename.xml", '\\', "C:\\G\\...\\averyveryverylongfilename.xml"}));

// An empty measure makes ShortenPath estimate width per character rather than per byte.
TEST(ShortenPath, WithoutAMeasureCountsCharactersNotBytes) {
  // 20 Cyrillic characters fit an estimate of 6 pixels each even though they take 40 bytes.
  std::string path = "/абвгдежзиклмнопрсту";
  EXPECT_EQ(ShortenPath(path, {}), path);
}

}  // namespace
}  // namespace hexoria
