// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/property_texts.h"

#include "document/artifact_catalog.h"
#include "document/income.h"
#include "text/number_format.h"

namespace hexoria {

namespace {

// A percentage with its sign: "+17%", "-15%", "0%".
std::string Percent(int value) { return (value > 0 ? "+" : "") + std::to_string(value) + "%"; }

// Bonuses of the races that no resource carries: population growth, archaeology, science, and the
// military attack and defence bonuses; by race 1 .. 3.
struct RaceExtras {
  int growth, archaeology, science, attack, defence;
};
const RaceExtras kRaceExtras[3] = {{0, 0, 10, 10, 0}, {5, 5, 5, 5, 5}, {0, 10, 0, 0, 10}};

// Military bonuses of the religions 2 and 3: attack, defence, damage, armour.
const int kReligionMilitary[2][4] = {{-15, 10, -15, 15}, {15, -10, 15, -15}};

}  // namespace

RaceTexts RaceBonusTexts(int race) {
  RaceTexts t;
  const bool known = race >= 1 && race <= 3;
  const char* const extras[3] = {"Прирост населения", "Археология", "Наука"};
  for (int r = 1; r <= 5; ++r) {
    t.bonus[static_cast<size_t>(r)] = ResourceName(r) + (known ? "  " + Percent(RaceBonus(race, r)) : "");
  }
  if (!known) {
    for (int i = 0; i < 3; ++i) t.bonus[static_cast<size_t>(6 + i)] = extras[i];
    return t;
  }
  const RaceExtras& e = kRaceExtras[race - 1];
  const int values[3] = {e.growth, e.archaeology, e.science};
  for (int i = 0; i < 3; ++i) t.bonus[static_cast<size_t>(6 + i)] = std::string(extras[i]) + "  " + Percent(values[i]);
  if (e.attack != 0) t.military[1] = Percent(e.attack);
  if (e.defence != 0) t.military[2] = Percent(e.defence);
  return t;
}

ReligionTexts ReligionBonusTexts(int religion) {
  ReligionTexts t;
  const bool known = religion == 2 || religion == 3;
  const int resources[3] = {1, 2, 5};
  for (int i = 0; i < 3; ++i) {
    const int r = resources[i];
    t.bonus[static_cast<size_t>(i + 1)] = ResourceName(r) + (known ? "  " + Percent(ReligionBonus(religion, r)) : "");
  }
  if (known) {
    for (int v = 0; v < 4; ++v) t.military[static_cast<size_t>(v + 1)] = Percent(kReligionMilitary[religion - 2][v]);
  }
  return t;
}

std::string FileSizeText(uint64_t bytes) { return GroupDigits(std::to_string(bytes), " ") + " байт"; }

}  // namespace hexoria
