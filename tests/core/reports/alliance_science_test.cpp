// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/sota_collection.h"
#include "reports/alliance_science.h"
#include "text/number_format.h"

namespace hexoria {
namespace {

struct ScienceCase {
  const char* name;
  int race, religion;
  int resource, base, withBonus, level;
  int localArt;   // one local artifact of this code in a cell of the resource, 0 for none
  int towerCode;  // one honeycomb tower artifact for the resource, 0 for none
  const char* science;
  const char* alliance;
};

class AllianceScienceTable : public ::testing::TestWithParam<ScienceCase> {};

TEST_P(AllianceScienceTable, ShownFigures) {
  const ScienceCase& c = GetParam();
  TSotaCollection doc;
  doc.NewDocument();
  doc.RasaPlayer = c.race;
  doc.ReligionPlayer = c.religion;
  const int settlement = 1;
  if (c.localArt != 0) {
    TSotaCollectionItem& cell = doc.ItemAt(settlement * kCellsPerSettlement + 5);
    cell.TypeR = c.resource;
    cell.MaxArt = 1;
    cell.Art = {c.localArt, 0, 0, 0};
  }
  if (c.towerCode != 0) {
    doc.TowerArray.Set({settlement * 20 + 1, 1}, c.towerCode);
    doc.TowerArray.Set({settlement * 20 + 1, 2}, c.resource);
  }
  ResourceInts base{}, with{}, level{1, 1, 1, 1, 1, 1};
  base[c.resource] = c.base;
  with[c.resource] = c.withBonus;
  level[c.resource] = c.level;
  const AllianceScienceFigures f = ComputeAllianceScience(doc, settlement, base, with, level);
  EXPECT_EQ(FormatNumber(f.science[c.resource], ","), c.science);
  EXPECT_EQ(FormatNumber(f.alliance[c.resource], ","), c.alliance);
  for (int r = 1; r <= 5; ++r) {
    if (r != c.resource) {
      EXPECT_EQ(FormatNumber(f.alliance[r], ","), "0") << "resource " << r;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllianceScienceTable,
    ::testing::Values(ScienceCase{"NewDocument", 0, 0, 1, 0, 0, 1, 0, 0, "0", "0"},
                      ScienceCase{"Plain50", 0, 0, 1, 1000, 1500, 1, 0, 0, "0", "50"},
                      ScienceCase{"BaseZero", 0, 0, 1, 0, 1500, 1, 0, 0, "0", "0"},
                      ScienceCase{"RaceReligionScience", 1, 3, 1, 1000, 1150, 3, 0, 0, "5", "-22"},
                      ScienceCase{"NanoLevel3", 0, 0, 2, 1000, 1000, 3, 0, 0, "2,5", "-2"},  // -2.5 goes to the even -2
                      ScienceCase{"ProdiumLevel11", 0, 0, 5, 1000, 1000, 11, 0, 0, "5", "-5"},
                      ScienceCase{"TieDown", 0, 0, 4, 1000, 1025, 1, 0, 0, "0", "2"},  // 2.5 -> 2
                      ScienceCase{"TieUp", 0, 0, 4, 1000, 1035, 1, 0, 0, "0", "4"},    // 3.5 -> 4
                      ScienceCase{"SmallNegativeIsZero", 0, 0, 4, 1000, 999, 1, 0, 0, "0", "0"},
                      ScienceCase{"LocalBonus", 0, 0, 1, 995, 1500, 1, 1, 0, "0", "50"},  // caderium code 1 adds 5
                      ScienceCase{"HoneycombTower", 0, 0, 1, 1000, 1500, 1, 0, 42, "0", "37"},  // 50 - 12.8 = 37.2
                      ScienceCase{"LevelBelowOne", 0, 0, 3, 1000, 1000, 0, 0, 0, "-5", "5"},
                      ScienceCase{"NegativeBaseCancelsLocal", 0, 0, 1, -5, 1500, 1, 1, 0, "0", "0"}),
    [](const ::testing::TestParamInfo<ScienceCase>& info) { return std::string(info.param.name); });

TEST(ReadDecimalInt, TextsThatAreNoNumberTakeTheFallback) {
  EXPECT_EQ(ReadDecimalInt("1500", 0), 1500);
  EXPECT_EQ(ReadDecimalInt("-7", 0), -7);
  EXPECT_EQ(ReadDecimalInt("+7", 0), 7);
  for (const char* bad : {"", "-", "+", "+-1", "12a", " 1", "1,5", "99999999999"}) {
    EXPECT_EQ(ReadDecimalInt(bad, 1), 1) << '"' << bad << '"';
  }
}

TEST(AllianceScienceReport, PlainAndBBCode) {
  const std::array<std::string, 6> p{"", "50%", "-3%", "0%", "2%", "4%"};
  EXPECT_EQ(AllianceScienceReport("13.12.2026", p, false),
            "На сегодня (13.12.2026) альянсовый бонус:\r\n\r\nКадериум - 50%\r\nНанокристаллы - -3%\r\n"
            "Энергия - 0%\r\nЕда - 2%\r\nПродиум - 4%\r\n\r\n");
  EXPECT_EQ(AllianceScienceReport("13.12.2026", p, true),
            "На сегодня (13.12.2026) альянсовый бонус:\r\n\r\n"
            "[color=orange][b]Кадериум - 50%[/b][/color]\r\n"
            "[color=blue][b]Нанокристаллы - -3%[/b][/color]\r\n"
            "[color=brown][b]Энергия - 0%[/b][/color]\r\n"
            "[color=green][b]Еда - 2%[/b][/color]\r\n"
            "[color=olive][b]Продиум - 4%[/b][/color]\r\n\r\n");
}

}  // namespace
}  // namespace hexoria
