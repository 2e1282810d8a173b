// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps a player's work safe in the planner window: the backup of the previous file on save,
// the recovery copy of a modified document, and the offer to bring one back after a crash.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

#include "main/frm_main.h"
#include "main/frm_recovery.h"
#include "main/recovery_keeper.h"
#include "main/settlement_tabs.h"
#include "persistence/backup_file.h"
#include "persistence/ini_file.h"
#include "persistence/recovery_file.h"
#include "widgets/message_service.h"

namespace hexoria {

namespace {

std::string Std(const QString& text) { return text.toStdString(); }

std::string ReadOption(const QString& ini, const IniKey& key) {
  return ReadIniValue(Std(ini), std::string(key.section), std::string(key.key), std::string(key.defaultValue));
}

}  // namespace

void TfrmMain::ConnectRecoveryCommands() {
  QAction* backup = Command("cmdSaveBackup", QStringLiteral("Сохранять резервную копию"), true, true);
  backup->setChecked(ReadOption(optionsIni_, kIniSaveBackup) != "0");
  connect(backup, &QAction::toggled, this, [this](bool on) {
    WriteIniValue(Std(optionsIni_), std::string(kIniSaveBackup.section), std::string(kIniSaveBackup.key),
                  on ? "1" : "0");
  });
  if (QMenu* file = findChild<QMenu*>(QStringLiteral("mnuFile"))) {
    // right after the save commands
    const QList<QAction*> items = file->actions();
    const qsizetype saveAs = items.indexOf(Act("cmdSaveAs"));
    file->insertAction(saveAs >= 0 && saveAs + 1 < items.size() ? items.at(saveAs + 1) : nullptr, backup);
  }

  recovery_ = new RecoveryKeeper(
      [this](TSotaCollection& copy, QString& fileName) {
        if (!modified_) return false;
        copy = doc_;
        fileName = newFile_ ? QString() : fileName_;
        return true;
      },
      this);
  recovery_->SetIntervalSeconds(RecoveryIntervalSeconds(ReadOption(optionsIni_, kIniRecoveryInterval)));
  // once the window is up, copies left by a crash are offered
  QTimer::singleShot(0, this, [this] { OfferRecovery(); });

  setAcceptDrops(true);
}

void TfrmMain::KeepBackupBeforeSave(const QString& path) {
  QAction* backup = Act("cmdSaveBackup");
  if (backup != nullptr && backup->isChecked()) KeepBackup(Std(path));
}

void TfrmMain::OfferRecovery() {
  std::vector<RecoveryKeeper::Leftover> leftovers = recovery_->TakeLeftovers();
  if (leftovers.empty()) return;
  if (leftovers.size() > 1) {
    // several at once: one window lists them all
    std::vector<TfrmRecovery::Entry> entries;
    for (const RecoveryKeeper::Leftover& leftover : leftovers) entries.push_back({leftover.fileName, leftover.savedAt});
    TfrmRecovery window(entries, this);
    MessageService::Instance().RunModal(window);
    if (window.Chosen() == TfrmRecovery::Choice::DeleteAll) {
      for (RecoveryKeeper::Leftover& leftover : leftovers) RecoveryKeeper::RemoveLeftover(leftover);
    } else if (window.Chosen() == TfrmRecovery::Choice::Restore) {
      RecoveryKeeper::Leftover& chosen = leftovers.at(static_cast<size_t>(window.Selected()));
      RestoreRecoveryCopy(chosen.documentPath, chosen.fileName);
      RecoveryKeeper::RemoveLeftover(chosen);
    }
    // the others wait for the next start (their locks go with `leftovers`)
    return;
  }
  RecoveryKeeper::Leftover& leftover = leftovers.front();
  const QString what = leftover.fileName.isEmpty()
                           ? QStringLiteral("нового файла")
                           : QStringLiteral("файла ") + QDir::toNativeSeparators(leftover.fileName);
  const int answer = MessageService::Instance().Show(
      this,
      QStringLiteral("Восстановить несохранённые изменения ") + what + QStringLiteral(" от ") +
          RecoveryTimeText(leftover.savedAt) + QStringLiteral("?"),
      QStringLiteral("Восстановление"), MessageService::Yes | MessageService::No, MessageService::Icon::Question,
      MessageService::Yes);
  if (answer == MessageService::No) {
    RecoveryKeeper::RemoveLeftover(leftover);
    return;
  }
  if (answer != MessageService::Yes) return;  // closed without an answer: asked again next time
  RestoreRecoveryCopy(leftover.documentPath, leftover.fileName);
  RecoveryKeeper::RemoveLeftover(leftover);
}

bool TfrmMain::RestoreRecoveryCopy(const QString& documentPath, const QString& fileName) {
  bool upgraded = false;
  if (!LoadFile(documentPath, upgraded)) return false;
  // the restored work belongs to the file it was made on, and is not saved yet; a file under that
  // name that is no planner document (the description may name any file) is never saved over
  // without asking: the work then comes back as a new document
  const bool mayReplace = fileName.isEmpty() || MayReplaceWithDocument(Std(fileName));
  fileName_ = mayReplace ? fileName : QString();
  newFile_ = fileName_.isEmpty();
  ShowFileNamePanel();
  StartNewHistory();
  unrecordedChange_ = true;
  UpdateModifiedState();
  RebuildTabs();
  tabControl_->SetCurrentIndex(doc_.SotaIndex);
  pageControl_->setCurrentIndex(0);
  RedrawAll();
  ApplyFillDisplay();
  // this planner's own copy exists before the old one goes
  recovery_->WriteNow();
  recovery_->WaitForWrites();
  if (!mayReplace) {
    MessageService::Instance().Show(
        this,
        QStringLiteral("Файл ") + QDir::toNativeSeparators(fileName) +
            QStringLiteral(" не является документом планировщика, поэтому изменения открыты как новый файл. "
                           "Сохраните их под нужным именем."),
        QStringLiteral("Восстановление"), MessageService::Ok, MessageService::Icon::Warning);
  }
  return true;
}

}  // namespace hexoria
