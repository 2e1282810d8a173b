// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/document_file.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "document/document_values.h"
#include "document/upgrade.h"
#include "persistence/safe_file.h"
#include "persistence/xml_works.h"

namespace hexoria {

namespace {

[[noreturn]] void Damaged(const std::string& fileName, const std::string& what) {
  throw EXMLException("Документ \"" + fileName + "\" повреждён: " + what + ".");
}

// Where the reading of a content stopped before its end, and why; empty when it read to the end.
// The reader stops silently at a tag it cannot pair with a closing tag.
std::string WhereReadingStopped(std::string_view content, std::string* stoppedAt = nullptr) {
  size_t p1 = 1, p2 = 1;
  while (p1 >= 1 && p1 <= content.size()) {
    const size_t before = p1;
    const std::string_view name = ExtractBetween(content, "<", ">", p1);
    ExtractElement(content, name, p2);
    if (p2 == 0) {
      if (p1 == 0) {
        // No further tag at all: the rest is text between elements, or a "<" without its ">".
        if (content.find('<', before - 1) == std::string_view::npos) return {};
        return "текст обрывается на незакрытом знаке \"<\"";
      }
      const std::string tag = "<" + std::string(name) + ">";
      if (stoppedAt) *stoppedAt = std::string(name);
      if (name.empty()) return "пустой тег <>";
      if (name.substr(0, 3) == "!--") return "комментарий " + tag + " (комментарии в документе не допускаются)";
      if (name.front() == '?' || name.front() == '!') return "служебный тег " + tag;
      if (name.back() == '/') return "тег " + tag + " в сокращённой форме (элементы документа пишутся парой тегов)";
      if (name.find_first_of(" \t\r\n") != std::string_view::npos) {
        return "тег " + tag + " с атрибутами или пробелами (элементы документа пишутся без них)";
      }
      return "у элемента " + tag + " нет закрывающего тега </" + std::string(name) + "> (файл обрезан?)";
    }
    p1 = p2;
  }
  return {};
}

std::string CellPlace(const TSotaCollection& doc, size_t item) {
  const int cell = static_cast<int>(item % kCellsPerSettlement);
  std::string key = item < doc.Count() ? doc.ItemAt(item).N : std::string();
  if (key.empty()) key = CellKeyOfIndex(cell);
  return std::to_string(cell + 1) + " (ключ " + key + ") поселения " + std::to_string(item / kCellsPerSettlement);
}

// The conversion errors of the format in Russian: the value and what it should have been.
std::string ConversionInRussian(const std::string& message) {
  auto quoted = [&](const char* tail) -> std::string {
    const size_t end = message.rfind(tail);
    if (message.size() < 2 || message[0] != '\'' || end == std::string::npos || end < 1) return {};
    return message.substr(1, end - 1);
  };
  if (message.find("' is not a valid integer value") != std::string::npos) {
    return "значение «" + quoted("' is not a valid integer value") + "» не является целым числом (32 бита)";
  }
  if (message.find("' is not a valid floating point value") != std::string::npos) {
    return "значение «" + quoted("' is not a valid floating point value") + "» не является числом";
  }
  if (message.rfind("Could not convert variant", 0) == 0) return "значение варианта не приводится к нужному типу";
  if (message.rfind("Error creating variant array", 0) == 0) return "массив с такими границами создать нельзя";
  return {};  // already in Russian (the limits of arrays), or nothing to add
}

std::string WithReason(const std::string& place, const std::string& reason) {
  return place + (reason.empty() ? std::string() : ": " + reason) + ".";
}

// The Russian explanation added after a reading error of the format: which element of which cell
// (or of the document itself) held the value.
std::string ExplainReadError(const std::string& message, std::string_view content, const TSotaCollection& partial) {
  static const std::string kInCell = ")Error Processing XML - ";
  const size_t inCell = message.rfind(kInCell);
  if (message.size() > 1 && message[0] == '(' && inCell != std::string::npos && partial.Count() > 0) {
    const std::string element = message.substr(inCell + kInCell.size());
    return WithReason("Ячейка " + CellPlace(partial, partial.Count() - 1) + ", элемент " + element,
                      ConversionInRussian(message.substr(1, inCell - 1)));
  }
  // An error in the document's own elements is not wrapped: find the element by reading them one
  // at a time into a scratch document.
  TSotaCollection scratch;
  std::string culprit;
  size_t p1 = 1, p2 = 1;
  while (culprit.empty() && p1 >= 1 && p1 <= content.size()) {
    const std::string_view name = ExtractBetween(content, "<", ">", p1);
    const std::string_view value = ExtractElement(content, name, p2);
    if (p2 == 0) break;
    if (!name.empty() && name != "Sota") {
      try {
        ApplyPropertyText(scratch, name, value);
      } catch (const std::exception&) {
        culprit = std::string(name);
      }
    }
    p1 = p2;
  }
  return WithReason(culprit.empty() ? std::string("Ошибка в собственных элементах документа")
                                    : "Элемент " + culprit + " документа",
                    ConversionInRussian(message));
}

// Numbers of a version text ("1.18" -> 1, 18); empty when it is not made of numbers and points.
std::vector<long> VersionNumbers(const std::string& version) {
  std::vector<long> numbers;
  size_t i = 0;
  while (i < version.size()) {
    size_t j = i;
    long n = 0;
    while (j < version.size() && std::isdigit(static_cast<unsigned char>(version[j])) && n < 1000000) {
      n = n * 10 + (version[j] - '0');
      ++j;
    }
    if (j == i) return {};
    numbers.push_back(n);
    if (j < version.size() && version[j] != '.') return {};
    i = j + 1;
    if (j + 1 == version.size()) return {};  // "1." is no version
  }
  return numbers;
}

// A copy of everything in `doc` but its cells, which the reading replaces anyway.
TSotaCollection CopyWithoutCells(TSotaCollection& doc) {
  TSotaCollection cells;
  doc.SwapCells(cells);
  struct PutBack {
    TSotaCollection& doc;
    TSotaCollection& cells;
    ~PutBack() { doc.SwapCells(cells); }
  } putBack{doc, cells};
  return doc;
}

bool HasShape(const Variant& v, const std::vector<VarBound>& bounds) {
  return v.type == vt::Int32Array && v.bounds == bounds && v.ints.size() == static_cast<size_t>(v.ElementCount());
}

void CheckCellKeys(const TSotaCollection& doc, const std::string& fileName) {
  size_t i = 0;
  for (const TSotaCollectionItem& cell : doc.AllCells()) {
    const size_t at = i++;
    // read back as a number, not compared with a key written for each of the 4620 cells
    if (CellIndexOfKey(cell.N) == static_cast<int>(at % kCellsPerSettlement)) continue;
    const std::string expected = CellKeyOfIndex(static_cast<int>(at % kCellsPerSettlement));
    const std::string place =
        "ячейка " + std::to_string(at % kCellsPerSettlement + 1) + " поселения " + std::to_string(at / kCellsPerSettlement);
    if (cell.N.empty()) {
      Damaged(fileName, place + " без ключа: элемента N в ней нет, или её чтение остановилось раньше него "
                                "(незакрытый элемент внутри ячейки), ожидался ключ \"" + expected + "\"");
    }
    Damaged(fileName, place + " имеет ключ \"" + cell.N + "\" вместо \"" + expected + "\"");
  }
}

void CheckShape(const Variant& v, const std::vector<VarBound>& bounds, const char* name, const std::string& fileName) {
  if (!HasShape(v, bounds)) Damaged(fileName, std::string("массив ") + name + " имеет не тот размер или тип");
}

// The cells the last reading on this thread gave up. A plain pointer, handed back by the thread
// itself: a thread-local object with a destructor is not torn down safely everywhere (with MinGW
// the thread's storage can be gone before the destructor runs, and the ending thread crashes).
thread_local TSotaCollection* spareCells = nullptr;

}  // namespace

void ReleaseReadingCells() {
  delete spareCells;
  spareCells = nullptr;
}

bool CheckDocumentStructure(TSotaCollection& doc, const std::string& fileName) {
  if (doc.Count() != static_cast<size_t>(kDocumentCells)) {
    Damaged(fileName, "в нём " + std::to_string(doc.Count()) + " ячеек вместо " + std::to_string(kDocumentCells));
  }
  CheckCellKeys(doc, fileName);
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

bool IsNewerFileVersion(const std::string& version) {
  const std::vector<long> mine = VersionNumbers(kCurrentFileVersion);
  const std::vector<long> theirs = VersionNumbers(version);
  return !theirs.empty() && theirs > mine;
}

bool LoadDocumentText(std::string_view text, const std::string& fileName, TSotaCollection& doc, std::string* warning) {
  const size_t nul = text.find('\0');
  const std::string_view whole = text;
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  const std::string root = ListTagName(doc);
  const std::string nulNote =
      nul == std::string_view::npos ? std::string()
                                    : " В файле нулевой байт (позиция " + std::to_string(nul) +
                                          "): текст документа на нём заканчивается, поэтому файл, видимо, повреждён.";
  if (text.empty()) {
    if (nul != std::string_view::npos) throw EXMLException("Файл \"" + fileName + "\" не является документом: он начинается с нулевого байта.");
    throw EXMLException("Файл \"" + fileName + "\" пуст.");
  }
  // The file is read into a copy of doc, so that doc stays as it was when reading fails. The cells
  // are all read anew: instead of copying doc's 4620 cells, the copy refills in place the cells of
  // the document this thread replaced last, and the cells doc gives up are kept for the next time.
  if (spareCells == nullptr) spareCells = new TSotaCollection;
  TSotaCollection copy = CopyWithoutCells(doc);
  copy.SwapCells(*spareCells);
  bool found = false;
  const std::string_view content = FindRootContent(text, root, &found);
  if (!found) {
    auto contains = [](std::string_view haystack, const std::string& needle) {
      return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
             }) != haystack.end();
    };
    if (contains(text, "<" + root + ">")) {
      if (!contains(text, "</" + root + ">")) {
        throw EXMLException("Файл \"" + fileName + "\" обрезан или повреждён: элемент " + root +
                            " не закрыт (нет тега </" + root + ">)." + nulNote);
      }
      std::string stop = WhereReadingStopped(text);
      throw EXMLException("Файл \"" + fileName + "\" повреждён: элемент " + root + " в нём есть, но до него чтение не доходит" +
                          (stop.empty() ? std::string() : ": мешает " + stop) + ".");
    }
    if (nul != std::string_view::npos && contains(whole.substr(nul), "<" + root + ">")) {
      throw EXMLException("Файл \"" + fileName + "\" повреждён: элемент " + root + " стоит после нулевого байта." + nulNote);
    }
    throw EXMLException("Файл \"" + fileName + "\" не является документом: в нём нет элемента " + root + "." + nulNote);
  }
  // bytes after the document's end are a sign of a write that was cut short (an old, longer file
  // rewritten in place): the document is read, but the user is told
  std::string trailingNote;
  if (content.data() != nullptr) {
    const size_t end = static_cast<size_t>(content.data() - text.data()) + content.size() + root.size() + 3;
    const std::string_view rest = end < whole.size() ? whole.substr(end) : std::string_view();
    if (rest.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      trailingNote = "В файле \"" + fileName + "\" после конца документа (тега </" + root + ">) есть ещё " +
                     std::to_string(rest.size()) +
                     " байт: видимо, запись файла была прервана или файл повреждён. Документ прочитан до этого "
                     "места; проверьте его, прежде чем сохранять.";
    }
  }
  try {
    LoadContentText(copy, content);
  } catch (const std::exception& e) {
    throw EXMLException(std::string(e.what()) + "\n" + ExplainReadError(e.what(), content, copy));
  }
  const bool newer = IsNewerFileVersion(copy.FileVersion);
  const size_t cellsRead = copy.Count();
  const bool upgraded = UpgradeDocument(copy);
  bool repaired = false;
  try {
    repaired = CheckDocumentStructure(copy, fileName);
  } catch (const EXMLException& e) {
    // Say where the reading stopped when a tag it cannot read cut the cells short.
    std::string stoppedAt;
    const std::string stop = WhereReadingStopped(content, &stoppedAt);
    if (stop.empty() || cellsRead >= static_cast<size_t>(kDocumentCells)) throw;
    std::string place = "после ячейки " + std::to_string(cellsRead);
    if (stoppedAt.rfind("Sota", 0) == 0) place = "на ячейке " + CellPlace(copy, cellsRead);
    throw EXMLException(std::string(e.what()) + " Чтение остановилось " + place + ": " + stop + "." + nulNote);
  }
  if (warning) {
    warning->clear();
    if (newer) {
      *warning += "Документ \"" + fileName + "\" записан более новой версией программы (формат " + copy.FileVersion +
                  ", а эта версия знает форматы до " + kCurrentFileVersion +
                  "). Если сохранить его этой версией, может пропасть то, что добавила новая версия.";
    }
    if (!copy.keptElements.empty()) {
      std::string names;
      for (const auto& element : copy.keptElements) {
        if (names.find("<" + element.name + ">") != std::string::npos) continue;
        names += (names.empty() ? "" : ", ") + ("<" + element.name + ">");
      }
      if (!warning->empty()) *warning += "\n\n";
      *warning += "В документе \"" + fileName + "\" есть элементы, которых эта версия не знает: " + names +
                  ". Они сохранятся в файле без изменений.";
    }
    if (!trailingNote.empty()) {
      if (!warning->empty()) *warning += "\n\n";
      *warning += trailingNote;
    }
    const std::string values = ValuesOutsideModelWarning(copy, fileName);
    if (!values.empty()) {
      if (!warning->empty()) *warning += "\n\n";
      *warning += values;
    }
  }
  spareCells->SwapCells(doc);
  doc = std::move(copy);
  return upgraded || repaired;
}

bool LoadDocumentFile(const std::string& path, TSotaCollection& doc, std::string* warning) {
  return LoadDocumentText(ReadFileBytes(path), path, doc, warning);
}

void SaveDocumentFile(const TSotaCollection& doc, const std::string& path) { SafeWriteFile(path, FileText(doc)); }

}  // namespace hexoria
