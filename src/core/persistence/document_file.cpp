#include "persistence/document_file.h"

#include <exception>
#include <utility>

#include "document/upgrade.h"
#include "persistence/safe_file.h"
#include "persistence/xml_works.h"

namespace hexoria {

namespace {

[[noreturn]] void Damaged(const std::string& fileName, const std::string& what) {
  throw EXMLException("Документ \"" + fileName + "\" повреждён: " + what + ".");
}

bool HasShape(const Variant& v, const std::vector<VarBound>& bounds) {
  return v.type == vt::Int32Array && v.bounds == bounds && v.ints.size() == static_cast<size_t>(v.ElementCount());
}

void CheckShape(const Variant& v, const std::vector<VarBound>& bounds, const char* name, const std::string& fileName) {
  if (!HasShape(v, bounds)) Damaged(fileName, std::string("массив ") + name + " имеет не тот размер или тип");
}

}  // namespace

bool CheckDocumentStructure(TSotaCollection& doc, const std::string& fileName) {
  if (doc.Count() != static_cast<size_t>(kDocumentCells)) {
    Damaged(fileName, "в нём " + std::to_string(doc.Count()) + " ячеек вместо " + std::to_string(kDocumentCells));
  }
  for (size_t i = 0; i < doc.Count(); ++i) {
    const auto& cell = static_cast<const TSotaCollectionItem&>(doc.ItemAt(i));
    const std::string expected = CellKeyOfIndex(static_cast<int>(i % kCellsPerSettlement));
    if (cell.N != expected) {
      Damaged(fileName, "ячейка " + std::to_string(i % kCellsPerSettlement + 1) + " поселения " +
                            std::to_string(i / kCellsPerSettlement) + " имеет ключ \"" + cell.N + "\" вместо \"" +
                            expected + "\"");
    }
  }
  CheckShape(doc.TowerArray, {{1, 200}, {1, 2}}, "TowerArray", fileName);
  CheckShape(doc.TowerArrayWar, {{1, 100}, {1, 2}}, "TowerArrayWar", fileName);
  CheckShape(doc.NaukaLevel, {{1, 5}}, "NaukaLevel", fileName);
  CheckShape(doc.PrihodArray, {{1, 10}, {1, 5}, {1, 2}}, "PrihodArray", fileName);
  const Variant& archive = doc.SpisokArt;
  if (archive.bounds.size() != 2 || archive.bounds[0].low != 0 || archive.bounds[0].high < 0 ||
      !HasShape(archive, {archive.bounds[0], {1, 3}})) {
    Damaged(fileName, "массив SpisokArt имеет не тот размер или тип");
  }
  bool repaired = false;
  // The current tab, the number of tabs and the archive's entry count only say how the data is
  // shown; putting them in range keeps every cell, tower row and archive entry.
  if (doc.SotaIndex < 0 || doc.SotaIndex >= kSettlements) doc.SotaIndex = 0, repaired = true;
  if (doc.HowSotas < 1) doc.HowSotas = 1, repaired = true;
  if (doc.HowSotas > kSettlements) doc.HowSotas = kSettlements, repaired = true;
  if (doc.SpisokArtCount != archive.bounds[0].high) doc.SpisokArtCount = archive.bounds[0].high, repaired = true;
  return repaired;
}

bool LoadDocumentText(std::string_view text, const std::string& fileName, TSotaCollection& doc) {
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  if (text.empty()) throw EXMLException("Файл \"" + fileName + "\" пуст.");
  TSotaCollection copy = doc;
  bool found = false;
  const std::string_view content = FindRootContent(text, ListTagName(copy), &found);
  if (!found) {
    throw EXMLException("Файл \"" + fileName + "\" не является документом: в нём нет элемента " + ListTagName(copy) + ".");
  }
  try {
    LoadContentText(copy, content);
  } catch (const EXMLException&) {
    throw;
  } catch (const std::exception& e) {
    throw EXMLException(e.what());
  }
  const bool upgraded = UpgradeDocument(copy);
  const bool repaired = CheckDocumentStructure(copy, fileName);
  doc = std::move(copy);
  return upgraded || repaired;
}

bool LoadDocumentFile(const std::string& path, TSotaCollection& doc) {
  return LoadDocumentText(ReadFileText(path), path, doc);
}

void SaveDocumentFile(const TSotaCollection& doc, const std::string& path) { SafeWriteFile(path, FileText(doc)); }

}  // namespace hexoria
