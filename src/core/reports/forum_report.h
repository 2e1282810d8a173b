// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace hexoria {

class TSotaCollection;

// What the forum report of the alliance artifacts is made of besides the tower rows: the texts the
// properties window shows for the alliance percentages and the prodium equivalent, the date as the
// user writes it and the decimal separator of the user's numbers.
struct ForumReportInput {
  int settlements = 1;                         // rows 1 .. 20 × settlements of the tower are read
  bool bbcode = false;                         // list every artifact with forum colour tags
  std::string date;                            // today's date in the user's short date format
  std::array<std::string, 6> alliancePercent;  // texts of the percentages per resource 1 .. 5
  std::string prodiumEquivalent;               // text of the prodium equivalent
  std::string decimalSeparator = ",";
};

// Alliance artifacts (tower codes 85 .. 126) installed in the tower rows of the first `settlements`
// settlements, counted as the forum report counts them. A row whose resource is outside 1 .. 5
// counts in the total and its size only.
struct AllianceArtifactCounts {
  int total = 0;
  std::array<int, 6> bySize{};                    // крохотные .. огромные, size index 0 .. 5
  std::array<int, 6> byResource{};                // R1 .. R5; element 0 unused
  std::array<std::array<int, 43>, 6> grid{};      // [resource][within-tier code 1 .. 42]
};
AllianceArtifactCounts CountAllianceArtifacts(const TSotaCollection& doc, int settlements);

// " крохотных" .. " огромных" and "[color=black]" .. "[color=indigo]" by size index 0 .. 5.
const char* AllianceSizeWord(int size);
const char* AllianceSizeColour(int size);
// "3 крохотных, 1 крупных": the sizes with a count, tiny to huge; empty when there is none. With
// `colours` each entry is wrapped in its size's colour tag.
std::string AllianceSizeSummary(const std::array<int, 6>& bySize, bool colours = false);

// Texts of the alliance percentages (index 1 .. 5) and of the prodium equivalent (index 0) as the
// properties window shows them for the first `settlements` settlements: a number followed by "%".
std::array<std::string, 6> AlliancePercentTexts(const TSotaCollection& doc, int settlements,
                                                const std::string& decimalSeparator);

// The report of the alliance artifacts installed in the resource tower, every line followed by CR LF.
std::string ForumReport(const TSotaCollection& doc, const ForumReportInput& input);

}  // namespace hexoria
