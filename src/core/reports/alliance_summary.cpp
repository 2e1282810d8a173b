// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/alliance_summary.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "persistence/document_file.h"
#include "persistence/xml_works.h"
#include "reports/forum_report.h"
#include "text/number_format.h"
#include "text/system_error_text.h"

namespace hexoria {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr std::string_view kDocumentElement = "Sota-list";

ResourceVector Add(const ResourceVector& a, const ResourceVector& b) {
  ResourceVector sum{};
  for (size_t r = 1; r <= 5; ++r) sum[r] = a[r] + b[r];
  return sum;
}

// Each member's percentages carry at most four decimals; the sums are put back on that grid so
// that adding many of them leaves no binary residue in the totals.
ResourceVector OnGrid(ResourceVector v) {
  for (size_t r = 1; r <= 5; ++r) v[r] = RoundDigits(v[r], -4);
  return v;
}

// Paths are UTF-8 in std::string above the file system layer.
std::string Utf8(const fs::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool HasXmlExtension(const fs::path& p) { return EqualNoCase(p.extension().string(), ".xml"); }

int64_t ModificationTime(const std::string& file) {
  std::error_code ec;
  const auto t = fs::last_write_time(PathOf(file), ec);
  if (ec) return -1;
  const auto sys = std::chrono::file_clock::to_sys(t);
  return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}

std::string Percent(double v, const std::string& sep) { return FormatNumber(v, sep) + "%"; }

std::string MemberName(const AllianceMember& m) {
  if (!m.player.empty()) return m.player;
  return Utf8(PathOf(m.file).filename());
}

// A CSV field, quoted when it holds the separator, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void AppendFigures(std::vector<std::string>& fields, const AllianceFigures& f, const std::string& sep) {
  fields.push_back(std::to_string(f.settlements));
  fields.push_back(std::to_string(f.count));
  for (int s = 0; s < 6; ++s) fields.push_back(std::to_string(f.bySize[static_cast<size_t>(s)]));
  for (size_t r = 1; r <= 5; ++r) fields.push_back(std::to_string(f.byResource[r]));
  for (size_t r = 1; r <= 5; ++r) fields.push_back(FormatNumber(f.percent[r], sep));
  fields.push_back(FormatNumber(f.prodiumEquivalent, sep));
  for (size_t r = 1; r <= 5; ++r) fields.push_back(FormatNumber(f.honeycomb[r], sep));
  for (size_t r = 1; r <= 5; ++r) fields.push_back(FormatNumber(f.complex[r], sep));
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ';';
    line += CsvField(fields[i]);
  }
  return line + kCrLf;
}

const char* const kSizeTitles[6] = {"Крохотные", "Малые", "Средние", "Крупные", "Большие", "Огромные"};

}  // namespace

const char* AllianceSizeTitle(int size) { return size >= 0 && size < 6 ? kSizeTitles[size] : ""; }

AllianceFigures SummariseDocument(const TSotaCollection& doc) {
  AllianceFigures f;
  f.settlements = std::clamp<int>(doc.HowSotas, 1, kSettlements);
  const AllianceArtifactCounts counts = CountAllianceArtifacts(doc, f.settlements);
  f.count = counts.total;
  f.bySize = counts.bySize;
  f.byResource = counts.byResource;
  f.percent = AllianceArtTotal(doc, f.settlements);
  f.prodiumEquivalent = ProdiumEquivalent(f.percent);
  for (int k = 0; k < f.settlements; ++k) {
    f.honeycomb = Add(f.honeycomb, SotaTowerBonus(doc, k, 1));
    f.complex = Add(f.complex, SotaTowerBonus(doc, k, 2));
  }
  f.honeycomb = OnGrid(f.honeycomb);
  f.complex = OnGrid(f.complex);
  return f;
}

