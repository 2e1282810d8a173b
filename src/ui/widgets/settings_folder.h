// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace hexoria {

// The folder of "options.ini", "pos.ini" and "posmenu.ini": the folder of the executable when the
// program may write there (a portable install keeps its settings beside it) and it is not installed
// in a system folder, otherwise the per-user
// configuration folder. Decided once at first use unless a folder was set.
QString SettingsFolder();
// Uses `folder` from now on (tests; an empty text returns to the automatic choice).
void SetSettingsFolder(const QString& folder);
// Full path of `fileName` in the settings folder; the folder is created when missing.
QString SettingsFilePath(const QString& fileName);

// The rule itself: `executableFolder` when a file can be created in it and it is not the folder of an
// installed program (see IsInstalledProgramFolder), else `userConfigFolder`.
QString ChooseSettingsFolder(const QString& executableFolder, const QString& userConfigFolder);

}  // namespace hexoria
