// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/army_cost.h"

#include "document/army_units.h"

namespace hexoria {

bool ArmyCost::AllTotalsZero() const {
  for (int64_t t : totals)
    if (t != 0) return false;
  return true;
}

int32_t MarkupOfText(const std::string& text) { return ParseInt32(text).value_or(0); }

ArmyCost ComputeArmyCost(const UnitCounts& counts, int32_t markupPercent) {
  ArmyCost cost;
  for (int race = 1; race <= kRaces; ++race) {
    for (int unit = 1; unit <= kUnitsPerRace; ++unit) {
      const int64_t c = counts[race - 1][unit - 1];
      if (c == 0) continue;
      const UnitPriceList price = UnitPrice(race, unit);
      for (size_t k = 0; k < price.size(); ++k) cost.totals[k] += c * price[k];
    }
  }
  // The markup is a whole percentage, so 1 + m / 100 needs no further rounding to two decimals.
  const long double factor = (100.0L + static_cast<long double>(markupPercent)) / 100.0L;
  const auto& t = cost.totals;
  const long double s = 2.0L * t[0] + 4.0L * t[1] + t[2] + 10.0L * t[3] + t[4];
  cost.oneResource[0] = RoundHalfEven(s / 2.0L * factor);
  cost.oneResource[1] = RoundHalfEven(s / 4.0L * factor);
  cost.oneResource[2] = RoundHalfEven(s * factor);
  cost.oneResource[3] = RoundHalfEven(s / 10.0L * factor);
  cost.oneResource[4] = RoundHalfEven(s * factor);
  return cost;
}

}  // namespace hexoria
