// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/hint_commands.h"

#include <exception>
#include <optional>
#include <ostream>

#include "cli/document_json.h"
#include "document/cell_hint.h"
#include "document/cell_search.h"
#include "persistence/document_file.h"

namespace hexoria::cli {

namespace {

// A bad argument: the message for standard error.
struct ArgumentError {
  std::string message;
};

// The texts are written as a Russian system shows them.
constexpr const char* kDecimalSeparator = ",";

std::optional<int> SmallNumber(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int value = std::stoi(text);
  if (value < low || value > high) return std::nullopt;
  return value;
}

// The positional arguments and the settlement of "--settlement K" (-1 when not given).
struct Arguments {
  std::vector<std::string> positional;
  int settlement = -1;
};

Arguments Split(const std::vector<std::string>& args) {
  Arguments result;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--settlement") {
      if (i + 1 >= args.size()) throw ArgumentError{"После --settlement нужен номер поселения 0 .. 9"};
      const auto k = SmallNumber(args[i + 1], 0, kSettlements - 1);
      if (!k) throw ArgumentError{"Номер поселения должен быть от 0 до 9, получено «" + args[i + 1] + "»"};
      result.settlement = *k;
      ++i;
    } else if (args[i].rfind("--", 0) == 0) {
      throw ArgumentError{"Неизвестный параметр «" + args[i] + "»"};
    } else {
      result.positional.push_back(args[i]);
    }
  }
  return result;
}

std::string Quoted(const std::string& text) { return Json(text).dump(); }

void LoadForSettlement(const std::string& path, int settlement, TSotaCollection& doc) {
  doc.ResetAllButCells();
  LoadDocumentFile(path, doc);
  if (settlement >= 0) doc.SotaIndex = settlement;
}

int Hint(const Arguments& a, std::ostream& out, std::ostream& err) {
  const std::string& key = a.positional[1];
  if (CellIndexOfKey(key) < 0)
    throw ArgumentError{"«" + key + "» — не ключ соты (ожидается 1_1 .. 1_217, 2_1 .. 2_217 или 3_1 .. 3_28)"};
  TSotaCollection doc;
  LoadForSettlement(a.positional[0], a.settlement, doc);
  const TSotaCollectionItem* cell = doc.CellByKey(key);
  if (cell == nullptr) {
    err << "Сота " << key << " не найдена в поселении " << doc.SotaIndex << "\n";
    return 1;
  }
  out << "{\"key\": " << Quoted(key) << ", \"text\": " << Quoted(CellHintText(*cell, kDecimalSeparator)) << "}\n";
  return 0;
}

int Find(const Arguments& a, std::ostream& out) {
  const std::string& modeText = a.positional[1];
  CellSearch mode;
  if (modeText == "min")
    mode = CellSearch::Minimum;
  else if (modeText == "max")
    mode = CellSearch::Maximum;
  else if (modeText == "empty")
    mode = CellSearch::EmptyPlace;
  else
    throw ArgumentError{"Вид поиска должен быть min, max или empty, получено «" + modeText + "»"};
  const auto resource = SmallNumber(a.positional[2], 1, 5);
  if (!resource) throw ArgumentError{"Ресурс должен быть от 1 до 5, получено «" + a.positional[2] + "»"};
  TSotaCollection doc;
  LoadForSettlement(a.positional[0], a.settlement, doc);
  const int cellIndex = FindCell(doc, *resource, mode);
  if (cellIndex < 0)
    out << "{\"key\": null, \"message\": " << Quoted(CellSearchNotFoundText(mode)) << "}\n";
  else
    out << "{\"key\": " << Quoted(CellKeyOfIndex(cellIndex)) << "}\n";
  return 0;
}

}  // namespace

int RunHintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || (args[0] != "hint" && args[0] != "find")) return -1;
  try {
    const Arguments a = Split(args);
    const size_t expected = args[0] == "hint" ? 2 : 3;
    if (a.positional.size() != expected)
      throw ArgumentError{args[0] == "hint" ? "Использование: hint ФАЙЛ КЛЮЧ [--settlement K]"
                                            : "Использование: find ФАЙЛ min|max|empty РЕСУРС [--settlement K]"};
    return args[0] == "hint" ? Hint(a, out, err) : Find(a, out);
  } catch (const ArgumentError& e) {
    err << e.message << "\n";
    return 2;
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
}

}  // namespace hexoria::cli
