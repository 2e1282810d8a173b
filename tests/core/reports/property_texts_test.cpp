// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "reports/property_texts.h"

namespace hexoria {
namespace {

TEST(PropertyTexts, Races) {
  const RaceTexts none = RaceBonusTexts(0);
  EXPECT_EQ(none.military[1], "");
  EXPECT_EQ(none.military[2], "");
  EXPECT_EQ(none.bonus, (std::array<std::string, 9>{"", "Кадериум", "Нанокристаллы", "Энергия", "Еда", "Продиум",
                                                    "Прирост населения", "Археология", "Наука"}));
  EXPECT_EQ(RaceBonusTexts(7).bonus, none.bonus);

  const RaceTexts voraner = RaceBonusTexts(1);
  EXPECT_EQ(voraner.military[1], "+10%");
  EXPECT_EQ(voraner.military[2], "");
  EXPECT_EQ(voraner.bonus,
            (std::array<std::string, 9>{"", "Кадериум  +17%", "Нанокристаллы  +4%", "Энергия  0%", "Еда  0%",
                                        "Продиум  +4%", "Прирост населения  0%", "Археология  0%", "Наука  +10%"}));
  const RaceTexts liensu = RaceBonusTexts(2);
  EXPECT_EQ(liensu.military[1], "+5%");
  EXPECT_EQ(liensu.military[2], "+5%");
  EXPECT_EQ(liensu.bonus,
            (std::array<std::string, 9>{"", "Кадериум  +8%", "Нанокристаллы  0%", "Энергия  +14%", "Еда  +22%",
                                        "Продиум  0%", "Прирост населения  +5%", "Археология  +5%", "Наука  +5%"}));
  const RaceTexts psolao = RaceBonusTexts(3);
  EXPECT_EQ(psolao.military[1], "");
  EXPECT_EQ(psolao.military[2], "+10%");
  EXPECT_EQ(psolao.bonus,
            (std::array<std::string, 9>{"", "Кадериум  0%", "Нанокристаллы  +11%", "Энергия  +30%", "Еда  +8%",
                                        "Продиум  0%", "Прирост населения  0%", "Археология  +10%", "Наука  0%"}));
}

TEST(PropertyTexts, Religions) {
  for (int none : {0, 1, 4}) {
    const ReligionTexts t = ReligionBonusTexts(none);
    EXPECT_EQ(t.military, (std::array<std::string, 5>{})) << none;
    EXPECT_EQ(t.bonus, (std::array<std::string, 4>{"", "Кадериум", "Нанокристаллы", "Продиум"})) << none;
  }
  const ReligionTexts clouds = ReligionBonusTexts(2);
  EXPECT_EQ(clouds.military, (std::array<std::string, 5>{"", "-15%", "+10%", "-15%", "+15%"}));
  EXPECT_EQ(clouds.bonus, (std::array<std::string, 4>{"", "Кадериум  -15%", "Нанокристаллы  +10%", "Продиум  -5%"}));
  const ReligionTexts storm = ReligionBonusTexts(3);
  EXPECT_EQ(storm.military, (std::array<std::string, 5>{"", "+15%", "-10%", "+15%", "-15%"}));
  EXPECT_EQ(storm.bonus, (std::array<std::string, 4>{"", "Кадериум  +15%", "Нанокристаллы  -10%", "Продиум  -5%"}));
}

TEST(PropertyTexts, FileSizeGroupsDigits) {
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0 байт"},        {512, "512 байт"},        {999, "999 байт"},
      {1000, "1 000 байт"}, {123456, "123 456 байт"}, {1234567, "1 234 567 байт"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FileSizeText(bytes), text) << bytes;
}

}  // namespace
}  // namespace hexoria

#include "document/sota_collection.h"
#include "reports/local_bonus.h"

namespace hexoria {
namespace {

TEST(LocalBonusCounts, CountsSlotsWithinCapacityOfTheResourceCells) {
  TSotaCollection doc;
  doc.NewDocument();
  auto put = [&](int settlement, int index, int typeR, int maxArt, std::array<int32_t, 4> art) {
    TSotaCollectionItem& cell = doc.ItemAt(settlement * kCellsPerSettlement + index);
    cell.TypeR = typeR;
    cell.MaxArt = maxArt;
    cell.Art = art;
  };
  put(2, 0, 1, 1, {8, 0, 0, 0});
  put(2, 1, 1, 2, {8, 0, 0, 0});
  put(2, 2, 1, 3, {8, 8, 101, 0});
  put(2, 3, 1, 1, {8, 8, 0, 0});  // the second 8 lies above the capacity
  put(2, 4, 2, 2, {8, 8, 0, 0});  // another resource
  put(0, 0, 1, 2, {8, 8, 0, 0});  // another settlement
  const LocalArtCounts c = CountLocalArtifacts(doc, 2, 1);
  EXPECT_EQ(c[8], 5);
  EXPECT_EQ(c[101], 1);
  EXPECT_EQ(CountLocalArtifacts(doc, 2, 3), LocalArtCounts{});
}

}  // namespace
}  // namespace hexoria
