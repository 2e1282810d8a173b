// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace hexoria {

// The general number format: shortest decimal form with at most 15 significant digits, the given
// decimal separator, no digit grouping, "-" for negatives and no exponent.
std::string FormatNumber(double value, const std::string& decimalSeparator);

// x rounded to a multiple of 10^d (d = −5 .. 0), ties to the even multiple.
double RoundDigits(double x, int d);

// Inserts `separator` between groups of three characters counted from the right.
std::string GroupDigits(const std::string& text, const std::string& separator);

}  // namespace hexoria
