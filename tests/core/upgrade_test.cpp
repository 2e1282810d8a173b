// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/default_geography.h"
#include "document/upgrade.h"

namespace hexoria {
namespace {

// A document as an older release left it: `settlements` settlements of cells carrying artifacts
// and geography 0, and whatever the collection held before for the properties the version lacked.
TSotaCollection OldDocument(const std::string& version, int settlements) {
  // NewDocument and the assignments below fill fields that the upgrade tests later check are
  // replaced with defaults, or, for PlayerName after 1.12, kept.
  TSotaCollection doc;
  doc.NewDocument();  // the previously open document: its values must not survive the upgrade
  doc.PlayerName = "Игрок";
  doc.RasaPlayer = 2;
  doc.SotaNames[5] = "Чужая";
  doc.SpisokArt = Variant::IntArray({{0, 1}, {1, 3}}, 7);
  doc.SpisokArtCount = 1;
  doc.NaukaLevel.Set({1}, 9);
  // Empties the collection before settlements are appended.
  doc.Clear();
  // Each AppendSettlement adds one settlement's cells; the tests below use 462 cells per
  // settlement.
  for (int s = 0; s < settlements; ++s) AppendSettlement(doc);
  for (size_t i = 0; i < doc.Count(); ++i) {
    // Artifacts cycle 1 to 40, so every original cell has a nonzero Art[0]; cell 100 gets 100 % 40
    // + 1 = 21.
    doc.ItemAt(i).Art[0] = static_cast<int32_t>(i % 40 + 1);
    doc.ItemAt(i).TypeZ = 0;
  }
  doc.FileVersion = version;
  return doc;
}

// One settlement of 1.0 grows to 4620 cells, ten blocks of 462, and each block repeats the same
// cell keys and default geography. Cells 0 to 461 keep their artifacts, while added cells such as
// 600 start at 0. Arrays and counters take their default shapes.
TEST(UpgradeTest, VersionOneZeroComesOutComplete) {
  TSotaCollection doc = OldDocument("1.0", 1);
  EXPECT_TRUE(UpgradeDocument(doc));
  EXPECT_EQ(doc.FileVersion, "1.17");
  ASSERT_EQ(doc.Count(), 4620u);
  for (size_t i = 0; i < doc.Count(); ++i) {
    ASSERT_EQ(doc.ItemAt(i).N, CellKeyOfIndex(static_cast<int>(i % 462)));
    ASSERT_EQ(doc.ItemAt(i).TypeZ, DefaultGeography(static_cast<int>(i % 462)));
  }
  EXPECT_EQ(doc.ItemAt(100).Art[0], 21);  // the cells the file held keep their artifacts
  EXPECT_EQ(doc.ItemAt(600).Art[0], 0);
  EXPECT_EQ(doc.HowSotas, 3);
  EXPECT_EQ(doc.SotaIndex, 0);
  EXPECT_EQ(doc.SotaNames[5], "Пятая колония");
  EXPECT_EQ(doc.RasaPlayer, 0);
  EXPECT_EQ(doc.TowerArray, Variant::IntArray({{1, 200}, {1, 2}}));
  EXPECT_EQ(doc.TowerArrayWar, Variant::IntArray({{1, 100}, {1, 2}}));
  EXPECT_EQ(doc.NaukaLevel, Variant::IntArray({{1, 5}}, 1));
  EXPECT_EQ(doc.PrihodArray, Variant::IntArray({{1, 10}, {1, 5}, {1, 2}}));
  EXPECT_EQ(doc.SpisokArt, Variant::IntArray({{0, 0}, {1, 3}}));
  EXPECT_EQ(doc.SpisokArtCount, 0);
}

// The 60 tower rows and 30 war-tower rows keep their values, and rows added up to 200 and 100
// start at 0. Artifacts survive for the three settlements' cells, 0 to 1385, but not from 1386 on.
// 1.8 predates the geography step, so geography is reset.
TEST(UpgradeTest, VersionOneEightKeepsTowersAndArtifactsOfItsThreeSettlements) {
  TSotaCollection doc = OldDocument("1.8", 3);
  doc.TowerArray = Variant::IntArray({{1, 60}, {1, 2}});
  doc.TowerArrayWar = Variant::IntArray({{1, 30}, {1, 2}});
  for (int r = 1; r <= 60; ++r) doc.TowerArray.Set({r, 1}, r), doc.TowerArray.Set({r, 2}, 1000 + r);
  for (int r = 1; r <= 30; ++r) doc.TowerArrayWar.Set({r, 1}, r), doc.TowerArrayWar.Set({r, 2}, -r);
  EXPECT_TRUE(UpgradeDocument(doc));
  EXPECT_EQ(doc.FileVersion, "1.17");
  ASSERT_EQ(doc.Count(), 4620u);
  EXPECT_EQ(doc.TowerArray.bounds, (std::vector<VarBound>{{1, 200}, {1, 2}}));
  EXPECT_EQ(doc.TowerArray.At({60, 2}), 1060);
  EXPECT_EQ(doc.TowerArray.At({61, 1}), 0);
  EXPECT_EQ(doc.TowerArrayWar.At({30, 2}), -30);
  EXPECT_EQ(doc.TowerArrayWar.At({31, 1}), 0);
  EXPECT_EQ(doc.ItemAt(3 * 462 - 1).Art[0], static_cast<int32_t>((3 * 462 - 1) % 40 + 1));
  EXPECT_EQ(doc.ItemAt(3 * 462).Art[0], 0);
  EXPECT_EQ(doc.ItemAt(0).TypeZ, DefaultGeography(0));  // geography of the old settlements is reset
}

struct VersionCase {
  std::string version;
  bool runs;
  std::string after;
};

class UpgradeVersionTest : public ::testing::TestWithParam<VersionCase> {};

// Only the listed older versions upgrade to "1.17" and return true. "1.17", newer versions, an
// empty string and "1.0 " with a trailing blank leave the document equal to its copy, so versions
// match exactly.
TEST_P(UpgradeVersionTest, RunsOnlyForKnownOlderVersions) {
  TSotaCollection doc = OldDocument(GetParam().version, 10);
  const TSotaCollection before = doc;
  EXPECT_EQ(UpgradeDocument(doc), GetParam().runs);
  EXPECT_EQ(doc.FileVersion, GetParam().after);
  if (!GetParam().runs) EXPECT_TRUE(doc == before);
  // For 1.12 the cells still number 4620. Geography is not reset because that step only applies up
  // to 1.9, while NaukaLevel and SpisokArtCount are reset and PlayerName is kept.
  if (GetParam().version == "1.12") {
    EXPECT_EQ(doc.Count(), 4620u);
    EXPECT_EQ(doc.ItemAt(0).TypeZ, 0);  // no geography step after 1.9
    EXPECT_EQ(doc.NaukaLevel, Variant::IntArray({{1, 5}}, 1));
    EXPECT_EQ(doc.SpisokArtCount, 0);
    EXPECT_EQ(doc.PlayerName, "Игрок");
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, UpgradeVersionTest,
                         ::testing::Values(VersionCase{"1.12", true, "1.17"}, VersionCase{"1.9", true, "1.17"},
                                           VersionCase{"1.14", true, "1.17"}, VersionCase{"1.15", true, "1.17"},
                                           VersionCase{"1.16", true, "1.17"}, VersionCase{"1.17", false, "1.17"},
                                           VersionCase{"1.18", false, "1.18"}, VersionCase{"2.0", false, "2.0"},
                                           VersionCase{"", false, ""}, VersionCase{"1.0 ", false, "1.0 "}));

}  // namespace
}  // namespace hexoria
