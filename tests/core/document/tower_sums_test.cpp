// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/sota_collection.h"
#include "document/tower_sums.h"

namespace hexoria {
namespace {

// Checks per-settlement tower totals. PutTower and PutWar write a code and a resource or class
// into row settlement * 20 + slot of TowerArray, or settlement * 10 + slot of TowerArrayWar.
// SotaTowerBonus sums one tier of one settlement by resource, SotaWarBonus sums by class, and
// AllianceArtTotal adds the alliance tier over the first given number of settlements.
class TowerSums : public ::testing::Test {
 protected:
  void SetUp() override { doc.NewDocument(); }
  void PutTower(int settlement, int slot, int code, int resource) {
    doc.TowerArray.Set({settlement * 20 + slot, 1}, code);
    doc.TowerArray.Set({settlement * 20 + slot, 2}, resource);
  }
  void PutWar(int settlement, int slot, int code, int warClass) {
    doc.TowerArrayWar.Set({settlement * 10 + slot, 1}, code);
    doc.TowerArrayWar.Set({settlement * 10 + slot, 2}, warClass);
  }
  TSotaCollection doc;
};

TEST_F(TowerSums, EmptyTowersGiveZeros) {
  for (int tier = 1; tier <= 3; ++tier) EXPECT_EQ(SotaTowerBonus(doc, 0, tier), ResourceVector{});
  EXPECT_EQ(SotaWarBonus(doc, 0), WarVector{});
}

TEST_F(TowerSums, TiersSilverGoldAndOtherSettlements) {
  PutTower(2, 1, 2, 1);     // honeycomb caderium n = 2: 0.8
  PutTower(2, 2, 42, 1);    // 12.8
  PutTower(2, 3, 300, 2);   // silver nanocrystals: 10, honeycomb tier
  PutTower(2, 4, 85, 5);    // alliance prodium: 0.01
  PutTower(2, 5, 50, 0);    // complex, resource 0 counts as caderium: 0.15 * 8 + 0.1 = 1.3
  PutTower(2, 6, 200, 3);   // no tier
  PutTower(2, 20, 126, 3);  // alliance energy: 2.15
  PutTower(3, 1, 42, 1);    // the next settlement's row
  ResourceVector honeycomb = SotaTowerBonus(doc, 2, 1);
  // 0.8 from code 2 plus 12.8 from code 42 make 13.6 caderium, and silver adds 10 nanocrystals to
  // the same tier.
  EXPECT_DOUBLE_EQ(honeycomb[1], 13.6);
  EXPECT_DOUBLE_EQ(honeycomb[2], 10);
  EXPECT_DOUBLE_EQ(SotaTowerBonus(doc, 2, 2)[1], 1.3);
  ResourceVector alliance = SotaTowerBonus(doc, 2, 3);
  EXPECT_DOUBLE_EQ(alliance[5], 0.01);
  EXPECT_DOUBLE_EQ(alliance[3], 2.15);
  // Row 61 belongs to settlement 3, and settlement 1 stays empty.
  EXPECT_DOUBLE_EQ(SotaTowerBonus(doc, 3, 1)[1], 12.8);
  EXPECT_EQ(SotaTowerBonus(doc, 1, 1), ResourceVector{});
}

TEST_F(TowerSums, AllianceTotalAndProdiumEquivalent) {
  PutTower(0, 1, 85, 1);  // 0.05
  PutTower(1, 1, 85, 1);
  PutTower(2, 1, 126, 3);  // 2.15
  EXPECT_EQ(AllianceArtTotal(doc, 1), SotaTowerBonus(doc, 0, 3));
  ResourceVector three = AllianceArtTotal(doc, 3);
  // Settlements 0 and 1 give 0.05 caderium each, so three settlements total 0.1 beside 2.15
  // energy.
  EXPECT_DOUBLE_EQ(three[1], 0.1);
  EXPECT_DOUBLE_EQ(three[3], 2.15);
  EXPECT_DOUBLE_EQ(ProdiumEquivalent({0, 3, 2, 5, 5, 1}), 5);
  EXPECT_DOUBLE_EQ(ProdiumEquivalent({0, 0.05, 0, 0, 0, 0}), 0.02);
}

TEST_F(TowerSums, WarTowerByClass) {
  PutWar(1, 1, 1, 1);
  PutWar(1, 2, 54, 1);
  PutWar(1, 3, 20, 3);
  PutWar(1, 4, 5, 9);  // unknown class counts as attack
  WarVector war = SotaWarBonus(doc, 1);
  // Class 1 and the unknown class 9 both land in attack: 1 + 11.6 + 1.8.
  EXPECT_DOUBLE_EQ(war[1], 1 + 11.6 + 1.8);
  EXPECT_DOUBLE_EQ(war[3], 4.8);
  EXPECT_EQ(SotaWarBonus(doc, 0), WarVector{});
}

TEST_F(TowerSums, ArraysOfOtherShapesAreReadSafely) {
  doc.TowerArray = Variant::IntArray({{1, 60}, {1, 2}}, 1);
  doc.TowerArrayWar = Variant{};
  // Rows 41 to 60 fit in the 60-row array, twenty slots of 0.5 each. Settlement 9's rows lie
  // beyond it, and the empty war array gives zeros.
  EXPECT_DOUBLE_EQ(SotaTowerBonus(doc, 2, 1)[1], 10.0);  // twenty slots of code 1
  EXPECT_EQ(SotaTowerBonus(doc, 9, 1), ResourceVector{});
  EXPECT_EQ(SotaWarBonus(doc, 9), WarVector{});
}

}  // namespace
}  // namespace hexoria
