// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>

#include "document/default_geography.h"
#include "document/sota_collection.h"

namespace hexoria {
namespace {

TEST(DefaultGeography, KnownCellsInEverySettlement) {
  TSotaCollection doc;
  doc.NewDocument();
  struct Case {
    const char* key;
    int typeZ;
  };
  for (int s = 0; s < 10; ++s) {
    doc.SotaIndex = s;
    for (Case c : {Case{"1_1", 4}, Case{"1_5", 4}, Case{"1_6", 2}, Case{"1_80", 1}, Case{"1_84", 5},
                   Case{"1_217", 2}, Case{"2_1", 4}, Case{"2_217", 4}, Case{"3_1", 2}, Case{"3_28", 3}})
      EXPECT_EQ(doc.CellByKey(c.key)->TypeZ, c.typeZ) << "settlement " << s << " " << c.key;
  }
}

TEST(DefaultGeography, CountsPerFieldHoldInEverySettlement) {
  TSotaCollection doc;
  doc.NewDocument();
  for (int s = 0; s < 10; ++s) {
    std::map<int, int> home, neutral, central;
    for (int i = 0; i < 462; ++i) {
      int z = doc.CellOf(s, i)->TypeZ;
      (i < 217 ? home : i < 434 ? neutral : central)[z]++;
    }
    EXPECT_EQ(home, (std::map<int, int>{{1, 44}, {2, 92}, {4, 36}, {5, 45}}));
    EXPECT_EQ(neutral, (std::map<int, int>{{4, 217}}));
    EXPECT_EQ(central, (std::map<int, int>{{2, 16}, {3, 12}}));
  }
}

TEST(DefaultGeography, WritesOnlyTheSettlementsPresentAndOnlyGeography) {
  for (int settlements : {1, 3, 10}) {
    TSotaCollection doc;
    for (int k = 0; k < settlements; ++k) AppendSettlement(doc);
    doc.ItemAt(0).TypeR = 2;
    doc.ItemAt(0).Art[0] = 5;
    doc.ItemAt(doc.Count() - 1).TypeZ = 1;
    ApplyDefaultGeography(doc);
    for (size_t i = 0; i < doc.Count(); ++i)
      ASSERT_EQ(doc.ItemAt(i).TypeZ, DefaultGeography(static_cast<int>(i % 462))) << settlements << " " << i;
    EXPECT_EQ(doc.ItemAt(0).TypeR, 2);
    EXPECT_EQ(doc.ItemAt(0).Art[0], 5);
  }
  TSotaCollection partial;  // a size no release wrote: every cell present still gets its geography
  for (int i = 0; i < 500; ++i) partial.AddCell(CellKeyOfIndex(i % 462), 6, 1, 0, 0, 0, 0);
  ApplyDefaultGeography(partial);
  EXPECT_EQ(partial.ItemAt(499).TypeZ, DefaultGeography(37));
}

TEST(DefaultGeography, ResetsReplaceTheWholeArrays) {
  TSotaCollection doc;
  doc.NewDocument();
  doc.SpisokArt = Variant::IntArray({{0, 5}, {1, 3}}, 9);
  doc.SpisokArtCount = 5;
  doc.TowerArray = Variant::IntArray({{1, 60}, {1, 2}}, 3);
  doc.NaukaLevel.Set({2}, 7);
  ResetSpisokArt(doc);
  ResetTowerArray(doc);
  ResetScienceArrays(doc);
  EXPECT_EQ(doc.SpisokArtCount, 0);
  EXPECT_EQ(doc.SpisokArt.ints, (std::vector<int64_t>{0, 0, 0}));
  EXPECT_EQ(doc.TowerArray.ElementCount(), 400);
  EXPECT_EQ(doc.TowerArray.At({1, 1}), 0);
  EXPECT_EQ(doc.NaukaLevel.At({2}), 1);
}

}  // namespace
}  // namespace hexoria
