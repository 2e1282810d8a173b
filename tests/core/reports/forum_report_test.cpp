// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "document/sota_collection.h"
#include "reports/forum_report.h"

namespace hexoria {
namespace {

std::string Expected(const std::string& name) {
  std::ifstream in(std::string(HEXORIA_TEST_DATA) + "/forum_report/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ForumReportTest : public ::testing::Test {
 protected:
  void SetUp() override { doc.NewDocument(); }
  void Put(int settlement, int slot, int code, int resource) {
    doc.TowerArray.Set({settlement * 20 + slot, 1}, code);
    doc.TowerArray.Set({settlement * 20 + slot, 2}, resource);
  }
  ForumReportInput Input(int settlements, bool bbcode) {
    ForumReportInput in;
    in.settlements = settlements;
    in.bbcode = bbcode;
    in.date = "13.12.2026";
    const auto texts = AlliancePercentTexts(doc, settlements, ",");
    in.alliancePercent = texts;
    in.prodiumEquivalent = texts[0];
    return in;
  }
  // Three settlements in use with alliance artifacts of several sizes and resources, rows that the
  // report never lists, a row with a resource outside 1 .. 5 and an artifact beyond the chosen count.
  void FillTowers() {
    Put(0, 1, 85, 1);    // caderium n = 1 (tiny)
    Put(0, 2, 85, 1);    // the same again
    Put(0, 3, 94, 1);    // caderium n = 10 (small)
    Put(0, 4, 30, 1);    // honeycomb tier: not an alliance artifact
    Put(0, 5, 300, 2);   // silver: not listed
    Put(0, 6, 126, 3);   // energy n = 42 (huge)
    Put(1, 20, 105, 4);  // food n = 21 (medium), last row of settlement 1
    Put(2, 1, 100, 0);   // n = 16 (medium) with no resource: counted in the total and its size only
    Put(2, 2, 44, 5);    // complex tier: not listed
    Put(3, 1, 126, 5);   // settlement 3 is beyond the chosen count
  }
  TSotaCollection doc;
};

TEST_F(ForumReportTest, WholeTexts) {
  FillTowers();
  doc.HowSotas = 10;  // the count chosen in the window rules, not the stored one
  EXPECT_EQ(ForumReport(doc, Input(3, false)), Expected("plain.txt"));
  EXPECT_EQ(ForumReport(doc, Input(3, true)), Expected("bbcode.txt"));
}

TEST_F(ForumReportTest, NoAllianceArtifacts) {
  Put(0, 1, 42, 1);
  EXPECT_EQ(ForumReport(doc, Input(1, false)), Expected("empty_plain.txt"));
  EXPECT_EQ(ForumReport(doc, Input(1, true)), Expected("empty_bbcode.txt"));
}

TEST_F(ForumReportTest, ResourceLineOfTheWorkedExample) {
  Put(0, 1, 85, 1);
  Put(0, 2, 85, 1);
  Put(0, 3, 94, 1);
  ForumReportInput in = Input(1, true);
  in.decimalSeparator = ".";
  const std::string report = ForumReport(doc, in);
  EXPECT_NE(report.find("[b]Кадериум (3)  [color=black]+0.05*2[/color] [color=green]+0.32[/color] "
                        "[color=orange][/color] [color=brown][/color] [color=red][/color] [color=indigo][/color] "
                        "= +0.42\r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("установлено 3 артефактов:\r\n2 крохотных, 1 малых\r\n"), std::string::npos) << report;
}

TEST_F(ForumReportTest, PercentTextsFollowTheChosenCount) {
  FillTowers();
  const auto one = AlliancePercentTexts(doc, 1, ",");
  EXPECT_EQ(one[1], "0,42%");
  EXPECT_EQ(one[5], "0%");
  const auto four = AlliancePercentTexts(doc, 4, ",");
  EXPECT_NE(four[5], "0%");
  EXPECT_EQ(AlliancePercentTexts(doc, 0, ","), one) << "a count below 1 reads the first settlement";
}

}  // namespace
}  // namespace hexoria
