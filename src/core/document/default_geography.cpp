// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/default_geography.h"

#include <string_view>

#include "document/sota_collection.h"

namespace hexoria {

namespace {

// The home field row by row, top to bottom; one digit per cell, left to right.
constexpr std::string_view kHomeRows[] = {
    "444442222",         "4442224444",        "44422244444",       "444422444555",
    "2444422455555",     "24445524555555",    "222255255511125",   "2222552555111222",
    "22255552511112222", "2255552211112222",  "225111111115222",   "22111122551522",
    "2211122551552",     "222212211122",      "22221111122",       "2211112222",
    "222222222",
};

constexpr std::string_view kCentralRows[] = {"2", "23", "322", "2223", "23322", "233322", "2233233"};

struct GeographyTable {
  int codes[kCellsPerSettlement] = {};
  constexpr GeographyTable() {
    int i = 0;
    for (std::string_view row : kHomeRows)
      for (char c : row) codes[i++] = c - '0';
    for (int n = 0; n < kNeutralCells; ++n) codes[i++] = 4;
    for (std::string_view row : kCentralRows)
      for (char c : row) codes[i++] = c - '0';
  }
};

constexpr GeographyTable kGeography;

}  // namespace

int DefaultGeography(int cellIndex) {
  if (cellIndex < 0 || cellIndex >= kCellsPerSettlement) return 0;
  return kGeography.codes[cellIndex];
}

void AppendSettlement(TSotaCollection& doc) {
  doc.AppendNewSettlement();
}

void ApplyDefaultGeography(TSotaCollection& doc) {
  const size_t count = doc.Count();
  for (int i = 0; i < kCellsPerSettlement && static_cast<size_t>(i) < count; ++i)
    doc.ItemAt(static_cast<size_t>(i)).TypeZ = kGeography.codes[i];
  // Settlements 1 and 2 exist from three settlements on, 3 .. 9 only in a full document;
  // any other size gets as many whole settlements as it holds.
  for (size_t k = 1; k < static_cast<size_t>(kSettlements); ++k) {
    for (int i = 0; i < kCellsPerSettlement; ++i) {
      size_t item = k * kCellsPerSettlement + static_cast<size_t>(i);
      if (item >= count) return;
      doc.ItemAt(item).TypeZ = kGeography.codes[i];
    }
  }
}

void ResetTowerArray(TSotaCollection& doc) { doc.TowerArray = Variant::IntArray({{1, 200}, {1, 2}}); }

void ResetTowerArrayWar(TSotaCollection& doc) { doc.TowerArrayWar = Variant::IntArray({{1, 100}, {1, 2}}); }

void ResetScienceArrays(TSotaCollection& doc) {
  doc.NaukaLevel = Variant::IntArray({{1, 5}}, 1);
  doc.PrihodArray = Variant::IntArray({{1, 10}, {1, 5}, {1, 2}});
}

void ResetSpisokArt(TSotaCollection& doc) {
  doc.SpisokArt = Variant::IntArray({{0, 0}, {1, 3}});
  doc.SpisokArtCount = 0;
}

}  // namespace hexoria
