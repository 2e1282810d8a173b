// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hexoria {

constexpr int kSecondsPerDay = 86400;

// The worlds differ in round length: "Орион" and "Пегас" one hour, "Змееносец" half an hour.
enum class TravelWorld { Orion, Ophiuchus, Pegasus };

struct TravelTime {
  int64_t hours = 0;
  int64_t minutes = 0;
  int64_t seconds = 0;  // rounded, so it can be 60

  int64_t TotalSeconds() const { return hours * 3600 + minutes * 60 + seconds; }
};

// The complex number of an address "1.1.1": the text between its first and second point; empty when
// the address has no point, ends with its first point, or has no further point after it or ends with it.
std::string ComplexOfAddress(const std::string& address);

// Flight between complexes a and b. On different rings a flight takes 8 more hours in the "Орион"
// world and 6 more in the other two.
TravelTime ComputeTravelTime(int64_t a, int64_t b, TravelWorld world, bool differentRings);

// The time of day (seconds since midnight, 0 .. 86399) at which to leave so as to arrive at
// `arrivalSeconds`; a flight longer than a day leaves that many days earlier at the time returned.
int64_t DepartureSeconds(int64_t arrivalSeconds, const TravelTime& flight);

// "HH:MM:SS" for the command-line tool; ParseHourMinuteSecond reads it back (nothing when invalid).
std::string FormatHourMinuteSecond(int64_t secondsOfDay);
std::optional<int64_t> ParseHourMinuteSecond(const std::string& text);

}  // namespace hexoria
