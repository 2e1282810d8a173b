// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/frm_import.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "persistence/import_settlement.h"
#include "widgets/message_service.h"
#include "widgets/option_button.h"
#include "text/shown_text.h"

namespace hexoria {

namespace {

const QString kFilter = QStringLiteral("Файлы программы (*.xml);;Все файлы (*.*)");
const char* const kDefaultCaptions[3] = {"Главная сота", "Первая колония", "Вторая колония"};

MessageService& Messages() { return MessageService::Instance(); }

QGroupBox* OptionsBox(const QString& title, const char* prefix, std::array<OptionButton*, 3>& options) {
  auto* box = new QGroupBox(title);
  auto* layout = new QVBoxLayout(box);
  for (int i = 0; i < 3; ++i) {
    options[static_cast<size_t>(i)] = new OptionButton(QString::fromUtf8(kDefaultCaptions[i]));
    options[static_cast<size_t>(i)]->setObjectName(QString::fromLatin1(prefix) + QString::number(i + 1));
    layout->addWidget(options[static_cast<size_t>(i)]);
  }
  return box;
}

int CheckedIndex(const std::array<OptionButton*, 3>& options) {
  if (options[1]->isChecked()) return 1;
  if (options[2]->isChecked()) return 2;
  return 0;
}

}  // namespace

TfrmImport::TfrmImport(TSotaCollection& doc, const QString& folder, QWidget* parent)
    : QDialog(parent), doc_(doc), folder_(folder) {
  setObjectName(QStringLiteral("frmImport"));
  setWindowTitle(QStringLiteral("Импорт"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  auto* layout = new QVBoxLayout(this);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(new QLabel(QStringLiteral("Файл")));
  txtFile_ = new QLineEdit;
  txtFile_->setObjectName(QStringLiteral("txtFile"));
  txtFile_->setReadOnly(true);
  txtFile_->setMinimumWidth(320);
  fileRow->addWidget(txtFile_, 1);
  cmdFile_ = new QPushButton(QStringLiteral("..."));
  cmdFile_->setObjectName(QStringLiteral("cmdFile"));
  cmdFile_->setFixedWidth(28);
  cmdFile_->setAutoDefault(false);
  fileRow->addWidget(cmdFile_);
  layout->addLayout(fileRow);
  connect(cmdFile_, &QPushButton::clicked, this, [this] { cmdFileClick(); });

  auto* groups = new QHBoxLayout;
  groups->addWidget(OptionsBox(QStringLiteral(" Импорт из "), "rad", from_));
  groups->addWidget(OptionsBox(QStringLiteral(" Импорт в "), "rad1_", to_));
  layout->addLayout(groups);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("ОК"));
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Отмена"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  cancel->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // On show: the first settlement on both sides, the target options named after the open document.
  from_[0]->setChecked(true);
  for (int i = 0; i < 3; ++i)
    to_[static_cast<size_t>(i)]->setText(QString::fromStdString(ShownText(doc_.SotaNames[static_cast<size_t>(i)])));
  to_[0]->setChecked(true);
  // The window cannot be resized; it grows to the names of the chosen file's settlements.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmImport::cmdFileClick() {
  const QString path = Messages().OpenFileName(this, QStringLiteral("Открыть"), folder_, kFilter);
  if (path.isEmpty()) return;
  TSotaCollection read;
  std::string problem;
  try {
    LoadImportSource(path.toStdString(), read);
    problem = ImportSourceProblem(read, 0);
  } catch (const std::exception& error) {
    problem = error.what();
  }
  if (!problem.empty()) {
    // The previous file and its document stay chosen together.
    Messages().Show(this, QStringLiteral("Ошибка открытия файла\n\n") + QString::fromStdString(problem),
                    QStringLiteral("Критическая ошибка"), MessageService::Ok, MessageService::Icon::Warning);
    return;
  }
  source_ = std::move(read);
  from_[0]->setChecked(true);
  from_[0]->setText(QString::fromStdString(ShownText(source_.SotaNames[0])));
  const int settlements = ImportSourceSettlements(source_);
  for (int i = 1; i < 3; ++i) {
    const bool offered = settlements > i;
    from_[static_cast<size_t>(i)]->setEnabled(offered);
    from_[static_cast<size_t>(i)]->setText(offered ? QString::fromStdString(ShownText(source_.SotaNames[static_cast<size_t>(i)]))
                                                   : QString::fromUtf8(kDefaultCaptions[i]));
  }
  txtFile_->setText(path);
}

void TfrmImport::cmdOKClick() {
  const QString path = txtFile_->text();
  if (path.isEmpty()) {
    Messages().Show(this, QStringLiteral("Выберите файл"), QStringLiteral("Олибка"), MessageService::Ok,
                    MessageService::Icon::Information);
    cmdFile_->setFocus();
    return;
  }
  if (!QFileInfo::exists(path)) {
    Messages().Show(this, QStringLiteral("Файл ") + path + QStringLiteral(" не существует"), QStringLiteral("Ошибка"),
                    MessageService::Ok, MessageService::Icon::Warning);
    return;
  }
  try {
    ImportSettlement(source_, CheckedIndex(from_), doc_, CheckedIndex(to_));
  } catch (const std::exception& error) {
    Messages().Show(this, QStringLiteral("Импорт невозможен.\n\n") + QString::fromUtf8(error.what()),
                    QStringLiteral("Ошибка"), MessageService::Ok, MessageService::Icon::Warning);
    return;
  }
  imported_ = true;
  if (onImported) onImported();
  hide();
  Messages().Show(parentWidget(), QStringLiteral("Импорт завершен"), QStringLiteral("Сообщение"), MessageService::Ok,
                  MessageService::Icon::Information);
  accept();
}

}  // namespace hexoria
