// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/route_laying.h"

#include <gtest/gtest.h>

namespace hexoria {
namespace {

int SlotOfRound(int round) {
  for (int s = 0; s < kRouteSlots; ++s)
    if (RouteSlotSpecs()[s].targetRound == round) return s;
  return -1;
}

const int64_t kAttackDay = DayNumberOfDate({2026, 3, 1});

TEST(RouteLaying, OffsetsOfEveryRoundForBothRoundLengths) {
  struct Case {
    int roundMinutes;
    int offsets[10];  // rounds 2 .. 11
  };
  const Case cases[] = {
      {60, {-50, -32, -14, -56, -38, -20, -62, -44, -26, -8}},
      {30, {-29, -20, -11, -32, -23, -14, -35, -26, -17, -8}},
  };
  for (const Case& c : cases) {
    RouteLaying route;
    route.Compute(kAttackDay, 12 * 60, c.roundMinutes);
    for (int round = 2; round <= 11; ++round) {
      const auto& slot = route.Slots()[SlotOfRound(round)];
      EXPECT_EQ(slot.day, kAttackDay);
      EXPECT_EQ(slot.minutes, 12 * 60 + c.offsets[round - 2]) << c.roundMinutes << " round " << round;
      EXPECT_EQ(slot.rounds, RouteSlotSpecs()[SlotOfRound(round)].startRounds);
    }
  }
}

TEST(RouteLaying, AttackAtTen) {
  RouteLaying route;
  route.Compute(kAttackDay, 10 * 60, 60);
  const auto& s = route.Slots();
  EXPECT_EQ(s[SlotOfRound(2)].minutes, 9 * 60 + 10);
  EXPECT_EQ(s[SlotOfRound(2)].rounds, 1);
  EXPECT_EQ(s[SlotOfRound(11)].minutes, 9 * 60 + 52);
  EXPECT_EQ(s[SlotOfRound(11)].rounds, 3);
  EXPECT_EQ(s[SlotOfRound(8)].minutes, 8 * 60 + 58);
  EXPECT_EQ(s[SlotOfRound(8)].rounds, 3);
}

TEST(RouteLaying, CrossesMidnightBackwards) {
  RouteLaying route;
  route.Compute(kAttackDay, 30, 60);
  EXPECT_EQ(route.Slots()[SlotOfRound(2)].day, kAttackDay - 1);
  EXPECT_EQ(route.Slots()[SlotOfRound(2)].minutes, 23 * 60 + 40);
}

TEST(RouteLaying, ShiftsMoveOneRoundAndBackAcrossMidnight) {
  RouteLaying route;
  route.Compute(kAttackDay, 40, 30);
  const auto computed = route.Slots();
  const auto& eleven = route.Slots()[SlotOfRound(11)];
  EXPECT_EQ(eleven.day, kAttackDay);
  EXPECT_EQ(eleven.minutes, 32);
  EXPECT_EQ(eleven.rounds, 3);

  route.ShiftLater();  // not later than computed
  EXPECT_EQ(route.Slots()[SlotOfRound(11)].minutes, 32);

  route.ShiftEarlier();
  EXPECT_EQ(eleven.minutes, 2);
  EXPECT_EQ(eleven.rounds, 4);
  route.ShiftEarlier();
  EXPECT_EQ(eleven.day, kAttackDay - 1);
  EXPECT_EQ(eleven.minutes, 23 * 60 + 32);
  EXPECT_EQ(eleven.rounds, 5);
  for (int s = 0; s < kRouteSlots; ++s) EXPECT_EQ(route.Slots()[s].rounds, computed[s].rounds + 2);

  // Hundreds of shifts keep whole minutes: back where the computation put them.
  for (int i = 0; i < 500; ++i) route.ShiftEarlier();
  for (int i = 0; i < 510; ++i) route.ShiftLater();
  for (int s = 0; s < kRouteSlots; ++s) {
    EXPECT_EQ(route.Slots()[s].day, computed[s].day);
    EXPECT_EQ(route.Slots()[s].minutes, computed[s].minutes);
    EXPECT_EQ(route.Slots()[s].rounds, computed[s].rounds);
  }
}

TEST(RouteLaying, ClearForgetsTheRoundLength) {
  RouteLaying route;
  route.Compute(kAttackDay, 600, 60);
  route.Clear();
  EXPECT_FALSE(route.Computed());
  route.ShiftEarlier();
  EXPECT_EQ(route.Slots()[0].rounds, 0);
  EXPECT_EQ(route.Slots()[0].day, 0);
}

TEST(RouteLaying, DayNumbers) {
  EXPECT_EQ(DayNumberOfDate({1899, 12, 30}), 0);
  EXPECT_EQ(DayNumberOfDate({1900, 1, 1}), 2);
  EXPECT_EQ(DayNumberOfDate({2000, 1, 1}), 36526);
  const CivilDate back = DateOfDayNumber(DayNumberOfDate({2024, 2, 29}) + 1);
  EXPECT_EQ(back.year, 2024);
  EXPECT_EQ(back.month, 3);
  EXPECT_EQ(back.day, 1);
}

TEST(RouteLaying, TextsOfDatesAndTimes) {
  EXPECT_TRUE(ParseIsoDate("2026-02-28"));
  EXPECT_FALSE(ParseIsoDate("2026-02-29"));
  EXPECT_FALSE(ParseIsoDate("2026-2-28"));
  EXPECT_FALSE(ParseIsoDate("abcd-ef-gh"));
  EXPECT_EQ(ParseHourMinute("9:05"), 545);
  EXPECT_EQ(ParseHourMinute("23:59"), 1439);
  EXPECT_FALSE(ParseHourMinute("24:00"));
  EXPECT_FALSE(ParseHourMinute("12:5"));
  EXPECT_FALSE(ParseHourMinute(""));

  const std::pair<const char*, const char*> cuts[] = {
      {"9:05:00", "9:05"}, {"09:05:00 PM", "09:05 PM"}, {"9:05", "9:05"}, {"", ""}, {"23:40:00", "23:40"},
  };
  for (auto [text, cut] : cuts) EXPECT_EQ(CutSeconds(text), cut) << text;
}

}  // namespace
}  // namespace hexoria
