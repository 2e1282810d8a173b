// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calculators/unit_counts.h"

namespace hexoria {

// The price of an army.
struct ArmyCost {
  // Caderium, nanocrystals, energy, prodium, food, workers (the order of the unit prices).
  std::array<int64_t, 6> totals{};
  // The whole army in one resource: caderium, nanocrystals, energy, prodium, food. Whole numbers;
  // held in floating point because a huge markup takes them past 64 bits.
  std::array<long double, 5> oneResource{};

  bool AllTotalsZero() const;
};

// The markup a markup text stands for: its number, 0 when it holds no valid number.
int32_t MarkupOfText(const std::string& text);

// Totals of the army priced unit by unit, and its worth in each single resource with `markupPercent`
// added. Caderium counts twice, nanocrystals four times and prodium ten times an energy or food unit;
// workers have no worth in resources.
ArmyCost ComputeArmyCost(const UnitCounts& counts, int32_t markupPercent);

}  // namespace hexoria
