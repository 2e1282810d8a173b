// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/transport.h"

#include <gtest/gtest.h>

#include <climits>

#include "unit_counts_fixture.h"

namespace hexoria {
namespace {

using testing::One;

TEST(Transport, NoArmyNeedsNothing) {
  const TransportNeed need = ComputeTransport(UnitCounts{});
  EXPECT_EQ(need.largest, 0);
  EXPECT_EQ(need.transports, (std::array<int64_t, 6>{}));
  EXPECT_EQ(need.capacity, 0);
}

TEST(Transport, LargestStackDecides) {
  const TransportNeed soldiers = ComputeTransport(One(1, 1, 160));
  EXPECT_NEAR(static_cast<double>(soldiers.largest), 2133.333333, 1e-6);
  EXPECT_EQ(soldiers.transports, (std::array<int64_t, 6>{1, 1, 3, 1, 2, 1}));
  EXPECT_EQ(soldiers.capacity, 151875);

  UnitCounts both = One(1, 1, 160);
  both[1][0] = 10;  // "Дрон", a smaller stack
  const TransportNeed mixed = ComputeTransport(both);
  EXPECT_EQ(mixed.largest, soldiers.largest);
  EXPECT_EQ(mixed.transports, soldiers.transports);
  EXPECT_EQ(mixed.capacity, soldiers.capacity);
}

TEST(Transport, TransportCountsAreIgnored) {
  UnitCounts counts{};
  for (auto& race : counts) race[5] = race[12] = 1000;
  EXPECT_EQ(ComputeTransport(counts).capacity, 0);
}

TEST(Transport, HalvesRoundToEven) {
  // "Снайпер": 40 at 50 %; "Транспорт" carries an effective 1600.
  EXPECT_EQ(ComputeTransport(One(1, 10, 10)).transports[0], 0);  // 800 / 1600 = 0.5
  EXPECT_EQ(ComputeTransport(One(1, 10, 30)).transports[0], 2);  // 2400 / 1600 = 1.5
}

TEST(Transport, HugeStackIsComputedIn64Bits) {
  // count × figure is far beyond 32 bits here.
  const TransportNeed need = ComputeTransport(One(1, 18, INT32_MAX));  // "Крейсер": 500 at 50 %
  EXPECT_EQ(need.largest, static_cast<long double>(INT32_MAX) * 1000.0L);
  EXPECT_EQ(need.transports[0], static_cast<int64_t>(RoundHalfEven(need.largest / 1600.0L)));
  int64_t capacity = 0;
  for (int t = 0; t < kTransportUnits; ++t) {
    EXPECT_GT(need.transports[t], 0);
    capacity += need.transports[t] * Transports()[t].cargo;
  }
  EXPECT_EQ(need.capacity, capacity);
}

}  // namespace
}  // namespace hexoria
