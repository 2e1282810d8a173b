// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hexoria {

// Texts of the race and religion bonuses that the properties window shows for the checked race
// (0 for none, 1 .. 3) and religion (0 or 1 for none, 2, 3).
struct RaceTexts {
  std::array<std::string, 3> military;  // lblR1 (attack), lblR2 (defence); index 1 .. 2
  std::array<std::string, 9> bonus;     // lblBonus1 .. lblBonus8; index 1 .. 8
};
struct ReligionTexts {
  std::array<std::string, 5> military;  // lblRel1 .. lblRel4 (attack, defence, damage, armour)
  std::array<std::string, 4> bonus;     // lblBonus1_1 .. lblBonus1_3: caderium, nanocrystals, prodium
};

RaceTexts RaceBonusTexts(int race);
ReligionTexts ReligionBonusTexts(int religion);

// The size of a file as "1 234 567 байт".
std::string FileSizeText(uint64_t bytes);

}  // namespace hexoria
