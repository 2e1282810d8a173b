// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "document/published_property.h"
#include "document/variant.h"

namespace hexoria {

constexpr int kSettlements = 10;
constexpr int kHomeCells = 217;
constexpr int kNeutralCells = 217;
constexpr int kCentralCells = 28;
constexpr int kCellsPerSettlement = kHomeCells + kNeutralCells + kCentralCells;  // 462
constexpr int kDocumentCells = kSettlements * kCellsPerSettlement;               // 4620
constexpr const char* kCurrentFileVersion = "1.18";

// Purposes of a cell (TypeR).
namespace purpose {
constexpr int Caderium = 1;
constexpr int Nanocrystals = 2;
constexpr int Energy = 3;
constexpr int Food = 4;
constexpr int Prodium = 5;
constexpr int NotSet = 6;
constexpr int Builders = 7;
constexpr int Scientists = 8;
constexpr int Archaeologists = 9;
constexpr int Military = 10;
constexpr int Unique = 11;
}  // namespace purpose

bool IsResource(int typeR);

// The cell key ("1_15") of a cell index 0 .. 461, or "" outside that range.
std::string CellKeyOfIndex(int cellIndex);
// The cell index of a key, or -1 when the text is not a key of the layout.
int CellIndexOfKey(const std::string& key);

// One cell of one settlement.
class TSotaCollectionItem : public TXMLCollectionItem {
 public:
  std::string N;
  int32_t TypeR = 0;
  int32_t TypeZ = 0;
  int32_t MaxArt = 0;
  std::array<int32_t, 4> Art{0, 0, 0, 0};  // Art1 .. Art4

  std::string ClassName() const override { return "TSotaCollectionItem"; }
  const PropertyTable& Properties() const override;
  bool operator==(const TSotaCollectionItem& other) const;
};

// The document: the player's ten settlements of cells, the towers, the science data and the archive.
// Cells of one settlement are stored one after another, settlement after settlement.
class TSotaCollection : public TXMLCollection {
 public:
  std::string FileVersion;
  std::array<std::string, kSettlements> SotaNames;   // SotaName, SotaName1 .. SotaName9
  std::array<std::string, kSettlements> Adresses;    // AdressSota, AdressSota1 .. AdressSota9
  std::string PlayerName;
  std::string WorldName;
  int32_t SotaIndex = 0;
  Variant TowerArray;
  Variant TowerArrayWar;
  int32_t RasaPlayer = 0;
  int32_t ReligionPlayer = 0;
  int32_t HowSotas = 0;
  Variant NaukaLevel;
  Variant PrihodArray;
  Variant SpisokArt;
  int32_t SpisokArtCount = 0;

  std::string ClassName() const override { return "TSotaCollection"; }
  const PropertyTable& Properties() const override;

  size_t Count() const override { return items_.size(); }
  TSotaCollectionItem& ItemAt(size_t index) override { return items_.at(index); }
  const TSotaCollectionItem& ItemAt(size_t index) const override { return items_.at(index); }
  TSotaCollectionItem& Add() override;
  void Clear() override { items_.clear(); }
  TSotaCollectionItem& Renew(size_t index) override;
  void Truncate(size_t count) override;
  std::string ItemClassName() const override { return "TSotaCollectionItem"; }

  // The cells in their order, for a pass over all of them.
  const std::deque<TSotaCollectionItem>& AllCells() const { return items_; }
  // Appends one cell with these values; its geography stays 0 until the default is applied.
  TSotaCollectionItem& AddCell(std::string_view key, int typeR, int maxArt, int art1, int art2, int art3,
                               int art4);
  // Appends the 462 cells of a settlement as a new file has them: keys 1_1 .. 3_28, purpose not
  // set, one place, no artifacts, geography 0 until the default is applied.
  void AppendNewSettlement();
  // The first cell of the current settlement whose key equals `key` exactly, or nullptr.
  TSotaCollectionItem* CellByKey(const std::string& key);
  const TSotaCollectionItem* CellByKey(const std::string& key) const;
  // The cell with index 0 .. 461 of the current settlement, or nullptr outside the collection.
  TSotaCollectionItem* CellByIndex(int cellIndex);
  const TSotaCollectionItem* CellByIndex(int cellIndex) const;
  // The cell with index 0 .. 461 of settlement `settlement`, or nullptr outside the collection.
  const TSotaCollectionItem* CellOf(int settlement, int cellIndex) const;

  // Resets the document to the state of a new file.
  void NewDocument();
  // The same for everything but the cells, which stay as they are. Reading a file into a document
  // fills all its cells anew (and keeps the cells it gives up for the next reading), so a document
  // about to be read needs only this: the cells of a new file would be made to be thrown away.
  void ResetAllButCells();

  // Exchanges the cells (and only the cells) of two documents; the reading of a file uses it to
  // refill cells of an earlier document instead of copying the open document's cells first.
  void SwapCells(TSotaCollection& other) noexcept { items_.swap(other.items_); }

  bool operator==(const TSotaCollection& other) const;

 private:
  std::deque<TSotaCollectionItem> items_;
};

// Copies key, purpose, capacity, artifacts and geography of one cell to another.
void CopyCell(const TSotaCollectionItem& source, TSotaCollectionItem& target);

}  // namespace hexoria
