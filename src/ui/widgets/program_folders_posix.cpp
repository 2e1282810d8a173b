// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hexoria {

// An installed program lies in a shared "bin" folder with its data in "../share/orma-hexoria"; its
// settings never belong there, even when run by a user who could write to it.
bool IsInstalledProgramFolder(const QString& folder) {
  const QDir dir(folder);
  return dir.dirName() == QLatin1String("bin") && QFileInfo(dir.filePath(QStringLiteral("../share/orma-hexoria"))).isDir();
}

// ~/.config/orma-hexoria (or $XDG_CONFIG_HOME/orma-hexoria)
QString UserSettingsLocation() { return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation); }

}  // namespace hexoria
