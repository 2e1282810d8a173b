// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/unit_counts.h"

namespace hexoria::testing {

// An army of `count` units of one kind.
inline UnitCounts One(int race, int unit, int64_t count) {
  UnitCounts counts{};
  counts[race - 1][unit - 1] = count;
  return counts;
}

}  // namespace hexoria::testing
