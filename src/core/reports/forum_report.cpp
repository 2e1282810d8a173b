// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/forum_report.h"

#include <algorithm>

#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "document/tower_sums.h"
#include "text/number_format.h"

namespace hexoria {

namespace {

constexpr int kAllianceFirst = 2 * kTowerCodesPerTier + 1;  // 85
constexpr int kAllianceLast = 3 * kTowerCodesPerTier;       // 126
constexpr int kSizes = 6;
constexpr int kKindsPerSize = 7;
constexpr const char* kCrLf = "\r\n";

const char* const kSizeWords[kSizes] = {" крохотных", " малых", " средних", " крупных", " больших", " огромных"};
const char* const kSizeColours[kSizes] = {"[color=black]", "[color=green]", "[color=orange]",
                                          "[color=brown]", "[color=red]",   "[color=indigo]"};

using Counts = AllianceArtifactCounts;

std::string ResourceLine(const Counts& c, int resource, const std::string& sep) {
  std::string text;
  int currentSize = -1;
  double sum = 0;
  for (int n = 1; n <= kTowerCodesPerTier; ++n) {
    const int s = (n - 1) / kKindsPerSize;
    if (s != currentSize) {
      if (!text.empty()) text += "[/color] ";
      currentSize = s;
      text += kSizeColours[s];
    }
    const int g = c.grid[static_cast<size_t>(resource)][static_cast<size_t>(n)];
    if (g <= 0) continue;
    const double p = RoundDigits(TowerPercent(resource, 2 * kTowerCodesPerTier + n), -4);
    text += '+';
    text += FormatNumber(p, sep);
    if (g != 1) {
      text += '*';
      text += std::to_string(g);
    }
    sum += g * p;
  }
  return text + "[/color] = +" + FormatNumber(sum, sep);
}

int ClampSettlements(int m) { return std::clamp(m, 1, kSettlements); }

}  // namespace

AllianceArtifactCounts CountAllianceArtifacts(const TSotaCollection& doc, int settlements) {
  Counts c;
  const int rows = kTowerSlots * ClampSettlements(settlements);
  for (int row = 1; row <= rows; ++row) {
    const int code = static_cast<int>(doc.TowerArray.At({row, 1}));
    if (code < kAllianceFirst || code > kAllianceLast) continue;
    const int n = code - 2 * kTowerCodesPerTier;
    const int size = (n - 1) / kKindsPerSize;
    ++c.total;
    ++c.bySize[static_cast<size_t>(size)];
    // A row with a resource no tower editor writes still is an installed artifact: it counts in the
    // total and its size, but belongs to no resource line.
    const int resource = static_cast<int>(doc.TowerArray.At({row, 2}));
    if (resource < 1 || resource > 5) continue;
    ++c.byResource[static_cast<size_t>(resource)];
    ++c.grid[static_cast<size_t>(resource)][static_cast<size_t>(n)];
  }
  return c;
}

const char* AllianceSizeWord(int size) { return size >= 0 && size < kSizes ? kSizeWords[size] : ""; }
const char* AllianceSizeColour(int size) { return size >= 0 && size < kSizes ? kSizeColours[size] : ""; }

std::string AllianceSizeSummary(const std::array<int, 6>& bySize, bool colours) {
  std::string line;
  for (int s = 0; s < kSizes; ++s) {
    const int count = bySize[static_cast<size_t>(s)];
    if (count == 0) continue;
    if (!line.empty()) line += ", ";
    if (colours) line += kSizeColours[s];
    line += std::to_string(count) + kSizeWords[s];
    if (colours) line += "[/color]";
  }
  return line;
}

std::array<std::string, 6> AlliancePercentTexts(const TSotaCollection& doc, int settlements,
                                                const std::string& decimalSeparator) {
  const ResourceVector a = AllianceArtTotal(doc, ClampSettlements(settlements));
  std::array<std::string, 6> texts;
  for (int r = 1; r <= 5; ++r)
    texts[static_cast<size_t>(r)] = FormatNumber(a[static_cast<size_t>(r)], decimalSeparator) + "%";
  texts[0] = FormatNumber(ProdiumEquivalent(a), decimalSeparator) + "%";
  return texts;
}

std::string ForumReport(const TSotaCollection& doc, const ForumReportInput& input) {
  const Counts c = CountAllianceArtifacts(doc, input.settlements);
  const std::string summary = AllianceSizeSummary(c.bySize);
  std::string out;
  auto line = [&out](const std::string& text) { out += text + kCrLf; };
  line("На сегодня (" + input.date + ") установлено " + std::to_string(c.total) + " артефактов:");
  if (input.bbcode) {
    if (!summary.empty()) line(summary);
    line("");
    for (int r = 1; r <= 5; ++r) {
      line(std::string(r == 1 ? "[b]" : "") + ResourceName(r) + " (" +
           std::to_string(c.byResource[static_cast<size_t>(r)]) + ")  " + ResourceLine(c, r, input.decimalSeparator));
    }
    line("");
    line("ПЭ - " + input.prodiumEquivalent + "[/b]");
  } else {
    line(summary);
    line("");
    for (int r = 1; r <= 5; ++r) {
      line(ResourceName(r) + " (" + std::to_string(c.byResource[static_cast<size_t>(r)]) + ") - " +
           input.alliancePercent[static_cast<size_t>(r)]);
    }
    line("");
    line("ПЭ - " + input.prodiumEquivalent);
  }
  return out;
}

}  // namespace hexoria
