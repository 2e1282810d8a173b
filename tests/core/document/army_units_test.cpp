// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/army_units.h"

namespace hexoria {
namespace {

TEST(ArmyUnits, PricesAndFigures) {
  EXPECT_EQ(UnitPrice(1, 18), (UnitPriceList{15000, 13000, 17000, 6000, 6000, 100}));
  EXPECT_EQ(UnitPrice(2, 1), (UnitPriceList{225, 150, 210, 0, 300, 1}));
  EXPECT_EQ(UnitPrice(3, 18), (UnitPriceList{15000, 19500, 19150, 8000, 1200, 1}));
  for (auto [race, unit] : {std::pair{0, 1}, {1, 19}, {4, 1}, {1, 0}, {-1, -1}}) {
    EXPECT_EQ(UnitPrice(race, unit), UnitPriceList{});
    EXPECT_EQ(UnitFigures(race, unit).figure, 0);
    EXPECT_EQ(UnitName(race, unit), "");
  }
  EXPECT_EQ(UnitFigures(1, 6).figure, 400);
  EXPECT_EQ(UnitFigures(1, 6).percentage, 75);
  EXPECT_EQ(EffectiveFigure(1, 6), 1600.0L);
  EXPECT_EQ(UnitFigures(3, 13).figure, 360);
  EXPECT_NEAR(static_cast<double>(EffectiveFigure(3, 13)), 2400.0, 1e-9);
  EXPECT_EQ(UnitName(1, 2), "Гренадёр");
  EXPECT_EQ(UnitName(3, 18), "Патриарх");
  EXPECT_EQ(RaceName(2), "Лиенсу");
}

TEST(ArmyUnits, EveryUnitHasAPriceAndTransportsAreUnitsSixAndThirteen) {
  for (int race = 1; race <= 3; ++race)
    for (int unit = 1; unit <= 18; ++unit) {
      EXPECT_FALSE(UnitName(race, unit).empty());
      EXPECT_GT(UnitPrice(race, unit)[5], 0);
      UnitFigure f = UnitFigures(race, unit);
      EXPECT_GE(f.percentage, 25);
      EXPECT_LE(f.percentage, 85);
    }
  std::vector<std::tuple<int, int, int64_t>> transports;
  for (int i = 0; i < kTransportUnits; ++i)
    transports.emplace_back(Transports()[i].race, Transports()[i].unit, Transports()[i].cargo);
  EXPECT_EQ(transports, (std::vector<std::tuple<int, int, int64_t>>{
                            {1, 6, 18000}, {1, 13, 35500}, {2, 6, 9000}, {2, 13, 17750}, {3, 6, 13500}, {3, 13, 26625}}));
  EXPECT_EQ(TransportCargoOf(2, 13), 17750);
  EXPECT_EQ(TransportCargoOf(2, 12), 0);
}

}  // namespace
}  // namespace hexoria
