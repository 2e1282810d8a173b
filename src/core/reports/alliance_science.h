// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hexoria {

class TSotaCollection;

using ResourceInts = std::array<int32_t, 6>;  // indexed by resource code 1 .. 5; element 0 unused

// What the alliance science window shows for one settlement: the science bonus per resource rounded
// to 4 decimals and the alliance bonus rounded to whole percent, ties to even.
struct AllianceScienceFigures {
  std::array<double, 6> science{};
  std::array<double, 6> alliance{};
};

// Solves the production model for settlement `settlement` from the figures the game shows: base
// production, production with all bonuses and the science level per resource. The local bonus and
// the honeycomb tower bonus come from the settlement's cells and tower rows; race and religion from
// the document.
AllianceScienceFigures ComputeAllianceScience(const TSotaCollection& doc, int settlement, const ResourceInts& base,
                                              const ResourceInts& withBonus, const ResourceInts& level);

// A text read as a decimal integer (an optional sign and digits, nothing else); `fallback` for any
// other text and for a number beyond 32 bits.
int32_t ReadDecimalInt(const std::string& text, int32_t fallback);

// The copied report of the alliance bonus: `percent` holds the shown texts per resource 1 .. 5.
// Every line is followed by CR LF.
std::string AllianceScienceReport(const std::string& date, const std::array<std::string, 6>& percent, bool bbcode);

}  // namespace hexoria
