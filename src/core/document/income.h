// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace hexoria {

class TSotaCollection;
class TSotaCollectionItem;

// Artifact statistics of one settlement for one resource.
struct SotaArtStatsRecord {
  std::array<int32_t, 10> classCounts{};  // indexed by size class 1 .. 9; element 0 unused
  int32_t total = 0;
  int32_t free = 0;
  float bonusSum = 0.0f;
};

// Sum of the local bonuses of the cell's four slots.
float CellDohod(const TSotaCollectionItem& cell);
// Statistics of settlement `settlement` (0 .. 9) for resource 1 .. 5.
SotaArtStatsRecord SotaArtStats(const TSotaCollection& doc, int settlement, int resource);
// The same for all five resources in one pass over the cells, indexed by resource 1 .. 5.
std::array<SotaArtStatsRecord, 6> SotaArtStatsOfResources(const TSotaCollection& doc, int settlement);

// Percent bonus of a race (RasaPlayer) and a religion (ReligionPlayer) for a resource.
int RaceBonus(int race, int resource);
int ReligionBonus(int religion, int resource);
// Percent added per science level above 1.
double ScienceStep(int resource);
double ScienceBonus(int resource, int level);

// The alliance bonus in percent solved from the production model.
double AllianceBonus(int resource, double base, double production, int level, int race, int religion,
                     double localBonus, double towerBonus);

}  // namespace hexoria
