// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "../persistence/persistence_fixtures.h"
#include "persistence/document_file.h"
#include "reports/alliance_summary.h"
#include "test_platform.h"

namespace hexoria {
namespace {

using testing::ScratchDir;
using testing::WriteBytes;

void Put(TSotaCollection& doc, int settlement, int slot, int code, int resource) {
  doc.TowerArray.Set({settlement * 20 + slot, 1}, code);
  doc.TowerArray.Set({settlement * 20 + slot, 2}, resource);
}

void ExpectFive(const ResourceVector& v, std::array<double, 5> expected, const char* what) {
  for (size_t r = 1; r <= 5; ++r) EXPECT_NEAR(v[r], expected[r - 1], 1e-12) << what << " resource " << r;
}

// A folder of members' documents as a leader keeps it: one member with a single settlement, one
// with ten (in a subfolder), one without alliance artifacts, a damaged document, an XML file that
// is no document, a text file and a link to the first document.
class AllianceSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(dir.Path() / "sub");
    TSotaCollection one;
    one.NewDocument();
    one.PlayerName = "Один";
    one.WorldName = "Орион";
    one.HowSotas = 1;
    Put(one, 0, 1, 85, 1);   // caderium n = 1, tiny: 0.05 %
    Put(one, 0, 2, 126, 3);  // energy n = 42, huge: 2.15 %
    Put(one, 0, 3, 15, 1);   // honeycomb caderium: 4.7 %
    Put(one, 0, 4, 50, 1);   // complex caderium: 1.3 %
    Put(one, 1, 1, 126, 5);  // settlement 1 is not in use
    SaveDocumentFile(one, dir.File("one.xml"));

    TSotaCollection ten;
    ten.NewDocument();
    ten.PlayerName = "Десять";
    ten.HowSotas = 10;
    Put(ten, 0, 1, 85, 3);    // energy n = 1, tiny: 0.1 %
    Put(ten, 5, 1, 113, 4);   // food n = 29, large: 1.5 %
    Put(ten, 9, 20, 91, 2);   // nanocrystals n = 7, tiny, the very last row: 0.145 %
    SaveDocumentFile(ten, dir.File("sub/ten.XML"));

    TSotaCollection none;
    none.NewDocument();
    none.PlayerName = "Без альянсовых";
    none.HowSotas = 3;
    Put(none, 2, 1, 15, 1);    // honeycomb caderium in the third settlement: 4.7 %
    Put(none, 0, 1, 301, 5);   // gold honeycomb artifact, prodium: 10 %
    Put(none, 3, 1, 15, 1);    // settlement 3 is not in use
    SaveDocumentFile(none, dir.File("none.xml"));

    WriteBytes(dir.File("broken.xml"), "<?xml version=\"1.0\"?>\r\n<Sota-list>\r\n<Sota>");
    WriteBytes(dir.File("other.xml"), "<?xml version=\"1.0\"?>\r\n<settings><Sota-list></Sota-list></settings>");
    WriteBytes(dir.File("notes.txt"), "<Sota-list>");
    // the folder's link is part of every case (a file reached twice counts once)
    if (!test::SymbolicLinksAvailable()) GTEST_SKIP() << "no symbolic links here";
    fs::create_symlink(dir.Path() / "one.xml", dir.Path() / "sub" / "link.xml");
  }
  ScratchDir dir;
};

