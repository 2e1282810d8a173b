// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/day_numbers.h"

#include <chrono>

namespace hexoria {

namespace {

// Day 0, so 1899-12-31 is day 1 and 1900-01-01 day 2.
constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / std::chrono::December / 30};

}  // namespace

bool IsValidDate(const CivilDate& date) {
  using namespace std::chrono;
  // The range checks come first so the casts to unsigned see no negative values; ok() then rejects
  // days past the month's end, such as 2023-02-29.
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
    return false;
  return year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)}, day{static_cast<unsigned>(date.day)}}
      .ok();
}

int64_t DayNumberOfDate(const CivilDate& date) {
  using namespace std::chrono;
  const sys_days days{year{date.year} / month{static_cast<unsigned>(date.month)} /
                      day{static_cast<unsigned>(date.day)}};
  // Dates before day 0 give negative numbers.
  return (days - kDayZero).count();
}

CivilDate DateOfDayNumber(int64_t dayNumber) {
  using namespace std::chrono;
  // Negative numbers reach back past day 0, e.g. -1 is 1899-12-29.
  const year_month_day ymd{kDayZero + days{dayNumber}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace hexoria