AllianceFigures AllianceTotals(const std::vector<const AllianceMember*>& members) {
  AllianceFigures t;
  for (const AllianceMember* m : members) {
    const AllianceFigures& f = m->figures;
    t.settlements += f.settlements;
    t.count += f.count;
    for (size_t s = 0; s < 6; ++s) t.bySize[s] += f.bySize[s];
    for (size_t r = 1; r <= 5; ++r) t.byResource[r] += f.byResource[r];
    t.percent = Add(t.percent, f.percent);
    t.honeycomb = Add(t.honeycomb, f.honeycomb);
    t.complex = Add(t.complex, f.complex);
  }
  t.percent = OnGrid(t.percent);
  t.honeycomb = OnGrid(t.honeycomb);
  t.complex = OnGrid(t.complex);
  t.prodiumEquivalent = ProdiumEquivalent(t.percent);
  return t;
}

AllianceFigures AllianceTotals(const std::vector<AllianceMember>& members) {
  std::vector<const AllianceMember*> all;
  all.reserve(members.size());
  for (const auto& m : members) all.push_back(&m);
  return AllianceTotals(all);
}

bool IsPlannerDocumentText(std::string_view text) {
  size_t p = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") p = 3;
  while (p < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[p]);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++p;
      continue;
    }
    if (c != '<') return false;
    const std::string_view rest = text.substr(p);
    std::string_view close = ">";
    if (rest.substr(0, 4) == "<!--") {
      close = "-->";
    } else if (rest.substr(0, 2) == "<?") {
      close = "?>";
    } else if (rest.substr(0, 2) != "<!") {
      // The first element: its name ends at a blank, a slash or the closing bracket.
      const std::string_view name = rest.substr(1, kDocumentElement.size());
      const size_t after = 1 + kDocumentElement.size();
      return EqualNoCase(name, kDocumentElement) && after < rest.size() &&
             std::string_view(" \t\r\n/>").find(rest[after]) != std::string_view::npos;
    }
    const size_t end = text.find(close, p + 2);
    if (end == std::string_view::npos) return false;
    p = end + close.size();
  }
  return false;
}

std::vector<AllianceSource> ListAllianceSources(const std::vector<std::string>& paths,
                                                std::vector<AllianceUnreadable>& unreadable) {
  std::vector<AllianceSource> sources;
  std::set<fs::path> seen;
  auto add = [&](const fs::path& p, bool named) {
    std::error_code ec;
    fs::path key = fs::canonical(p, ec);
    if (ec) key = fs::absolute(p, ec);
    if (!seen.insert(key).second) return;
    sources.push_back({Utf8(p), named});
  };
  for (const std::string& text : paths) {
    const fs::path path = PathOf(text);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
      unreadable.push_back({text, "Файл или папка не найдены."});
      continue;
    }
    if (!fs::is_directory(status)) {
      add(path, true);
      continue;
    }
    std::vector<fs::path> found;
    fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      std::error_code fileEc;
      if (HasXmlExtension(it->path()) && it->is_regular_file(fileEc)) found.push_back(it->path());
    }
    if (ec) unreadable.push_back({text, "Папку не удалось прочитать: " + SystemErrorText(ec.value()) + "."});
    std::sort(found.begin(), found.end());
    for (const auto& f : found) add(f, false);
  }
  return sources;
}

AllianceSummary ReadAlliance(const std::vector<std::string>& paths, const AllianceReadOptions& options) {
  AllianceSummary summary;
  const std::vector<AllianceSource> sources = ListAllianceSources(paths, summary.unreadable);
  struct Result {
    std::optional<AllianceMember> member;
    std::optional<AllianceUnreadable> problem;
  };
  std::vector<Result> results(sources.size());
  std::atomic<size_t> next{0}, done{0};
  std::atomic<bool> stopped{false};
  auto work = [&] {
    // every thread gives back the cells its readings kept before it ends
    struct Release {
      ~Release() { ReleaseReadingCells(); }
    } release;
    TSotaCollection doc;
    for (;;) {
      if (options.stop && options.stop->load()) {
        stopped = true;
        return;
      }
      const size_t i = next.fetch_add(1);
      if (i >= sources.size()) return;
      const AllianceSource& source = sources[i];
      try {
        const std::string bytes = ReadFileBytes(source.file);
        if (source.named || IsPlannerDocumentText(bytes)) {
          doc.ResetAllButCells();
          LoadDocumentText(bytes, source.file, doc);
          AllianceMember m;
          m.file = source.file;
          m.player = doc.PlayerName;
          m.world = doc.WorldName;
          m.modified = ModificationTime(source.file);
          m.figures = SummariseDocument(doc);
          results[i].member = std::move(m);
        }
      } catch (const std::exception& e) {
        results[i].problem = AllianceUnreadable{source.file, e.what()};
      }
      const size_t n = done.fetch_add(1) + 1;
      if (options.progress) options.progress(n, sources.size());
    }
  };
  int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency());
  jobs = std::clamp<int>(jobs, 1, static_cast<int>(std::max<size_t>(1, sources.size())));
  std::vector<std::thread> threads;
  for (int t = 1; t < jobs; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  summary.stopped = stopped;
  for (auto& r : results) {
    if (r.member) summary.members.push_back(std::move(*r.member));
    if (r.problem) summary.unreadable.push_back(std::move(*r.problem));
  }
  return summary;
}

