// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmUnitsCost
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "window_test_support.h"
#include <memory>

#include "calculators/frm_units_cost.h"
#include "persistence/ini_file.h"
#include "widgets/settings_folder.h"

using namespace hexoria;

namespace {

using hexoria::test::Find;

// Reads the fields named prefix1 to prefixN, for example lblRes1_1 to lblRes1_6.
QStringList Texts(QWidget* form, const QString& prefix, int count) {
  QStringList texts;
  for (int i = 1; i <= count; ++i) texts << Find<QLineEdit>(form, prefix + QString::number(i))->text();
  return texts;
}

}  // namespace

// Settings are set once per run, not per test. TfrmUnitsCost::LastCost carries totals from one
// window to the next, so these tests depend on running in declaration order.
class TfrmUnitsCostTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // The options file holds the stored grouping and separator choices checked at the end.
  QString Options() const { return dir_.filePath("options.ini"); }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    SetSettingsFolder(dir_.path());
  }

  // Runs first: nothing has been computed in this run yet.
  void emptyArmyLeavesResultsAlone() {
    // This must run before any computation: an empty army then leaves every result empty, and the
    // markup starts at "0".
    TfrmUnitsCost form;
    QCOMPARE(Find<QComboBox>(&form, "txtNacenka")->currentText(), QString("0"));
    QTest::mouseClick(Find<QPushButton>(&form, "cmdOK"), Qt::LeftButton);
    QCOMPARE(Texts(&form, "lblRes1_", 6), QStringList(6, QString()));
    QCOMPARE(Texts(&form, "lblRes2_", 5), QStringList(5, QString()));
  }

  void tenSoldiersWithMarkupAndGrouping() {
    TfrmUnitsCost form;
    // Fifty-four count fields exist across the three groups.
    QCOMPARE(form.findChildren<QLineEdit*>(QRegularExpression("^txtHow[1-3]_\\d+$")).size(), 54);
    auto* soldiers = Find<QLineEdit>(&form, "txtHow1_1");
    QTest::keyClicks(soldiers, "1x-0.");  // only the digits are taken
    QCOMPARE(soldiers->text(), QString("10"));
    auto* markup = Find<QComboBox>(&form, "txtNacenka");
    QTest::mouseClick(Find<QPushButton>(&form, "cmdOK"), Qt::LeftButton);
    // Food is shown before prodium.
    QCOMPARE(Texts(&form, "lblRes1_", 6), QStringList({"4500", "3000", "4400", "600", "0", "10"}));
    // For ten of the first unit at markup 0, these are the values of the second group of results.
    QCOMPARE(Texts(&form, "lblRes2_", 5), QStringList({"13000", "6500", "26000", "26000", "2600"}));

    // Setting the markup alone does not recompute.
    markup->setEditText("25");
    // A new markup only redisplays: the values keep the markup of the last computation.
    QCOMPARE(Find<QLineEdit>(&form, "lblRes2_1")->text(), QString("13000"));
    QTest::mouseClick(Find<QPushButton>(&form, "cmdOK"), Qt::LeftButton);
    // After cmdOK, the markup 25 scales each value by 1.25: 13000 becomes 16250 and 2600 becomes
    // 3250.
    QCOMPARE(Texts(&form, "lblRes2_", 5), QStringList({"16250", "8125", "32500", "32500", "3250"}));

    markup->setEditText("");
    QTest::keyClicks(markup->lineEdit(), "a5%");
    // Of "a5%", only the digit stays in the markup field.
    QCOMPARE(markup->currentText(), QString("5"));

    auto* triada = Find<QCheckBox>(&form, "chkTriada");
    auto* separator = Find<QComboBox>(&form, "txtTriada");
    // The separator list stays disabled until grouping is ticked.
    QVERIFY(!separator->isEnabled());
    QTest::mouseClick(triada, Qt::LeftButton);
    QVERIFY(separator->isEnabled());
    // Changing the separator redisplays at once, without cmdOK. Index 0 gives "4,500" and index 2
    // gives "4 500"; index 1 gives "30.000" in the last test.
    separator->setCurrentIndex(0);
    QCOMPARE(Find<QLineEdit>(&form, "lblRes1_1")->text(), QString("4,500"));
    QCOMPARE(Find<QLineEdit>(&form, "lblRes2_3")->text(), QString("32,500"));
    separator->setCurrentIndex(2);
    QCOMPARE(Find<QLineEdit>(&form, "lblRes1_1")->text(), QString("4 500"));
    // Unticking grouping restores plain digits.
    QTest::mouseClick(triada, Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>(&form, "lblRes1_1")->text(), QString("4500"));
  }

  void totalsSurviveClearingAndReopening() {
    {
      TfrmUnitsCost form;
      // The previous window's totals are back beside empty count fields.
      QCOMPARE(Find<QLineEdit>(&form, "lblRes1_1")->text(), QString("4500"));
      QCOMPARE(Find<QLineEdit>(&form, "txtHow1_1")->text(), QString());
      Find<QLineEdit>(&form, "txtHow3_18")->setText("2");
      QTest::mouseClick(Find<QPushButton>(&form, "cmdOK"), Qt::LeftButton);
      QCOMPARE(Find<QLineEdit>(&form, "lblRes1_6")->text(), QString("2"));
      // cmdClear empties the fields but not LastCost. Ticking grouping then redisplays its first
      // total, 30000 for the two units, as "30,000".
      QTest::mouseClick(Find<QPushButton>(&form, "cmdClear"), Qt::LeftButton);
      QCOMPARE(Find<QLineEdit>(&form, "txtHow3_18")->text(), QString());
      QCOMPARE(Texts(&form, "lblRes1_", 6), QStringList(6, QString()));
      QTest::mouseClick(Find<QCheckBox>(&form, "chkTriada"), Qt::LeftButton);
      QCOMPARE(Find<QLineEdit>(&form, "lblRes1_1")->text(), QString("30,000"));
      // Computing an empty form prices an empty army: the cleared fields stay as they are.
      QTest::mouseClick(Find<QPushButton>(&form, "cmdClear"), Qt::LeftButton);
      QTest::mouseClick(Find<QPushButton>(&form, "cmdOK"), Qt::LeftButton);
      QCOMPARE(Texts(&form, "lblRes1_", 6), QStringList(6, QString()));
      // Computing an empty army does replace LastCost, now all zero, yet the empty result fields
      // are left as they were.
      QVERIFY(TfrmUnitsCost::LastCost().AllTotalsZero());
    }
  }

  void separatorAndGroupingAreStored() {
    {
      TfrmUnitsCost form;
      Find<QLineEdit>(&form, "txtHow3_18")->setText("2");
      QTest::mouseClick(Find<QPushButton>(&form, "cmdOK"), Qt::LeftButton);
      Find<QCheckBox>(&form, "chkTriada")->setChecked(true);
      Find<QComboBox>(&form, "txtTriada")->setCurrentIndex(1);
      // Cancel still writes the grouping and separator choices to options.ini.
      QTest::mouseClick(Find<QPushButton>(&form, "cmdCancel"), Qt::LeftButton);
    }
    const std::string ini = Options().toStdString();
    QCOMPARE(ReadIniValue(ini, "UnitCost", "TriadaItem", ""), std::string("1"));
    QCOMPARE(ReadIniValue(ini, "UnitCost", "chkTriada_Checked", ""), std::string("True"));
    {
      // A new window reads the stored choices back. It shows LastCost, the two units computed just
      // above, with "." as the separator.
      TfrmUnitsCost form;  // as after a restart
      QVERIFY(Find<QCheckBox>(&form, "chkTriada")->isChecked());
      QCOMPARE(Find<QComboBox>(&form, "txtTriada")->currentIndex(), 1);
      QVERIFY(Find<QComboBox>(&form, "txtTriada")->isEnabled());
      QCOMPARE(Find<QLineEdit>(&form, "lblRes1_1")->text(), QString("30.000"));
    }
    // A stored index outside 0 to 2, or one that is not a number, falls back to separator 0.
    for (const char* bad : {"3", "-1", "x", ""}) {
      WriteIniValue(ini, "UnitCost", "TriadaItem", bad);
      TfrmUnitsCost form;
      QCOMPARE(Find<QComboBox>(&form, "txtTriada")->currentIndex(), 0);
    }
  }
};

QTEST_MAIN(TfrmUnitsCostTest)
#include "frm_units_cost_test.moc"
