// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/frm_nauka.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "reports/alliance_science.h"
#include "text/number_format.h"
#include "widgets/clock.h"
#include "widgets/list_width.h"
#include "widgets/orma_prop_storage.h"
#include "text/shown_text.h"

namespace hexoria {

namespace {

// Builds one number entry box, right-aligned and at most 90 pixels wide; the object name is what
// Num produces for the field and resource.
QLineEdit* Field(const QString& name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  edit->setMaximumWidth(90);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

// Builds one result label, right-aligned and at least 60 pixels wide, so percentages of different
// lengths line up in their column.
QLabel* Value(const QString& name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setMinimumWidth(60);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// Object names carry the resource number, so resource 3 of the science fields is "txtNauka3".
QString Num(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// The system locale's decimal point is passed to FormatNumber, so the percentages use the same
// separator as the rest of the user's desktop.
QString Separator() { return QString(QLocale::system().decimalPoint()); }

}  // namespace

TfrmNauka::TfrmNauka(TSotaCollection& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName(QStringLiteral("frmNauka"));
  setWindowTitle(QStringLiteral("Общий альянсовый бонус"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  layout->addLayout(top);
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("SotaName"));
  top->addWidget(list_);
  connect(list_, &QListWidget::currentRowChanged, this, [this] { SotaNameClick(); });

  auto* figures = new QVBoxLayout;
  top->addLayout(figures);
  auto* science = new QGroupBox(QStringLiteral("Уровень науки"));
  auto* scienceGrid = new QGridLayout(science);
  auto* production = new QGroupBox(QStringLiteral("Добыча"));
  auto* productionGrid = new QGridLayout(production);
  productionGrid->addWidget(new QLabel(QStringLiteral("Базовая")), 0, 1);
  productionGrid->addWidget(new QLabel(QStringLiteral("С бонусом")), 0, 2);
  auto* result = new QGroupBox(QStringLiteral("Общий альянсовый бонус"));
  auto* resultGrid = new QGridLayout(result);
  // Resources are numbered 1 to 5 and every array here has six slots, so slot 0 stays null. Each
  // resource gets one row in each of the three boxes.
  for (int r = 1; r <= 5; ++r) {
    const auto i = static_cast<size_t>(r);
    const QString name = QString::fromStdString(ResourceName(r));
    txtNauka_[i] = Field(Num("txtNauka", r));
    lblNauka_[i] = Value(Num("lblNauka", r));
    scienceGrid->addWidget(new QLabel(name), r, 0);
    scienceGrid->addWidget(txtNauka_[i], r, 1);
    scienceGrid->addWidget(lblNauka_[i], r, 2);
    txtBasa_[i] = Field(Num("txtBasa", r));
    txtBonus_[i] = Field(Num("txtBonus", r));
    productionGrid->addWidget(new QLabel(name), r, 0);
    productionGrid->addWidget(txtBasa_[i], r, 1);
    productionGrid->addWidget(txtBonus_[i], r, 2);
    lblS_[i] = Value(Num("lblS", r));
    resultGrid->addWidget(new QLabel(name), r, 0);
    resultGrid->addWidget(lblS_[i], r, 1);
    // All fifteen entry boxes share one event filter, which recomputes on focus loss and Enter and
    // lets only digits through.
    for (QLineEdit* edit : {txtNauka_[i], txtBasa_[i], txtBonus_[i]}) edit->installEventFilter(this);
  }
  auto* row = new QHBoxLayout;
  row->addWidget(production);
  row->addWidget(science);
  figures->addLayout(row);
  auto* resultRow = new QHBoxLayout;
  resultRow->addWidget(result);
  auto* copyColumn = new QVBoxLayout;
  auto* copy = new QPushButton(QStringLiteral("Скопировать"));
  copy->setObjectName(QStringLiteral("cmdCopy"));
  connect(copy, &QPushButton::clicked, this, [this] { cmdCopyClick(); });
  chkBBCode_ = new QCheckBox(QStringLiteral("Использовать BBCode"));
  chkBBCode_->setObjectName(QStringLiteral("chkBBCode"));
  copyColumn->addStretch();
  copyColumn->addWidget(copy);
  copyColumn->addWidget(chkBBCode_);
  resultRow->addLayout(copyColumn);
  figures->addLayout(resultRow);

  auto* note =
      new QLabel(QStringLiteral("Примечание: расчет верный, только при отсутствии \n"
                                "комплексных артефактов у Вас и в Вашем комплексе."));
  note->setObjectName(QStringLiteral("Label11"));
  layout->addWidget(note);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("ОК"));
  ok->setObjectName(QStringLiteral("cmdClose"));
  // No button may become the default, so Return pressed in a field only recomputes, through the
  // event filter, instead of closing the dialog.
  ok->setAutoDefault(false);
  auto* cancel = new QPushButton(QStringLiteral("Отмена"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  cancel->setAutoDefault(false);
  copy->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { cmdClosePress(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  // Opening.
  rememberedSotaIndex_ = doc_.SotaIndex;
  // CreateFor may yield null; every use of storage_ checks for that first.
  storage_ = TOrmaPropStorage::CreateFor(this);
  if (storage_ != nullptr) storage_->Restore();
  // The count is clamped to 1..kSettlements, so a document with HowSotas 0 still lists one
  // settlement and SotaNames is never indexed past its end.
  for (int k = 0; k < std::clamp(doc_.HowSotas, 1, kSettlements); ++k)
    list_->addItem(QString::fromStdString(ShownText(doc_.SotaNames[static_cast<size_t>(k)])));
  for (int r = 1; r <= 5; ++r) txtNauka_[static_cast<size_t>(r)]->setText(QString::number(doc_.NaukaLevel.At({r})));
  // Figures are edited in this copy only; the document's PrihodArray changes only in
  // cmdClosePress.
  prihod_ = doc_.PrihodArray;
  FitListWidth(list_);
  {
    // The blocker stops setCurrentRow from calling SotaNameClick through the signal, so the fields
    // are loaded exactly once, by the explicit call below, while shown_ is still 0.
    const QSignalBlocker block(list_);
    list_->setCurrentRow(0);
  }
  SotaNameClick();
}

// Stores the fields of the settlement shown so far into prihod_, then loads the selected one. Keys
// are {settlement number from 1, resource, 1 for base or 2 for with bonus}. For example, moving
// from row 0 to row 2 writes {1,r,1..2}, reads {3,r,1..2} and leaves shown_ at 3.
void TfrmNauka::SotaNameClick() {
  // While shown_ is 0 the fields hold nothing yet; saving them would overwrite settlement data
  // with zeros.
  if (shown_ != 0) {
    for (int r = 1; r <= 5; ++r) {
      prihod_.Set({shown_, r, 1}, ReadDecimalInt(txtBasa_[static_cast<size_t>(r)]->text().toStdString(), 0));
      prihod_.Set({shown_, r, 2}, ReadDecimalInt(txtBonus_[static_cast<size_t>(r)]->text().toStdString(), 0));
    }
  }
  // currentRow is -1 when nothing is selected; that case is treated as the first settlement.
  const int k = std::max(list_->currentRow(), 0);
  for (int r = 1; r <= 5; ++r) {
    txtBasa_[static_cast<size_t>(r)]->setText(QString::number(prihod_.At({k + 1, r, 1})));
    txtBonus_[static_cast<size_t>(r)]->setText(QString::number(prihod_.At({k + 1, r, 2})));
  }
  Compute();
  // shown_ is set only after loading, so the next call saves these figures under the right
  // settlement.
  shown_ = k + 1;
}

// Unreadable or empty production fields count as 0 and science levels as 1. The figures are then
// handed to ComputeAllianceScience for the selected settlement.
void TfrmNauka::Compute() {
  ResourceInts base{}, with{}, level{};
  for (int r = 1; r <= 5; ++r) {
    const auto i = static_cast<size_t>(r);
    base[i] = ReadDecimalInt(txtBasa_[i]->text().toStdString(), 0);
    with[i] = ReadDecimalInt(txtBonus_[i]->text().toStdString(), 0);
    level[i] = ReadDecimalInt(txtNauka_[i]->text().toStdString(), 1);
  }
  const int k = std::max(list_->currentRow(), 0);
  // The selected row is written into the document before ComputeAllianceScience gets the document;
  // done() undoes this.
  doc_.SotaIndex = k;
  const AllianceScienceFigures f = ComputeAllianceScience(doc_, k, base, with, level);
  const std::string sep = Separator().toStdString();
  for (int r = 1; r <= 5; ++r) {
    const auto i = static_cast<size_t>(r);
    lblNauka_[i]->setText(QString::fromStdString(FormatNumber(f.science[i], sep)) + QStringLiteral("%"));
    lblS_[i]->setText(QString::fromStdString(FormatNumber(f.alliance[i], sep)) + QStringLiteral("%"));
  }
}

bool TfrmNauka::eventFilter(QObject* watched, QEvent* event) {
  // Leaving any field recomputes, so a value typed and then tabbed away from shows up at once.
  if (event->type() == QEvent::FocusOut) {
    Compute();
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Compute();
      // Enter is consumed here after recomputing, so it reaches neither the field nor the dialog.
      return true;
    }
    // Only digits are typed; keys without a character (arrows, Delete, Backspace, Tab) keep their use.
    const QString text = key->text();
    // Only a single-character digit passes; for example "7" is typed, while "-", "," or
    // multi-character text is dropped.
    if (!text.isEmpty() && text.at(0).isPrint() && !(text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9'))
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Copies the alliance percentages exactly as the labels show them, "%" and locale separator
// included, with today's date in the system's short format. Slot 0 of percent stays empty.
void TfrmNauka::cmdCopyClick() {
  std::array<std::string, 6> percent;
  for (int r = 1; r <= 5; ++r) percent[static_cast<size_t>(r)] = lblS_[static_cast<size_t>(r)]->text().toStdString();
  const QString date = QLocale::system().toString(Clock::Today(), QLocale::ShortFormat);
  QApplication::clipboard()->setText(
      QString::fromStdString(AllianceScienceReport(date.toStdString(), percent, chkBBCode_->isChecked())));
}

void TfrmNauka::cmdClosePress() {
  // Calling SotaNameClick first saves the fields of the settlement on screen into prihod_, which
  // would otherwise be lost when prihod_ is copied back.
  SotaNameClick();
  doc_.PrihodArray = prihod_;
  for (int r = 1; r <= 5; ++r)
    doc_.NaukaLevel.Set({r}, ReadDecimalInt(txtNauka_[static_cast<size_t>(r)]->text().toStdString(), 1));
  confirmed_ = true;
  accept();
}

// closed_ guards against done() running more than once, so SotaIndex is restored and the storage
// saved a single time, whether the dialog ended by OK, Cancel or the window's close button.
void TfrmNauka::done(int result) {
  if (!closed_) {
    closed_ = true;
    doc_.SotaIndex = rememberedSotaIndex_;
    if (storage_ != nullptr) storage_->Save();
  }
  QDialog::done(result);
}

}  // namespace hexoria
