// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "text/day_numbers.h"

namespace hexoria {

constexpr int kRouteSlots = 10;
constexpr int kMinutesPerDay = 1440;

// One result group of the route laying: the round it aims at and the rounds it starts with.
struct RouteSlotSpec {
  int targetRound;
  int startRounds;
};

// Slots 1 .. 10 in the order of the window's groups.
const std::array<RouteSlotSpec, kRouteSlots>& RouteSlotSpecs();

// "YYYY-MM-DD" and "HH:MM" as the command-line tool reads them.
std::optional<CivilDate> ParseIsoDate(const std::string& text);
std::optional<int> ParseHourMinute(const std::string& text);

// A time text of the user's long format without its seconds: everything from the second colon up to
// the end of the seconds digits is removed, so "9:05:00" becomes "9:05" and "9:05:00 PM" becomes
// "9:05 PM". A text with fewer than two colons stays whole.
std::string CutSeconds(const std::string& timeText);

// Timings against an attack: for every slot a date, a time of day and a number of rounds. Times are
// whole minutes, so shifting back and forth always returns to the same minute.
class RouteLaying {
 public:
  struct Slot {
    int64_t day = 0;  // day number
    int minutes = 0;  // minutes since midnight, 0 .. 1439
    int rounds = 0;
  };

  // Round length 60 minutes (18 minutes a round on the way) or 30 (9 minutes).
  void Compute(int64_t attackDay, int attackMinutes, int roundMinutes);
  // Every slot one round earlier: one round more, the time one round length earlier.
  void ShiftEarlier();
  // Every slot one round later; does nothing while the slot aimed at round 2 has one round only,
  // so results move later only back to where the computation put them.
  void ShiftLater();
  void Clear();

  // True after a computation (the shifts work only then).
  bool Computed() const { return roundMinutes_ != 0; }
  int RoundMinutes() const { return roundMinutes_; }
  const std::array<Slot, kRouteSlots>& Slots() const { return slots_; }

 private:
  std::array<Slot, kRouteSlots> slots_{};
  int roundMinutes_ = 0;
};

}  // namespace hexoria
