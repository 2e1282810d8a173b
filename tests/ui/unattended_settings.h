// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>
#include <string>

#include "main/recovery_keeper.h"
#include "persistence/ini_file.h"
#include "persistence/settings_table.h"
#include "service/service_addresses.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"

namespace hexoria::test {

// What a program that opens planner windows without a person in front of them (a benchmark, a
// measurement) needs: settings and recovery copies in a scratch folder, no donation window on
// activation, no question to the maker's real site, and every message and modal window answered by
// the scripted service instead of waiting for a click.
class UnattendedSettings {
 public:
  UnattendedSettings() {
    SetSettingsFolder(dir_.path());
    RecoveryKeeper::SetFolder(dir_.filePath(QStringLiteral("recovery")));
    const std::string options = SettingsFilePath(QStringLiteral("options.ini")).toStdString();
    WriteIniValue(options, std::string(kIniShowDonate.section), std::string(kIniShowDonate.key), "0");
    // a port nothing listens on: the weekly check fails at once, on this machine
    WriteIniValue(options, std::string(kSiteSection), std::string(kSiteKey), "http://127.0.0.1:9");
  }
  ~UnattendedSettings() { RecoveryKeeper::SetFolder(QString()); }
  UnattendedSettings(const UnattendedSettings&) = delete;
  UnattendedSettings& operator=(const UnattendedSettings&) = delete;

  const QTemporaryDir& Dir() const { return dir_; }
  ScriptedMessageService& Messages() { return messages_; }

 private:
  QTemporaryDir dir_;
  ScriptedMessageService messages_;
};

}  // namespace hexoria::test
