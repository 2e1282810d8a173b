// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/frm_recovery.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace hexoria {

// The format is fixed rather than taken from the locale; an invalid time shows as "?".
QString RecoveryTimeText(const QDateTime& savedAt) {
  return savedAt.isValid() ? savedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QStringLiteral("?");
}

// An entry with no file name is shown as a new file; a path is shown with the platform's native
// separators.
QString TfrmRecovery::EntryText(const Entry& entry) {
  return RecoveryTimeText(entry.savedAt) + QStringLiteral(" — ") +
         (entry.fileName.isEmpty() ? QStringLiteral("новый файл") : QDir::toNativeSeparators(entry.fileName));
}

TfrmRecovery::TfrmRecovery(const std::vector<Entry>& entries, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRecovery"));
  setWindowTitle(QStringLiteral("Восстановление"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  auto* label = new QLabel(QStringLiteral("После сбоя остались несохранённые изменения нескольких файлов.\n"
                                          "Выберите те, что нужно восстановить:"),
                           this);
  label->setObjectName(QStringLiteral("lblCopies"));
  label->setTextFormat(Qt::PlainText);
  lstCopies_ = new QListWidget(this);
  lstCopies_->setObjectName(QStringLiteral("lstCopies"));
  // a path can be long: the whole of it is in the line's hint
  lstCopies_->setTextElideMode(Qt::ElideMiddle);
  // Items are added in the order of `entries`, so a row number is also the index into `entries`.
  for (const Entry& entry : entries) {
    auto* item = new QListWidgetItem(EntryText(entry), lstCopies_);
    item->setToolTip(item->text());
  }
  // Selects the first line; with no entries the current row stays -1 and the restore click below
  // does nothing.
  lstCopies_->setCurrentRow(0);

  cmdRestore_ = new QPushButton(QStringLiteral("Восстановить выбранную"), this);
  cmdRestore_->setObjectName(QStringLiteral("cmdRestore"));
  cmdRestore_->setDefault(true);
  auto* cmdDeleteAll = new QPushButton(QStringLiteral("Удалить все"), this);
  cmdDeleteAll->setObjectName(QStringLiteral("cmdDeleteAll"));
  auto* cmdLater = new QPushButton(QStringLiteral("Позже"), this);
  cmdLater->setObjectName(QStringLiteral("cmdLater"));
  // Restore only closes the window while a row is current, so after Restore, Selected() is a valid
  // row.
  connect(cmdRestore_, &QPushButton::clicked, this, [this] {
    if (Selected() < 0) return;
    choice_ = Choice::Restore;
    accept();
  });
  // A double click goes through the button, so it passes the same check.
  connect(lstCopies_, &QListWidget::itemDoubleClicked, this, [this] { cmdRestore_->click(); });
  connect(lstCopies_, &QListWidget::currentRowChanged, this, [this](int row) { cmdRestore_->setEnabled(row >= 0); });
  // Both Restore and Delete all accept the dialog; the caller tells them apart by Chosen().
  connect(cmdDeleteAll, &QPushButton::clicked, this, [this] {
    choice_ = Choice::DeleteAll;
    accept();
  });
  // Later rejects the dialog; closing the window any other way also leaves choice_ at its default,
  // Later.
  connect(cmdLater, &QPushButton::clicked, this, [this] {
    choice_ = Choice::Later;
    reject();
  });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdRestore_);
  buttons->addWidget(cmdDeleteAll);
  buttons->addStretch();
  buttons->addWidget(cmdLater);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(lstCopies_);
  layout->addLayout(buttons);
  resize(560, 300);
}

// This is -1 when no row is current.
int TfrmRecovery::Selected() const { return lstCopies_->currentRow(); }

}  // namespace hexoria
