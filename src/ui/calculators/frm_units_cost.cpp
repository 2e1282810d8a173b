// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/frm_units_cost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/artifact_catalog.h"
#include "text/number_format.h"
#include "widgets/orma_prop_storage.h"

namespace hexoria {

namespace {

// The separator list is indexed by txtTriada's current index, which is stored as TriadaItem.
// kSeparatorCount must equal the number of entries here, because it bounds the restored index.
const char* const kSeparators[] = {",", ".", " "};
constexpr int kSeparatorCount = 3;

// A read-only result field with a caption beside it, on row `row` of `grid`.
QLineEdit* AddResultRow(QGroupBox* group, QGridLayout* grid, int row, const QString& caption, const QString& name) {
  auto* field = ResultField(group, name);
  grid->addWidget(new QLabel(caption, group), row, 0);
  grid->addWidget(field, row, 1);
  return field;
}

}  // namespace

// A function-local static is created on the first call and lives until the program ends. Every
// instance of the dialog shares it, which is how a reopened window finds the last price again.
ArmyCost& TfrmUnitsCost::LastCost() {
  static ArmyCost cost;
  return cost;
}

TfrmUnitsCost::TfrmUnitsCost(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmUnitsCost"));
  setWindowTitle(QStringLiteral("Стоимость армии"));

  auto* main = new QVBoxLayout(this);
  auto* races = new QHBoxLayout;
  fields_.Build(this, true);
  fields_.AddGroupsTo(races);
  main->addLayout(races);

  // Result rows in the order of the resource codes; the totals keep prodium before food.
  auto* results = new QHBoxLayout;
  auto* groupBox4 = new QGroupBox(QStringLiteral("Общая цена армии во всех ресурсах"), this);
  groupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* grid4 = new QGridLayout(groupBox4);
  // Rows 0–4 take their captions from ResourceName(1) to ResourceName(5). Row 5 is always workers,
  // which appear only in this group.
  for (int i = 0; i < 5; ++i)
    lblRes1_[i] = AddResultRow(groupBox4, grid4, i, QString::fromStdString(ResourceName(i + 1)),
                               QStringLiteral("lblRes1_%1").arg(i + 1));
  lblRes1_[5] = AddResultRow(groupBox4, grid4, 5, QStringLiteral("Рабочие"), QStringLiteral("lblRes1_6"));
  results->addWidget(groupBox4);

  auto* groupBox5 = new QGroupBox(QStringLiteral("Общая цена армии в одном ресурсе"), this);
  groupBox5->setObjectName(QStringLiteral("GroupBox5"));
  auto* grid5 = new QGridLayout(groupBox5);
  for (int i = 0; i < 5; ++i)
    lblRes2_[i] = AddResultRow(groupBox5, grid5, i, QString::fromStdString(ResourceName(i + 1)), QStringLiteral("lblRes2_%1").arg(i + 1));
  txtNacenka = new QComboBox(groupBox5);
  txtNacenka->setObjectName(QStringLiteral("txtNacenka"));
  txtNacenka->setEditable(true);
  txtNacenka->setInsertPolicy(QComboBox::NoInsert);
  // The markup is editable but kept to digits. Typed values are not added to the preset list.
  txtNacenka->addItems({"0", "25", "50", "75", "100", "125", "150", "200"});
  AcceptDigitsOnly(txtNacenka->lineEdit());
  auto* nacenkaLabel = new QLabel(QStringLiteral("Наценка, %"), groupBox5);
  nacenkaLabel->setBuddy(txtNacenka);
  grid5->addWidget(nacenkaLabel, 5, 0);
  grid5->addWidget(txtNacenka, 5, 1);
  results->addWidget(groupBox5);

  auto* options = new QVBoxLayout;
  chkTriada = new QCheckBox(QStringLiteral("Разделять триады"), this);
  chkTriada->setObjectName(QStringLiteral("chkTriada"));
  txtTriada = new QComboBox(this);
  txtTriada->setObjectName(QStringLiteral("txtTriada"));
  for (const char* separator : kSeparators) txtTriada->addItem(QString::fromUtf8(separator));
  options->addWidget(chkTriada);
  options->addWidget(txtTriada);
  options->addStretch();
  cmdOK = NamedButton(this, QStringLiteral("Рассчитать"), QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdClear = NamedButton(this, QStringLiteral("Очистить форму"), QStringLiteral("cmdClear"));
  cmdCancel = NamedButton(this, QStringLiteral("Закрыть"), QStringLiteral("cmdCancel"));
  options->addWidget(cmdOK);
  options->addWidget(cmdClear);
  options->addWidget(cmdCancel);
  results->addLayout(options);
  main->addLayout(results);

  connect(cmdOK, &QPushButton::clicked, this, &TfrmUnitsCost::cmdOKClick);
  connect(cmdClear, &QPushButton::clicked, this, &TfrmUnitsCost::cmdClearClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Toggling grouping, picking a separator or editing the markup only redisplays LastCost.
  // ShowResults never reads the markup, so a new markup takes effect only on "Рассчитать".
  connect(chkTriada, &QCheckBox::clicked, this, &TfrmUnitsCost::ShowResults);
  connect(txtTriada, &QComboBox::currentIndexChanged, this, &TfrmUnitsCost::ShowResults);
  connect(txtNacenka, &QComboBox::editTextChanged, this, &TfrmUnitsCost::ShowResults);

  OrmaPropStorage1 = TOrmaPropStorage::CreateFor(this);
  if (OrmaPropStorage1) {
    OrmaPropStorage1->Restore();
    bool ok = false;
    // A restored index that is not a number, or lies outside 0 to kSeparatorCount − 1, falls back
    // to the first separator.
    const int item = OrmaPropStorage1->ReadValue(QStringLiteral("TriadaItem"), QStringLiteral("0")).toInt(&ok);
    txtTriada->setCurrentIndex(ok && item >= 0 && item < kSeparatorCount ? item : 0);
  }
  // The order is: clear the inputs and results, refill the results from a price computed earlier
  // in this run (if any), then set the markup. The markup therefore always starts at "0", whatever
  // was restored.
  cmdClearClick();
  ShowResults();
  txtNacenka->setEditText(QStringLiteral("0"));
}

// The separator index is written before Save. Closing by any path, including reject, goes through
// here.
void TfrmUnitsCost::done(int result) {
  if (OrmaPropStorage1) {
    OrmaPropStorage1->WriteValue(QStringLiteral("TriadaItem"), QString::number(txtTriada->currentIndex()));
    OrmaPropStorage1->Save();
  }
  QDialog::done(result);
}

void TfrmUnitsCost::cmdOKClick() {
  // The price is stored in the run-wide static rather than in the dialog, so it survives the
  // window.
  LastCost() = ComputeArmyCost(fields_.Counts(), MarkupOfText(txtNacenka->currentText().toStdString()));
  ShowResults();
}

void TfrmUnitsCost::cmdClearClick() {
  fields_.ClearAll();
  for (QLineEdit* field : lblRes1_) field->clear();
  for (QLineEdit* field : lblRes2_) field->clear();
}

void TfrmUnitsCost::ShowResults() {
  // The separator choice is usable only while grouping is checked.
  txtTriada->setEnabled(chkTriada->isChecked());
  const ArmyCost& cost = LastCost();
  // Before the first calculation, the result fields are left as they are. After a clear they stay
  // empty.
  if (cost.AllTotalsZero()) return;
  // std::max turns the −1 of a combo with no current item into index 0.
  const std::string separator = kSeparators[std::max(0, txtTriada->currentIndex())];
  auto text = [&](const std::string& digits) {
    return QString::fromStdString(chkTriada->isChecked() ? GroupDigits(digits, separator) : digits);
  };
  // The totals are ordered caderium, nanocrystals, energy, prodium, food, workers; the rows show food
  // before prodium.
  const int totalOfRow[6] = {0, 1, 2, 4, 3, 5};
  for (int row = 0; row < 6; ++row) lblRes1_[row]->setText(text(std::to_string(cost.totals[totalOfRow[row]])));
  for (int row = 0; row < 5; ++row) lblRes2_[row]->setText(text(WholeText(cost.oneResource[totalOfRow[row]])));
}

}  // namespace hexoria
