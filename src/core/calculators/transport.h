// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "calculators/unit_counts.h"
#include "document/army_units.h"

namespace hexoria {

struct TransportNeed {
  // The effective size of the largest stack: count × figure / (1 − percentage / 100), maximum over
  // the units entered (stacks are not added up).
  long double largest = 0;
  // Transports of each kind in the order of Transports(): (1,6), (1,13), (2,6), (2,13), (3,6), (3,13).
  std::array<int64_t, kTransportUnits> transports{};
  // Sum of transports × cargo capacity over the six kinds.
  int64_t capacity = 0;
};

// Counts of the transports themselves (units 6 and 13) are ignored. Count × figure is a 64-bit product.
TransportNeed ComputeTransport(const UnitCounts& counts);

}  // namespace hexoria