std::string AllianceForumText(const std::vector<const AllianceMember*>& members, const AllianceFigures& totals,
                              bool bbcode, const std::string& date, const std::string& sep) {
  std::string out;
  auto line = [&out](const std::string& text) { out += text + kCrLf; };
  line("Альянс на сегодня (" + date + "): участников " + std::to_string(members.size()) + ", установлено " +
       std::to_string(totals.count) + " артефактов:");
  const std::string sizes = AllianceSizeSummary(totals.bySize, bbcode);
  if (!bbcode || !sizes.empty()) line(sizes);
  line("");
  for (size_t r = 1; r <= 5; ++r) {
    line(std::string(bbcode && r == 1 ? "[b]" : "") + ResourceName(static_cast<int>(r)) + " (" +
         std::to_string(totals.byResource[r]) + ") - " + Percent(totals.percent[r], sep));
  }
  line("");
  line("ПЭ - " + Percent(totals.prodiumEquivalent, sep) + (bbcode ? "[/b]" : ""));
  line("");
  for (const AllianceMember* m : members) {
    const AllianceFigures& f = m->figures;
    std::string text = bbcode ? "[b]" + MemberName(*m) + "[/b]" : MemberName(*m);
    if (!m->world.empty()) text += " (" + m->world + ")";
    text += " - " + std::to_string(f.count) + " артефактов";
    const std::string memberSizes = AllianceSizeSummary(f.bySize, bbcode);
    if (!memberSizes.empty()) text += ": " + memberSizes;
    text += ", ПЭ - " + Percent(f.prodiumEquivalent, sep);
    line(text);
  }
  return out;
}

std::string AllianceCsv(const std::vector<const AllianceMember*>& members, const AllianceFigures& totals,
                        const std::vector<AllianceUnreadable>& unreadable, const std::string& sep,
                        const std::function<std::string(int64_t)>& dateText) {
  std::vector<std::string> header = {"Файл", "Игрок", "Мир", "Дата файла", "Колоний", "Альянсовых артефактов"};
  for (int s = 0; s < 6; ++s) header.push_back(kSizeTitles[s]);
  for (int r = 1; r <= 5; ++r) header.push_back(ResourceName(r) + ", шт.");
  for (int r = 1; r <= 5; ++r) header.push_back(ResourceName(r) + ", %");
  header.push_back("ПЭ, %");
  for (int r = 1; r <= 5; ++r) header.push_back("Сотовый бонус: " + ResourceName(r) + ", %");
  for (int r = 1; r <= 5; ++r) header.push_back("Комплексный бонус: " + ResourceName(r) + ", %");
  header.push_back("Ошибка");
  std::string out = "\xEF\xBB\xBF" + CsvLine(header);
  for (const AllianceMember* m : members) {
    std::vector<std::string> fields = {m->file, m->player, m->world, m->modified < 0 ? "" : dateText(m->modified)};
    AppendFigures(fields, m->figures, sep);
    fields.push_back("");
    out += CsvLine(fields);
  }
  std::vector<std::string> fields = {"Итого", "", "", ""};
  AppendFigures(fields, totals, sep);
  fields.push_back("");
  out += CsvLine(fields);
  for (const auto& u : unreadable) {
    std::vector<std::string> bad(header.size());
    bad.front() = u.file;
    bad.back() = u.message;
    out += CsvLine(bad);
  }
  return out;
}

}  // namespace hexoria
