// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/army_cost.h"

#include <gtest/gtest.h>

#include <climits>

#include "unit_counts_fixture.h"

namespace hexoria {
namespace {

using testing::One;

std::array<int64_t, 5> Whole(const ArmyCost& cost) {
  std::array<int64_t, 5> v{};
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int64_t>(cost.oneResource[i]);
  return v;
}

TEST(ArmyCost, TenSoldiersWithAndWithoutMarkup) {
  const ArmyCost plain = ComputeArmyCost(One(1, 1, 10), 0);
  EXPECT_EQ(plain.totals, (std::array<int64_t, 6>{4500, 3000, 4400, 0, 600, 10}));
  EXPECT_EQ(Whole(plain), (std::array<int64_t, 5>{13000, 6500, 26000, 2600, 26000}));

  const ArmyCost marked = ComputeArmyCost(One(1, 1, 10), 25);
  EXPECT_EQ(marked.totals, plain.totals);
  EXPECT_EQ(Whole(marked), (std::array<int64_t, 5>{16250, 8125, 32500, 3250, 32500}));
}

TEST(ArmyCost, SumsEveryRaceAndUnit) {
  UnitCounts counts{};
  counts[0][17] = 2;  // "Крейсер"
  counts[1][0] = 3;   // "Дрон"
  counts[2][12] = 1;  // "Носильщик"
  const ArmyCost cost = ComputeArmyCost(counts, 0);
  EXPECT_EQ(cost.totals, (std::array<int64_t, 6>{30000 + 675 + 1500, 26000 + 450 + 4000, 34000 + 630 + 2625,
                                                 12000 + 0 + 400, 12000 + 900 + 1000, 200 + 3 + 1}));
}

TEST(ArmyCost, OneResourceValuesRoundHalvesToEven) {
  // One "Гренадёр" weighs 5175: halves of 2587.5 and 517.5 go up, three of them (7762.5, 1552.5) down.
  EXPECT_EQ(Whole(ComputeArmyCost(One(1, 2, 1), 0)), (std::array<int64_t, 5>{2588, 1294, 5175, 518, 5175}));
  EXPECT_EQ(Whole(ComputeArmyCost(One(1, 2, 3), 0)), (std::array<int64_t, 5>{7762, 3881, 15525, 1552, 15525}));
}

TEST(ArmyCost, EmptyArmyIsAllZero) {
  const ArmyCost cost = ComputeArmyCost(UnitCounts{}, 100);
  EXPECT_TRUE(cost.AllTotalsZero());
  EXPECT_EQ(Whole(cost), (std::array<int64_t, 5>{}));
}

TEST(ArmyCost, HugeStacksStayExact) {
  UnitCounts counts{};
  for (auto& race : counts) race.fill(INT32_MAX);
  const ArmyCost cost = ComputeArmyCost(counts, INT32_MAX);
  int64_t caderium = 0;
  for (int race = 1; race <= 3; ++race)
    for (int unit = 1; unit <= 18; ++unit) caderium += UnitPrice(race, unit)[0];
  EXPECT_EQ(cost.totals[0], caderium * INT32_MAX);
  // Beyond 64 bits with this markup, still a whole number written without exponent.
  EXPECT_GT(cost.oneResource[2], 1e22L);
  const std::string text = WholeText(cost.oneResource[2]);
  EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
}

TEST(ArmyCost, CountAndMarkupTexts) {
  struct Case {
    const char* text;
    int64_t count;
  };
  const Case cases[] = {
      {"", 0},
      {"12", 12},
      {"007", 7},
      {" 5 ", 5},
      {"abc", 0},
      {"1a", 0},
      {"2147483647", INT32_MAX},
      {"2147483648", 0},
      {"99999999999999999999", 0},
      {"-3", -3},
      {"+", 0},
      {"-2147483648", INT32_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountOfText(c.text), c.count) << c.text;
    EXPECT_EQ(MarkupOfText(c.text), c.count) << c.text;
  }
}

TEST(ArmyCost, RoundHalfEvenAndWholeText) {
  const std::pair<long double, long double> cases[] = {
      {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {2.4999L, 2}, {-1.5L, -2}, {3.5000001L, 4},
  };
  for (auto [x, r] : cases) EXPECT_EQ(RoundHalfEven(x), r) << static_cast<double>(x);
  EXPECT_EQ(WholeText(0), "0");
  EXPECT_EQ(WholeText(-0.0L), "0");
  EXPECT_EQ(WholeText(1234567890123456789.0L), "1234567890123456789");
}

}  // namespace
}  // namespace hexoria
