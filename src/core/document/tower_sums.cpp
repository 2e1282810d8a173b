// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/tower_sums.h"

#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "document/variant.h"
#include "text/number_format.h"

namespace hexoria {

ResourceVector TowerDohod(int tier, const Variant& towerArray, int settlement) {
  ResourceVector result{};
  for (int slot = 1; slot <= kTowerSlots; ++slot) {
    const int row = settlement * kTowerSlots + slot;
    const int code = static_cast<int>(towerArray.At({row, 1}));
    int resource = static_cast<int>(towerArray.At({row, 2}));
    if (resource < 1 || resource > 5) resource = 1;
    if (code == 0) continue;
    const bool counts = (code >= 1 && code <= 299 && (code - 1) / kTowerCodesPerTier + 1 == tier) ||
                        (code >= kTowerSilver && tier == 1);
    if (counts) result[static_cast<size_t>(resource)] += TowerPercent(resource, code);
  }
  for (int r = 1; r <= 5; ++r) result[static_cast<size_t>(r)] = RoundDigits(result[static_cast<size_t>(r)], -4);
  return result;
}

WarVector WarTowerDohod(const Variant& towerArrayWar, int settlement) {
  WarVector result{};
  for (int slot = 1; slot <= kWarTowerSlots; ++slot) {
    const int row = settlement * kWarTowerSlots + slot;
    const int code = static_cast<int>(towerArrayWar.At({row, 1}));
    int warClass = static_cast<int>(towerArrayWar.At({row, 2}));
    if (warClass < 1 || warClass > 4) warClass = 1;
    result[static_cast<size_t>(warClass)] += WarPercent(code);
  }
  for (int v = 1; v <= 4; ++v) result[static_cast<size_t>(v)] = RoundDigits(result[static_cast<size_t>(v)], -4);
  return result;
}

ResourceVector SotaTowerBonus(const TSotaCollection& doc, int settlement, int tier) {
  return TowerDohod(tier, doc.TowerArray, settlement);
}

ResourceVector AllianceArtTotal(const TSotaCollection& doc, int settlements) {
  ResourceVector sum{};
  for (int k = 0; k < settlements; ++k) {
    ResourceVector v = SotaTowerBonus(doc, k, 3);
    for (int r = 1; r <= 5; ++r) sum[static_cast<size_t>(r)] += v[static_cast<size_t>(r)];
  }
  return sum;
}

double ProdiumEquivalent(const ResourceVector& a) {
  return RoundDigits(a[1] / 3 + a[2] / 2 + a[3] / 5 + a[4] / 5 + a[5], -2);
}

WarVector SotaWarBonus(const TSotaCollection& doc, int settlement) {
  return WarTowerDohod(doc.TowerArrayWar, settlement);
}

}  // namespace hexoria
