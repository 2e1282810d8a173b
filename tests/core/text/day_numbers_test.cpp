// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "text/day_numbers.h"

namespace hexoria {
namespace {

// Day 0 is 1899-12-30, so 1900-01-01 is 2. 1900-03-01 is 61, which is 2 plus the 59 days of
// January and February, so 1900 gets no February 29. Each case is also converted back from its
// number.
TEST(DayNumbers, CountFromTheLastDayOf1899AndBack) {
  struct Case {
    CivilDate date;
    int64_t day;
  };
  for (Case c : {Case{{1899, 12, 30}, 0}, Case{{1900, 1, 1}, 2}, Case{{1900, 3, 1}, 61}, Case{{1970, 1, 1}, 25569},
                 Case{{2026, 3, 1}, 46082}, Case{{1, 1, 1}, -693593}, Case{{9999, 12, 31}, 2958465}}) {
    EXPECT_EQ(DayNumberOfDate(c.date), c.day);
    CivilDate back = DateOfDayNumber(c.day);
    EXPECT_EQ(back.year, c.date.year);
    EXPECT_EQ(back.month, c.date.month);
    EXPECT_EQ(back.day, c.date.day);
  }
}

// 2000 and 2024 are leap years but 1900 is not. Month 0 or 13, day 0 and April 31 are refused, and
// years must lie from 1 to 9999.
TEST(DayNumbers, OnlyRealDatesAreValid) {
  for (CivilDate d : {CivilDate{2000, 2, 29}, CivilDate{2024, 2, 29}, CivilDate{1, 1, 1}, CivilDate{9999, 12, 31}})
    EXPECT_TRUE(IsValidDate(d)) << d.year << "-" << d.month << "-" << d.day;
  for (CivilDate d : {CivilDate{1900, 2, 29}, CivilDate{2026, 2, 29}, CivilDate{2026, 4, 31}, CivilDate{2026, 13, 1},
                      CivilDate{2026, 0, 1}, CivilDate{2026, 1, 0}, CivilDate{0, 1, 1}, CivilDate{10000, 1, 1}})
    EXPECT_FALSE(IsValidDate(d)) << d.year << "-" << d.month << "-" << d.day;
}

}  // namespace
}  // namespace hexoria
