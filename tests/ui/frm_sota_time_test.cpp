// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmSotaTime
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include "window_test_support.h"

#include "calculators/frm_sota_time.h"
#include "persistence/ini_file.h"
#include "widgets/message_service.h"
#include "widgets/option_button.h"
#include "widgets/settings_folder.h"

using namespace hexoria;

namespace {

using hexoria::test::Find;

QStringList Items(QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// Flight time as hours, minutes and seconds, the order that the departure calculation below uses.
QStringList Flight(QWidget* form) {
  return {Find<QLineEdit>(form, "txtTime1")->text(), Find<QLineEdit>(form, "txtTime2")->text(),
          Find<QLineEdit>(form, "txtTime3")->text()};
}

// A real mouse click on cmdOK runs the computation through the same path as a user.
void Compute(QWidget* form) { QTest::mouseClick(Find<QPushButton>(form, "cmdOK"), Qt::LeftButton); }

// Both complex boxes are editable, so the number is typed as edit text instead of being picked
// from the list.
void Complexes(QWidget* form, const QString& a, const QString& b) {
  Find<QComboBox>(form, "txtSota1")->setEditText(a);
  Find<QComboBox>(form, "txtSota2")->setEditText(b);
}

}  // namespace

// doc_ and the settings folder are set up once in initTestCase and are shared by all tests, so
// choices stored by earlier tests are in the folder when later ones run.
class TfrmSotaTimeTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  TSotaCollection doc_;

