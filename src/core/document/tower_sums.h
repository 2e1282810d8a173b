// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace hexoria {

class TSotaCollection;
struct Variant;

using ResourceVector = std::array<double, 6>;  // indexed by resource code 1 .. 5; element 0 unused
using WarVector = std::array<double, 5>;       // indexed by war class 1 .. 4; element 0 unused

constexpr int kTowerSlots = 20;
constexpr int kWarTowerSlots = 10;

// Percentages of tier 1 .. 3 that the resource tower rows of a settlement add, rounded to 4 decimals.
ResourceVector TowerDohod(int tier, const Variant& towerArray, int settlement);
// Percentages per war class that the war tower rows of a settlement add, rounded to 4 decimals.
WarVector WarTowerDohod(const Variant& towerArrayWar, int settlement);

ResourceVector SotaTowerBonus(const TSotaCollection& doc, int settlement, int tier);
// Alliance-tier percentages summed over settlements 0 .. m − 1.
ResourceVector AllianceArtTotal(const TSotaCollection& doc, int settlements);
double ProdiumEquivalent(const ResourceVector& alliance);
WarVector SotaWarBonus(const TSotaCollection& doc, int settlement);

}  // namespace hexoria
