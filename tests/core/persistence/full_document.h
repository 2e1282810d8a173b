// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/sota_collection.h"

namespace hexoria::testing {

// A document that uses every part of the format: artifacts in every cell, full towers, science
// figures, an archive of `archiveEntries` rows and texts that need escaping.
inline TSotaCollection FullDocument(int archiveEntries = 300) {
  TSotaCollection doc;
  doc.NewDocument();
  doc.PlayerName = "Игрок <№1> & \"друзья\"";
  doc.WorldName = "Мир Ёлки";
  doc.SotaNames[3] = "Колония: 3 — север";
  doc.Adresses[2] = "12.34.56";
  doc.SotaIndex = 4;
  doc.HowSotas = 10;
  doc.RasaPlayer = 2;
  doc.ReligionPlayer = 3;
  for (size_t i = 0; i < doc.Count(); ++i) {
    TSotaCollectionItem& cell = doc.ItemAt(i);
    const int k = static_cast<int>(i);
    cell.TypeR = 1 + k % 5;
    cell.MaxArt = 4;
    cell.Art = {1 + k % 42, 1 + (k / 3) % 42, 101 + k % 3, k % 43};
  }
  for (int r = 1; r <= 200; ++r) {
    doc.TowerArray.Set({r, 1}, r % 127);
    doc.TowerArray.Set({r, 2}, 1 + r % 3);
  }
  for (int r = 1; r <= 100; ++r) {
    doc.TowerArrayWar.Set({r, 1}, r % 55);
    doc.TowerArrayWar.Set({r, 2}, -r);
  }
  for (int r = 1; r <= 5; ++r) doc.NaukaLevel.Set({r}, 10 + r);
  for (int s = 1; s <= 10; ++s)
    for (int r = 1; r <= 5; ++r) {
      doc.PrihodArray.Set({s, r, 1}, 1000 * s + r);
      doc.PrihodArray.Set({s, r, 2}, 2147483647 - s * r);
    }
  doc.SpisokArt = Variant::IntArray({{0, archiveEntries}, {1, 3}});
  doc.SpisokArtCount = archiveEntries;
  for (int row = 1; row <= archiveEntries; ++row) {
    doc.SpisokArt.Set({row, 1}, 1 + row % 5);
    doc.SpisokArt.Set({row, 2}, 1 + row % 126);
    doc.SpisokArt.Set({row, 3}, row);
  }
  return doc;
}

}  // namespace hexoria::testing
