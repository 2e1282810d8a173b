// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace hexoria {

// Dates are kept as day numbers counted from 1899-12-30 (day 0), the form in which settings and
// documents store them; the fraction of a day number is the time of day.
struct CivilDate {
  int year = 1899;
  int month = 12;
  int day = 30;
};

// A real date of the calendar, years 1 .. 9999.
bool IsValidDate(const CivilDate& date);

// The day number of a valid date of the proleptic Gregorian calendar, and back.
int64_t DayNumberOfDate(const CivilDate& date);
CivilDate DateOfDayNumber(int64_t dayNumber);

}  // namespace hexoria
