// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/frm_dinamo.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTime>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "calculators/calculator_controls.h"
#include "widgets/option_button.h"
#include "widgets/orma_prop_storage.h"

namespace hexoria {

namespace {

// The locale's long time format without its time-zone part: a time of day has no zone.
QString LongTimeFormat() {
  // The locale's long time format may contain a 't' (time zone) field, which is removed here.
  const QString format = QLocale().timeFormat(QLocale::LongFormat);
  QString result;
  bool quoted = false;
  for (QChar c : format) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    // Only a 't' outside a quoted literal is dropped. The quote characters themselves are kept, so
    // literals stay quoted. For example, "HH:mm:ss t" becomes "HH:mm:ss " and then "HH:mm:ss"
    // after trimming.
    if (!quoted && c == QLatin1Char('t')) continue;
    result += c;
  }
  return result.trimmed();
}

}  // namespace

QString RouteDateText(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

QString RouteTimeText(const QTime& time) {
  // The time is formatted with the zone-less long format and then passed through CutSeconds.
  return QString::fromStdString(CutSeconds(QLocale().toString(time, LongTimeFormat()).toStdString()));
}

TfrmDinamo::TfrmDinamo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDinamo"));
  setWindowTitle(QStringLiteral("Динамическая прокладка"));

  auto* main = new QVBoxLayout(this);
  auto* inputs = new QGridLayout;
  // The attack date starts at today and the time at 00:00.
  DateEdit1 = new QDateEdit(QDate::currentDate(), this);
  DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
  DateEdit1->setCalendarPopup(true);
  TimeEdit1 = new QTimeEdit(QTime(0, 0), this);
  TimeEdit1->setObjectName(QStringLiteral("TimeEdit1"));
  TimeEdit1->setDisplayFormat(QStringLiteral("HH:mm"));
  auto* dateLabel = new QLabel(QStringLiteral("Дата нападения"), this);
  dateLabel->setBuddy(DateEdit1);
  auto* timeLabel = new QLabel(QStringLiteral("Время нападения"), this);
  timeLabel->setBuddy(TimeEdit1);
  rad1_1 = new OptionButton(QStringLiteral("Длительность раунда 1 час (Орион и др.)"), this);
  rad1_1->setObjectName(QStringLiteral("rad1_1"));
  // rad1_1 is checked at start, so rounds last 60 minutes unless rad1_2 is chosen.
  rad1_1->setChecked(true);
  rad1_2 = new OptionButton(QStringLiteral("Длительность раунда 0,5 часа (Змееносец)"), this);
  rad1_2->setObjectName(QStringLiteral("rad1_2"));
  inputs->addWidget(dateLabel, 0, 0);
  inputs->addWidget(DateEdit1, 0, 1);
  inputs->addWidget(rad1_1, 0, 2);
  inputs->addWidget(timeLabel, 1, 0);
  inputs->addWidget(TimeEdit1, 1, 1);
  inputs->addWidget(rad1_2, 1, 2);
  main->addLayout(inputs);

  // Three groups a row, rounds 8, 5, 2 first, the round 11 group alone at the end.
  auto* slotGrid = new QGridLayout;
  for (int s = 0; s < kRouteSlots; ++s) {
    const int n = s + 1;
    // Each group's caption shows the target round of its slot from RouteSlotSpecs().
    auto* group = new QGroupBox(QStringLiteral("  на %1 раунд ").arg(RouteSlotSpecs()[s].targetRound), this);
    group->setObjectName(QStringLiteral("GroupBoxSlot%1").arg(n));
    auto* grid = new QGridLayout(group);
    const char* captions[] = {"Дата", "Время", "Раундов"};
    // These hold pointers to slot s's entries of the three label arrays, so the loop below fills
    // txtData_, txtTime_ and txtRaund_ in turn.
    QLabel** results[] = {&txtData_[s], &txtTime_[s], &txtRaund_[s]};
    const char* names[] = {"txtData%1", "txtTime%1", "txtRaund%1"};
    for (int row = 0; row < 3; ++row) {
      grid->addWidget(new QLabel(QString::fromUtf8(captions[row]), group), row, 0);
      auto* label = new QLabel(group);
      label->setObjectName(QString::fromLatin1(names[row]).arg(n));
      // The minimum width fits a date like "00.00.0000", so the labels do not resize as texts
      // change.
      label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 4);
      label->setTextInteractionFlags(Qt::TextSelectableByMouse);
      grid->addWidget(label, row, 1);
      *results[row] = label;
    }
    chkOk_[s] = new QCheckBox(QStringLiteral("Выставлено"), group);
    chkOk_[s]->setObjectName(QStringLiteral("chkOk%1").arg(n));
    grid->addWidget(chkOk_[s], 3, 0, 1, 2);
    // Slot s goes to row s / 3, column s % 3. For example, s = 3 starts the second row in column
    // 0.
    slotGrid->addWidget(group, s / 3, s % 3);
  }
  main->addLayout(slotGrid);

  auto* buttons = new QHBoxLayout;
  cmdOK = NamedButton(this, QStringLiteral("Рассчитать"), QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdLeft = new QToolButton(this);
  cmdLeft->setObjectName(QStringLiteral("cmdLeft"));
  cmdLeft->setArrowType(Qt::LeftArrow);
  cmdLeft->setToolTip(QStringLiteral("На раунд раньше"));
  cmdRight = new QToolButton(this);
  cmdRight->setObjectName(QStringLiteral("cmdRight"));
  cmdRight->setArrowType(Qt::RightArrow);
  cmdRight->setToolTip(QStringLiteral("На раунд позже"));
  cmdClear = NamedButton(this, QStringLiteral("Очистить форму"), QStringLiteral("cmdClear"));
  cmdCancel = NamedButton(this, QStringLiteral("Закрыть"), QStringLiteral("cmdCancel"));
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdLeft);
  buttons->addWidget(cmdRight);
  buttons->addStretch();
  buttons->addWidget(cmdClear);
  buttons->addWidget(cmdCancel);
  main->addLayout(buttons);

  connect(cmdOK, &QPushButton::clicked, this, &TfrmDinamo::cmdOKClick);
  connect(cmdLeft, &QToolButton::clicked, this, &TfrmDinamo::cmdLeftClick);
  connect(cmdRight, &QToolButton::clicked, this, &TfrmDinamo::cmdRightClick);
  connect(cmdClear, &QPushButton::clicked, this, &TfrmDinamo::cmdClearClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  // This must follow the construction of every label, checkbox and arrow button above, which it
  // clears. It also disables the arrows, because route_ holds no computation yet.
  cmdClearClick();
  // The result texts come back, the numbers behind them do not: the arrows wait for "Рассчитать".
  OrmaPropStorage1 = TOrmaPropStorage::CreateFor(this);
  // CreateFor may return nullptr, in which case nothing is restored or saved.
  if (OrmaPropStorage1) OrmaPropStorage1->Restore();
}

