// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/route_laying.h"

namespace hexoria {

namespace {

constexpr int kRoundTwoSlot = 2;  // slot 3, the one aimed at round 2

bool AllDigits(const std::string& text, size_t from, size_t count) {
  if (from + count > text.size()) return false;
  for (size_t i = from; i < from + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

int Number(const std::string& text, size_t from, size_t count) {
  int value = 0;
  for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

const std::array<RouteSlotSpec, kRouteSlots>& RouteSlotSpecs() {
  static const std::array<RouteSlotSpec, kRouteSlots> specs = {{
      {8, 3},
      {5, 2},
      {2, 1},
      {9, 3},
      {6, 2},
      {3, 1},
      {10, 3},
      {7, 2},
      {4, 1},
      {11, 3},
  }};
  return specs;
}

std::optional<CivilDate> ParseIsoDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (!AllDigits(text, 0, 4) || !AllDigits(text, 5, 2) || !AllDigits(text, 8, 2)) return std::nullopt;
  const CivilDate date{Number(text, 0, 4), Number(text, 5, 2), Number(text, 8, 2)};
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

std::optional<int> ParseHourMinute(const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() != colon + 3) return std::nullopt;
  if (!AllDigits(text, 0, colon) || !AllDigits(text, colon + 1, 2)) return std::nullopt;
  const int hours = Number(text, 0, colon), minutes = Number(text, colon + 1, 2);
  if (hours > 23 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

std::string CutSeconds(const std::string& timeText) {
  const size_t first = timeText.find(':');
  if (first == std::string::npos) return timeText;
  const size_t second = timeText.find(':', first + 1);
  if (second == std::string::npos) return timeText;
  size_t end = second + 1;
  while (end < timeText.size() && timeText[end] >= '0' && timeText[end] <= '9') ++end;
  return timeText.substr(0, second) + timeText.substr(end);
}

void RouteLaying::Compute(int64_t attackDay, int attackMinutes, int roundMinutes) {
  const int minutesPerRound = roundMinutes == 30 ? 9 : 18;
  roundMinutes_ = roundMinutes == 30 ? 30 : 60;
  const auto& specs = RouteSlotSpecs();
  for (int s = 0; s < kRouteSlots; ++s) {
    Slot& slot = slots_[s];
    slot.day = attackDay;
    slot.rounds = specs[s].startRounds;
    // The offset is always negative and shorter than a day.
    slot.minutes =
        attackMinutes + (specs[s].targetRound - 1) * minutesPerRound - 8 - specs[s].startRounds * roundMinutes_;
    if (slot.minutes < 0) {
      slot.day -= 1;
      slot.minutes += kMinutesPerDay;
    }
  }
}

void RouteLaying::ShiftEarlier() {
  if (!Computed()) return;
  for (Slot& slot : slots_) {
    slot.rounds += 1;
    slot.minutes -= roundMinutes_;
    if (slot.minutes < 0) {
      slot.minutes += kMinutesPerDay;
      slot.day -= 1;
    }
  }
}

void RouteLaying::ShiftLater() {
  if (!Computed() || slots_[kRoundTwoSlot].rounds == 1) return;
  for (Slot& slot : slots_) {
    slot.rounds -= 1;
    slot.minutes += roundMinutes_;
    if (slot.minutes >= kMinutesPerDay) {
      slot.day += 1;
      slot.minutes -= kMinutesPerDay;
    }
  }
}

void RouteLaying::Clear() {
  slots_ = {};
  roundMinutes_ = 0;
}

}  // namespace hexoria
