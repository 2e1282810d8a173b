// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hexoria {

constexpr int kRaces = 3;
constexpr int kUnitsPerRace = 18;
constexpr int kTransportUnits = 6;

// Price of a unit: caderium, nanocrystals, energy, prodium, food, workers (prodium before food).
using UnitPriceList = std::array<int64_t, 6>;

struct UnitFigure {
  int figure = 0;
  int percentage = 0;
};

struct TransportCargo {
  int race;
  int unit;
  int64_t cargo;
};

// "Воранеры", "Лиенсу", "Псолао" for races 1 .. 3, empty otherwise.
std::string RaceName(int race);
std::string UnitName(int race, int unit);
// Six zeros outside races 1 .. 3 and units 1 .. 18.
UnitPriceList UnitPrice(int race, int unit);
UnitFigure UnitFigures(int race, int unit);
// Figure / (1 − percentage / 100) in extended precision; 0 outside the table.
long double EffectiveFigure(int race, int unit);
// Units 6 and 13 of every race are its transports.
bool IsTransport(int unit);
// The six transports in the order (1,6), (1,13), (2,6), (2,13), (3,6), (3,13).
const TransportCargo* Transports();
int64_t TransportCargoOf(int race, int unit);

}  // namespace hexoria
