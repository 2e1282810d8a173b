// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TOrmaPropStorage
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

#include <memory>

#include "persistence/ini_file.h"
#include "widgets/orma_prop_storage.h"
#include "widgets/settings_folder.h"

using namespace hexoria;

namespace {

// Adds a checkable tool button with the given object name to `parent`, pressed only when `down` is
// true. The parent owns it, so deleting the window deletes the button. The tests read its state
// from the key "<name>_Down".
QToolButton* AddToolButton(QWidget* parent, const QString& name, bool down) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setCheckable(true);
  button->setChecked(down);
  return button;
}

// A window shaped like the main window: seven view buttons, only cmdView1 pressed.
QWidget* MakeMainLike() {
  // The caller owns the returned window; the tests hold it in a unique_ptr. The object name
  // frmMain is the one CreateFor recognises and stores under section "FMain". Position 40,30 is
  // the design value the first run is expected to write.
  auto* w = new QWidget;
  w->setObjectName(QStringLiteral("frmMain"));
  w->resize(300, 200);
  w->move(40, 30);
  // The name is compared as a QByteArray, so only cmdView1 starts pressed.
  // firstRunWritesTheDesignValues expects "True" for that button and "False" for the other six.
  for (const char* name :
       {"cmdViewMetrica", "cmdView1", "cmdView2", "cmdViewQuick", "cmdViewHint", "cmdViewNetral", "cmdFillLabel1"})
    AddToolButton(w, QString::fromLatin1(name), QByteArray(name) == "cmdView1");
  return w;
}

// A window with one control of every mapped kind.
QWidget* MakeKinds(const QString& name) {
  // Each child's object name matches the object part of one line in kKindLines, so every line
  // resolves to a real control. The caller owns the returned window.
  auto* w = new QWidget;
  w->setObjectName(name);
  auto* check = new QCheckBox(w);
  check->setObjectName(QStringLiteral("chkOk1"));
  // "design" is the value the first run writes as txtSota1_Text.
  // unwritableFileKeepsTheDesignValues expects it to survive when the file cannot be used.
  auto* edit = new QLineEdit(QStringLiteral("design"), w);
  edit->setObjectName(QStringLiteral("txtSota1"));
  auto* label = new QLabel(QStringLiteral("label"), w);
  label->setObjectName(QStringLiteral("txtData1"));
  // The combo box is editable so that setEditText keeps the text. The "Text" line then round-trips
  // its current text.
  auto* combo = new QComboBox(w);
  combo->setObjectName(QStringLiteral("txtTime1"));
  combo->setEditable(true);
  combo->setEditText(QStringLiteral("10"));
  // 2000-01-01 is the design date, which the test expects in the file as day number 36526.
  auto* date = new QDateEdit(QDate(2000, 1, 1), w);
  date->setObjectName(QStringLiteral("DateEdit1"));
  auto* time = new QTimeEdit(QTime(0, 0), w);
  time->setObjectName(QStringLiteral("TimeEdit1"));
  // "Tag" is a dynamic property here, not a built-in one, so the Tag line reads and writes it by
  // name.
  auto* tagged = new QToolButton(w);
  tagged->setObjectName(QStringLiteral("cmdPos"));
  tagged->setProperty("Tag", 0);
  return w;
}

// Each line is "object.Property", and the tests expect the key "object_Property" in the file, for
// example txtSota1.Text becomes txtSota1_Text. The label's line uses Caption and round-trips the
// label's text.
const QStringList kKindLines{QStringLiteral("chkOk1.Checked"),   QStringLiteral("txtSota1.Text"),
                             QStringLiteral("txtData1.Caption"), QStringLiteral("txtTime1.Text"),
                             QStringLiteral("DateEdit1.Date"),   QStringLiteral("TimeEdit1.Time"),
                             QStringLiteral("cmdPos.Tag")};

// The storage is parented to `w`, so it is deleted along with the window. The bare name "pos.ini"
// is expected to resolve into the settings folder that init sets, which is the same file as Pos().
// With options set to 0, no window position, size or state keys are used, so only the listed
// properties reach the file.
TOrmaPropStorage* KindsStorage(QWidget* w) {
  auto* storage = new TOrmaPropStorage(w);
  storage->SetIniFileName(QStringLiteral("pos.ini"));
  storage->SetIniSection(QStringLiteral("Dinamo"));
  storage->SetOptions(0);
  storage->SetStringProperties(kKindLines);
  return storage;
}

