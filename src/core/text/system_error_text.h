// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace hexoria {

// The reason of a failed system call as the user reads it: Russian for the causes a player meets
// when opening and saving files (no rights, read-only disk, disk full, quota, a folder in the way,
// a missing folder, a failing device), the system's own text for the rare rest.
std::string SystemErrorText(int errnum);

}  // namespace hexoria
