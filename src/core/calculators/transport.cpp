// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/transport.h"

namespace hexoria {

TransportNeed ComputeTransport(const UnitCounts& counts) {
  TransportNeed need;
  for (int race = 1; race <= kRaces; ++race) {
    for (int unit = 1; unit <= kUnitsPerRace; ++unit) {
      if (IsTransport(unit)) continue;
      const int64_t c = counts[race - 1][unit - 1];
      if (c == 0) continue;
      const UnitFigure f = UnitFigures(race, unit);
      const long double stack =
          static_cast<long double>(c * f.figure) / (1.0L - static_cast<long double>(f.percentage) / 100.0L);
      if (stack > need.largest) need.largest = stack;
    }
  }
  const TransportCargo* kinds = Transports();
  for (int t = 0; t < kTransportUnits; ++t) {
    const long double e = EffectiveFigure(kinds[t].race, kinds[t].unit);
    need.transports[t] = static_cast<int64_t>(RoundHalfEven(need.largest / e));
    need.capacity += need.transports[t] * kinds[t].cargo;
  }
  return need;
}

}  // namespace hexoria
