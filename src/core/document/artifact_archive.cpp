// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/artifact_archive.h"

#include <algorithm>

#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "document/tower_slots.h"
#include "text/number_format.h"

namespace hexoria {

namespace {

// Resource words of the local and the tower list, and the war class words; each ends with a blank.
const char* const kLocalWords[5] = {"кадериум ", "нанокристаллы ", "энергия ", "еда ", "продиум "};
const char* const kTowerWords[5] = {"кадериум ", "нано-кристаллы ", "энергия ", "еда ", "продиум "};
const char* const kWarWords[4] = {"нападение ", "защита ", "урон ", "броня "};
// Size words of war artifacts by size index 0 .. 5.
const char* const kWarSizeWords[6] = {" Крохотный", " Малый", " Средний", " Крупный", " Большой", " Огромный"};

bool IsLocalCode(int code) {
  return (code >= 1 && code <= kLocalCodes) || (code >= kSphereMighty && code <= kSphereColossal);
}

std::string Bonus(double value, const std::string& separator) {
  return FormatNumber(RoundDigits(value, -4), separator);
}

// Second line of a silver or gold honeycomb artifact, by resource.
std::string SilverGoldLine(int resource) {
  switch (resource) {
    case 1:
      return " сила прогресса";
    case 2:
      return " магия кристалла";
    default:
      return " путь геккона";
  }
}

}  // namespace

std::vector<ArchiveEntry> ReadArchive(const TSotaCollection& doc) {
  std::vector<ArchiveEntry> entries;
  const Variant& array = doc.SpisokArt;
  if (array.bounds.size() != 2) return entries;
  const int rows = std::min<int64_t>(doc.SpisokArtCount, array.HighBound(1));
  for (int i = 1; i <= rows; ++i)
    entries.push_back({static_cast<int32_t>(array.At({i, 1})), static_cast<int32_t>(array.At({i, 2})),
                       static_cast<int32_t>(array.At({i, 3}))});
  return entries;
}

void WriteArchive(TSotaCollection& doc, const std::vector<ArchiveEntry>& entries) {
  const int n = static_cast<int>(entries.size());
  Variant array = Variant::IntArray({{0, n}, {1, 3}});
  for (int i = 1; i <= n; ++i) {
    const ArchiveEntry& e = entries[static_cast<size_t>(i - 1)];
    array.Set({i, 1}, e.code);
    array.Set({i, 2}, e.value);
    array.Set({i, 3}, e.category);
  }
  doc.SpisokArt = std::move(array);
  doc.SpisokArtCount = n;
}

std::vector<int> ArchiveView(const std::vector<ArchiveEntry>& entries, int category, int key) {
  std::vector<int> view;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].category == category && (key == 0 || entries[i].value == key)) view.push_back(static_cast<int>(i));
  return view;
}

ArchiveTexts ArchiveRowTexts(const ArchiveEntry& e, const std::string& separator) {
  const int c = e.code;
  // Widened, so that no code a file may hold overflows (c - 1 of the smallest 32-bit number).
  const int64_t previous = int64_t(c) - 1;
  ArchiveTexts t;
  if (e.category == kArchiveLocal) {
    const int v = SlotResource(e.value);
    const std::string word = kLocalWords[v - 1];
    if (c >= 100) {
      t.line1 = ArtSizeName(c);
      t.line2 = " " + SphereName(v);
      t.bonus = word + "+" + Bonus(SphereDohod(v, c), separator);
    } else {
      t.line1 = ArtSizeName(c) + " локальный артефакт";
      t.line2 = " " + ArtKindName(v, static_cast<int>(previous % 7 + 1));
      t.bonus = word + "+" + Bonus(IsLocalCode(c) ? ArtDohod(v, c) : 0.0f, separator);
    }
  } else if (e.category == kArchiveTower) {
    const int v = SlotResource(e.value);
    t.bonus = std::string(kTowerWords[v - 1]) + "+" + Bonus(TowerPercent(v, c), separator) + "%";
    if (c >= kTowerSilver) {
      if (c == kTowerSilver) t.line1 = " Серебрянный сотовый артефакт";
      if (c == kTowerGold) t.line1 = " Золотой сотовый артефакт";
      t.line2 = SilverGoldLine(v);
    } else {
      const int n = static_cast<int>(previous % kTowerCodesPerTier + 1);
      const int64_t tier = previous / kTowerCodesPerTier;
      const char* tierWord = tier == 0 ? "сотовый" : tier == 1 ? "комплексный" : "альянсовый";
      t.line1 = ArtSizeName(n) + " " + tierWord + " артефакт";
      t.line2 = " " + LowerFirstLetter(ArtKindName(v, (n - 1) % 7 + 1));
    }
  } else if (e.category == kArchiveWar) {
    const int v = SlotWarClass(e.value);
    const int64_t size = previous / 9;
    t.line1 = std::string(size >= 1 && size <= 5 ? kWarSizeWords[size] : kWarSizeWords[0]) + " военный артефакт";
    t.line2 = " " + WarArtName(v, static_cast<int>(previous % 9 + 1));
    t.bonus = std::string(kWarWords[v - 1]) + "+" + Bonus(WarPercent(c), separator) + "%";
  }
  return t;
}

std::string LowerFirstLetter(const std::string& text) {
  std::string s = text;
  if (s.empty()) return s;
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 >= 'A' && b0 <= 'Z') {
    s[0] = static_cast<char>(b0 + 32);
  } else if (b0 == 0xD0 && s.size() >= 2) {
    const auto b1 = static_cast<unsigned char>(s[1]);
    if (b1 >= 0x90 && b1 <= 0x9F) {  // А .. П
      s[1] = static_cast<char>(b1 + 0x20);
    } else if (b1 >= 0xA0 && b1 <= 0xAF) {  // Р .. Я
      s[0] = static_cast<char>(0xD1);
      s[1] = static_cast<char>(b1 - 0x20);
    } else if (b1 == 0x81) {  // Ё
      s[0] = static_cast<char>(0xD1);
      s[1] = static_cast<char>(0x91);
    }
  }
  return s;
}

}  // namespace hexoria
