// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_commands.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <exception>
#include <optional>
#include <ostream>

#include "cli/document_json.h"
#include "document/artifact_catalog.h"
#include "document/income.h"
#include "document/tower_sums.h"
#include "persistence/document_file.h"
#include "persistence/import_settlement.h"
#include "reports/forum_report.h"
#include "reports/property_texts.h"
#include "text/day_numbers.h"
#include "text/local_time.h"

namespace hexoria::cli {

namespace {

// Numbers of the report are written as on a Russian system.
constexpr const char* kDecimalSeparator = ",";

int BadArgument(std::ostream& err, const std::string& text) {
  err << text << "\n";
  return 2;
}

std::optional<int> ReadInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string ShortDate(const CivilDate& d) {
  std::string year = std::to_string(d.year);
  while (year.size() < 4) year.insert(0, "0");
  return TwoDigits(d.day) + "." + TwoDigits(d.month) + "." + year;
}

// "YYYY-MM-DD" of a real date.
std::optional<CivilDate> ReadDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto y = ReadInt(text.substr(0, 4));
  const auto m = ReadInt(text.substr(5, 2));
  const auto d = ReadInt(text.substr(8, 2));
  if (!y || !m || !d) return std::nullopt;
  const CivilDate date{*y, *m, *d};
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

CivilDate Today() {
  const std::tm local = LocalTime(std::time(nullptr));
  return CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void Load(const std::string& path, TSotaCollection& doc) {
  doc.ResetAllButCells();
  LoadDocumentFile(path, doc);
}

int Report(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool bbcode = false;
  std::optional<int> settlements;
  CivilDate date = Today();
  std::vector<std::string> files;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--bbcode") {
      bbcode = true;
    } else if (a == "--settlements" && i + 1 < args.size()) {
      settlements = ReadInt(args[++i]);
      if (!settlements || *settlements < 1 || *settlements > kSettlements)
        return BadArgument(err, "Число колоний должно быть от 1 до 10: " + args[i]);
    } else if (a == "--date" && i + 1 < args.size()) {
      const auto d = ReadDate(args[++i]);
      if (!d) return BadArgument(err, "Дата должна быть в виде ГГГГ-ММ-ДД: " + args[i]);
      date = *d;
    } else if (i == 1 || a.rfind("--", 0) != 0) {
      files.push_back(a);
    } else {
      return BadArgument(err, "Неизвестный аргумент: " + a);
    }
  }
  int code = 0;
  for (const std::string& file : files) {
    // With several files each report is preceded by the name of its file.
    if (files.size() > 1) out << file << "\r\n";
    try {
      TSotaCollection doc;
      Load(file, doc);
      ForumReportInput input;
      input.settlements = settlements.value_or(doc.HowSotas);
      input.bbcode = bbcode;
      input.date = ShortDate(date);
      input.decimalSeparator = kDecimalSeparator;
      const auto texts = AlliancePercentTexts(doc, input.settlements, kDecimalSeparator);
      input.alliancePercent = texts;
      input.prodiumEquivalent = texts[0];
      out << ForumReport(doc, input);
    } catch (const std::exception& e) {
      if (files.size() == 1) throw;
      err << e.what() << "\n";
      code = 1;
    }
  }
  return code;
}

int Import(const std::vector<std::string>& args, std::ostream& err) {
  std::optional<int> from, to;
  std::string outPath;
  for (size_t i = 3; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) return BadArgument(err, "Нет значения у аргумента " + a);
    const std::string& value = args[++i];
    if (a == "--from" || a == "--to") {
      const auto n = ReadInt(value);
      if (!n || *n < 0 || *n >= kImportSettlements)
        return BadArgument(err, "Номер соты должен быть 0, 1 или 2: " + value);
      (a == "--from" ? from : to) = n;
    } else if (a == "--out") {
      outPath = value;
    } else {
      return BadArgument(err, "Неизвестный аргумент: " + a);
    }
  }
  if (!from || !to || outPath.empty()) return BadArgument(err, "Нужны аргументы --from, --to и --out");
  TSotaCollection source;
  std::string problem;
  try {
    LoadImportSource(args[1], source);
    problem = ImportSourceProblem(source, *from);
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (!problem.empty()) {
    err << "Ошибка открытия файла " << args[1] << ": " << problem << "\n";
    return 1;
  }
  TSotaCollection target;
  Load(args[2], target);
  ImportSettlement(source, *from, target, *to);
  SaveDocumentFile(target, outPath);
  return 0;
}

void WriteTexts(JsonTextWriter& w, const std::string* first, const std::string* last) {
  w.BeginArray();
  for (; first != last; ++first) w.String(*first);
  w.EndArray();
}

void WriteProperties(JsonTextWriter& w, const TSotaCollection& doc) {
  w.BeginObject();
  w.Key("player");
  w.String(doc.PlayerName);
  w.Key("world");
  w.String(doc.WorldName);
  w.Key("race");
  w.Int(doc.RasaPlayer);
  w.Key("religion");
  w.Int(doc.ReligionPlayer);
  w.Key("settlement_count");
  w.Int(doc.HowSotas);
  w.Key("settlements");
  w.BeginArray();
  for (int k = 0; k < doc.HowSotas && k < kSettlements; ++k) {
    const auto stats = SotaArtStatsOfResources(doc, k);
    w.BeginObject();
    w.Key("index");
    w.Int(k);
    w.Key("name");
    w.String(doc.SotaNames[static_cast<size_t>(k)]);
    w.Key("address");
    w.String(doc.Adresses[static_cast<size_t>(k)]);
    w.Key("bonus");
    w.BeginObject();
    w.Key("local_artifacts");
    w.BeginArray();
    for (int r = 1; r <= 5; ++r) w.Double(stats[static_cast<size_t>(r)].bonusSum);
    w.EndArray();
    w.Key("honeycomb_tower_percent");
    WriteFive(w, SotaTowerBonus(doc, k, 1));
    const WarVector war = SotaWarBonus(doc, k);
    w.Key("war_tower_percent");
    w.BeginObject();
    static constexpr const char* kWar[] = {"attack", "defence", "damage", "armour"};
    for (size_t c = 1; c <= 4; ++c) {
      w.Key(kWar[c - 1]);
      w.Double(war[c]);
    }
    w.EndObject();
    w.EndObject();
    w.Key("artifacts");
    w.BeginObject();
    w.Key("by_resource");
    w.BeginArray();
    int all = 0;
    for (int r = 1; r <= 5; ++r) {
      const SotaArtStatsRecord& s = stats[static_cast<size_t>(r)];
      w.BeginObject();
      w.Key("resource");
      w.String(ResourceName(r));
      w.Key("by_size_class");
      WriteInts(w, s.classCounts.data() + 1, s.classCounts.data() + s.classCounts.size());
      w.Key("total");
      w.Int(s.total);
      w.Key("free_places");
      w.Int(s.free);
      w.EndObject();
      all += s.total;
    }
    w.EndArray();
    w.Key("all");
    w.Int(all);
    w.EndObject();
    w.EndObject();
  }
  w.EndArray();
  const ResourceVector alliance = AllianceArtTotal(doc, std::max(1, std::min(doc.HowSotas, kSettlements)));
  w.Key("alliance_tower_percent");
  WriteFive(w, alliance);
  w.Key("prodium_equivalent_percent");
  w.Double(ProdiumEquivalent(alliance));
  const RaceTexts race = RaceBonusTexts(doc.RasaPlayer);
  w.Key("race_texts");
  w.BeginObject();
  w.Key("attack");
  w.String(race.military[1]);
  w.Key("defence");
  w.String(race.military[2]);
  w.Key("economy");
  WriteTexts(w, race.bonus.data() + 1, race.bonus.data() + race.bonus.size());
  w.EndObject();
  const ReligionTexts religion = ReligionBonusTexts(doc.ReligionPlayer);
  w.Key("religion_texts");
  w.BeginObject();
  static constexpr const char* kReligion[] = {"attack", "defence", "damage", "armour"};
  for (size_t c = 1; c <= 4; ++c) {
    w.Key(kReligion[c - 1]);
    w.String(religion.military[c]);
  }
  w.Key("economy");
  WriteTexts(w, religion.bonus.data() + 1, religion.bonus.data() + religion.bonus.size());
  w.EndObject();
  w.EndObject();
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return -1;
  const std::string& command = args[0];
  if (command != "report" && command != "import" && command != "properties") return -1;
  try {
    if (command == "report") return Report(args, out, err);
    if (command == "import") {
      if (args.size() < 3) return BadArgument(err, "Нужны файлы ИСТОЧНИК и ДОКУМЕНТ");
      return Import(args, err);
    }
    std::string text;
    JsonTextWriter w(text);
    if (args.size() == 2) {
      TSotaCollection doc;
      Load(args[1], doc);
      WriteProperties(w, doc);
      out << text << "\n";
      return 0;
    }
    // Several documents: a JSON array, null for a file that cannot be read.
    int code = 0;
    for (size_t i = 1; i < args.size(); ++i) {
      if (args[i].rfind("--", 0) == 0) return BadArgument(err, "Неизвестный аргумент: " + args[i]);
    }
    w.BeginArray();
    for (size_t i = 1; i < args.size(); ++i) {
      TSotaCollection doc;
      bool read = false;
      try {
        Load(args[i], doc);
        read = true;
      } catch (const std::exception& e) {
        err << e.what() << "\n";
        code = 1;
      }
      // (text that cannot be written as JSON fails the whole command, as before anything is printed)
      if (read)
        WriteProperties(w, doc);
      else
        w.Null();
    }
    w.EndArray();
    out << text << "\n";
    return code;
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
}

}  // namespace hexoria::cli
