// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/unit_counts.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

namespace hexoria {

std::optional<int32_t> ParseInt32(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  if (begin == end) return std::nullopt;
  bool negative = false;
  if (text[begin] == '+' || text[begin] == '-') {
    negative = text[begin] == '-';
    ++begin;
  }
  if (begin == end) return std::nullopt;
  int64_t value = 0;
  for (size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // One past INT32_MAX is still allowed for the negative limit.
    if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(value);
}

int64_t CountOfText(const std::string& text) { return ParseInt32(text).value_or(0); }

long double RoundHalfEven(long double x) {
  // nearbyint follows the current rounding mode; make sure it is the default one.
  const int mode = std::fegetround();
  if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const long double r = std::nearbyint(x);
  if (mode != FE_TONEAREST) std::fesetround(mode);
  return r;
}

std::string WholeText(long double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0Lf", x);
  std::string text = buffer;
  if (text == "-0") text = "0";
  return text;
}

}  // namespace hexoria
