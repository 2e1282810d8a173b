// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <QtGlobal>
#include <memory>
#include <string>

#include "document/sota_collection.h"
#include "persistence/document_file.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"

namespace hexoria::test {

// The control of `form` with that object name; a missing control ends the test program at once.
template <typename T>
T* Find(QWidget* form, const QString& name) {
  T* widget = form->findChild<T*>(name);
  if (!widget) qFatal("no control %s", qPrintable(name));
  return widget;
}

// What each test function of a main-window test starts from: a scratch settings folder and scripted
// answers to the window's questions. False when the folder cannot be made.
inline bool StartScratch(std::unique_ptr<QTemporaryDir>& dir, std::unique_ptr<ScriptedMessageService>& messages) {
  dir = std::make_unique<QTemporaryDir>();
  if (!dir->isValid()) return false;
  SetSettingsFolder(dir->path());
  messages = std::make_unique<ScriptedMessageService>();
  return true;
}

inline void StopScratch(std::unique_ptr<QTemporaryDir>& dir, std::unique_ptr<ScriptedMessageService>& messages) {
  messages.reset();
  dir.reset();
}

// A new document of that player saved as `name` in `dir`: its path.
inline QString SavedDocument(const QTemporaryDir& dir, const QString& name, const std::string& player) {
  TSotaCollection doc;
  doc.NewDocument();
  doc.PlayerName = player;
  SaveDocumentFile(doc, dir.filePath(name).toStdString());
  return dir.filePath(name);
}

}  // namespace hexoria::test
