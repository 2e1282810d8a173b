// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/army_units.h"

namespace hexoria {

// How many units of each kind the user entered: counts[race - 1][unit - 1].
using UnitCounts = std::array<std::array<int64_t, kUnitsPerRace>, kRaces>;

// A whole number that fits 32 bits: optional blanks around it, an optional sign, decimal digits.
// Nothing when the text is empty or anything else.
std::optional<int32_t> ParseInt32(const std::string& text);

// The count a count field stands for: its number, 0 when it is empty or holds no valid number.
int64_t CountOfText(const std::string& text);

// Round to the nearest whole number, halves to the even neighbour.
long double RoundHalfEven(long double x);

// The decimal text of a whole number held in floating point (no exponent, no fraction).
std::string WholeText(long double x);

}  // namespace hexoria
