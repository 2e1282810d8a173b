// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/import_settlement.h"

#include <utility>

#include "document/tower_sums.h"
#include "persistence/document_file.h"
#include "persistence/xml_works.h"

namespace hexoria {

namespace {

// True only when the tower is a two-dimensional Int32 array whose stored values match its element
// count, whose first index covers rows 1 .. lastRow and whose second covers columns 1 and 2, the
// two columns ImportSettlement copies for each slot.
bool TowerHoldsRows(const Variant& tower, int lastRow) {
  return tower.type == vt::Int32Array && tower.bounds.size() == 2 &&
         tower.ints.size() == static_cast<size_t>(tower.ElementCount()) && tower.bounds[0].low <= 1 &&
         tower.bounds[0].high >= lastRow && tower.bounds[1].low <= 1 && tower.bounds[1].high >= 2;
}

}  // namespace

// Everything is read into a local copy, so `source` is touched only once every check below has
// passed.
void LoadImportSource(const std::string& path, TSotaCollection& source) {
  const std::string text = ReadFileText(path);
  TSotaCollection copy;
  bool found = false;
  // FindRootContent looks for the root element named after the collection's list tag and reports
  // through `found` whether it was there.
  const std::string_view content = FindRootContent(text, ListTagName(copy), &found);
  // An empty file, or a text without that root element, is not parsed at all and goes straight to
  // the failure path.
  bool read = !text.empty() && found;
  if (read) {
    try {
      LoadContentText(copy, content);
    } catch (const std::exception&) {
      read = false;
    }
  }
  // `scratch` is discarded either way. If LoadDocumentText accepts the text after all, the generic
  // message below is thrown instead.
  if (!read) {
    // The planner's own reading of the same text fails at the same place and says in Russian where
    // and why.
    TSotaCollection scratch;
    LoadDocumentText(text, path, scratch);
    throw EXMLException("Файл \"" + path + "\" не является документом.");
  }
  // Integer division makes a file with fewer cells than one whole settlement count as zero
  // settlements.
  if (ImportSourceSettlements(copy) < 1) {
    throw EXMLException("В файле \"" + path + "\" нет ни одной соты: в нём " + std::to_string(copy.Count()) +
                        " ячеек.");
  }
  // The move comes last, so a throw anywhere above leaves `source` as it was.
  source = std::move(copy);
}

int ImportSourceSettlements(const TSotaCollection& source) {
  // A partial settlement at the end is dropped. With 462 cells per settlement, 1000 cells give 2.
  return static_cast<int>(source.Count() / static_cast<size_t>(kCellsPerSettlement));
}

std::string ImportSourceProblem(const TSotaCollection& source, int settlement) {
  if (settlement < 0 || settlement >= kImportSettlements)
    return "Сота " + std::to_string(settlement) + " не импортируется.";
  if (ImportSourceSettlements(source) <= settlement) {
    return "В файле нет ячеек выбранной соты: в нём " + std::to_string(source.Count()) + " ячеек.";
  }
  for (int i = 0; i < kCellsPerSettlement; ++i) {
    const auto& cell = static_cast<const TSotaCollectionItem&>(
        source.ItemAt(static_cast<size_t>(settlement * kCellsPerSettlement + i)));
    // Cells are matched by position, so each must carry the key of its index. The message counts
    // cells from 1.
    if (cell.N != CellKeyOfIndex(i)) {
      return "Ячейка " + std::to_string(i + 1) + " выбранной соты имеет ключ \"" + cell.N + "\" вместо \"" +
             CellKeyOfIndex(i) + "\".";
    }
  }
  // Tower rows are 1-based, and settlement s owns rows s * kTowerSlots + 1 .. (s + 1) *
  // kTowerSlots. Its last row is therefore (s + 1) * kTowerSlots.
  if (!TowerHoldsRows(source.TowerArray, (settlement + 1) * kTowerSlots)) {
    return "В файле нет башни артефактов выбранной соты.";
  }
  return {};
}

void ImportSettlement(const TSotaCollection& source, int from, TSotaCollection& target, int to) {
  // Both the source and the target are checked before anything is written, so a throw leaves
  // `target` unchanged.
  const std::string problem = ImportSourceProblem(source, from);
  if (!problem.empty()) throw EXMLException(problem);
  if (to < 0 || to >= kImportSettlements || target.Count() < static_cast<size_t>((to + 1) * kCellsPerSettlement)) {
    throw EXMLException("Сота " + std::to_string(to) + " открытого документа не может принять импорт.");
  }
  const auto f = static_cast<size_t>(from);
  const auto t = static_cast<size_t>(to);
  // Names and addresses are indexed by settlement number, not by cell.
  target.SotaNames[t] = source.SotaNames[f];
  target.Adresses[t] = source.Adresses[f];
  for (int i = 0; i < kCellsPerSettlement; ++i) {
    CopyCell(
        static_cast<const TSotaCollectionItem&>(source.ItemAt(static_cast<size_t>(from * kCellsPerSettlement + i))),
        target.ItemAt(static_cast<size_t>(to * kCellsPerSettlement + i)));
  }
  // Slots and columns run from 1, matching the 1-based bounds that TowerHoldsRows checks.
  for (int slot = 1; slot <= kTowerSlots; ++slot) {
    for (int k = 1; k <= 2; ++k) {
      target.TowerArray.Set({to * kTowerSlots + slot, k}, source.TowerArray.At({from * kTowerSlots + slot, k}));
    }
  }
}

}  // namespace hexoria
