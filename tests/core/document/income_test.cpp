// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/income.h"
#include "document/sota_collection.h"

namespace hexoria {
namespace {

class Income : public ::testing::Test {
 protected:
  void SetUp() override { doc.NewDocument(); }
  TSotaCollectionItem& Cell(int settlement, const char* key) {
    return doc.ItemAt(static_cast<size_t>(settlement * 462 + CellIndexOfKey(key)));
  }
  TSotaCollection doc;
};

TEST_F(Income, CellDohodSumsTheFourSlots) {
  TSotaCollectionItem& cell = Cell(0, "1_10");
  cell.TypeR = 1;
  cell.MaxArt = 4;
  cell.Art = {1, 8, 101, 0};
  EXPECT_EQ(CellDohod(cell), 431.0f);
  cell.TypeR = 2;
  cell.Art = {1, 1, 0, 0};
  EXPECT_EQ(CellDohod(cell), 5.0f);
}

TEST_F(Income, SettlementStatisticsCountClassesFreePlacesAndBonus) {
  TSotaCollectionItem& a = Cell(4, "1_10");
  a.TypeR = 1;
  a.MaxArt = 4;
  a.Art = {1, 8, 101, 0};
  TSotaCollectionItem& b = Cell(4, "3_28");
  b.TypeR = 1;
  b.MaxArt = 2;
  b.Art = {0, 0, 0, 0};
  TSotaCollectionItem& other = Cell(4, "2_5");  // not a resource cell: never counted
  other.TypeR = 8;
  other.Art = {42, 42, 42, 42};
  doc.SotaIndex = 0;

  SotaArtStatsRecord s = SotaArtStats(doc, 4, 1);
  EXPECT_EQ(s.classCounts[1], 1);
  EXPECT_EQ(s.classCounts[2], 1);
  EXPECT_EQ(s.classCounts[7], 1);
  EXPECT_EQ(s.total, 3);
  EXPECT_EQ(s.free, 1 + 2);
  EXPECT_EQ(s.bonusSum, 431.0f);
  EXPECT_EQ(doc.SotaIndex, 0);

  SotaArtStatsRecord none = SotaArtStats(doc, 4, 2);
  EXPECT_EQ(none.total, 0);
  EXPECT_EQ(none.free, 0);
  EXPECT_EQ(none.bonusSum, 0.0f);
  EXPECT_EQ(SotaArtStats(doc, 3, 1).total, 0);
}

TEST_F(Income, SlotsAboveCapacityAndUnknownCodesDoNotBreakTheCounters) {
  TSotaCollectionItem& a = Cell(0, "1_1");
  a.TypeR = 3;
  a.MaxArt = 1;
  a.Art = {15, 0, 0, 2000};  // the fourth slot is above the capacity but is still read
  TSotaCollectionItem& b = Cell(0, "1_2");
  b.TypeR = 3;
  b.MaxArt = 1;
  b.Art = {-4, 500, 0, 0};  // codes no editor writes
  SotaArtStatsRecord s = SotaArtStats(doc, 0, 3);
  EXPECT_EQ(s.classCounts[3], 1);
  EXPECT_EQ(s.total, 1);
  EXPECT_EQ(s.free, (1 - 2) + (1 - 2));
  EXPECT_EQ(s.bonusSum, 80.0f);
  EXPECT_EQ(SotaArtStats(doc, 10, 3).total, 0);
  EXPECT_EQ(SotaArtStats(doc, -1, 3).total, 0);
}

// The one-pass statistics of all resources are the statistics of each resource, field by field
// (the order of the float sums included), also for cells of other purposes and odd codes.
TEST_F(Income, AllResourcesAtOnceAreEachResourceAlone) {
  const int purposes[] = {1, 2, 3, 4, 5, 6, 8, 11, 0, 99};
  for (int i = 0; i < 462; ++i) {
    TSotaCollectionItem& cell = doc.ItemAt(static_cast<size_t>(2 * 462 + i));
    cell.TypeR = purposes[i % 10];
    cell.MaxArt = 1 + i % 4;
    cell.Art = {i % 43, (i * 7) % 104, i % 5 == 0 ? -3 : 0, i % 11 == 0 ? 2000 : 0};
  }
  for (const int k : {0, 2, 9, 10, -1}) {
    const auto all = SotaArtStatsOfResources(doc, k);
    for (int r = 1; r <= 5; ++r) {
      const SotaArtStatsRecord one = SotaArtStats(doc, k, r);
      const SotaArtStatsRecord& both = all[static_cast<size_t>(r)];
      EXPECT_EQ(both.classCounts, one.classCounts) << k << " " << r;
      EXPECT_EQ(both.total, one.total) << k << " " << r;
      EXPECT_EQ(both.free, one.free) << k << " " << r;
      EXPECT_EQ(both.bonusSum, one.bonusSum) << k << " " << r;
    }
  }
}

TEST(IncomeTables, RaceReligionScience) {
  EXPECT_EQ(RaceBonus(1, 1), 17);
  EXPECT_EQ(RaceBonus(2, 4), 22);
  EXPECT_EQ(RaceBonus(3, 3), 30);
  EXPECT_EQ(RaceBonus(0, 1), 0);
  EXPECT_EQ(RaceBonus(4, 1), 0);
  EXPECT_EQ(ReligionBonus(2, 1), -15);
  EXPECT_EQ(ReligionBonus(3, 2), -10);
  EXPECT_EQ(ReligionBonus(1, 1), 0);
  EXPECT_EQ(ReligionBonus(3, 5), -5);
  EXPECT_DOUBLE_EQ(ScienceBonus(2, 4), 3.75);
  EXPECT_DOUBLE_EQ(ScienceBonus(5, 1), 0);
  EXPECT_DOUBLE_EQ(ScienceBonus(1, 0), -2.5);
}

TEST(IncomeTables, AllianceBonus) {
  EXPECT_DOUBLE_EQ(AllianceBonus(1, 1000, 1500, 1, 0, 0, 0, 0), 50);
  EXPECT_DOUBLE_EQ(AllianceBonus(1, 0, 1500, 1, 0, 0, 0, 0), 0);
  EXPECT_DOUBLE_EQ(AllianceBonus(1, 1000, 0, 1, 0, 0, 0, 0), 0);
  EXPECT_DOUBLE_EQ(AllianceBonus(1, 1000, 1150, 3, 1, 3, 0, 0), -22);
  EXPECT_DOUBLE_EQ(AllianceBonus(3, 1000, 2000, 1, 0, 0, 1000, 10), -10);
  // A negative base that cancels the local bonus has no model answer: 0, not a division by zero.
  EXPECT_DOUBLE_EQ(AllianceBonus(1, -431, 1500, 1, 0, 0, 431, 0), 0);
}

}  // namespace
}  // namespace hexoria
