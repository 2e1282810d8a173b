// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmArtAll
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "editing/frm_art.h"
#include "editing/frm_art_all.h"
#include "editing/frm_art_all_war.h"
#include "persistence/ini_file.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::TfrmArtAll;
using hexoria::TfrmArtAllWar;
using hexoria::test::Find;

namespace {

// Gathers the object names of every push button that IsArtButtonHighlighted reports as
// highlighted.
QStringList Highlighted(QWidget& picker) {
  QStringList names;
  for (QPushButton* button : picker.findChildren<QPushButton*>())
    if (hexoria::IsArtButtonHighlighted(button)) names << button->objectName();
  return names;
}

QString Caption(QWidget& w, const QString& name) { return Find<QPushButton>(&w, name)->text(); }
QString Text(QWidget& w, const QString& name) { return Find<QLabel>(&w, name)->text(); }
bool Checked(QWidget& w, const QString& name) { return Find<QRadioButton>(&w, name)->isChecked(); }

// Sets the incoming code and value before show() and shows the picker without blocking; a test
// then acts on it and reads the fields afterwards.
template <typename Picker>
void Open(Picker& picker, int code, int value) {
  picker.code = code;
  picker.value = value;
  picker.show();
  QVERIFY(QTest::qWaitForWindowExposed(&picker));
}

}  // namespace

class TfrmArtAllTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;

  QString Options() const { return dir_->filePath("options.ini"); }
  std::string Stored(const char* section, const char* key) const {
    return hexoria::ReadIniValue(Options().toStdString(), section, key, "<none>");
  }

 private slots:
  // Russian locale, so the captions use the decimal comma, as in "+0,5".
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    hexoria::SetSettingsFolder(dir_->path());
  }
  void cleanup() { dir_.reset(); }

  // Code 0 opens the add mode. Without stored choices it starts on resource 1 and type 1 and
  // highlights nothing.
  void addModeStartsOnCaderiumHoneycomb() {
    TfrmArtAll picker;
    Open(picker, 0, 0);
    QCOMPARE(picker.windowTitle(), QString("Выбор артефакта"));
    QVERIFY(Checked(picker, "radRes1"));
    QVERIFY(Checked(picker, "radType1"));
    QVERIFY(Find<QGroupBox>(&picker, "GroupBox3")->isVisible());
    QCOMPARE(picker.height(), 529);
    QCOMPARE(Caption(picker, "Button1"), QString("+0,5"));
    QCOMPARE(Caption(picker, "Button2"), QString("+0,8"));
    QCOMPARE(Caption(picker, "Button3"), QString("+1,1"));
    QCOMPARE(Caption(picker, "Button42"), QString("+12,8"));
    QCOMPARE(Caption(picker, "Button300"), QString("+15"));
    QCOMPARE(Caption(picker, "Button301"), QString("+20"));
    QCOMPARE(Text(picker, "lblTitle1"), QString("Сварки"));
    QCOMPARE(Text(picker, "lblZoloto1"), QString("сила прогресса"));
    QVERIFY(Highlighted(picker).isEmpty());
    picker.reject();
  }

  // Whether GroupBox3 shows depends on both the resource and the type, and the height follows it:
  // 529 when shown and 480 when hidden. The captions and labels change with each radio button.
  void resourcesAndTiersRefresh() {
    TfrmArtAll picker;
    Open(picker, 0, 0);
    Find<QRadioButton>(&picker, "radRes3")->click();
    QVERIFY(!Find<QGroupBox>(&picker, "GroupBox3")->isVisible());
    QCOMPARE(picker.height(), 480);
    QCOMPARE(Text(picker, "lblTitle1"), QString("Атома"));
    QCOMPARE(Caption(picker, "Button42"), QString("+21,5"));
    Find<QRadioButton>(&picker, "radRes5")->click();
    QVERIFY(Find<QGroupBox>(&picker, "GroupBox3")->isVisible());
    QCOMPARE(picker.height(), 529);
    QCOMPARE(Text(picker, "lblZoloto1"), QString("путь геккона"));
    QCOMPARE(Text(picker, "lblZoloto2"), QString("путь геккона"));
    QCOMPARE(Caption(picker, "Button300"), QString("+7"));
    QCOMPARE(Caption(picker, "Button301"), QString("+10"));
    Find<QRadioButton>(&picker, "radType2")->click();
    QCOMPARE(picker.height(), 480);
    QCOMPARE(Caption(picker, "Button42"), QString("+2,1"));
    Find<QRadioButton>(&picker, "radType3")->click();
    QCOMPARE(Caption(picker, "Button1"), QString("+0,01"));
    picker.reject();
  }

  // Code 50 with value 1 opens on type 2 and resource 1, and Button8 is highlighted only while
  // that resource is shown. With the pairs here, code = button number + 42 × (type − 1): 8 + 42 =
  // 50.
  void changeModeHighlightsOnItsTierAndResourceOnly() {
    TfrmArtAll picker;
    Open(picker, 50, 1);
    QVERIFY(Checked(picker, "radType2"));
    QVERIFY(Checked(picker, "radRes1"));
    QCOMPARE(Highlighted(picker), QStringList{"Button8"});
    Find<QRadioButton>(&picker, "radRes2")->click();
    QVERIFY(Highlighted(picker).isEmpty());
    Find<QRadioButton>(&picker, "radRes1")->click();
    QCOMPARE(Highlighted(picker), QStringList{"Button8"});
    Find<QPushButton>(&picker, "Button8")->click();
    // Choosing the highlighted button keeps the code and value, and the change mode stores no
    // LastRes or LastType.
    QCOMPARE(picker.code, 50);
    QCOMPARE(picker.value, 1);
    QVERIFY(!picker.cancelled);
    QVERIFY(Highlighted(picker).isEmpty());  // the reused picker starts clean
    QCOMPARE(Stored("AllArt", "LastRes"), std::string("<none>"));
    QCOMPARE(Stored("AllArt", "LastType"), std::string("<none>"));

    // The same picker is reused: code 301 belongs to type 1, and value 5 selects resource 5.
    Open(picker, 301, 5);
    QCOMPARE(Highlighted(picker), QStringList{"Button301"});
    QVERIFY(Checked(picker, "radType1"));
    QVERIFY(Checked(picker, "radRes5"));
    Find<QPushButton>(&picker, "Button300")->click();
    QCOMPARE(picker.code, 300);
    QCOMPARE(picker.value, 5);
  }

  // In add mode the choice is stored when a button is chosen. The next picker starts on it.
  // Button15 on type 3 gives 15 + 42 × 2 = 99.
  void addModeRemembersTheChoiceAcrossInstances() {
    {
      TfrmArtAll picker;
      Open(picker, 0, 0);
      Find<QRadioButton>(&picker, "radType3")->click();
      Find<QRadioButton>(&picker, "radRes4")->click();
      Find<QPushButton>(&picker, "Button15")->click();
      QCOMPARE(picker.code, 99);
      QCOMPARE(picker.value, 4);
      QVERIFY(!picker.cancelled);
    }
    QCOMPARE(Stored("AllArt", "LastRes"), std::string("4"));
    QCOMPARE(Stored("AllArt", "LastType"), std::string("3"));
    TfrmArtAll again;
    Open(again, 0, 0);
    QVERIFY(Checked(again, "radType3"));
    QVERIFY(Checked(again, "radRes4"));
    again.reject();
  }

  // Escape closes the picker and marks it cancelled. It keeps the incoming code and value even
  // after the resource was switched.
  void escapeCancelsAndKeepsTheIncomingValues() {
    TfrmArtAll picker;
    Open(picker, 17, 3);
    Find<QRadioButton>(&picker, "radRes1")->click();
    QTest::keyClick(&picker, Qt::Key_Escape);
    QVERIFY(!picker.isVisible());
    QVERIFY(picker.cancelled);
    QCOMPARE(picker.code, 17);
    QCOMPARE(picker.value, 3);
  }

  // Stored values that aren't numbers, lie above the range, or are negative or zero.
  void storedChoicesOutsideTheirRangesStartOnTheDefaults_data() {
    QTest::addColumn<QString>("lastRes");
    QTest::addColumn<QString>("lastType");
    QTest::newRow("not numbers") << "abc"
                                 << "x1";
    QTest::newRow("out of range") << "9"
                                  << "7";
    QTest::newRow("negative") << "-2"
                              << "0";
  }
  // Each bad stored pair must fall back to resource 1 and type 1, with the matching first caption.
  void storedChoicesOutsideTheirRangesStartOnTheDefaults() {
    QFETCH(QString, lastRes);
    QFETCH(QString, lastType);
    hexoria::WriteIniValue(Options().toStdString(), "AllArt", "LastRes", lastRes.toStdString());
    hexoria::WriteIniValue(Options().toStdString(), "AllArt", "LastType", lastType.toStdString());
    TfrmArtAll picker;
    Open(picker, 0, 0);
    QVERIFY(Checked(picker, "radRes1"));
    QVERIFY(Checked(picker, "radType1"));
    QCOMPARE(Caption(picker, "Button1"), QString("+0,5"));
    picker.reject();
  }

  // Code 200 has no button. The picker still selects type 1 and resource 2 from the value,
  // highlights nothing, and Escape keeps 200.
  void changeModeWithAnUnknownCodeHighlightsNothing() {
    TfrmArtAll picker;
    Open(picker, 200, 2);
    QVERIFY(Checked(picker, "radType1"));
    QVERIFY(Checked(picker, "radRes2"));
    QVERIFY(Highlighted(picker).isEmpty());
    QTest::keyClick(&picker, Qt::Key_Escape);
    QCOMPARE(picker.code, 200);
  }

  // ---------------------------------------------------------------- the war picker

  void warPickerAddModeStartsOnTheStoredClass() {
    // The war picker keeps its own key, AllWarArt/LastRes, and starts on the stored class 3.
    hexoria::WriteIniValue(Options().toStdString(), "AllWarArt", "LastRes", "3");
    TfrmArtAllWar picker;
    Open(picker, 0, 0);
    QCOMPARE(picker.windowTitle(), QString("Выбор артефакта"));
    QCOMPARE(picker.size(), QSize(640, 439));
    QVERIFY(Checked(picker, "radRes3"));
    QCOMPARE(Text(picker, "lblTitle1"), QString("Коррозии"));
    QCOMPARE(Text(picker, "lblTitle9"), QString("Опустошения"));
    QCOMPARE(Caption(picker, "Button1"), QString("+1,0"));
    QCOMPARE(Caption(picker, "Button2"), QString("+1,2"));
    QCOMPARE(Caption(picker, "Button6"), QString("+2,0"));
    QCOMPARE(Caption(picker, "Button54"), QString("+11,6"));
    Find<QRadioButton>(&picker, "radRes4")->click();
    // Here Button20 gives code 20 directly, and the add-mode choice stores LastRes 4.
    Find<QPushButton>(&picker, "Button20")->click();
    QCOMPARE(picker.code, 20);
    QCOMPARE(picker.value, 4);
    QCOMPARE(Stored("AllWarArt", "LastRes"), std::string("4"));
  }

  // In change mode the highlight follows resource 2 only. Escape cancels, keeps 20 and 2, clears
  // the highlight and stores nothing.
  void warPickerChangeModeAndEscape() {
    TfrmArtAllWar picker;
    Open(picker, 20, 2);
    QVERIFY(Checked(picker, "radRes2"));
    QCOMPARE(Highlighted(picker), QStringList{"Button20"});
    Find<QRadioButton>(&picker, "radRes1")->click();
    QVERIFY(Highlighted(picker).isEmpty());
    Find<QRadioButton>(&picker, "radRes2")->click();
    QCOMPARE(Highlighted(picker), QStringList{"Button20"});
    QTest::keyClick(&picker, Qt::Key_Escape);
    QVERIFY(picker.cancelled);
    QCOMPARE(picker.code, 20);
    QCOMPARE(picker.value, 2);
    QVERIFY(Highlighted(picker).isEmpty());
    QCOMPARE(Stored("AllWarArt", "LastRes"), std::string("<none>"));

    // Reopening the same picker in add mode with a stored value that isn't a number starts on
    // resource 1.
    hexoria::WriteIniValue(Options().toStdString(), "AllWarArt", "LastRes", "junk");
    Open(picker, 0, 0);
    QVERIFY(Checked(picker, "radRes1"));
    picker.reject();
  }
};

QTEST_MAIN(TfrmArtAllTest)
#include "frm_art_all_test.moc"
