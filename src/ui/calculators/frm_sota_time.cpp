// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/frm_sota_time.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "calculators/calculator_controls.h"
#include "calculators/travel_time.h"
#include "calculators/unit_counts.h"
#include "widgets/message_service.h"
#include "widgets/option_button.h"
#include "widgets/orma_prop_storage.h"

namespace hexoria {

namespace {

// The complexes of the first three settlements are the ones a player can fly from.
constexpr int kOwnAddresses = 3;

// Typed text is never added to the list (NoInsert), so the drop-down keeps only the player's own
// complexes that FormShow put there. The minimum contents length sizes the field for about ten
// characters.
QComboBox* ComplexField(QWidget* parent, const QString& name) {
  auto* field = new QComboBox(parent);
  field->setObjectName(name);
  field->setEditable(true);
  field->setInsertPolicy(QComboBox::NoInsert);
  field->setMinimumContentsLength(10);
  return field;
}

// The width is capped at the advance of seven zeros plus 12 pixels, so the hour, minute and second
// fields stay narrow in one row.
QLineEdit* HourField(QWidget* parent, const QString& name) {
  QLineEdit* field = ResultField(parent, name);
  field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
  return field;
}

// The field starts at midnight and shows seconds, so the departure computed to the second is shown
// in full.
QTimeEdit* TimeField(QWidget* parent, const QString& name) {
  auto* field = new QTimeEdit(QTime(0, 0), parent);
  field->setObjectName(name);
  field->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  return field;
}

}  // namespace

// The dialog keeps only a reference to the document and reads nothing from it but the addresses in
// FormShow, so the document must outlive the dialog. FormShow runs last because it fills widgets
// built above.
TfrmSotaTime::TfrmSotaTime(TSotaCollection& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName(QStringLiteral("frmSotaTime"));
  setWindowTitle(QStringLiteral("Путь до соты"));

  auto* main = new QVBoxLayout(this);
  auto* inputs = new QGridLayout;
  txtSota1 = ComplexField(this, QStringLiteral("txtSota1"));
  txtSota2 = ComplexField(this, QStringLiteral("txtSota2"));
  for (int i = 0; i < 2; ++i) {
    auto* label = new QLabel(QStringLiteral("Номер комплекса"), this);
    QComboBox* field = i == 0 ? txtSota1 : txtSota2;
    label->setBuddy(field);
    inputs->addWidget(label, i, 0);
    inputs->addWidget(field, i, 1);
  }
  txtRing = new QComboBox(this);
  txtRing->setObjectName(QStringLiteral("txtRing"));
  // Index 0 means the same ring and index 1 different rings. cmdOKClick passes "index == 1" as the
  // different-ring flag, and done stores the index as RingIndex.
  txtRing->addItems({QStringLiteral("Мы живем на одном кольце"), QStringLiteral("Мы живем на разных кольцах")});
  inputs->addWidget(txtRing, 2, 0, 1, 2);
  rad1_1 = new OptionButton(QStringLiteral("Длительность раунда 1 час (Орион)"), this);
  rad1_1->setObjectName(QStringLiteral("rad1_1"));
  // cmdOKClick tests rad1_2, then rad1_3, and falls back to Orion, so Orion is also the result
  // when neither of the other two is checked.
  rad1_1->setChecked(true);
  rad1_2 = new OptionButton(QStringLiteral("Длительность раунда 0,5 час (Змееносец)"), this);
  rad1_2->setObjectName(QStringLiteral("rad1_2"));
  rad1_3 = new OptionButton(QStringLiteral("Длительность раунда 1 час (Пегас)"), this);
  rad1_3->setObjectName(QStringLiteral("rad1_3"));
  inputs->addWidget(rad1_1, 0, 2);
  inputs->addWidget(rad1_2, 1, 2);
  inputs->addWidget(rad1_3, 2, 2);
  main->addLayout(inputs);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl1"));
  auto* flight = new QWidget(pages_);
  flight->setObjectName(QStringLiteral("TabSheet1"));
  auto* flightRow = new QHBoxLayout(flight);
  flightRow->addWidget(new QLabel(QStringLiteral("Расчетное время"), flight));
  txtTime1 = HourField(flight, QStringLiteral("txtTime1"));
  txtTime2 = HourField(flight, QStringLiteral("txtTime2"));
  txtTime3 = HourField(flight, QStringLiteral("txtTime3"));
  const QString units[] = {QStringLiteral("ч."), QStringLiteral("мин."), QStringLiteral("с.")};
  // The parts are paired with the unit captions by position, giving hours, then minutes, then
  // seconds.
  QLineEdit* parts[] = {txtTime1, txtTime2, txtTime3};
  for (int i = 0; i < 3; ++i) {
    flightRow->addWidget(parts[i]);
    flightRow->addWidget(new QLabel(units[i], flight));
  }
  flightRow->addStretch();
  pages_->addTab(flight, QStringLiteral("Время полета"));

  auto* arrival = new QWidget(pages_);
  arrival->setObjectName(QStringLiteral("TabSheet2"));
  auto* arrivalGrid = new QGridLayout(arrival);
  txtTimes1 = TimeField(arrival, QStringLiteral("txtTimes1"));
  txtTimes2 = TimeField(arrival, QStringLiteral("txtTimes2"));
  // Only cmdOKClick writes the departure time.
  txtTimes2->setReadOnly(true);
  arrivalGrid->addWidget(new QLabel(QStringLiteral("Время необходимого прибытия"), arrival), 0, 0);
  arrivalGrid->addWidget(txtTimes1, 0, 1);
  arrivalGrid->addWidget(new QLabel(QStringLiteral("Время вылета"), arrival), 1, 0);
  arrivalGrid->addWidget(txtTimes2, 1, 1);
  arrivalGrid->setColumnStretch(2, 1);
  pages_->addTab(arrival, QStringLiteral("Точное прибытие"));
  main->addWidget(pages_);

  auto* buttons = new QHBoxLayout;
  cmdOK = NamedButton(this, QStringLiteral("Рассчитать"), QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = NamedButton(this, QStringLiteral("Закрыть"), QStringLiteral("cmdCancel"));
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  main->addLayout(buttons);

  connect(cmdOK, &QPushButton::clicked, this, &TfrmSotaTime::cmdOKClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  FormShow();
}

// Codes come from the first three addresses only. An address whose complex text is empty adds
// nothing, so both lists can have fewer than three items. The edit texts are emptied afterwards so
// that no complex is preselected.
void TfrmSotaTime::FormShow() {
  txtRing->setCurrentIndex(0);
  txtSota1->clear();
  txtSota2->clear();
  for (int i = 0; i < kOwnAddresses; ++i) {
    const QString complex = QString::fromStdString(ComplexOfAddress(doc_.Adresses[i]));
    if (complex.isEmpty()) continue;
    txtSota1->addItem(complex);
    txtSota2->addItem(complex);
  }
  txtTime1->clear();
  txtTime2->clear();
  txtTime3->clear();
  txtSota1->setEditText(QString());
  txtSota2->setEditText(QString());

  // CreateFor can return null, and every use of the storage checks for it.
  OrmaPropStorage1 = TOrmaPropStorage::CreateFor(this);
  if (OrmaPropStorage1) {
    OrmaPropStorage1->Restore();
    // A value that is not a number reads as 0.
    const int ring = OrmaPropStorage1->ReadValue(QStringLiteral("RingIndex"), QStringLiteral("0")).toInt();
    // An index the list does not have leaves the first choice.
    if (ring >= 0 && ring < txtRing->count()) txtRing->setCurrentIndex(ring);
  }
  pages_->setCurrentIndex(0);
}

// Every way of closing passes through done, including reject from "Закрыть" or Escape. This saves
// the storage and the ring choice on each close.
void TfrmSotaTime::done(int result) {
  if (OrmaPropStorage1) {
    OrmaPropStorage1->Save();
    OrmaPropStorage1->WriteValue(QStringLiteral("RingIndex"), QString::number(txtRing->currentIndex()));
  }
  QDialog::done(result);
}

// On failure the value is left untouched and focus moves to the offending field. An empty text
// gets the "enter a number" message. Any text that is not an int32 gets the "whole number"
// message.
bool TfrmSotaTime::ReadComplex(QComboBox* field, int32_t& value) {
  const QString text = field->currentText();
  const auto number = ParseInt32(text.toStdString());
  if (text.isEmpty() || !number) {
    MessageService::Instance().Show(this,
                                    text.isEmpty() ? QStringLiteral("Введите номер комплекса")
                                                   : QStringLiteral("Номер комплекса должен быть целым числом"),
                                    QStringLiteral("Ошибка"), MessageService::Ok, MessageService::Icon::Information);
    field->setFocus();
    return false;
  }
  value = *number;
  return true;
}

// With "abc" in the first field and nothing in the second, the user is told to fill in the second
// field before being told the first is not a number.
void TfrmSotaTime::cmdOKClick() {
  // Both fields are checked for emptiness before either is read as a number.
  for (QComboBox* field : {txtSota1, txtSota2}) {
    if (field->currentText().isEmpty()) {
      int32_t unused = 0;
      ReadComplex(field, unused);
      return;
    }
  }
  int32_t a = 0, b = 0;
  // The second field is read only after the first has parsed, so only one message appears at a
  // time.
  if (!ReadComplex(txtSota1, a) || !ReadComplex(txtSota2, b)) return;
  const TravelWorld world = rad1_2->isChecked()   ? TravelWorld::Ophiuchus
                            : rad1_3->isChecked() ? TravelWorld::Pegasus
                                                  : TravelWorld::Orion;
  const TravelTime flight = ComputeTravelTime(a, b, world, txtRing->currentIndex() == 1);
  txtTime1->setText(QString::number(flight.hours));
  txtTime2->setText(QString::number(flight.minutes));
  txtTime3->setText(QString::number(flight.seconds));
  // The required arrival time is passed in whole seconds since midnight. For example, 10:00:00
  // gives 36000. If DepartureSeconds returns 34200, it becomes 34200000 ms and the field shows
  // 09:30:00.
  const int64_t departure = DepartureSeconds(txtTimes1->time().msecsSinceStartOfDay() / 1000, flight);
  txtTimes2->setTime(QTime::fromMSecsSinceStartOfDay(static_cast<int>(departure * 1000)));
}

}  // namespace hexoria
