// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/upgrade.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "document/default_geography.h"

namespace hexoria {

namespace {

// Rows 1 .. rows of both columns of a two-column tower array; missing rows read as 0.
std::vector<std::pair<int64_t, int64_t>> TowerRows(const Variant& tower, int rows) {
  std::vector<std::pair<int64_t, int64_t>> kept;
  for (int r = 1; r <= rows; ++r) kept.emplace_back(tower.At({r, 1}), tower.At({r, 2}));
  return kept;
}

void PutTowerRows(Variant& tower, const std::vector<std::pair<int64_t, int64_t>>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    tower.Set({r, 1}, rows[i].first);
    tower.Set({r, 2}, rows[i].second);
  }
}

void AppendSettlements(TSotaCollection& doc, int count) {
  for (int k = 0; k < count; ++k) AppendSettlement(doc);
}

// Settlements 0 .. 2 keep their towers; the document grows to ten settlements.
void ExpandToTenSettlements(TSotaCollection& doc) {
  const auto tower = TowerRows(doc.TowerArray, 60);
  ResetTowerArray(doc);
  PutTowerRows(doc.TowerArray, tower);
  const auto war = TowerRows(doc.TowerArrayWar, 30);
  ResetTowerArrayWar(doc);
  PutTowerRows(doc.TowerArrayWar, war);
  const int missing = kSettlements - static_cast<int>(doc.Count() / kCellsPerSettlement);
  if (missing > 0) AppendSettlements(doc, missing);
  ApplyDefaultGeography(doc);
  doc.SotaIndex = 0;
  static const char* const kNames[] = {"Третья колония", "Четвертая колония", "Пятая колония", "Шестая колония",
                                       "Седьмая колония", "Восьмая колония", "Девятая колония"};
  for (int k = 3; k <= 9; ++k) {
    doc.SotaNames[static_cast<size_t>(k)] = kNames[k - 3];
    doc.Adresses[static_cast<size_t>(k)] = "1.1.1";
  }
  doc.HowSotas = 3;
}

}  // namespace

bool UpgradeDocument(TSotaCollection& doc) {
  std::string version = doc.FileVersion;
  bool ran = false;
  // Each step looks at the version as the steps before it left it, so "1.0" passes through all.
  auto step = [&](std::initializer_list<const char*> from, const char* to, auto&& change) {
    for (const char* v : from) {
      if (version == v) {
        change();
        version = to;
        ran = true;
        return;
      }
    }
  };
  auto none = [] {};
  step({"1.0"}, "1.1", [&] { ApplyDefaultGeography(doc); });
  step({"1.1"}, "1.2", none);
  step({"1.2"}, "1.3", none);
  step({"1.3"}, "1.4", none);
  step({"1.4"}, "1.5", [&] {
    AppendSettlements(doc, 2);
    ApplyDefaultGeography(doc);
    doc.SotaIndex = 0;
    doc.SotaNames[1] = "Первая колония";
    doc.SotaNames[2] = "Вторая колония";
    doc.Adresses[1] = "1.1.1";
    doc.Adresses[2] = "1.1.1";
  });
  step({"1.5"}, "1.6", [&] { ResetTowerArray(doc); });
  step({"1.6"}, "1.7", none);
  step({"1.7"}, "1.8", [&] {
    ResetTowerArrayWar(doc);
    doc.RasaPlayer = 0;
    doc.ReligionPlayer = 0;
  });
  step({"1.8"}, "1.9", [&] { ExpandToTenSettlements(doc); });
  step({"1.9", "1.10", "1.11", "1.12", "1.13", "1.14"}, "1.15", none);
  step({"1.15"}, "1.16", [&] { ResetScienceArrays(doc); });
  step({"1.16"}, "1.17", [&] { ResetSpisokArt(doc); });
  if (ran) doc.FileVersion = version;
  return ran;
}

}  // namespace hexoria
