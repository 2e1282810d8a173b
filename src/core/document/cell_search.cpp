// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/cell_search.h"

#include "document/sota_collection.h"

namespace hexoria {

namespace {

// Codes of 1000 or more are never taken for the smallest artifact.
constexpr int kMinimumBound = 1000;

bool HasEmptyOfferedSlot(const TSotaCollectionItem& cell) {
  for (int k = 1; k <= 4; ++k)
    if (cell.Art[static_cast<size_t>(k - 1)] == 0 && cell.MaxArt >= k) return true;
  return false;
}

}  // namespace

int FindCell(const TSotaCollection& doc, int resource, CellSearch mode) {
  int found = -1;
  int bound = mode == CellSearch::Minimum ? kMinimumBound : -1;
  for (int i = 0; i < kCellsPerSettlement; ++i) {
    const TSotaCollectionItem* cell = doc.CellByIndex(i);
    if (cell == nullptr || cell->TypeR != resource) continue;
    if (mode == CellSearch::EmptyPlace) {
      if (HasEmptyOfferedSlot(*cell)) return i;
      continue;
    }
    // every slot counts, whatever the capacity; only a strictly better code moves the result, so
    // the first cell holding the best code wins
    for (int32_t code : cell->Art) {
      if (code == 0) continue;
      if (mode == CellSearch::Minimum ? code < bound : code > bound) {
        bound = code;
        found = i;
      }
    }
  }
  return found;
}

std::string CellSearchNotFoundText(CellSearch mode) {
  return mode == CellSearch::EmptyPlace ? "Пустое место не найдено" : "Артефакт не найден";
}

}  // namespace hexoria
