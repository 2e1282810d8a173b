// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/alliance_commands.h"

#include <charconv>
#include <ctime>
#include <ostream>

#include "cli/document_json.h"
#include "reports/alliance_summary.h"
#include "text/local_time.h"

namespace hexoria::cli {

namespace {

constexpr int kMaxJobs = 64;

Json Five(const ResourceVector& v) { return std::vector<double>(v.begin() + 1, v.end()); }

Json FiguresJson(const AllianceFigures& f) {
  return Json{{"settlements", f.settlements},
              {"alliance", Json{{"count", f.count},
                                {"by_size", f.bySize},
                                {"by_resource", std::vector<int>(f.byResource.begin() + 1, f.byResource.end())},
                                {"percent", Five(f.percent)},
                                {"prodium_equivalent", f.prodiumEquivalent}}},
              {"honeycomb", Five(f.honeycomb)},
              {"complex", Five(f.complex)}};
}

Json SummaryJson(const AllianceSummary& s, const AllianceFigures& totals) {
  Json members = Json::array();
  for (const AllianceMember& m : s.members) {
    Json j{{"file", m.file}, {"player", m.player}, {"world", m.world}};
    j.update(FiguresJson(m.figures));
    members.push_back(std::move(j));
  }
  Json unreadable = Json::array();
  for (const auto& u : s.unreadable) unreadable.push_back(Json{{"file", u.file}, {"message", u.message}});
  // the totals carry a member's fields, so that one reader serves both: no file and no player of their
  // own, and the world of the members when they all play in one
  Json world = nullptr;
  for (const AllianceMember& m : s.members) {
    if (world.is_null()) world = m.world;
    if (world != m.world) {
      world = nullptr;
      break;
    }
  }
  Json all{{"file", nullptr}, {"player", nullptr}, {"world", std::move(world)}};
  all.update(FiguresJson(totals));
  return Json{{"members", members}, {"totals", std::move(all)}, {"unreadable", unreadable}};
}

// The date of a file as a Russian system writes it: dd.MM.yyyy in local time.
std::string LocalDate(int64_t seconds) {
  const std::tm local = LocalTime(static_cast<std::time_t>(seconds));
  char text[40];  // room for any int the fields may hold
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  return text;
}

int BadArgument(std::ostream& err, const std::string& text) {
  err << text << "\n";
  return 2;
}

}  // namespace

int RunAllianceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] != "alliance") return -1;
  std::vector<std::string> paths;
  bool json = false, csv = false;
  AllianceReadOptions options;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      json = true;
    } else if (a == "--csv") {
      csv = true;
    } else if (a == "--jobs") {
      if (i + 1 >= args.size()) return BadArgument(err, "Нет значения у аргумента --jobs");
      const std::string& value = args[++i];
      int n = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (error != std::errc() || end != value.data() + value.size() || n < 1 || n > kMaxJobs)
        return BadArgument(err, "Число потоков должно быть от 1 до " + std::to_string(kMaxJobs) + ": " + value);
      options.jobs = n;
    } else if (a.rfind("--", 0) == 0) {
      return BadArgument(err, "Неизвестный аргумент: " + a);
    } else {
      paths.push_back(a);
    }
  }
  if (json && csv) return BadArgument(err, "Нужен один из аргументов --json и --csv, а не оба");
  if (paths.empty()) return BadArgument(err, "Нужен хотя бы один файл или папка");
  const AllianceSummary summary = ReadAlliance(paths, options);
  const AllianceFigures totals = AllianceTotals(summary.members);
  if (csv) {
    std::vector<const AllianceMember*> rows;
    for (const auto& m : summary.members) rows.push_back(&m);
    out << AllianceCsv(rows, totals, summary.unreadable, ",", LocalDate);
  } else {
    out << SummaryJson(summary, totals).dump(1) << "\n";
  }
  if (summary.members.empty()) {
    err << "Ни один документ не прочитан.\n";
    return 1;
  }
  return 0;
}

}  // namespace hexoria::cli
