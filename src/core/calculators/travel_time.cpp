// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/travel_time.h"

#include <cmath>
#include <cstdio>

#include "calculators/unit_counts.h"

namespace hexoria {

std::string ComplexOfAddress(const std::string& address) {
  const size_t first = address.find('.');
  if (first == std::string::npos || first + 1 >= address.size()) return {};
  const size_t second = address.find('.', first + 1);
  if (second == std::string::npos || second + 1 >= address.size()) return {};
  return address.substr(first + 1, second - first - 1);
}

TravelTime ComputeTravelTime(int64_t a, int64_t b, TravelWorld world, bool differentRings) {
  const int64_t d = a > b ? a - b : b - a;
  const long double root = d == 0 ? 0.0L : std::pow(static_cast<long double>(d), 0.4L);
  const long double t = world == TravelWorld::Ophiuchus ? (root + 3.0L) / 2.0L : root + 1.0L;
  TravelTime flight;
  const long double whole = std::trunc(t);
  const long double fraction = t - whole;
  flight.hours = static_cast<int64_t>(whole);
  if (differentRings) flight.hours += world == TravelWorld::Orion ? 8 : 6;
  const long double minutes = fraction * 60.0L;
  flight.minutes = static_cast<int64_t>(std::trunc(minutes));
  flight.seconds = static_cast<int64_t>(RoundHalfEven((minutes - static_cast<long double>(flight.minutes)) * 60.0L));
  return flight;
}

int64_t DepartureSeconds(int64_t arrivalSeconds, const TravelTime& flight) {
  const int64_t departure = (arrivalSeconds - flight.TotalSeconds()) % kSecondsPerDay;
  return departure < 0 ? departure + kSecondsPerDay : departure;
}

std::string FormatHourMinuteSecond(int64_t secondsOfDay) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(secondsOfDay / 3600),
                static_cast<int>(secondsOfDay / 60 % 60), static_cast<int>(secondsOfDay % 60));
  return buffer;
}

std::optional<int64_t> ParseHourMinuteSecond(const std::string& text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  for (size_t i : {0, 1, 3, 4, 6, 7})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const int h = (text[0] - '0') * 10 + (text[1] - '0');
  const int m = (text[3] - '0') * 10 + (text[4] - '0');
  const int s = (text[6] - '0') * 10 + (text[7] - '0');
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  return h * 3600 + m * 60 + s;
}

}  // namespace hexoria
