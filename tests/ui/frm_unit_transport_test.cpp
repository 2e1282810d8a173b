// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmUnitTransport
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "window_test_support.h"

#include "calculators/frm_unit_transport.h"

using namespace hexoria;

namespace {

using hexoria::test::Find;

// The six result fields in the order "Транспорт", "Танкер", "Бегемот", "Левиафан", "Слуга", "Носильщик".
QStringList Transports(QWidget* form) {
  // The fields are read in the display order listed above, not in the order of their names.
  QStringList texts;
  for (const char* name : {"lblRes1_1", "lblRes1_4", "lblRes1_2", "lblRes1_5", "lblRes1_3", "lblRes1_6"})
    texts << Find<QLineEdit>(form, name)->text();
  return texts;
}

// cmdOK runs the computation from the current count fields.
void Compute(QWidget* form) { QTest::mouseClick(Find<QPushButton>(form, "cmdOK"), Qt::LeftButton); }

}  // namespace

class TfrmUnitTransportTest : public QObject {
  Q_OBJECT

 private slots:
  void transportsHaveNoField() {
    TfrmUnitTransport form;
    QCOMPARE(form.windowTitle(), QString("Расчет транспорта"));
    // Forty-eight count fields exist across the three groups. The fields checked next are left
    // out, because those transports get no count.
    QCOMPARE(form.findChildren<QLineEdit*>(QRegularExpression("^txtHow[1-3]_\\d+$")).size(), 48);
    for (const char* name : {"txtHow1_6", "txtHow2_13", "txtHow3_6"}) QVERIFY(!form.findChild<QWidget*>(name));
    QCOMPARE(Find<QLabel>(&form, "lblGrus")->text(), QString("Общая грузоподъемность: "));
  }

  void noArmyNeedsNoTransport() {
    TfrmUnitTransport form;
    Compute(&form);
    // With no counts, every transport is "0" rather than empty.
    QCOMPARE(Transports(&form), QStringList(6, "0"));
    // The label spells "грузоподъемность" with "е" before the first computation and
    // "грузоподъёмность" with "ё" after it.
    QCOMPARE(Find<QLabel>(&form, "lblGrus")->text(), QString("Общая грузоподъёмность: 0"));
  }

  void largestStackDecides() {
    TfrmUnitTransport form;
    QTest::keyClicks(Find<QLineEdit>(&form, "txtHow1_1"), "16+0");
    // Typing "16+0" leaves "160": the field drops characters that are not digits.
    QCOMPARE(Find<QLineEdit>(&form, "txtHow1_1")->text(), QString("160"));
    Compute(&form);
    const QStringList alone = Transports(&form);
    QCOMPARE(alone, QStringList({"1", "1", "3", "1", "2", "1"}));
    QCOMPARE(Find<QLabel>(&form, "lblGrus")->text(), QString("Общая грузоподъёмность: 151,875"));

    // A second, smaller stack of 10 does not change the result, because only the largest stack
    // decides.
    Find<QLineEdit>(&form, "txtHow2_1")->setText("10");
    Compute(&form);
    QCOMPARE(Transports(&form), alone);

    // cmdClear empties the count and result fields but leaves the capacity label as it was.
    QTest::mouseClick(Find<QPushButton>(&form, "cmdClear"), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>(&form, "txtHow1_1")->text(), QString());
    QCOMPARE(Transports(&form), QStringList(6, QString()));
    QCOMPARE(Find<QLabel>(&form, "lblGrus")->text(), QString("Общая грузоподъёмность: 151,875"));
  }

  void hugeAndInvalidCounts() {
    TfrmUnitTransport form;
    Find<QLineEdit>(&form, "txtHow1_18")->setText("2147483647");  // beyond 32 bits once multiplied
    Find<QLineEdit>(&form, "txtHow2_2")->setText("99999999999");  // no valid number: counts 0
    Compute(&form);
    QCOMPARE(Find<QLineEdit>(&form, "lblRes1_1")->text(), QString("1342177279"));  // 2147483647000 / 1600
    // The product no longer fits in 32 bits, yet it must still produce a number.
    QVERIFY(Find<QLabel>(&form, "lblGrus")->text().startsWith("Общая грузоподъёмность: 1"));
  }
};

QTEST_MAIN(TfrmUnitTransportTest)
#include "frm_unit_transport_test.moc"