 private slots:
  // The complex is taken from the second part of an address: "1.15.3" and "2.15.7" both give 15,
  // "5" has none, and "9.99.1" belongs to settlement 3, past the first three.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    SetSettingsFolder(dir_.path());
    doc_.NewDocument();
    doc_.Adresses[0] = "1.15.3";
    doc_.Adresses[1] = "5";  // no complex in it
    doc_.Adresses[2] = "2.15.7";
    doc_.Adresses[3] = "9.99.1";  // not one of the first three settlements
  }

  void offersTheOwnComplexes() {
    TfrmSotaTime form(doc_);
    // The two 15s are both kept; duplicates are not merged.
    QCOMPARE(Items(Find<QComboBox>(&form, "txtSota1")), QStringList({"15", "15"}));
    QCOMPARE(Items(Find<QComboBox>(&form, "txtSota2")), QStringList({"15", "15"}));
    QCOMPARE(Find<QComboBox>(&form, "txtSota1")->currentText(), QString());
    QCOMPARE(Find<QComboBox>(&form, "txtRing")->currentIndex(), 0);
    QCOMPARE(Find<QTabWidget>(&form, "PageControl1")->currentIndex(), 0);
  }

  // Each row gives hours, minutes and seconds for one radio choice and one ring choice, with index
  // 1 used for the cases whose name says the rings differ.
  void flightTimesAndDeparture_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("ring");
    QTest::addColumn<QStringList>("flight");
    QTest::newRow("Орион, одно кольцо") << "rad1_1" << 0 << QStringList({"3", "30", "43"});
    QTest::newRow("Орион, разные") << "rad1_1" << 1 << QStringList({"11", "30", "43"});
    QTest::newRow("Змееносец, одно") << "rad1_2" << 0 << QStringList({"2", "45", "21"});
    QTest::newRow("Змееносец, разные") << "rad1_2" << 1 << QStringList({"8", "45", "21"});
    QTest::newRow("Пегас, разные") << "rad1_3" << 1 << QStringList({"9", "30", "43"});
  }

  void flightTimesAndDeparture() {
    QFETCH(QString, radio);
    QFETCH(int, ring);
    QFETCH(QStringList, flight);
    TfrmSotaTime form(doc_);
    Complexes(&form, "5", "15");
    Find<OptionButton>(&form, radio)->setChecked(true);
    Find<QComboBox>(&form, "txtRing")->setCurrentIndex(ring);
    Find<QTimeEdit>(&form, "txtTimes1")->setTime(QTime(3, 0));
    Compute(&form);
    QCOMPARE(Flight(&form), flight);
    const QTime departure =
        QTime(3, 0).addSecs(-(flight[0].toInt() * 3600 + flight[1].toInt() * 60 + flight[2].toInt()));
    QCOMPARE(Find<QTimeEdit>(&form, "txtTimes2")->time(), departure);
    if (flight[0] == "3") QCOMPARE(departure, QTime(23, 29, 17));
  }

  // The scripted message service records each message instead of showing it, so the loop can check
  // its text, caption and icon.
  void wrongComplexNumbers() {
    ScriptedMessageService messages;
    TfrmSotaTime form(doc_);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Complexes(&form, "5", "15");
    Compute(&form);
    // The valid result computed first must survive every failed attempt unchanged.
    const QStringList before = Flight(&form);

    struct Case {
      QString a, b, text, focus;
    };
    // Emptiness of both boxes is reported before parsing, since "abc" with an empty second box
    // blames the second box; 99999999999 is out of int range and is rejected as not an integer.
    const Case cases[] = {
        {"", "15", "Введите номер комплекса", "txtSota1"},
        {"abc", "", "Введите номер комплекса", "txtSota2"},
        {"abc", "15", "Номер комплекса должен быть целым числом", "txtSota1"},
        {"5", "1.5", "Номер комплекса должен быть целым числом", "txtSota2"},
        {"5", "99999999999", "Номер комплекса должен быть целым числом", "txtSota2"},
    };
    for (const Case& c : cases) {
      messages.shown.clear();
      Complexes(&form, c.a, c.b);
      Compute(&form);
      QCOMPARE(messages.shown.size(), size_t(1));
      QCOMPARE(messages.shown[0].text, c.text);
      QCOMPARE(messages.shown[0].caption, QString("Ошибка"));
      QCOMPARE(messages.shown[0].icon, MessageService::Icon::Information);
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      // The focus lands in the editable field of the combo box.
      QVERIFY2(focus == Find<QComboBox>(&form, c.focus) || Find<QComboBox>(&form, c.focus)->isAncestorOf(focus),
               qPrintable(c.focus));
      QCOMPARE(Flight(&form), before);
    }
  }

  // The form is closed with Cancel and the choices must still come back, so they are stored on
  // every close; the tab index set to 1 is not restored.
  void choicesSurviveARestart() {
    {
      TfrmSotaTime form(doc_);
      Complexes(&form, "100", "200");
      Find<OptionButton>(&form, "rad1_3")->setChecked(true);
      Find<QComboBox>(&form, "txtRing")->setCurrentIndex(1);
      Find<QTimeEdit>(&form, "txtTimes1")->setTime(QTime(12, 0, 30));
      Compute(&form);
      Find<QTabWidget>(&form, "PageControl1")->setCurrentIndex(1);
      QTest::mouseClick(Find<QPushButton>(&form, "cmdCancel"), Qt::LeftButton);
    }
    TfrmSotaTime form(doc_);
    QCOMPARE(Find<QComboBox>(&form, "txtSota1")->currentText(), QString("100"));
    QCOMPARE(Find<QComboBox>(&form, "txtSota2")->currentText(), QString("200"));
    QVERIFY(Find<OptionButton>(&form, "rad1_3")->isChecked());
    QCOMPARE(Find<QComboBox>(&form, "txtRing")->currentIndex(), 1);
    // The flight is shown again as stored, and 12:00:30 minus 13:18:34 wraps past midnight to
    // 22:41:56.
    QCOMPARE(Flight(&form), QStringList({"13", "18", "34"}));
    QCOMPARE(Find<QTimeEdit>(&form, "txtTimes1")->time(), QTime(12, 0, 30));
    QCOMPARE(Find<QTimeEdit>(&form, "txtTimes2")->time(), QTime(22, 41, 56));
    QCOMPARE(Find<QTabWidget>(&form, "PageControl1")->currentIndex(), 0);

    // pos.ini in the settings folder holds the stored ring index; each of these written values
    // must make a new form fall back to the first ring.
    const std::string pos = QDir(dir_.path()).filePath("pos.ini").toStdString();
    for (const char* bad : {"x", "5", "-1"}) {
      WriteIniValue(pos, "SotaTime", "RingIndex", bad);
      TfrmSotaTime again(doc_);
      QCOMPARE(Find<QComboBox>(&again, "txtRing")->currentIndex(), 0);
    }
  }
};

// QTEST_MAIN supplies main and the application object, so this test keeps whatever locale the
// system has.
QTEST_MAIN(TfrmSotaTimeTest)
#include "frm_sota_time_test.moc"
