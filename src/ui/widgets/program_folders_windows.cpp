// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hexoria {

// The installer leaves its uninstaller beside the programs; the portable zip has none. (An account
// with administrator rights could write into Program Files, so writability alone does not tell.)
bool IsInstalledProgramFolder(const QString& folder) {
  return QFileInfo(QDir(folder).filePath(QStringLiteral("uninstall.exe"))).isFile();
}

// %APPDATA%\orma-hexoria: the user's roaming profile, his alone.
QString UserSettingsLocation() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

}  // namespace hexoria
