// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace hexoria {

// Where each system keeps what the planner stores for one user; one implementation per system
// (program_folders_posix.cpp, program_folders_windows.cpp).

// Whether `folder` holds an installed program (whose settings never belong beside it) rather than a
// portable copy the player unpacked.
bool IsInstalledProgramFolder(const QString& folder);

// The user's own folder for the settings of an installed program.
QString UserSettingsLocation();

}  // namespace hexoria
