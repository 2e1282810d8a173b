// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmDinamo
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

#include "window_test_support.h"

#include "calculators/frm_dinamo.h"
#include "widgets/option_button.h"
#include "widgets/settings_folder.h"

using namespace hexoria;

namespace {

using hexoria::test::Find;

// This is the fixed date for every computed attack.
const QDate kAttack(2026, 3, 1);

// Date, time and rounds of slot `slot` as shown.
QStringList Slot(QWidget* form, int slot) {
  // Returns the date, time and rounds labels of one slot, in that order.
  return {Find<QLabel>(form, QString("txtData%1").arg(slot))->text(),
          Find<QLabel>(form, QString("txtTime%1").arg(slot))->text(),
          Find<QLabel>(form, QString("txtRaund%1").arg(slot))->text()};
}

// The expected texts go through the same RouteDateText and RouteTimeText formatters, so the
// comparisons do not depend on the locale's format.
QStringList Expected(const QDate& date, int h, int m, int rounds) {
  return {RouteDateText(date), RouteTimeText(QTime(h, m)), QString::number(rounds)};
}

void Click(QWidget* form, const char* name) { QTest::mouseClick(Find<QAbstractButton>(form, name), Qt::LeftButton); }

// Sets the attack date and time, and checks rad1_2 when halfHour is true (otherwise rad1_1). Then
// cmdOK runs the computation.
void Attack(QWidget* form, const QDate& date, int h, int m, bool halfHour) {
  Find<QDateEdit>(form, "DateEdit1")->setDate(date);
  Find<QTimeEdit>(form, "TimeEdit1")->setTime(QTime(h, m));
  Find<OptionButton>(form, halfHour ? "rad1_2" : "rad1_1")->setChecked(true);
  Click(form, "cmdOK");
}

}  // namespace

class TfrmDinamoTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  // The settings folder is set once for the whole test case, so results a form saves stay readable
  // for the rest of this run.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    SetSettingsFolder(dir_.path());
  }

  void timesAreShownWithoutSeconds() {
    // In every one of these locales the time text has exactly one colon (no seconds) and contains
    // "9:05".
    for (const char* locale : {"C", "ru_RU", "en_US", "de_DE"}) {
      QLocale::setDefault(QLocale(locale));
      const QString text = RouteTimeText(QTime(9, 5));
      QCOMPARE(text.count(':'), 1);
      QVERIFY2(text.contains("9:05"), qPrintable(text));
    }
    // A twelve-hour clock keeps its AM / PM.
    QLocale::setDefault(QLocale("en_US"));
    QVERIFY2(RouteTimeText(QTime(21, 5)).contains("PM"), qPrintable(RouteTimeText(QTime(21, 5))));
    // Restores the system locale so later tests are not affected by en_US.
    QLocale::setDefault(QLocale::system());
  }

  // Before any computation both arrows are disabled.
  void computesTheSlotsOfAnAttack() {
    TfrmDinamo form;
    QVERIFY(!Find<QToolButton>(&form, "cmdLeft")->isEnabled());
    QVERIFY(!Find<QToolButton>(&form, "cmdRight")->isEnabled());
    QCOMPARE(form.findChild<QWidget*>("GroupBoxSlot1")->property("title").toString(), QString("  на 8 раунд "));
    // An attack at 10:00 on whole hours puts slot 3 at 9:10 with 1 round, slot 10 at 9:52 with 3
    // and slot 1 at 8:58 with 3.
    Attack(&form, kAttack, 10, 0, false);
    QCOMPARE(Slot(&form, 3), Expected(kAttack, 9, 10, 1));   // round 2
    QCOMPARE(Slot(&form, 10), Expected(kAttack, 9, 52, 3));  // round 11
    QCOMPARE(Slot(&form, 1), Expected(kAttack, 8, 58, 3));   // round 8
    QVERIFY(Find<QToolButton>(&form, "cmdLeft")->isEnabled());

    // An attack at 00:30 puts slot 3 at 23:40 on the previous day, so the date rolls back across
    // midnight.
    Attack(&form, kAttack, 0, 30, false);
    QCOMPARE(Slot(&form, 3), Expected(kAttack.addDays(-1), 23, 40, 1));
  }

  // A half-hour attack at 00:40 gives slot 10 at 0:32 with 3 rounds.
  void arrowsMoveOneRoundAcrossMidnight() {
    TfrmDinamo form;
    Attack(&form, kAttack, 0, 40, true);
    QCOMPARE(Slot(&form, 10), Expected(kAttack, 0, 32, 3));
    Click(&form, "cmdRight");  // never later than computed
    QCOMPARE(Slot(&form, 10), Expected(kAttack, 0, 32, 3));
    // Each cmdLeft press moves 30 minutes earlier and adds one round: 0:32/3, then 0:02/4, then
    // 23:32/5 on the previous day. cmdRight presses step back to 0:32/3 and stop there.
    Click(&form, "cmdLeft");
    QCOMPARE(Slot(&form, 10), Expected(kAttack, 0, 2, 4));
    Click(&form, "cmdLeft");
    QCOMPARE(Slot(&form, 10), Expected(kAttack.addDays(-1), 23, 32, 5));
    Click(&form, "cmdRight");
    Click(&form, "cmdRight");
    QCOMPARE(Slot(&form, 10), Expected(kAttack, 0, 32, 3));
    QCOMPARE(Slot(&form, 3), Expected(kAttack, 0, 11, 1));

    Find<QCheckBox>(&form, "chkOk2")->setChecked(true);
    // cmdClear empties every slot text, unchecks the marks and disables the arrows again.
    Click(&form, "cmdClear");
    QCOMPARE(Slot(&form, 10), QStringList({"", "", ""}));
    QVERIFY(!Find<QCheckBox>(&form, "chkOk2")->isChecked());
    QVERIFY(!Find<QToolButton>(&form, "cmdLeft")->isEnabled());
  }

  // Cancel still saves the attack inputs, the computed texts and the chkOk marks. A new form
  // restores them.
  void resultsAndMarksSurviveARestart() {
    {
      TfrmDinamo form;
      Attack(&form, kAttack, 10, 0, true);
      Find<QCheckBox>(&form, "chkOk4")->setChecked(true);
      // The form closes through Cancel, and the results must survive it anyway.
      Click(&form, "cmdCancel");
    }
    TfrmDinamo form;
    QCOMPARE(Find<QDateEdit>(&form, "DateEdit1")->date(), kAttack);
    QCOMPARE(Find<QTimeEdit>(&form, "TimeEdit1")->time(), QTime(10, 0));
    QVERIFY(Find<OptionButton>(&form, "rad1_2")->isChecked());
    QVERIFY(!Find<OptionButton>(&form, "rad1_1")->isChecked());
    QCOMPARE(Slot(&form, 10), Expected(kAttack, 9, 52, 3));
    // chkOk4 was ticked and comes back ticked, while chkOk5, never ticked, stays clear.
    QVERIFY(Find<QCheckBox>(&form, "chkOk4")->isChecked());
    QVERIFY(!Find<QCheckBox>(&form, "chkOk5")->isChecked());
    // Only the texts came back: the arrows wait for a new computation.
    QVERIFY(!Find<QToolButton>(&form, "cmdLeft")->isEnabled());
    QVERIFY(!Find<QToolButton>(&form, "cmdRight")->isEnabled());
  }
};

QTEST_MAIN(TfrmDinamoTest)
#include "frm_dinamo_test.moc"
