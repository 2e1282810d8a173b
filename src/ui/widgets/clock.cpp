// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/clock.h"

namespace hexoria {

namespace {
// A function-local static exists from its first use, whatever order the statics are set up in.
std::function<QDateTime()>& Replacement() {
  static std::function<QDateTime()> now;
  return now;
}
}  // namespace

// An empty replacement falls back to the system's current local time.
QDateTime Clock::Now() { return Replacement() ? Replacement()() : QDateTime::currentDateTime(); }

void Clock::SetForTests(std::function<QDateTime()> now) { Replacement() = std::move(now); }

}  // namespace hexoria
