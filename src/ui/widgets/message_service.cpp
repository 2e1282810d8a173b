// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/message_service.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include "widgets/file_dialog_memory.h"

namespace hexoria {

namespace {

// Null means the real dialogs; the pointer is not owned.
MessageService* g_installed = nullptr;

}  // namespace

MessageService& MessageService::Instance() {
  // The real service is built on the first call and lives until the program ends.
  static DialogMessageService real;
  return g_installed ? *g_installed : real;
}

void MessageService::Install(MessageService* service) { g_installed = service; }

int DialogMessageService::Show(QWidget* parent, const QString& text, const QString& caption, int buttons, Icon icon,
                               int defaultButton) {
  QMessageBox box(parent);
  box.setWindowTitle(caption);
  box.setText(text);
  switch (icon) {
    case Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case Icon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case Icon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case Icon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case Icon::None:
      break;
  }
  QMessageBox::StandardButtons standard;
  if (buttons & Yes) standard |= QMessageBox::Yes;
  if (buttons & No) standard |= QMessageBox::No;
  if (buttons & Ok) standard |= QMessageBox::Ok;
  if (buttons & Cancel) standard |= QMessageBox::Cancel;
  // An empty mask, such as 0, gives a lone Ok, so the box always has a button.
  if (!standard) standard = QMessageBox::Ok;
  box.setStandardButtons(standard);
  // Zero, or a value that combines several buttons, leaves the default to the toolkit.
  switch (defaultButton) {
    case Yes:
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case No:
      box.setDefaultButton(QMessageBox::No);
      break;
    case Ok:
      box.setDefaultButton(QMessageBox::Ok);
      break;
    case Cancel:
      box.setDefaultButton(QMessageBox::Cancel);
      break;
    default:
      break;
  }
  // Closing the box by Escape or its title bar, or any button other than Yes, No or Ok, reports
  // Cancel.
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Yes;
    case QMessageBox::No:
      return No;
    case QMessageBox::Ok:
      return Ok;
    default:
      return Cancel;
  }
}

namespace {

// One dialog for opening and saving, at the size the user gave it last time.
QString RunFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                      bool save) {
  QFileDialog dialog(parent, caption, folder, filter);
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Without this option the dialog would ask its own overwrite question as well.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks its own question
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // Sizes are restored before the dialog runs and saved afterwards, whether it was accepted or
  // cancelled.
  RestoreFileDialog(dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  RememberFileDialog(dialog);
  // value(0) gives an empty string when nothing was selected.
  return accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

QString DialogMessageService::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                           const QString& filter) {
  return RunFileDialog(parent, caption, folder, filter, false);
}

QString DialogMessageService::SaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                                           const QString& filter) {
  return RunFileDialog(parent, caption, fileName, filter, true);
}

QString DialogMessageService::FolderName(QWidget* parent, const QString& caption, const QString& folder) {
  // A folder dialog with no filter, saved in the same "FileDialog" section as the file dialogs.
  QFileDialog dialog(parent, caption, folder);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  RestoreFileDialog(dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  RememberFileDialog(dialog);
  return accepted ? dialog.selectedFiles().value(0) : QString();
}

bool DialogMessageService::OpenUrl(QWidget*, const QUrl& url) { return QDesktopServices::openUrl(url); }

int DialogMessageService::RunModal(QDialog& dialog) { return dialog.exec(); }

bool ScriptedMessageService::OpenUrl(QWidget*, const QUrl& url) {
  // Every address is logged, and desktopOpens decides the outcome, so tests can act out a desktop
  // with no handler.
  opened.push_back(url);
  return desktopOpens;
}

int ScriptedMessageService::RunModal(QDialog& dialog) {
  modalWindows << dialog.objectName();
  // Shown without a modal loop so the script can drive it. The dialog is rejected only if onModal
  // left it open, and its result is returned either way.
  dialog.show();
  if (onModal) onModal(dialog);
  if (dialog.isVisible()) dialog.reject();
  return dialog.result();
}

void ShellOpen(QWidget* owner, const QUrl& target) {
  MessageService& messages = MessageService::Instance();
  // When the desktop opens the target, nothing is shown.
  if (messages.OpenUrl(owner, target)) return;
  // the address as the player would type or paste it: a file by its path, the rest as written
  const QString shown = target.isLocalFile() ? QDir::toNativeSeparators(target.toLocalFile())
                                             : target.toDisplayString(QUrl::FullyDecoded);
  // The message names what failed: a local file, a "mailto" letter, or any other address.
  const QString what = target.isLocalFile()                         ? QStringLiteral("файл")
                       : target.scheme() == QLatin1String("mailto") ? QStringLiteral("письмо")
                                                                    : QStringLiteral("адрес");
  const int answer = messages.Show(owner,
                                   QStringLiteral("Не удалось открыть ") + what +
                                       QStringLiteral(": на компьютере нет "
                                                      "программы для него.\n\n") +
                                       shown + QStringLiteral("\n\nСкопировать адрес в буфер обмена?"),
                                   QStringLiteral("Ошибка"), MessageService::Yes | MessageService::No,
                                   MessageService::Icon::Warning, MessageService::Yes);
  // Only a Yes copies anything, and only while a clipboard exists; the text copied is the same one
  // the message showed.
  if (answer == MessageService::Yes && QGuiApplication::clipboard() != nullptr)
    QGuiApplication::clipboard()->setText(shown);
}

int ScriptedMessageService::Show(QWidget*, const QString& text, const QString& caption, int buttons, Icon icon,
                                 int defaultButton) {
  shown.push_back({text, caption, buttons, icon, defaultButton});
  // Queued answers come first, even one that names a button not offered. After that comes the
  // first offered button in the order Ok, Yes, No, Cancel; for example Yes | No gives Yes.
  if (!answers.empty()) {
    int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  for (int b : {Ok, Yes, No, Cancel})
    if (buttons & b) return b;
  return Ok;
}

QString ScriptedMessageService::OpenFileName(QWidget*, const QString& caption, const QString&, const QString&) {
  fileDialogs << caption;
  // An empty queue acts as an abandoned dialog, but the caption is logged anyway.
  if (fileNames.empty()) return {};
  QString name = fileNames.front();
  fileNames.pop_front();
  return name;
}

QString ScriptedMessageService::SaveFileName(QWidget*, const QString& caption, const QString&, const QString&) {
  fileDialogs << caption;
  if (fileNames.empty()) return {};
  QString name = fileNames.front();
  fileNames.pop_front();
  return name;
}

QString ScriptedMessageService::FolderName(QWidget* parent, const QString& caption, const QString& folder) {
  // Shares the fileNames queue and the fileDialogs log with the save dialog, so folder answers are
  // queued among the file names in the order of the calls.
  return SaveFileName(parent, caption, folder, QString());
}

}  // namespace hexoria
