// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <functional>

namespace hexoria {

// The date and time the program takes as "now": dates of reports, the weekly update check. Tests
// replace it so that nothing they check depends on the day they run.
class Clock {
 public:
  static QDateTime Now();
  static QDate Today() { return Now().date(); }
  // Installs a replacement; an empty function puts back the system clock.
  static void SetForTests(std::function<QDateTime()> now);
};

}  // namespace hexoria
