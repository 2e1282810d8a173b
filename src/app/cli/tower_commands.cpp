// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tower_commands.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <ostream>

#include "calculators/unit_counts.h"
#include "cli/document_json.h"
#include "document/artifact_archive.h"
#include "document/tower_slots.h"
#include "document/tower_sums.h"
#include "persistence/document_file.h"
#include "text/number_format.h"

namespace hexoria::cli {

namespace {

// Texts are written as the windows show them on a Russian system.
const std::string kSeparator = ",";

// A percentage as the number its text reads ("11,6" is 11.6, not the product RoundDigits leaves).
double Percent(double value) { return std::strtod(FormatNumber(value, ".").c_str(), nullptr); }

Json TowersJson(const TSotaCollection& doc, int settlement) {
  Json resource = Json::array();
  const std::vector<TowerSlot> slots = ReadTowerSlots(doc.TowerArray, settlement, kTowerSlots);
  for (size_t k = 0; k < slots.size(); ++k)
    resource.push_back(Json{{"slot", k + 1},
                            {"code", slots[k].code},
                            {"resource", slots[k].value},
                            {"percent", Percent(TowerSlotPercent(slots[k]))},
                            {"text", TowerSlotText(slots[k], kSeparator)}});
  Json war = Json::array();
  const std::vector<TowerSlot> warSlots = ReadTowerSlots(doc.TowerArrayWar, settlement, kWarTowerSlots);
  for (size_t k = 0; k < warSlots.size(); ++k)
    war.push_back(Json{{"slot", k + 1},
                       {"code", warSlots[k].code},
                       {"class", warSlots[k].value},
                       {"percent", Percent(WarSlotPercent(warSlots[k]))},
                       {"text", WarSlotText(warSlots[k], kSeparator)}});
  return Json{{"resource", resource}, {"war", war}};
}

const char* KindWord(int category) {
  switch (category) {
    case kArchiveLocal:
      return "local";
    case kArchiveTower:
      return "tower";
    case kArchiveWar:
      return "war";
    default:
      return "unknown";
  }
}

// One line for a row: its two name lines and, after a comma, its bonus.
std::string RowText(const ArchiveEntry& entry) {
  const ArchiveTexts t = ArchiveRowTexts(entry, kSeparator);
  std::string name = t.line1 + t.line2;
  const size_t first = name.find_first_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first);
  if (t.bonus.empty()) return name;
  return name.empty() ? t.bonus : name + ", " + t.bonus;
}

Json ArchiveJson(const TSotaCollection& doc) {
  Json entries = Json::array();
  for (const ArchiveEntry& e : ReadArchive(doc))
    entries.push_back(Json{{"kind", KindWord(e.category)}, {"code", e.code}, {"value", e.value}, {"text", RowText(e)}});
  return Json{{"entries", entries}};
}

}  // namespace

int RunTowerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || (args[0] != "towers" && args[0] != "archive")) return -1;
  const bool towers = args[0] == "towers";
  std::optional<int> settlement;
  if (towers && args.size() == 4 && args[2] == "--settlement") {
    const auto k = ParseInt32(args[3]);
    if (!k || *k < 0 || *k > 9 || args[3].find_first_not_of("0123456789") != std::string::npos) {
      err << "--settlement: ожидается номер поселения от 0 до 9, получено «" << args[3] << "»\n";
      return 2;
    }
    settlement = *k;
  } else if (args.size() != 2) {
    err << (towers ? "Использование: towers ФАЙЛ [--settlement K]\n" : "Использование: archive ФАЙЛ\n");
    return 2;
  }
  try {
    TSotaCollection doc;
    doc.ResetAllButCells();
    // What the user should know about a document that did open goes to standard error.
    std::string warning;
    LoadDocumentFile(args[1], doc, &warning);
    if (!warning.empty()) err << warning << "\n";
    const int k = settlement.value_or(doc.SotaIndex);
    out << (towers ? TowersJson(doc, k) : ArchiveJson(doc)).dump(1) << "\n";
    return 0;
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
}

}  // namespace hexoria::cli
