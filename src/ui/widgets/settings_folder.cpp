// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/settings_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "widgets/program_folders.h"

namespace hexoria {
namespace {

QString& ChosenFolder() {
  static QString folder;
  return folder;
}

// Whether a new file can be created in `folder`: tried for real, since permission bits alone do not
// tell (read-only mounts, access-control lists, virtualised program folders).
bool CanCreateFileIn(const QString& folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
  QFile probe(
      QDir(folder).filePath(QStringLiteral(".orma-write-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
  if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  probe.close();
  probe.remove();
  return true;
}

}  // namespace

QString ChooseSettingsFolder(const QString& executableFolder, const QString& userConfigFolder) {
  if (IsInstalledProgramFolder(executableFolder)) return userConfigFolder;
  return CanCreateFileIn(executableFolder) ? executableFolder : userConfigFolder;
}

QString SettingsFolder() {
  QString& folder = ChosenFolder();
  if (folder.isEmpty()) {
    folder = ChooseSettingsFolder(QCoreApplication::applicationDirPath(),
                                  UserSettingsLocation());
  }
  return folder;
}

void SetSettingsFolder(const QString& folder) { ChosenFolder() = folder; }

QString SettingsFilePath(const QString& fileName) {
  const QString folder = SettingsFolder();
  if (folder.isEmpty()) return fileName;
  QDir().mkpath(folder);
  return QDir(folder).filePath(fileName);
}

}  // namespace hexoria
