// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>

namespace hexoria {

// The calendar date and time of `moment` in the user's time zone (thread-safe).
std::tm LocalTime(std::time_t moment);

}  // namespace hexoria
