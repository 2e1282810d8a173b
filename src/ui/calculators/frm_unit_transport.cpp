// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/frm_unit_transport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/transport.h"
#include "text/number_format.h"

namespace hexoria {

namespace {

// Result field names of the transports in the order of Transports(); the group shows the first unit
// of every race in its first column and the second in its second.
const char* const kResultNames[kTransportUnits] = {"lblRes1_1", "lblRes1_4", "lblRes1_2",
                                                   "lblRes1_5", "lblRes1_3", "lblRes1_6"};

}  // namespace

// fields_ builds the per-race count groups above the results.
TfrmUnitTransport::TfrmUnitTransport(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmUnitTransport"));
  setWindowTitle(QStringLiteral("Расчет транспорта"));

  auto* main = new QVBoxLayout(this);
  auto* races = new QHBoxLayout;
  fields_.Build(this, false);
  fields_.AddGroupsTo(races);
  main->addLayout(races);

  auto* bottom = new QHBoxLayout;
  auto* groupBox4 = new QGroupBox(QStringLiteral(" Общее количество транспортов "), this);
  groupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* grid = new QGridLayout(groupBox4);
  // Each transport's caption and field go on row race − 1. Unit 6 uses columns 0–1 and the other
  // unit columns 2–3. For example, entry 1 (race 1, unit 13) lands on row 0 in columns 2 and 3,
  // under the name lblRes1_4.
  for (int t = 0; t < kTransportUnits; ++t) {
    const TransportCargo& kind = Transports()[t];
    auto* field = ResultField(groupBox4, QString::fromLatin1(kResultNames[t]));
    const int row = kind.race - 1, column = kind.unit == 6 ? 0 : 2;
    grid->addWidget(new QLabel(QString::fromStdString(UnitName(kind.race, kind.unit)), groupBox4), row, column);
    grid->addWidget(field, row, column + 1);
    results_[t] = field;
  }
  lblGrus = new QLabel(QStringLiteral("Общая грузоподъемность: "), groupBox4);
  lblGrus->setObjectName(QStringLiteral("lblGrus"));
  // The capacity line sits on row kRaces, below every race row, and spans all four columns.
  grid->addWidget(lblGrus, kRaces, 0, 1, 4);
  bottom->addWidget(groupBox4);

  auto* buttons = new QVBoxLayout;
  cmdOK = NamedButton(this, QStringLiteral("Рассчитать"), QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdClear = NamedButton(this, QStringLiteral("Очистить форму"), QStringLiteral("cmdClear"));
  cmdCancel = NamedButton(this, QStringLiteral("Закрыть"), QStringLiteral("cmdCancel"));
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdClear);
  buttons->addWidget(cmdCancel);
  bottom->addLayout(buttons);
  main->addLayout(bottom);

  connect(cmdOK, &QPushButton::clicked, this, &TfrmUnitTransport::cmdOKClick);
  connect(cmdClear, &QPushButton::clicked, this, &TfrmUnitTransport::cmdClearClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  // The dialog opens with empty counts and empty result fields.
  cmdClearClick();
}

// The transports are written in the same order as results_. The capacity's decimal digits pass
// through GroupDigits with a comma as the separator.
void TfrmUnitTransport::cmdOKClick() {
  const TransportNeed need = ComputeTransport(fields_.Counts());
  for (int t = 0; t < kTransportUnits; ++t) results_[t]->setText(QString::number(need.transports[t]));
  lblGrus->setText(QStringLiteral("Общая грузоподъёмность: ") +
                   QString::fromStdString(GroupDigits(std::to_string(need.capacity), ",")));
}

void TfrmUnitTransport::cmdClearClick() {
  fields_.ClearAll();
  for (QLineEdit* field : results_) field->clear();
}

}  // namespace hexoria
