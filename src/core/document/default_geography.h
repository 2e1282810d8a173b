// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace hexoria {

class TSotaCollection;

// Geography of cell index 0 .. 461 in every settlement (1 water .. 5 grass), or 0 outside.
int DefaultGeography(int cellIndex);

// Appends the 462 cells of one settlement ("1_1" .. "3_28"), not set, capacity 1, no artifacts.
void AppendSettlement(TSotaCollection& doc);

// Writes the default geography into every settlement present (one, three or ten of them).
void ApplyDefaultGeography(TSotaCollection& doc);
void ResetTowerArray(TSotaCollection& doc);
void ResetTowerArrayWar(TSotaCollection& doc);
void ResetScienceArrays(TSotaCollection& doc);
void ResetSpisokArt(TSotaCollection& doc);

}  // namespace hexoria
