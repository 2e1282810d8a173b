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

// Texts of the alliance percentages (index 1 .. 5) and of the prodium equivalent (index 0) as the
// properties window shows them for the first `settlements` settlements: a number followed by "%".
std::array<std::string, 6> AlliancePercentTexts(const TSotaCollection& doc, int settlements,
                                                const std::string& decimalSeparator);

// The report of the alliance artifacts installed in the resource tower, every line followed by CR LF.
std::string ForumReport(const TSotaCollection& doc, const ForumReportInput& input);

}  // namespace hexoria
