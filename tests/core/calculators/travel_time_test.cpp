// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/travel_time.h"

#include <gtest/gtest.h>

#include <climits>

namespace hexoria {
namespace {

TEST(TravelTime, WorldsAndRings) {
  struct Case {
    int64_t a, b;
    TravelWorld world;
    bool different;
    int64_t h, m, s;
  };
  const Case cases[] = {
      {5, 15, TravelWorld::Orion, false, 3, 30, 43},     {5, 15, TravelWorld::Orion, true, 11, 30, 43},
      {15, 5, TravelWorld::Ophiuchus, false, 2, 45, 21}, {5, 15, TravelWorld::Ophiuchus, true, 8, 45, 21},
      {5, 15, TravelWorld::Pegasus, true, 9, 30, 43},    {100, 200, TravelWorld::Orion, false, 7, 18, 34},
      {7, 7, TravelWorld::Orion, false, 1, 0, 0},        {7, 7, TravelWorld::Pegasus, false, 1, 0, 0},
      {7, 7, TravelWorld::Ophiuchus, false, 1, 30, 0},
  };
  for (const Case& c : cases) {
    const TravelTime t = ComputeTravelTime(c.a, c.b, c.world, c.different);
    EXPECT_EQ(t.hours, c.h) << c.a << "-" << c.b << " world " << static_cast<int>(c.world);
    EXPECT_EQ(t.minutes, c.m) << c.a << "-" << c.b << " world " << static_cast<int>(c.world);
    EXPECT_EQ(t.seconds, c.s) << c.a << "-" << c.b << " world " << static_cast<int>(c.world);
  }
}

TEST(TravelTime, ExtremeComplexNumbersDoNotOverflow) {
  const TravelTime t = ComputeTravelTime(INT32_MIN, INT32_MAX, TravelWorld::Orion, true);
  EXPECT_GT(t.hours, 7000);
  EXPECT_LT(t.minutes, 60);
  EXPECT_LE(t.seconds, 60);
}

TEST(TravelTime, DepartureCrossesMidnight) {
  const TravelTime flight{3, 30, 43};
  EXPECT_EQ(FormatHourMinuteSecond(DepartureSeconds(3 * 3600, flight)), "23:29:17");
  EXPECT_EQ(FormatHourMinuteSecond(DepartureSeconds(12 * 3600, flight)), "08:29:17");
  EXPECT_EQ(DepartureSeconds(3 * 3600 + 30 * 60 + 43, flight), 0);
  // A flight of more than a day still gives a time of day.
  EXPECT_EQ(FormatHourMinuteSecond(DepartureSeconds(0, TravelTime{49, 0, 0})), "23:00:00");
}

TEST(TravelTime, ComplexOfAddress) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.1.1", "1"}, {"12.345.6", "345"}, {"5", ""},        {"5.", ""}, {"5.7", ""}, {"5.7.", ""},
      {"", ""},       {"..1", ""},         {"1.2.3.4", "2"},
  };
  for (auto [address, complex] : cases) EXPECT_EQ(ComplexOfAddress(address), complex) << address;
}

TEST(TravelTime, HourMinuteSecondTexts) {
  EXPECT_EQ(ParseHourMinuteSecond("03:00:00"), 10800);
  EXPECT_EQ(ParseHourMinuteSecond("23:59:59"), 86399);
  for (const char* bad : {"24:00:00", "3:00:00", "03:60:00", "03-00-00", ""})
    EXPECT_FALSE(ParseHourMinuteSecond(bad)) << bad;
}

}  // namespace
}  // namespace hexoria
