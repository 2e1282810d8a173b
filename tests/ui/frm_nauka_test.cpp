// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmNauka
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "document/sota_collection.h"
#include "stats/frm_nauka.h"
#include "widgets/clock.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using namespace hexoria;
using hexoria::test::Find;

namespace {

// Label reads the caption at the moment of the call, so each check must come after the action
// whose result it tests.
QLineEdit* Edit(QWidget* form, const QString& name) { return Find<QLineEdit>(form, name); }
QString Label(QWidget* form, const QString& name) { return Find<QLabel>(form, name)->text(); }

// Types into a field as a user would: focus in, keys, focus out (which computes).
void Type(QWidget* form, const QString& name, const QString& keys) {
  // Select-all plus Backspace empties the field first, so the keys replace the old text instead of
  // being added to it; with an empty keys string the field is left blank when Return is pressed.
  QLineEdit* edit = Edit(form, name);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, keys);
  QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

// Every test builds its own form on doc_, and init resets doc_ and the settings folder, so nothing
// a test types or stores carries into the next test.
class TfrmNaukaTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  // Document shared by the forms of one test; NewDocument in init gives it fresh default figures
  // before each test.
  TSotaCollection doc_;

 private slots:
  // A fresh temporary settings folder per test keeps a remembered choice such as BBCode from
  // leaking between tests, and the pinned clock fixes the date in the copied report at 13.12.2026.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    SetSettingsFolder(dir_->path());
    doc_.NewDocument();
    Clock::SetForTests([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0)); });
  }
  // Both overrides are undone so later tests and other code see the real clock and no forced
  // settings folder.
  void cleanup() {
    Clock::SetForTests({});
    SetSettingsFolder(QString());
  }

  // A new document shows level 1 and zero figures in all five rows, and closing with reject must
  // leave the current settlement index at the 2 it had before.
  void newDocumentShowsZeros() {
    doc_.SotaIndex = 2;
    TfrmNauka form(doc_);
    QCOMPARE(form.windowTitle(), QStringLiteral("Общий альянсовый бонус"));
    // The settlement list shows the three settlements of a new document.
    QCOMPARE(Find<QListWidget>(&form, "SotaName")->count(), 3);
    for (int r = 1; r <= 5; ++r) {
      QCOMPARE(Edit(&form, QStringLiteral("txtNauka%1").arg(r))->text(), QStringLiteral("1"));
      QCOMPARE(Edit(&form, QStringLiteral("txtBasa%1").arg(r))->text(), QStringLiteral("0"));
      QCOMPARE(Edit(&form, QStringLiteral("txtBonus%1").arg(r))->text(), QStringLiteral("0"));
      QCOMPARE(Label(&form, QStringLiteral("lblNauka%1").arg(r)), QStringLiteral("0%"));
      QCOMPARE(Label(&form, QStringLiteral("lblS%1").arg(r)), QStringLiteral("0%"));
    }
    form.reject();
    QCOMPARE(doc_.SotaIndex, 2);
  }

  // Expected percentages are written with a comma because main forces a Russian locale; the last
  // row shows that the field drops the letters and the minus sign, so only the digit 2 arrives.
  void figuresAsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("science caderium 3") << "txtNauka1"
                                        << "3"
                                        << "lblNauka1"
                                        << "5%";
    QTest::newRow("science nanocrystals 3") << "txtNauka2"
                                            << "3"
                                            << "lblNauka2"
                                            << "2,5%";
    QTest::newRow("science prodium 11") << "txtNauka5"
                                        << "11"
                                        << "lblNauka5"
                                        << "5%";
    QTest::newRow("emptied science is level 1") << "txtNauka3"
                                                << ""
                                                << "lblNauka3"
                                                << "0%";
    QTest::newRow("letters are not typed") << "txtNauka4"
                                           << "a2-"
                                           << "lblNauka4"
                                           << "5%";
  }

  // The form is shown and must be active before typing, because the key clicks and the Return that
  // triggers the computation go to the focused field.
  void figuresAsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    TfrmNauka form(doc_);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Type(&form, field, keys);
    QCOMPARE(Label(&form, label), shown);
  }

  // Worked numbers: base 1000 and bonus 1500 give (1500-1000)/1000 = 50%; 1025 gives 2.5, shown as
  // 2; 1035 gives 3.5, shown as 4; 900 gives -10%.
  void allianceBonus() {
    TfrmNauka form(doc_);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Type(&form, "txtBasa1", "1000");
    Type(&form, "txtBonus1", "1500");
    QCOMPARE(Label(&form, "lblS1"), QStringLiteral("50%"));
    Type(&form, "txtBasa4", "1000");
    Type(&form, "txtBonus4", "1025");
    // Together with 3.5 becoming 4 below, this shows that halves are rounded to the even
    // neighbour.
    QCOMPARE(Label(&form, "lblS4"), QStringLiteral("2%"));  // 2.5 goes to the even 2
    Type(&form, "txtBonus4", "1035");
    QCOMPARE(Label(&form, "lblS4"), QStringLiteral("4%"));
    Type(&form, "txtBonus4", "900");
    QCOMPARE(Label(&form, "lblS4"), QStringLiteral("-10%"));
    // With the base emptied the label shows 0% instead of dividing by a zero base.
    Type(&form, "txtBasa1", "");  // an emptied base is 0
    QCOMPARE(Label(&form, "lblS1"), QStringLiteral("0%"));
    // leaving a field computes too
    Edit(&form, "txtBasa1")->setText(QStringLiteral("750"));
    Edit(&form, "txtBonus1")->setFocus();
    // QTRY_COMPARE keeps processing events until the label matches, because the focus change that
    // triggers the computation arrives through the event loop; 750 against 1500 gives 100%.
    QTRY_COMPARE(Label(&form, "lblS1"), QStringLiteral("100%"));
  }

  // The loop runs Cancel first and then OK on the same document; the form keeps a working copy per
  // settlement, so switching rows must bring back what was typed, and only OK writes it to the
  // document.
  void settlementsKeepTheirFiguresUntilOk() {
    const Variant before = doc_.PrihodArray;
    for (bool ok : {false, true}) {
      TfrmNauka form(doc_);
      auto* list = Find<QListWidget>(&form, "SotaName");
      Edit(&form, "txtBasa2")->setText(QStringLiteral("120"));
      Edit(&form, "txtBonus2")->setText(QStringLiteral("150"));
      list->setCurrentRow(1);
      // Settlement 1 has nothing typed yet, so its base shows the document's 0 and not the 120
      // typed for settlement 0.
      QCOMPARE(Edit(&form, "txtBasa2")->text(), QStringLiteral("0"));
      Edit(&form, "txtBasa5")->setText(QStringLiteral("77"));
      Edit(&form, "txtNauka5")->setText(QStringLiteral("4"));
      list->setCurrentRow(0);
      QCOMPARE(Edit(&form, "txtBasa2")->text(), QStringLiteral("120"));
      QCOMPARE(Edit(&form, "txtBonus2")->text(), QStringLiteral("150"));
      // 150 against a base of 120 gives (150-120)/120 = 25%.
      QCOMPARE(Label(&form, "lblS2"), QStringLiteral("25%"));
      list->setCurrentRow(1);
      Find<QPushButton>(&form, ok ? "cmdClose" : "cmdCancel")->click();
      QCOMPARE(form.Confirmed(), ok);
      if (!ok) {
        QVERIFY(doc_.PrihodArray == before);
        // After Cancel the level of row 5 keeps the document's default of 1 instead of the 4
        // typed.
        QCOMPARE(doc_.NaukaLevel.At({5}), 1);
      }
    }
    // The first index is the list row plus one, the second the row number on the form, and the
    // third 1 for the base and 2 for the bonus: row 0, field 2 maps to {1, 2, 1} and {1, 2, 2}.
    QCOMPARE(doc_.PrihodArray.At({1, 2, 1}), 120);
    QCOMPARE(doc_.PrihodArray.At({1, 2, 2}), 150);
    QCOMPARE(doc_.PrihodArray.At({2, 5, 1}), 77);  // the shown settlement is stored by "ОК"
    QCOMPARE(doc_.NaukaLevel.At({5}), 4);
    QCOMPARE(doc_.SotaIndex, 0);
  }

  // Both forms share the one settings folder set in init, so the BBCode box checked in the first
  // form must reappear in the second even though the first was closed with reject.
  void copyAndTheBBCodeChoiceSurvivesARestart() {
    doc_.PrihodArray.Set({1, 1, 1}, 1000);
    doc_.PrihodArray.Set({1, 1, 2}, 1500);
    {
      TfrmNauka form(doc_);
      QApplication::clipboard()->clear();
      Find<QPushButton>(&form, "cmdCopy")->click();
      // The report opens with the pinned date and lists all five resources with Windows line
      // breaks; only caderium has figures, 1000 and 1500, which give 50%.
      QCOMPARE(QApplication::clipboard()->text(),
               QStringLiteral("На сегодня (13.12.2026) альянсовый бонус:\r\n\r\nКадериум - 50%\r\n"
                              "Нанокристаллы - 0%\r\nЭнергия - 0%\r\nЕда - 0%\r\nПродиум - 0%\r\n\r\n"));
      Find<QCheckBox>(&form, "chkBBCode")->setChecked(true);
      form.reject();
    }
    TfrmNauka form(doc_);
    QVERIFY(Find<QCheckBox>(&form, "chkBBCode")->isChecked());
    Find<QPushButton>(&form, "cmdCopy")->click();
    // With BBCode on, a line with a bonus is wrapped in colour and bold tags; only the opening
    // lines are checked.
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral(
        "На сегодня (13.12.2026) альянсовый бонус:\r\n\r\n[color=orange][b]Кадериум - 50%[/b][/color]\r\n")));
  }
};

// LC_ALL must be set before QApplication is created, so that the system locale used for the comma
// decimals and the date is Russian.
int main(int argc, char** argv) {
  // The figures and dates of these tests are written as a Russian system shows them.
  qputenv("LC_ALL", "ru_RU.UTF-8");
  QApplication app(argc, argv);
  TfrmNaukaTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "frm_nauka_test.moc"
