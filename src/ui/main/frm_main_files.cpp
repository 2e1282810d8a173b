// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands of the planner window: new, open, save, save as, recent files and the question
// about unsaved changes.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include "main/frm_main.h"
#include "main/settlement_tabs.h"
#include "persistence/document_file.h"
#include "widgets/message_service.h"

namespace hexoria {

namespace {

const QString kFilter = QStringLiteral("Файлы программы (*.xml);;Все файлы (*.*)");

MessageService& Messages() { return MessageService::Instance(); }

std::string Std(const QString& text) { return text.toStdString(); }

// Shows the hourglass for as long as it lives.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

QString TfrmMain::DialogFolder() const {
  if (newFile_ || fileName_.isEmpty()) return QCoreApplication::applicationDirPath();
  return QFileInfo(fileName_).absolutePath();
}

void TfrmMain::ShowFileNamePanel() {
  statusPanels_[0]->setText(newFile_ ? QStringLiteral(" новый файл")
                                     : QStringLiteral(" ") + QDir::toNativeSeparators(fileName_));
}

bool TfrmMain::TryLoadFile(const QString& path, bool& upgraded, QString& message) {
  upgraded = false;
  QString reason;
  // Anything but a missing name (a folder, a device, a FIFO) gets the reader's own refusal.
  if (!QFileInfo::exists(path)) {
    reason = QStringLiteral("Файл не найден.");
  } else {
    try {
      WaitCursor wait;
      std::string warning;
      upgraded = LoadDocumentFile(Std(path), doc_, &warning);
      // The document opened; what it holds that the user should know about is his to read.
      message = QString::fromStdString(warning);
      return true;
    } catch (const std::exception& error) {
      reason = QString::fromStdString(error.what());
    }
  }
  message = QStringLiteral("Ошибка открытия файла ") + QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + reason;
  return false;
}

bool TfrmMain::LoadFile(const QString& path, bool& upgraded) {
  QString message;
  if (TryLoadFile(path, upgraded, message)) {
    if (!message.isEmpty()) {
      Messages().Show(this, message, QStringLiteral("Предупреждение"), MessageService::Ok,
                      MessageService::Icon::Warning);
    }
    return true;
  }
  Messages().Show(this, message, QStringLiteral("Ошибка"), MessageService::Ok, MessageService::Icon::Error);
  return false;
}

bool TfrmMain::WriteFile(const QString& path) {
  try {
    KeepBackupBeforeSave(path);  // a backup that cannot be written stops the save
    SaveDocumentFile(doc_, Std(path));
    return true;
  } catch (const std::exception& error) {
    Messages().Show(this,
                    QStringLiteral("Ошибка сохранения файла ") + QDir::toNativeSeparators(path) +
                        QStringLiteral("\n\n") + QString::fromStdString(error.what()),
                    QStringLiteral("Ошибка"), MessageService::Ok, MessageService::Icon::Error);
    return false;
  }
}

// The save dialog and the overwrite question; empty when the user gave up.
QString TfrmMain::AskSaveFileName() {
  QString chosen = Messages().SaveFileName(this, QStringLiteral("Сохранить как"), DialogFolder(), kFilter);
  if (chosen.isEmpty()) return {};
  if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".xml");
  if (QFileInfo::exists(chosen)) {
    const int answer = Messages().Show(
        this, QStringLiteral("Файл ") + QFileInfo(chosen).fileName() + QStringLiteral(" существует. Заменить файл?"),
        QStringLiteral("Файл существует"), MessageService::Yes | MessageService::No, MessageService::Icon::Question,
        MessageService::No);
    if (answer != MessageService::Yes) return {};
  }
  return chosen;
}

void TfrmMain::SetLoadedState(const QString& path) {
  fileName_ = path;
  newFile_ = false;
  MarkSaved();
  ShowFileNamePanel();
}

bool TfrmMain::SaveDocument() {
  QString target = fileName_;
  if (newFile_) {
    target = AskSaveFileName();
    if (target.isEmpty()) return false;
  }
  if (!WriteFile(target)) return false;  // the document stays modified and keeps its name
  SetLoadedState(target);
  return true;
}

bool TfrmMain::cmdSaveClick() {
  if (!SaveDocument()) return false;
  history_->Push(Std(fileName_));
  return true;
}

void TfrmMain::cmdSaveAsClick() {
  const QString target = AskSaveFileName();
  if (target.isEmpty() || !WriteFile(target)) return;
  SetLoadedState(target);
  history_->PushAndRebuild(Std(fileName_));
  RebuildHistoryMenu();
}

bool TfrmMain::ConfirmDiscardOrSave() {
  if (!modified_) return true;
  const int answer = Messages().Show(
      this, QStringLiteral("Файл был изменен. Сохранить изменения?"), QStringLiteral("Сохранить изменения"),
      MessageService::Yes | MessageService::No | MessageService::Cancel, MessageService::Icon::Question);
  if (answer == MessageService::No) return true;
  if (answer != MessageService::Yes) return false;
  // an abandoned or failed save keeps the changes and stops the command
  return cmdSaveClick();
}

void TfrmMain::AfterLoad(bool upgraded) {
  StartNewHistory();
  if (upgraded) MarkModified();
  RebuildTabs();
  tabControl_->SetCurrentIndex(doc_.SotaIndex);
  pageControl_->setCurrentIndex(0);
  RedrawAll();
  ApplyFillDisplay();
}

void TfrmMain::cmdNewClick() {
  if (!ConfirmDiscardOrSave()) return;
  history_->Rebuild(true);
  RebuildHistoryMenu();
  doc_.NewDocument();
  newFile_ = true;
  fileName_.clear();
  StartNewHistory();
  ShowFileNamePanel();
  RebuildTabs();
  pageControl_->setCurrentIndex(0);
  RedrawAll();
  ApplyFillDisplay();
  tabControl_->SetCurrentIndex(doc_.SotaIndex);
  ShowDocumentLabels();
}

void TfrmMain::cmdOpenClick() {
  if (!ConfirmDiscardOrSave()) return;
  const QString path = Messages().OpenFileName(this, QStringLiteral("Открыть"), DialogFolder(), kFilter);
  if (path.isEmpty()) return;
  OpenChosenFile(path);
}

void TfrmMain::OpenChosenFile(const QString& path) {
  bool upgraded = false;
  if (!LoadFile(path, upgraded)) return;  // the previous document stays as it was
  SetLoadedState(path);
  history_->PushAndRebuild(Std(fileName_));
  RebuildHistoryMenu();
  AfterLoad(upgraded);
}

void TfrmMain::OpenRecentFile(const QString& path) {
  if (modified_) {
    const int answer = Messages().Show(
        this, QStringLiteral("Сохранить изменение в файле"), QStringLiteral("Сохранение"),
        MessageService::Yes | MessageService::No | MessageService::Cancel, MessageService::Icon::Question);
    if (answer == MessageService::Cancel) return;
    if (answer == MessageService::Yes && !SaveDocument()) return;
  }
  // Anything but a missing name (a folder, a device, a FIFO) gets the reader's own refusal.
  if (!QFileInfo::exists(path)) {
    Messages().Show(this, QStringLiteral("Файл ") + QDir::toNativeSeparators(path) + QStringLiteral(" не найден"),
                    QStringLiteral("Ошибка"), MessageService::Ok, MessageService::Icon::Information);
    return;
  }
  bool upgraded = false;
  if (!LoadFile(path, upgraded)) return;
  SetLoadedState(path);
  AfterLoad(upgraded);
  history_->PushAndRebuild(Std(fileName_));
  RebuildHistoryMenu();
}

void TfrmMain::RebuildHistoryMenu() {
  historyMenu_->clear();
  const auto& entries = history_->Menu();
  for (size_t i = 0; i < entries.size(); ++i) {
    QAction* item = historyMenu_->addAction(QString::fromStdString(entries[i].text));
    item->setObjectName(QStringLiteral("History%1").arg(i + 1));
    const QString path = QString::fromStdString(entries[i].path);
    item->setToolTip(QDir::toNativeSeparators(path));
    connect(item, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
  }
  historyMenu_->setEnabled(!entries.empty());
}

}  // namespace hexoria
