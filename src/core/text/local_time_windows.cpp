// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/local_time.h"

namespace hexoria {

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  // The Windows localtime_s takes the destination first.
  localtime_s(&local, &moment);
  return local;
}

}  // namespace hexoria