// QDialog sends accept and reject through done, so the state is saved however the dialog closes.
void TfrmDinamo::done(int result) {
  if (OrmaPropStorage1) OrmaPropStorage1->Save();
  QDialog::done(result);
}

void TfrmDinamo::cmdOKClick() {
  const QDate date = DateEdit1->date();
  const QTime time = TimeEdit1->time();
  // The time becomes minutes since midnight (13:45 gives 825), and the round length is 30 or 60
  // minutes.
  route_.Compute(DayNumberOfDate({date.year(), date.month(), date.day()}), time.hour() * 60 + time.minute(),
                 rad1_2->isChecked() ? 30 : 60);
  // The arrows are enabled only here, once route_ holds a computation they can shift.
  cmdLeft->setEnabled(true);
  cmdRight->setEnabled(true);
  ShowResults();
}

void TfrmDinamo::cmdLeftClick() {
  // The route is shifted one round earlier and every slot is redisplayed.
  route_.ShiftEarlier();
  ShowResults();
}

void TfrmDinamo::cmdRightClick() {
  route_.ShiftLater();
  ShowResults();
}

void TfrmDinamo::cmdClearClick() {
  route_.Clear();
  for (int s = 0; s < kRouteSlots; ++s) {
    txtData_[s]->clear();
    txtTime_[s]->clear();
    txtRaund_[s]->clear();
    chkOk_[s]->setChecked(false);
  }
  cmdLeft->setEnabled(false);
  cmdRight->setEnabled(false);
}

void TfrmDinamo::ShowResults() {
  for (int s = 0; s < kRouteSlots; ++s) {
    const RouteLaying::Slot& slot = route_.Slots()[s];
    // A slot's day number is turned back into a civil date for display.
    const CivilDate d = DateOfDayNumber(slot.day);
    txtData_[s]->setText(RouteDateText(QDate(d.year, d.month, d.day)));
    // The minutes are split back into hours and minutes: 825 gives 13:45.
    txtTime_[s]->setText(RouteTimeText(QTime(slot.minutes / 60, slot.minutes % 60)));
    // The number of rounds is shown as a plain integer.
    txtRaund_[s]->setText(QString::number(slot.rounds));
  }
}

}  // namespace hexoria