// Replaces '.' with the system locale's decimal point. For example, "0.75" becomes "0,75" under a
// comma locale, to match how the storage writes fractional day values.
QString Dec(const char* number) {
  return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

}  // namespace

class TOrmaPropStorageTest : public QObject {
  Q_OBJECT

 private:
  // One temporary folder serves every test function and is removed when the test object is
  // destroyed.
  QTemporaryDir dir_;
  QString Pos() const { return dir_.filePath(QStringLiteral("pos.ini")); }
  // Returns "<missing>" when the key is absent, so the tests can tell a key that was never written
  // from an empty value.
  std::string Read(const char* section, const QString& key) const {
    return ReadIniValue(Pos().toStdString(), section, key.toStdString(), "<missing>");
  }

 private slots:
  // Runs before every test function. Removing pos.ini gives each test a first run with no stored
  // values.
  void init() {
    QVERIFY(dir_.isValid());
    SetSettingsFolder(dir_.path());
    QFile::remove(Pos());
  }

  // On a first run there is no file, so Restore is expected to write the window's design values.
  // CreateFor is expected to name the storage OrmaPropStorage1 and resolve the file path into the
  // settings folder.
  void firstRunWritesTheDesignValues() {
    std::unique_ptr<QWidget> w(MakeMainLike());
    TOrmaPropStorage* storage = TOrmaPropStorage::CreateFor(w.get());
    QVERIFY(storage);
    QCOMPARE(storage->objectName(), QStringLiteral("OrmaPropStorage1"));
    QCOMPARE(storage->IniFileName(), Pos());
    storage->Restore();
    QCOMPARE(Read("FMain", "frmMain_Left"), std::string("40"));
    QCOMPARE(Read("FMain", "frmMain_Top"), std::string("30"));
    QCOMPARE(Read("FMain", "cmdView1_Down"), std::string("True"));
    for (const char* name :
         {"cmdViewMetrica", "cmdView2", "cmdViewQuick", "cmdViewHint", "cmdViewNetral", "cmdFillLabel1"})
      QCOMPARE(Read("FMain", QString::fromLatin1(name) + "_Down"), std::string("False"));
    // Only Left and Top are written, because the main window's storage keeps only the position.
    QCOMPARE(Read("FMain", "frmMain_Width"), std::string("<missing>"));  // only ormaPosition
    QCOMPARE(Read("FMain", "frmMain_State"), std::string("<missing>"));
  }

  // Values read from the file are applied. The unparseable top keeps its design value, lowercase
  // "true" is accepted, and "maybe" leaves its button unpressed. The signal spies prove that
  // Restore emits neither clicked nor toggled.
  void restoreAppliesStoredValuesWithoutRunningHandlers() {
    WriteIniValue(Pos().toStdString(), "FMain", "frmMain_Left", "120");
    WriteIniValue(Pos().toStdString(), "FMain", "frmMain_Top", "not a number");
    WriteIniValue(Pos().toStdString(), "FMain", "cmdView1_Down", "False");
    WriteIniValue(Pos().toStdString(), "FMain", "cmdView2_Down", "true");
    WriteIniValue(Pos().toStdString(), "FMain", "cmdViewHint_Down", "maybe");
    std::unique_ptr<QWidget> w(MakeMainLike());
    auto* view2 = w->findChild<QToolButton*>(QStringLiteral("cmdView2"));
    QSignalSpy clicked(view2, &QToolButton::clicked);
    QSignalSpy toggled(view2, &QToolButton::toggled);
    TOrmaPropStorage::CreateFor(w.get())->Restore();
    QCOMPARE(w->pos(), QPoint(120, 30));  // the bad top keeps its design value
    QVERIFY(view2->isChecked());
    QVERIFY(!w->findChild<QToolButton*>(QStringLiteral("cmdView1"))->isChecked());
    QVERIFY(!w->findChild<QToolButton*>(QStringLiteral("cmdViewHint"))->isChecked());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(toggled.count(), 0);
    // Restore leaves the unparseable value in the file instead of overwriting it.
    QCOMPARE(Read("FMain", "frmMain_Top"), std::string("not a number"));
  }

