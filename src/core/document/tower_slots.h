// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hexoria {

class TSotaCollection;
struct Variant;

// One slot of a tower: the artifact code and the resource (resource tower) or war class (war tower)
// it serves. Code 0 is an empty slot.
struct TowerSlot {
  int32_t code = 0;
  int32_t value = 0;
  bool operator==(const TowerSlot&) const = default;
};

// The key an empty slot sorts by: after every artifact.
constexpr int64_t kEmptySlotKey = 100000000;

// Whether a code belongs to the tower artifacts (1 .. 126, 300, 301) or to the war artifacts (1 .. 54).
bool IsTowerCode(int code);
bool IsWarCode(int code);

// The resource a slot is drawn and valued with: its own when 1 .. 5, else caderium.
int SlotResource(int resource);
// The war class a slot is drawn and valued with: its own when 1 .. 4, else attack.
int SlotWarClass(int warClass);

// Sort keys. Resource tower: honeycomb, complex, alliance, then silver and gold; within a tier by
// resource caderium, energy, food, nanocrystals, prodium; within it by kind; largest size first.
// War tower: armour, defence, attack, damage; kind 9 down to kind 1; largest size first.
int64_t TowerSortKey(int code, int resource);
int64_t WarSortKey(int code, int warClass);
// Stable sort of the slots by ascending key (equal keys keep their slot order).
void SortTowerSlots(std::vector<TowerSlot>& slots);
void SortWarSlots(std::vector<TowerSlot>& slots);

// The slots of settlement 0 .. 9 in a tower array (20 per settlement in the resource tower, 10 in
// the war tower); rows outside the array read as empty.
std::vector<TowerSlot> ReadTowerSlots(const Variant& towerArray, int settlement, int slotsPerSettlement);
// A copy of `towerArray` whose rows of `settlement` hold `slots`; every other row is kept.
Variant WithTowerSlots(const Variant& towerArray, int settlement, int slotsPerSettlement,
                       const std::vector<TowerSlot>& slots);

// What a slot shows. Percentages: the resource tower's to 5 decimals, the war tower's as the
// one-decimal format reads it; 0 for an empty slot or a code outside the family.
double TowerSlotPercent(const TowerSlot& slot);
double WarSlotPercent(const TowerSlot& slot);
// The slot labels: the percentage and "%", just "%" for an artifact without bonus, empty for an
// empty slot or a code outside the family.
std::string TowerSlotText(const TowerSlot& slot, const std::string& decimalSeparator);
std::string WarSlotText(const TowerSlot& slot, const std::string& decimalSeparator);

// The one-decimal format of the war windows: a whole number gets ",0" whatever the locale ("3,0"),
// any other is rounded to one decimal and written in the general number format.
std::string FormatOneDecimal(double x, const std::string& decimalSeparator);
// Caption of button n (1 .. 54) of the war picker, without the "+": the same for every class.
std::string WarButtonText(int n, const std::string& decimalSeparator);

// The race and religion boxes of the war tower (values outside 0 .. 3 read as "не задана").
struct RaceBox {
  std::string caption;
  std::array<std::string, 2> values;  // "Атака", "Защиты"
};
struct ReligionBox {
  std::string caption;
  std::array<std::string, 4> values;  // "Нападение", "Защита", "Урон", "Броня"
};
RaceBox RaceBoxTexts(int race);
ReligionBox ReligionBoxTexts(int religion);

}  // namespace hexoria
