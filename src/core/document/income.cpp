// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/income.h"

#include "document/artifact_catalog.h"
#include "document/sota_collection.h"

namespace hexoria {

namespace {

bool ValidResource(int resource) { return resource >= 1 && resource <= 5; }

}  // namespace

float CellDohod(const TSotaCollectionItem& cell) {
  float sum = 0.0f;
  for (int32_t code : cell.Art) sum += LocalDohod(cell.TypeR, code);
  return sum;
}

namespace {

// Adds the artifacts of one cell of the record's resource to the record.
void AddCellStats(const TSotaCollectionItem& cell, int resource, SotaArtStatsRecord& stats) {
  int used = 0;
  for (int32_t code : cell.Art) {
    if (code == 0) continue;
    ++used;
    // A code no editor writes has no size class; it fills a place but is counted in no class.
    const int sizeClass = ArtSizeClass(code);
    if (sizeClass >= 1 && sizeClass <= 9) ++stats.classCounts[static_cast<size_t>(sizeClass)];
    stats.bonusSum += LocalDohod(resource, code);
  }
  stats.free += cell.MaxArt - used;
}

void SumClasses(SotaArtStatsRecord& stats) {
  for (int c = 1; c <= 9; ++c) stats.total += stats.classCounts[static_cast<size_t>(c)];
}

}  // namespace

SotaArtStatsRecord SotaArtStats(const TSotaCollection& doc, int settlement, int resource) {
  SotaArtStatsRecord stats;
  for (int i = 0; i < kCellsPerSettlement; ++i) {
    const TSotaCollectionItem* cell = doc.CellOf(settlement, i);
    if (cell && cell->TypeR == resource) AddCellStats(*cell, resource, stats);
  }
  SumClasses(stats);
  return stats;
}

std::array<SotaArtStatsRecord, 6> SotaArtStatsOfResources(const TSotaCollection& doc, int settlement) {
  std::array<SotaArtStatsRecord, 6> stats{};
  for (int i = 0; i < kCellsPerSettlement; ++i) {
    const TSotaCollectionItem* cell = doc.CellOf(settlement, i);
    if (cell && ValidResource(cell->TypeR)) AddCellStats(*cell, cell->TypeR, stats[static_cast<size_t>(cell->TypeR)]);
  }
  for (int r = 1; r <= 5; ++r) SumClasses(stats[static_cast<size_t>(r)]);
  return stats;
}

int RaceBonus(int race, int resource) {
  static const int table[3][5] = {{17, 4, 0, 0, 4}, {8, 0, 14, 22, 0}, {0, 11, 30, 8, 0}};
  if (race < 1 || race > 3 || !ValidResource(resource)) return 0;
  return table[race - 1][resource - 1];
}

int ReligionBonus(int religion, int resource) {
  static const int table[2][5] = {{-15, 10, 0, 0, -5}, {15, -10, 0, 0, -5}};
  if (religion < 2 || religion > 3 || !ValidResource(resource)) return 0;
  return table[religion - 2][resource - 1];
}

double ScienceStep(int resource) {
  static const double steps[5] = {2.5, 1.25, 5.0, 5.0, 0.5};
  return ValidResource(resource) ? steps[resource - 1] : 0.0;
}

double ScienceBonus(int resource, int level) {
  return static_cast<double>(int64_t(level) - 1) * ScienceStep(resource);
}

double AllianceBonus(int resource, double base, double production, int level, int race, int religion,
                     double localBonus, double towerBonus) {
  if (base == 0 || production == 0) return 0.0;
  // Only a negative base can cancel the local bonus; the model has no answer then.
  if (base + localBonus == 0) return 0.0;
  return 100.0 * production / (base + localBonus) -
         (100.0 + ScienceBonus(resource, level) + RaceBonus(race, resource) + ReligionBonus(religion, resource) +
          towerBonus);
}

}  // namespace hexoria