  void positionOffEveryScreenIsNotRestored() {
    // -20000,-20000 lies on no screen, so the window must keep its design position 40,30.
    WriteIniValue(Pos().toStdString(), "FMain", "frmMain_Left", "-20000");
    WriteIniValue(Pos().toStdString(), "FMain", "frmMain_Top", "-20000");
    std::unique_ptr<QWidget> w(MakeMainLike());
    TOrmaPropStorage::CreateFor(w.get())->Restore();
    QCOMPARE(w->pos(), QPoint(40, 30));
  }

  // Numbers no screen has, as a damaged or hand-edited "pos.ini" may hold them: no overflow, and the
  // window opens within reach with a size no larger than the screen.
  void extremePositionsAndSizesStayWithinReach_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    // The rows use the 32-bit signed limits and values near the 16-bit limits, all far outside any
    // screen.
    QTest::newRow("largest") << "2147483647" << "2147483647";
    QTest::newRow("smallest") << "-2147483648" << "-2147483648";
    QTest::newRow("16-bit limits") << "32767" << "-32767";
  }
  void extremePositionsAndSizesStayWithinReach() {
    QFETCH(QString, left);
    QFETCH(QString, top);
    // `w` is declared before `storage`, so the storage, which has `w` as its parent, is destroyed
    // first and removes itself. In the reverse order, `w` would delete a stack object.
    QWidget w;
    w.setObjectName(QStringLiteral("frmUnitsCost"));
    w.resize(320, 240);
    w.move(40, 30);
    TOrmaPropStorage storage(&w);
    storage.SetIniFileName(Pos());
    storage.SetIniSection(QStringLiteral("UnitCost"));
    storage.SetOptions(ormaSize | ormaPosition);
    WriteIniValue(Pos().toStdString(), "UnitCost", "frmUnitsCost_Left", left.toStdString());
    WriteIniValue(Pos().toStdString(), "UnitCost", "frmUnitsCost_Top", top.toStdString());
    // Width and height are also set to the 32-bit maximum, so the size must be clamped as well.
    WriteIniValue(Pos().toStdString(), "UnitCost", "frmUnitsCost_Width", "2147483647");
    WriteIniValue(Pos().toStdString(), "UnitCost", "frmUnitsCost_Height", "2147483647");
    storage.Restore();
    // The window is measured against the primary screen's available area. Its size must fit that
    // area, and its top-left corner must lie inside it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(w.width() <= screen.width() && w.height() <= screen.height());
    QVERIFY2(screen.contains(w.pos()), qPrintable(QStringLiteral("%1,%2").arg(w.x()).arg(w.y())));
    // Closing writes back where the window really was, so the file mends itself.
    storage.Save();
    // Save writes the real, corrected x. The next run then reads a sane value.
    QCOMPARE(Read("UnitCost", "frmUnitsCost_Left"), std::to_string(w.x()));
  }

  // On a first run the state is written as "0". After maximising, Save is expected to write "1"
  // but keep the normal 320x240 size, not the maximised size.
  void maximisedWindowKeepsItsPreviousSizeKeys() {
    QWidget w;
    w.setObjectName(QStringLiteral("frmUnitsCost"));
    w.resize(320, 240);
    TOrmaPropStorage storage(&w);
    storage.SetIniFileName(Pos());
    storage.SetIniSection(QStringLiteral("UnitCost"));
    storage.SetOptions(ormaState | ormaSize | ormaPosition);
    storage.Restore();
    QCOMPARE(Read("UnitCost", "frmUnitsCost_State"), std::string("0"));
    w.show();
    w.setWindowState(Qt::WindowMaximized);
    // Maximising may take effect only after events are processed. QTRY_VERIFY keeps processing
    // events until the condition holds or it times out.
    QTRY_VERIFY(w.isMaximized());
    storage.Save();
    QCOMPARE(Read("UnitCost", "frmUnitsCost_State"), std::string("1"));
    QCOMPARE(Read("UnitCost", "frmUnitsCost_Width"), std::string("320"));
    QCOMPARE(Read("UnitCost", "frmUnitsCost_Height"), std::string("240"));
  }

  void storedStateIsRestored_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("saveMinimized");
    QTest::addColumn<int>("expected");
    // A stored "2" minimises the window only when ormaSaveStateMinimized is set. "1" maximises it,
    // and "0" or an unknown value such as "7" leaves it normal.
    QTest::newRow("2 without ormaSaveStateMinimized") << "2" << false << int(Qt::WindowNoState);
    QTest::newRow("2 with ormaSaveStateMinimized") << "2" << true << int(Qt::WindowMinimized);
    QTest::newRow("odd value without the option") << "7" << false << int(Qt::WindowNoState);
    QTest::newRow("1 maximises") << "1" << false << int(Qt::WindowMaximized);
    QTest::newRow("0 normal") << "0" << true << int(Qt::WindowNoState);
  }
  void storedStateIsRestored() {
    QFETCH(QString, stored);
    QFETCH(bool, saveMinimized);
    QFETCH(int, expected);
    WriteIniValue(Pos().toStdString(), "S", "frmX_State", stored.toStdString());
    QWidget w;
    w.setObjectName(QStringLiteral("frmX"));
    TOrmaPropStorage storage(&w);
    storage.SetIniFileName(Pos());
    storage.SetIniSection(QStringLiteral("S"));
    storage.SetOptions(ormaState | (saveMinimized ? ormaSaveStateMinimized : 0u));
    storage.Restore();
    // Only the minimised and maximised flags are compared, so other state bits, such as the window
    // being active, cannot affect the result.
    QCOMPARE(int(w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)), expected);
  }

  void windowsSharingASectionShareOnlyTheirPropertyKeys() {
    // The two window names are expected to map to the same section "ArtTower".
    auto makeTower = [](const char* name) {
      auto* w = new QWidget;
      w->setObjectName(QString::fromLatin1(name));
      auto* check = new QCheckBox(w);
      check->setObjectName(QStringLiteral("chkText"));
      return w;
    };
    std::unique_ptr<QWidget> tower(makeTower("frmArtTower"));
    std::unique_ptr<QWidget> war(makeTower("frmArtTowerWar"));
    tower->move(10, 20);
    war->move(50, 60);
    TOrmaPropStorage* towerStorage = TOrmaPropStorage::CreateFor(tower.get());
    TOrmaPropStorage* warStorage = TOrmaPropStorage::CreateFor(war.get());
    towerStorage->Restore();
    tower->findChild<QCheckBox*>()->setChecked(true);
    // The position keys carry each window's own name, so they stay apart. chkText_Checked carries
    // no window prefix and is therefore shared: what the tower saves, the war window restores.
    towerStorage->Save();
    warStorage->Restore();
    QVERIFY(war->findChild<QCheckBox*>()->isChecked());
    // war's own Left/Top were written from its design position on its first Restore, so it keeps
    // 50,60.
    QCOMPARE(war->pos(), QPoint(50, 60));
    QCOMPARE(Read("ArtTower", "frmArtTower_Left"), std::string("10"));
    QCOMPARE(Read("ArtTower", "frmArtTowerWar_Left"), std::string("50"));
    QCOMPARE(Read("ArtTower", "chkText_Checked"), std::string("True"));
  }

  void everyKindOfPropertyRoundTrips() {
    std::unique_ptr<QWidget> first(MakeKinds(QStringLiteral("frmDinamo")));
    TOrmaPropStorage* storage = KindsStorage(first.get());
    storage->Restore();
    // The design values were written on the first run.
    QCOMPARE(Read("Dinamo", "txtSota1_Text"), std::string("design"));
    // Dates are stored as day numbers and times as fractions of a day. 2024-01-01 is 8766 days
    // after 2000-01-01, and 36526 + 8766 = 45292; 18:00 is 18/24 = 0.75, and midnight is 0.
    QCOMPARE(Read("Dinamo", "DateEdit1_Date"), std::string("36526"));
    QCOMPARE(Read("Dinamo", "TimeEdit1_Time"), std::string("0"));
    first->findChild<QCheckBox*>()->setChecked(true);
    // Non-Latin text must round-trip unchanged.
    first->findChild<QLineEdit*>(QStringLiteral("txtSota1"))->setText(QStringLiteral("Соты 12"));
    // A label text that looks like a date is still stored and restored as plain text.
    first->findChild<QLabel*>()->setText(QStringLiteral("05.03.2024"));
    first->findChild<QComboBox*>()->setEditText(QStringLiteral("25"));
    first->findChild<QDateEdit*>()->setDate(QDate(2024, 1, 1));
    first->findChild<QTimeEdit*>()->setTime(QTime(18, 0));
    first->findChild<QToolButton*>()->setProperty("Tag", 3);
    storage->Save();
    QCOMPARE(Read("Dinamo", "DateEdit1_Date"), std::string("45292"));
    QCOMPARE(Read("Dinamo", "TimeEdit1_Time"), Dec("0.75").toStdString());
    QCOMPARE(Read("Dinamo", "cmdPos_Tag"), std::string("3"));

    // A fresh window with its own storage proves the values come from the file, not from the first
    // window.
    std::unique_ptr<QWidget> second(MakeKinds(QStringLiteral("frmDinamo")));
    KindsStorage(second.get())->Restore();
    QVERIFY(second->findChild<QCheckBox*>()->isChecked());
    QCOMPARE(second->findChild<QLineEdit*>(QStringLiteral("txtSota1"))->text(), QStringLiteral("Соты 12"));
    QCOMPARE(second->findChild<QLabel*>()->text(), QStringLiteral("05.03.2024"));
    QCOMPARE(second->findChild<QComboBox*>()->currentText(), QStringLiteral("25"));
    QCOMPARE(second->findChild<QDateEdit*>()->date(), QDate(2024, 1, 1));
    QCOMPARE(second->findChild<QTimeEdit*>()->time(), QTime(18, 0));
    QCOMPARE(second->findChild<QToolButton*>()->property("Tag").toInt(), 3);
  }

  void valuesThatDoNotFitAreIgnored() {
    const std::string pos = Pos().toStdString();
    // Each value is unusable for its control: text that is not a date number, a day fraction far
    // out of range, a non-integer Tag, and "1", which is not accepted as a Checked value. Each
    // control must keep its design value.
    WriteIniValue(pos, "Dinamo", "DateEdit1_Date", "вчера");
    WriteIniValue(pos, "Dinamo", "TimeEdit1_Time", "1e308");
    WriteIniValue(pos, "Dinamo", "cmdPos_Tag", "3.5");
    WriteIniValue(pos, "Dinamo", "chkOk1_Checked", "1");
    std::unique_ptr<QWidget> w(MakeKinds(QStringLiteral("frmDinamo")));
    KindsStorage(w.get())->Restore();
    QCOMPARE(w->findChild<QDateEdit*>()->date(), QDate(2000, 1, 1));
    QCOMPARE(w->findChild<QTimeEdit*>()->time(), QTime(0, 0));
    QCOMPARE(w->findChild<QToolButton*>()->property("Tag").toInt(), 0);
    QVERIFY(!w->findChild<QCheckBox*>()->isChecked());
    // A day number written with the other decimal separator still reads.
    WriteIniValue(pos, "Dinamo", "TimeEdit1_Time", "0,5");
    // A second storage on the same window; it is also parented to `w` and deleted with it.
    KindsStorage(w.get())->Restore();
    QCOMPARE(w->findChild<QTimeEdit*>()->time(), QTime(12, 0));
  }

  void linesThatNameNothingAreSkipped() {
    std::unique_ptr<QWidget> w(MakeKinds(QStringLiteral("frmDinamo")));
    TOrmaPropStorage* storage = KindsStorage(w.get());
    // No line names a usable control and property: one has no dot, one names an unknown object,
    // one differs from txtSota1 only in case, and one names an unknown property. With options set
    // to 0 nothing remains, so no file may be created.
    storage->SetStringProperties({QStringLiteral("NoPoint"), QStringLiteral("missing.Checked"),
                                  QStringLiteral("txtsota1.Text"), QStringLiteral("chkOk1.NoSuchProperty")});
    storage->Restore();
    storage->Save();
    QCOMPARE(QFile::exists(Pos()), false);
  }

  void emptyFileNameOrSectionDoesNothing() {
    std::unique_ptr<QWidget> w(MakeKinds(QStringLiteral("frmDinamo")));
    TOrmaPropStorage* storage = KindsStorage(w.get());
    // An empty section makes Restore, Save, WriteValue and ReadValue do nothing: writing fails,
    // reading returns the default, and no file appears.
    storage->SetIniSection(QString());
    storage->Restore();
    storage->Save();
    QVERIFY(!storage->WriteValue(QStringLiteral("k"), QStringLiteral("v")));
    QCOMPARE(storage->ReadValue(QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(QFile::exists(Pos()), false);
  }

  void unwritableFileKeepsTheDesignValues() {
    // A folder at the file's path makes the file unusable. The controls must keep their design
    // values, writes must fail, and reads must return the default.
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("pos.ini")));  // a folder where the file should be
    std::unique_ptr<QWidget> w(MakeKinds(QStringLiteral("frmDinamo")));
    TOrmaPropStorage* storage = KindsStorage(w.get());
    storage->Restore();
    storage->Save();
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("txtSota1"))->text(), QStringLiteral("design"));
    QVERIFY(!storage->WriteValue(QStringLiteral("k"), QStringLiteral("v")));
    QCOMPARE(storage->ReadValue(QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    // init only removes files, so the folder is removed here to leave later tests a usable path.
    QDir(dir_.path()).rmdir(QStringLiteral("pos.ini"));
  }

  void freeKeysAndVersion() {
    std::unique_ptr<QWidget> w(MakeMainLike());
    TOrmaPropStorage* storage = TOrmaPropStorage::CreateFor(w.get());
    QCOMPARE(storage->Version(), QStringLiteral("1.0"));
    // ReadValue returns the default until the key is written. Keys match regardless of case, so
    // "spisokartres" reads the value written as "SpisokArtRes".
    QCOMPARE(storage->ReadValue(QStringLiteral("SpisokArtRes"), QStringLiteral("1")), QStringLiteral("1"));
    QVERIFY(storage->WriteValue(QStringLiteral("SpisokArtRes"), QStringLiteral("3")));
    QCOMPARE(storage->ReadValue(QStringLiteral("spisokartres"), QStringLiteral("1")), QStringLiteral("3"));
    QWidget unknown;
    unknown.setObjectName(QStringLiteral("frmNobody"));
    // CreateFor returns null for a window name it does not recognise.
    QVERIFY(!TOrmaPropStorage::CreateFor(&unknown));
  }

  void settingsFolderRule() {
    QTemporaryDir exe;
    QTemporaryDir user;
    // An existing executable folder is chosen; a missing one falls back to the user folder.
    QCOMPARE(ChooseSettingsFolder(exe.path(), user.path()), exe.path());
    QCOMPARE(ChooseSettingsFolder(exe.filePath(QStringLiteral("missing")), user.path()), user.path());
    // Choosing the folder must leave no file behind in the executable folder.
    QCOMPARE(QDir(exe.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0);
    // an installed program's "bin" folder holds no settings even when writable; a portable "bin" does
    QVERIFY(QDir(exe.path()).mkpath(QStringLiteral("usr/bin")));
    // A "bin" folder is still chosen while no "usr/share/orma-hexoria" exists beside it. Once that
    // folder exists, the user folder is chosen instead.
    QCOMPARE(ChooseSettingsFolder(exe.filePath(QStringLiteral("usr/bin")), user.path()),
             exe.filePath(QStringLiteral("usr/bin")));
    QVERIFY(QDir(exe.path()).mkpath(QStringLiteral("usr/share/orma-hexoria")));
    QCOMPARE(ChooseSettingsFolder(exe.filePath(QStringLiteral("usr/bin")), user.path()), user.path());
    // SetSettingsFolder is expected to create a missing folder, and SettingsFilePath joins a file
    // name onto it.
    SetSettingsFolder(exe.filePath(QStringLiteral("sub")));
    QCOMPARE(SettingsFilePath(QStringLiteral("options.ini")), exe.filePath(QStringLiteral("sub/options.ini")));
    QVERIFY(QDir(exe.filePath(QStringLiteral("sub"))).exists());
    // Points the settings folder back at the shared temporary folder for the tests that follow.
    SetSettingsFolder(dir_.path());
  }
};

// Creates the application object and runs every private slot as a test, calling init before each
// one.
QTEST_MAIN(TOrmaPropStorageTest)
#include "orma_prop_storage_test.moc"
