// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/tower_slots.h"

#include <gtest/gtest.h>

#include <climits>

#include "document/sota_collection.h"
#include "document/tower_sums.h"
#include "document/variant.h"

namespace hexoria {
namespace {

// Checks the tower slot helpers: sort order for ordinary and war slots, sort keys for codes
// outside the known families, label texts and percentages, one-decimal formatting, reading and
// writing one settlement's rows, tier totals, and race and religion box texts. A slot is a code
// and a value. In TowerArray the value is a resource; in TowerArrayWar it is a class. Settlement s
// owns rows s * 20 + 1 to s * 20 + 20 of TowerArray and s * 10 + 1 to s * 10 + 10 of
// TowerArrayWar. Slots turns a brace list into a vector so the cases can spell their slots inline.
std::vector<TowerSlot> Slots(std::initializer_list<TowerSlot> slots) { return slots; }

TEST(TowerSlots, SortOrders) {
  struct Case {
    const char* what;
    bool war;
    std::vector<TowerSlot> before, after;
  };
  // Code 0 is an empty slot and sorts last whatever its value. Slots with equal keys keep their
  // order.
  const Case cases[] = {
      {"tiers, then resources, empty last", false, Slots({{1, 2}, {8, 1}, {0, 0}, {43, 1}}),
       Slots({{8, 1}, {1, 2}, {43, 1}, {0, 0}})},
      {"resources caderium, energy, food, nanocrystals, prodium", false,
       Slots({{1, 5}, {1, 2}, {1, 4}, {1, 3}, {1, 1}}), Slots({{1, 1}, {1, 3}, {1, 4}, {1, 2}, {1, 5}})},
      {"within a kind the largest size first, kinds ascending", false, Slots({{1, 1}, {2, 1}, {36, 1}, {8, 1}}),
       Slots({{36, 1}, {8, 1}, {1, 1}, {2, 1}})},
      {"silver and gold after the alliance tier, each by resource", false,
       Slots({{300, 5}, {301, 1}, {126, 5}, {0, 1}, {85, 1}}), Slots({{85, 1}, {126, 5}, {301, 1}, {300, 5}, {0, 1}})},
      {"equal keys keep their order; an empty slot's resource does not matter", false,
       Slots({{0, 1}, {15, 3}, {0, 0}, {15, 3}}), Slots({{15, 3}, {15, 3}, {0, 1}, {0, 0}})},
      {"war: armour, defence, attack, damage; kind 9 first", true, Slots({{1, 1}, {10, 4}, {0, 0}, {9, 1}}),
       Slots({{10, 4}, {9, 1}, {1, 1}, {0, 0}})},
      {"war classes", true, Slots({{1, 3}, {1, 1}, {1, 2}, {1, 4}}), Slots({{1, 4}, {1, 2}, {1, 1}, {1, 3}})},
      {"war sizes of one kind", true, Slots({{1, 2}, {46, 2}, {19, 2}}), Slots({{46, 2}, {19, 2}, {1, 2}})},
  };
  for (const Case& c : cases) {
    std::vector<TowerSlot> slots = c.before;
    // War order ranks classes 4, 2, 1, 3 and uses its own size order for codes.
    c.war ? SortWarSlots(slots) : SortTowerSlots(slots);
    EXPECT_EQ(slots, c.after) << c.what;
  }
}

// Codes below, between and above the known families still get keys unlike the empty slot's, so
// they neither wrap around nor sort as empty.
TEST(TowerSlots, KeysOfCodesOutsideTheFamiliesDoNotOverflow) {
  for (int code : {INT_MIN, -1, 127, 299, 302, INT_MAX}) {
    EXPECT_NE(TowerSortKey(code, 1), kEmptySlotKey) << code;
    EXPECT_NE(WarSortKey(code, 1), kEmptySlotKey) << code;
  }
  std::vector<TowerSlot> slots = Slots({{INT_MAX, 1}, {INT_MIN, 9}, {0, 0}, {1, 1}});
  SortTowerSlots(slots);
  // INT_MIN still sorts ahead of code 1 and INT_MAX, so its key kept its order.
  EXPECT_EQ(slots.front(), (TowerSlot{INT_MIN, 9}));
}

TEST(TowerSlots, LabelTexts) {
  struct Case {
    bool war;
    TowerSlot slot;
    const char* text;
    double percent;
  };
  // Whole percents drop the separator, as in "10%". Code 0, code 200 and negative codes give no
  // text.
  const Case cases[] = {
      {false, {15, 1}, "4,7%", 4.7},
      {false, {99, 1}, "0,47%", 0.47},
      {false, {2, 1}, "0,8%", 0.8},
      {false, {301, 5}, "10%", 10},
      {false, {300, 2}, "10%", 10},
      {false, {300, 3}, "%", 0},
      {false, {42, 7}, "12,8%", 12.8},
      {false, {0, 1}, "", 0},
      {false, {200, 1}, "", 0},
      {false, {-5, 1}, "", 0},
      {false, {50, 2}, "0,825%", 0.825},
      {true, {1, 1}, "1,0%", 1},
      {true, {54, 1}, "11,6%", 11.6},
      {true, {6, 3}, "2,0%", 2},
      {true, {11, 4}, "3,0%", 3},
      {true, {20, 3}, "4,8%", 4.8},
      {true, {0, 1}, "", 0},
      {true, {55, 1}, "", 0},
  };
  for (const Case& c : cases) {
    const std::string text = c.war ? WarSlotText(c.slot, ",") : TowerSlotText(c.slot, ",");
    const double percent = c.war ? WarSlotPercent(c.slot) : TowerSlotPercent(c.slot);
    EXPECT_EQ(text, c.text) << c.slot.code << "/" << c.slot.value;
    EXPECT_DOUBLE_EQ(percent, c.percent) << c.slot.code << "/" << c.slot.value;
  }
  EXPECT_EQ(TowerSlotText({15, 1}, "."), "4.7%");
}

TEST(TowerSlots, OneDecimalFormat) {
  // A whole number is written with "," even when "." is passed, while a fraction uses the
  // separator given.
  EXPECT_EQ(FormatOneDecimal(1, "."), "1,0");  // the comma of a whole number does not follow the locale
  EXPECT_EQ(FormatOneDecimal(1.2, ","), "1,2");
  EXPECT_EQ(FormatOneDecimal(1.2, "."), "1.2");
  EXPECT_EQ(FormatOneDecimal(-3, ","), "-3,0");
  // WarButtonText shows the same number as the war percent for that code: 54 gives 11,6.
  EXPECT_EQ(WarButtonText(1, ","), "1,0");
  EXPECT_EQ(WarButtonText(2, ","), "1,2");
  EXPECT_EQ(WarButtonText(6, ","), "2,0");
  EXPECT_EQ(WarButtonText(54, ","), "11,6");
}

TEST(TowerSlots, ReadAndWriteOnlyTheSettlementsRows) {
  TSotaCollection doc;
  doc.NewDocument();
  // Each row holds its own number as code and 7 as value, so the slots read back show which rows
  // were taken.
  for (int row = 1; row <= 200; ++row) doc.TowerArray.Set({row, 1}, row), doc.TowerArray.Set({row, 2}, 7);
  // Settlement 2 owns rows 41 to 60, so its slots run from code 41 to code 60.
  const std::vector<TowerSlot> slots = ReadTowerSlots(doc.TowerArray, 2, kTowerSlots);
  ASSERT_EQ(slots.size(), 20u);
  EXPECT_EQ(slots.front(), (TowerSlot{41, 7}));
  EXPECT_EQ(slots.back(), (TowerSlot{60, 7}));
  std::vector<TowerSlot> changed(20, TowerSlot{0, 1});
  // Only rows 41 to 60 become code 0 and value 1; every other row keeps its number and 7.
  const Variant written = WithTowerSlots(doc.TowerArray, 2, kTowerSlots, changed);
  for (int row = 1; row <= 200; ++row) {
    const bool own = row >= 41 && row <= 60;
    EXPECT_EQ(written.At({row, 1}), own ? 0 : row) << row;
    EXPECT_EQ(written.At({row, 2}), own ? 1 : 7) << row;
  }
  // With ten war slots per settlement, settlement 4 owns rows 41 to 50, and the result keeps the
  // array's bounds.
  const Variant war = WithTowerSlots(doc.TowerArrayWar, 4, kWarTowerSlots, std::vector<TowerSlot>(10, {54, 4}));
  for (int row = 1; row <= 100; ++row) EXPECT_EQ(war.At({row, 1}), row >= 41 && row <= 50 ? 54 : 0) << row;
  EXPECT_EQ(war.bounds, doc.TowerArrayWar.bounds);
  // A settlement no row belongs to reads as empty slots and writes nothing.
  EXPECT_EQ(ReadTowerSlots(doc.TowerArray, INT_MAX, kTowerSlots), std::vector<TowerSlot>(20));
  EXPECT_TRUE(WithTowerSlots(doc.TowerArray, INT_MIN, kTowerSlots, changed) == doc.TowerArray);
  // Settlement 10 would own rows 201 to 220, all beyond the 200 rows, so nothing is written.
  EXPECT_TRUE(WithTowerSlots(doc.TowerArray, 10, kTowerSlots, changed) == doc.TowerArray);
}

TEST(TowerSlots, TotalsOfTheWorkedExamples) {
  Variant tower = Variant::IntArray({{1, 200}, {1, 2}});
  // put fills row 20 + slot, one of rows 21 to 40.
  auto put = [&tower](int slot, int code, int resource) {
    tower.Set({20 + slot, 1}, code);
    tower.Set({20 + slot, 2}, resource);
  };
  put(1, 15, 1);
  put(2, 99, 1);
  put(3, 300, 2);
  put(4, 131, 3);  // a code of no tier counts nowhere
  // Code 15 with resource 1 gives 4.7, and silver code 300 with resource 2 gives 10, both in tier
  // 1. Tier 2 gets nothing, and tier 3 gets 0.47 from code 99.
  EXPECT_DOUBLE_EQ(TowerDohod(1, tower, 1)[1], 4.7);
  EXPECT_DOUBLE_EQ(TowerDohod(1, tower, 1)[2], 10);
  EXPECT_EQ(TowerDohod(2, tower, 1), ResourceVector{});
  EXPECT_DOUBLE_EQ(TowerDohod(3, tower, 1)[1], 0.47);
  EXPECT_DOUBLE_EQ(TowerDohod(3, tower, 1)[2], 0);
  // With 0 as the last argument no total is found, since only rows 21 to 24 hold slots.
  EXPECT_EQ(TowerDohod(1, tower, 0), ResourceVector{});
}

TEST(TowerSlots, RaceAndReligionBoxes) {
  // Races 0 and 7 share the unset caption. Races 1 to 3 put their bonus in the first value, in
  // both, or in the second.
  EXPECT_EQ(RaceBoxTexts(0).caption, "Раса - не задана");
  EXPECT_EQ(RaceBoxTexts(1).values, (std::array<std::string, 2>{"+10%", ""}));
  EXPECT_EQ(RaceBoxTexts(2).values, (std::array<std::string, 2>{"+5%", "+5%"}));
  EXPECT_EQ(RaceBoxTexts(3).values, (std::array<std::string, 2>{"", "+10%"}));
  EXPECT_EQ(RaceBoxTexts(7).caption, "Раса - не задана");
  EXPECT_EQ(ReligionBoxTexts(1).caption, "Религия - нет");
  EXPECT_EQ(ReligionBoxTexts(2).values, (std::array<std::string, 4>{"-15%", "+10%", "-15%", "+15%"}));
  EXPECT_EQ(ReligionBoxTexts(3).caption, "Религия - Штурмовик");
  EXPECT_EQ(ReligionBoxTexts(3).values, (std::array<std::string, 4>{"+15%", "-10%", "+15%", "-15%"}));
  // A religion outside the known ones gives empty value texts.
  EXPECT_EQ(ReligionBoxTexts(-1).values, (std::array<std::string, 4>{}));
}

}  // namespace
}  // namespace hexoria
