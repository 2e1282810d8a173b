// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/frm_auto_set_warning.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "persistence/ini_file.h"
#include "persistence/settings_table.h"
#include "widgets/settings_folder.h"

namespace hexoria {

// The function is static, so the text can be had without building the dialog.
QString TfrmAutoSetWarning::WarningText() {
  // the fifth and tenth lines end with a blank
  return QStringLiteral(
      "Внимание!\n"
      "\n"
      "В режиме автозаполнения возможна потеря данных!\n"
      "При щелчке на соту в главном окне информация заменяется\n"
      "на выбранную в окне автозаполнения в независимости от \n"
      "того, что уже было указано для этой соты.\n"
      "Рекомендуется использовать только для создания нового файла.\n"
      "\n"
      "Если Вы не уверены в понимании того, как это работает, то\n"
      "обязательно сделайте копию файла перед началом работы \n"
      "с автозаполнением, чтобы избежать потерю информации.");
}

TfrmAutoSetWarning::TfrmAutoSetWarning(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAutoSetWarning"));
  setWindowTitle(QStringLiteral("Предупреждение"));
  // This removes the context help button from the title bar.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  auto* label = new QLabel(WarningText(), this);
  label->setObjectName(QStringLiteral("Label1"));
  // Plain text keeps the line breaks and trailing blanks exactly as written, with no markup
  // interpretation.
  label->setTextFormat(Qt::PlainText);
  chkShow_ = new QCheckBox(QStringLiteral("Больше не показывать"), this);
  chkShow_->setObjectName(QStringLiteral("chkShow"));
  auto* ok = new QPushButton(QStringLiteral("ОК"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  // OK goes through cmdOKClick, so the result and the ticked box are dealt with before the dialog
  // is accepted.
  connect(ok, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);  // Esc rejects as well

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chkShow_);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmAutoSetWarning::showEvent(QShowEvent* event) {
  // Every show starts as cancelled, so any way out other than OK (Отмена, Esc or the close button)
  // leaves Cancelled() true, even on a dialog shown again after an earlier OK.
  cancelled_ = true;
  QDialog::showEvent(event);
}

void TfrmAutoSetWarning::cmdOKClick() {
  // The flag is cleared before accept, so Cancelled() is already false when exec returns.
  cancelled_ = false;
  // With the box unticked nothing is written, and the stored setting stays as it was.
  if (chkShow_->isChecked()) {
    const IniKey& key = kIniShowWarningAutoSet;
    // The key's file name is converted by pointer and explicit length, and its path comes from
    // SettingsFilePath. The value written is "0".
    WriteIniValue(SettingsFilePath(QString::fromUtf8(key.file.data(), qsizetype(key.file.size()))).toStdString(),
                  std::string(key.section), std::string(key.key), "0");
  }
  accept();
}

}  // namespace hexoria
