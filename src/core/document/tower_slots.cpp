// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/tower_slots.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "document/artifact_catalog.h"
#include "document/variant.h"
#include "text/number_format.h"

namespace hexoria {

namespace {

// Weight of a resource in the sort key: caderium, energy, food, nanocrystals, prodium.
int64_t ResourceWeight(int resource) {
  switch (resource) {
    case 1:
      return 1000;
    case 2:
      return 4000;
    case 3:
      return 2000;
    case 4:
      return 3000;
    case 5:
      return 5000;
    default:
      return 0;
  }
}

// Weight of a war class in the sort key: armour, defence, attack, damage.
int64_t WarClassWeight(int warClass) {
  switch (warClass) {
    case 1:
      return 3000;
    case 2:
      return 2000;
    case 3:
      return 4000;
    case 4:
      return 1000;
    default:
      return 0;
  }
}

// Insertion sort: a slot moves before its predecessor only when its key is strictly smaller.
template <typename Key>
void StableSortSlots(std::vector<TowerSlot>& slots, Key key) {
  std::vector<std::pair<TowerSlot, int64_t>> keyed;
  for (const TowerSlot& slot : slots) keyed.emplace_back(slot, key(slot));
  for (size_t i = 1; i < keyed.size(); ++i)
    for (size_t j = i; j > 0 && keyed[j].second < keyed[j - 1].second; --j) std::swap(keyed[j], keyed[j - 1]);
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = keyed[i].first;
}

}  // namespace

bool IsTowerCode(int code) {
  return (code >= 1 && code <= 3 * kTowerCodesPerTier) || code == kTowerSilver || code == kTowerGold;
}

bool IsWarCode(int code) { return code >= 1 && code <= kWarCodes; }

int SlotResource(int resource) { return resource >= 1 && resource <= 5 ? resource : 1; }

int SlotWarClass(int warClass) { return warClass >= 1 && warClass <= 4 ? warClass : 1; }

// Codes are widened first, so that no code a file may hold overflows the arithmetic.
int64_t TowerSortKey(int code, int resource) {
  if (code == 0) return kEmptySlotKey;
  const int64_t c = code;
  const int64_t g = (c - 1) / kTowerCodesPerTier;
  const int64_t n = c - kTowerCodesPerTier * g;
  const int64_t kind = (n - 1) % 7 + 1;
  const int64_t size = (n - 1) / 7 + 1;
  return (7 - size) + 6 * (kind - 1) + 10000 * g + ResourceWeight(resource);
}

int64_t WarSortKey(int code, int warClass) {
  if (code == 0) return kEmptySlotKey;
  const int64_t c = code;
  const int64_t g = (c - 1) / kWarCodes;
  const int64_t n = c - kWarCodes * g;
  const int64_t kind = (n - 1) % 9 + 1;
  const int64_t size = (n - 1) / 9 + 1;
  return (9 - size) + 6 * (5 - kind) + 10000 * g + WarClassWeight(warClass);
}

void SortTowerSlots(std::vector<TowerSlot>& slots) {
  StableSortSlots(slots, [](const TowerSlot& s) { return TowerSortKey(s.code, s.value); });
}

void SortWarSlots(std::vector<TowerSlot>& slots) {
  StableSortSlots(slots, [](const TowerSlot& s) { return WarSortKey(s.code, s.value); });
}

// Row of slot k, or nothing when a settlement number from outside could not address a row at all.
std::optional<int32_t> SlotRow(int settlement, int slotsPerSettlement, int k) {
  const int64_t row = int64_t(settlement) * slotsPerSettlement + k;
  if (row < INT32_MIN || row > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(row);
}

std::vector<TowerSlot> ReadTowerSlots(const Variant& towerArray, int settlement, int slotsPerSettlement) {
  std::vector<TowerSlot> slots;
  for (int k = 1; k <= slotsPerSettlement; ++k) {
    const std::optional<int32_t> row = SlotRow(settlement, slotsPerSettlement, k);
    if (!row) {
      slots.push_back({});
      continue;
    }
    slots.push_back({static_cast<int32_t>(towerArray.At({*row, 1})), static_cast<int32_t>(towerArray.At({*row, 2}))});
  }
  return slots;
}

Variant WithTowerSlots(const Variant& towerArray, int settlement, int slotsPerSettlement,
                       const std::vector<TowerSlot>& slots) {
  Variant result = towerArray;
  for (int k = 1; k <= slotsPerSettlement && k <= static_cast<int>(slots.size()); ++k) {
    const std::optional<int32_t> row = SlotRow(settlement, slotsPerSettlement, k);
    if (!row) continue;
    result.Set({*row, 1}, slots[static_cast<size_t>(k - 1)].code);
    result.Set({*row, 2}, slots[static_cast<size_t>(k - 1)].value);
  }
  return result;
}

double TowerSlotPercent(const TowerSlot& slot) {
  if (!IsTowerCode(slot.code)) return 0.0;
  return RoundDigits(TowerPercent(SlotResource(slot.value), slot.code), -5);
}

double WarSlotPercent(const TowerSlot& slot) {
  if (!IsWarCode(slot.code)) return 0.0;
  return RoundDigits(WarPercent(slot.code), -1);
}

std::string TowerSlotText(const TowerSlot& slot, const std::string& decimalSeparator) {
  if (!IsTowerCode(slot.code)) return {};
  const double percent = TowerSlotPercent(slot);
  return (percent == 0.0 ? std::string() : FormatNumber(percent, decimalSeparator)) + "%";
}

std::string WarSlotText(const TowerSlot& slot, const std::string& decimalSeparator) {
  if (!IsWarCode(slot.code)) return {};
  const double percent = WarPercent(slot.code);
  return (percent == 0.0 ? std::string() : FormatOneDecimal(percent, decimalSeparator)) + "%";
}

std::string FormatOneDecimal(double x, const std::string& decimalSeparator) {
  if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 1e15) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.0f", x);
    return std::string(digits) + ",0";
  }
  return FormatNumber(RoundDigits(x, -1), decimalSeparator);
}

std::string WarButtonText(int n, const std::string& decimalSeparator) {
  return FormatOneDecimal(RoundDigits(0.2 * n + 0.8, -1), decimalSeparator);
}

RaceBox RaceBoxTexts(int race) {
  switch (race) {
    case 1:
      return {"Раса - Воранер", {"+10%", ""}};
    case 2:
      return {"Раса - Лиенсу", {"+5%", "+5%"}};
    case 3:
      return {"Раса - Псолао", {"", "+10%"}};
    default:
      return {"Раса - не задана", {"", ""}};
  }
}

ReligionBox ReligionBoxTexts(int religion) {
  switch (religion) {
    case 1:
      return {"Религия - нет", {"", "", "", ""}};
    case 2:
      return {"Религия - Созерцатель", {"-15%", "+10%", "-15%", "+15%"}};
    case 3:
      return {"Религия - Штурмовик", {"+15%", "-10%", "+15%", "-15%"}};
    default:
      return {"Религия - не задана", {"", "", "", ""}};
  }
}

}  // namespace hexoria