TEST_F(AllianceSummaryTest, FolderRowsAndTotals) {
  size_t lastDone = 0, lastTotal = 0;
  AllianceReadOptions options;
  options.jobs = 2;
  options.progress = [&](size_t done, size_t total) {
    lastDone = std::max(lastDone, done);
    lastTotal = total;
  };
  // The folder and, again, one of its files by name: every document counts once.
  const AllianceSummary s = ReadAlliance({dir.Path().string(), dir.File("one.xml")}, options);
  EXPECT_FALSE(s.stopped);
  EXPECT_EQ(lastDone, lastTotal);
  EXPECT_EQ(lastTotal, 5u);  // broken, none, one, other, ten: the link and the named file are one.xml

  ASSERT_EQ(s.members.size(), 3u);
  const AllianceMember& none = s.members[0];
  const AllianceMember& one = s.members[1];
  const AllianceMember& ten = s.members[2];
  EXPECT_EQ(none.player, "Без альянсовых");
  EXPECT_EQ(one.player, "Один");
  EXPECT_EQ(one.world, "Орион");
  EXPECT_EQ(ten.player, "Десять");
  EXPECT_EQ(ten.file, dir.File("sub/ten.XML"));
  EXPECT_GT(one.modified, 0);

  EXPECT_EQ(one.figures.settlements, 1);
  EXPECT_EQ(one.figures.count, 2);
  EXPECT_EQ(one.figures.bySize, (std::array<int, 6>{1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(one.figures.byResource, (std::array<int, 6>{0, 1, 0, 1, 0, 0}));
  ExpectFive(one.figures.percent, {0.05, 0, 2.15, 0, 0}, "one, alliance");
  EXPECT_DOUBLE_EQ(one.figures.prodiumEquivalent, 0.45);  // 0.0167 + 0.43
  ExpectFive(one.figures.honeycomb, {4.7, 0, 0, 0, 0}, "one, honeycomb");
  ExpectFive(one.figures.complex, {1.3, 0, 0, 0, 0}, "one, complex");

  EXPECT_EQ(ten.figures.settlements, 10);
  EXPECT_EQ(ten.figures.count, 3);
  EXPECT_EQ(ten.figures.bySize, (std::array<int, 6>{2, 0, 0, 0, 1, 0}));
  EXPECT_EQ(ten.figures.byResource, (std::array<int, 6>{0, 0, 1, 1, 1, 0}));
  ExpectFive(ten.figures.percent, {0, 0.145, 0.1, 1.5, 0}, "ten, alliance");
  EXPECT_DOUBLE_EQ(ten.figures.prodiumEquivalent, 0.39);  // 0.0725 + 0.02 + 0.3

  EXPECT_EQ(none.figures.settlements, 3);
  EXPECT_EQ(none.figures.count, 0);
  EXPECT_DOUBLE_EQ(none.figures.prodiumEquivalent, 0);
  ExpectFive(none.figures.honeycomb, {4.7, 0, 0, 0, 10}, "none, honeycomb");

  ASSERT_EQ(s.unreadable.size(), 1u);
  EXPECT_EQ(s.unreadable[0].file, dir.File("broken.xml"));
  EXPECT_NE(s.unreadable[0].message.find("broken.xml"), std::string::npos) << s.unreadable[0].message;
  EXPECT_NE(s.unreadable[0].message.find("не закрыт"), std::string::npos) << s.unreadable[0].message;

  const AllianceFigures t = AllianceTotals(s.members);
  EXPECT_EQ(t.settlements, 14);
  EXPECT_EQ(t.count, 5);
  EXPECT_EQ(t.bySize, (std::array<int, 6>{3, 0, 0, 0, 1, 1}));
  ExpectFive(t.percent, {0.05, 0.145, 2.25, 1.5, 0}, "totals, alliance");
  EXPECT_DOUBLE_EQ(t.prodiumEquivalent, 0.84);  // of the summed percentages: 0.8392
  ExpectFive(t.honeycomb, {9.4, 0, 0, 0, 10}, "totals, honeycomb");
}

TEST_F(AllianceSummaryTest, NamedFilesAreReadWhateverTheyHoldAndProblemsAreListed) {
  const AllianceSummary s =
      ReadAlliance({dir.File("notes.txt"), dir.File("missing.xml"), dir.File("sub/link.xml"), dir.File("one.xml")});
  ASSERT_EQ(s.members.size(), 1u);
  EXPECT_EQ(s.members[0].file, dir.File("sub/link.xml"));
  ASSERT_EQ(s.unreadable.size(), 2u);
  EXPECT_EQ(s.unreadable[0].file, dir.File("missing.xml"));
  EXPECT_EQ(s.unreadable[0].message, "Файл или папка не найдены.");
  EXPECT_EQ(s.unreadable[1].file, dir.File("notes.txt"));
  EXPECT_NE(s.unreadable[1].message.find("обрезан"), std::string::npos) << s.unreadable[1].message;
}

TEST_F(AllianceSummaryTest, StopReadsNothingFurther) {
  std::atomic<bool> stop{true};
  AllianceReadOptions options;
  options.stop = &stop;
  const AllianceSummary s = ReadAlliance({dir.Path().string()}, options);
  EXPECT_TRUE(s.stopped);
  EXPECT_TRUE(s.members.empty());
}

// The reading threads hand back the cells their readings kept for the next one, reading after
// reading: the leak check sees any that stay behind (kept as a thread-local object, they crashed
// ending threads on Windows; the alliance commands' tests show that under Wine).
TEST_F(AllianceSummaryTest, ReadingThreadsEndCleanly) {
  AllianceReadOptions options;
  options.jobs = 4;
  for (int round = 0; round < 20; ++round) {
    const AllianceSummary s = ReadAlliance({dir.Path().string()}, options);
    ASSERT_EQ(s.members.size(), 3u) << "round " << round;
  }
}

TEST_F(AllianceSummaryTest, ForumTextAndCsv) {
  const AllianceSummary s = ReadAlliance({dir.Path().string()});
  ASSERT_EQ(s.members.size(), 3u);
  const std::vector<const AllianceMember*> rows = {&s.members[1], &s.members[0]};  // the window's order
  const AllianceFigures t = AllianceTotals(rows);
  EXPECT_EQ(AllianceForumText(rows, t, false, "13.12.2026", ","),
            "Альянс на сегодня (13.12.2026): участников 2, установлено 2 артефактов:\r\n"
            "1 крохотных, 1 огромных\r\n"
            "\r\n"
            "Кадериум (1) - 0,05%\r\n"
            "Нанокристаллы (0) - 0%\r\n"
            "Энергия (1) - 2,15%\r\n"
            "Еда (0) - 0%\r\n"
            "Продиум (0) - 0%\r\n"
            "\r\n"
            "ПЭ - 0,45%\r\n"
            "\r\n"
            "Один (Орион) - 2 артефактов: 1 крохотных, 1 огромных, ПЭ - 0,45%\r\n"
            "Без альянсовых (Сфера Ориона) - 0 артефактов, ПЭ - 0%\r\n");
  EXPECT_EQ(AllianceForumText(rows, t, true, "13.12.2026", ","),
            "Альянс на сегодня (13.12.2026): участников 2, установлено 2 артефактов:\r\n"
            "[color=black]1 крохотных[/color], [color=indigo]1 огромных[/color]\r\n"
            "\r\n"
            "[b]Кадериум (1) - 0,05%\r\n"
            "Нанокристаллы (0) - 0%\r\n"
            "Энергия (1) - 2,15%\r\n"
            "Еда (0) - 0%\r\n"
            "Продиум (0) - 0%\r\n"
            "\r\n"
            "ПЭ - 0,45%[/b]\r\n"
            "\r\n"
            "[b]Один[/b] (Орион) - 2 артефактов: [color=black]1 крохотных[/color], [color=indigo]1 огромных[/color], "
            "ПЭ - 0,45%\r\n"
            "[b]Без альянсовых[/b] (Сфера Ориона) - 0 артефактов, ПЭ - 0%\r\n");

  std::vector<AllianceUnreadable> bad = {{"x;y.xml", "Файл \"x;y.xml\" пуст."}};
  const std::string csv = AllianceCsv(rows, t, bad, ",", [](int64_t) { return std::string("01.02.2026"); });
  ASSERT_EQ(csv.rfind("\xEF\xBB\xBF" "Файл;Игрок;Мир;Дата файла;Колоний;Альянсовых артефактов;Крохотные;", 0), 0u)
      << csv;
  std::vector<std::string> lines;
  for (size_t p = 0, end; (end = csv.find("\r\n", p)) != std::string::npos; p = end + 2)
    lines.push_back(csv.substr(p, end - p));
  ASSERT_EQ(lines.size(), 5u) << csv;
  auto fields = [](const std::string& line) { return std::count(line.begin(), line.end(), ';') + 1; };
  EXPECT_EQ(fields(lines[0]), 34);
  EXPECT_EQ(fields(lines[1]), 34);
  EXPECT_EQ(lines[1], dir.File("one.xml") + ";Один;Орион;01.02.2026;1;2;1;0;0;0;0;1;1;0;1;0;0;0,05;0;2,15;0;0;0,45;"
                                             "4,7;0;0;0;0;1,3;0;0;0;0;");
  EXPECT_EQ(lines[3].rfind("Итого;;;;4;2;1;0;0;0;0;1;1;0;1;0;0;0,05;", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4], "\"x;y.xml\"" + std::string(33, ';') + "\"Файл \"\"x;y.xml\"\" пуст.\"");
}

TEST(AllianceDocumentText, RootElementDecides) {
  const struct {
    const char* text;
    bool document;
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Sota-list>\r\n", true},
      {"\xEF\xBB\xBF<!-- a note -->\n<!DOCTYPE x>\n<sota-LIST >", true},
      {"<Sota-list/>", true},
      {"<Sota-lists>", false},
      {"<settings><Sota-list>", false},
      {"text <Sota-list>", false},
      {"<!-- never closed <Sota-list>", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlannerDocumentText(c.text), c.document) << c.text;
}

}  // namespace
}  // namespace hexoria
