// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/alliance_science.h"

#include <charconv>

#include "document/artifact_catalog.h"
#include "document/income.h"
#include "document/sota_collection.h"
#include "document/tower_sums.h"
#include "text/number_format.h"

namespace hexoria {

AllianceScienceFigures ComputeAllianceScience(const TSotaCollection& doc, int settlement, const ResourceInts& base,
                                              const ResourceInts& withBonus, const ResourceInts& level) {
  AllianceScienceFigures f;
  const ResourceVector tower = SotaTowerBonus(doc, settlement, 1);
  for (int r = 1; r <= 5; ++r) {
    const auto i = static_cast<size_t>(r);
    const double local = SotaArtStats(doc, settlement, r).bonusSum;
    f.science[i] = RoundDigits(ScienceBonus(r, level[i]), -4);
    f.alliance[i] = RoundDigits(
        AllianceBonus(r, base[i], withBonus[i], level[i], doc.RasaPlayer, doc.ReligionPlayer, local, tower[i]), 0);
    // Rounding a small negative result gives a negative zero, which would show as "-0".
    if (f.alliance[i] == 0) f.alliance[i] = 0;
  }
  return f;
}

int32_t ReadDecimalInt(const std::string& text, int32_t fallback) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return fallback;
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return fallback;
  return value;
}

std::string AllianceScienceReport(const std::string& date, const std::array<std::string, 6>& percent, bool bbcode) {
  static const char* const kColours[6] = {"", "orange", "blue", "brown", "green", "olive"};
  std::string out = "На сегодня (" + date + ") альянсовый бонус:\r\n\r\n";
  for (int r = 1; r <= 5; ++r) {
    const std::string text = ResourceName(r) + " - " + percent[static_cast<size_t>(r)];
    out += bbcode ? std::string("[color=") + kColours[r] + "][b]" + text + "[/b][/color]" : text;
    out += "\r\n";
  }
  return out + "\r\n";
}

}  // namespace hexoria
