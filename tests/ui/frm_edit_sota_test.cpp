// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmEditSota
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "document/sota_collection.h"
#include "editing/frm_art.h"
#include "editing/frm_edit_sota.h"
#include "widgets/main_services.h"

using namespace hexoria;

namespace {

// Records what the editor asks of the main window, in order.
class FakeMain : public MainServices {
 public:
  // Every service request is logged here as text, in call order, so a test can compare the exact
  // sequence.
  QStringList calls;
  using MainServices::MarkModified;
  void MarkModified(const QString& change) override { calls << "MarkModified " + change; }
  void DrawCellPicture(const QString& key, int typeR, int typeZ) override {
    calls << QString("DrawCellPicture %1 %2 %3").arg(key).arg(typeR).arg(typeZ);
  }
  void HighlightCell(const QString& key, int typeR, bool on) override {
    calls << QString("HighlightCell %1 %2 %3").arg(key).arg(typeR).arg(on);
  }
  void RefreshFillLabel(const QString& key) override { calls << "RefreshFillLabel " + key; }
  bool ViewByGeography() const override { return false; }
};

// Holds one ArtList row as the test sees it: the code from the TreeListKodArt display role, the
// name, the bonus column text and whether the name carries an icon.
struct Row {
  int code;
  QString text;
  QString bonus;
  bool hasIcon;
};

// One editor on one cell of a fresh document, shown and active as after a double-click.
class Editor {
 public:
  // Sets TypeR, MaxArt and Art on one cell of a new document and saves a copy in `before` for
  // later comparison. It then opens the editor on that cell and activates it.
  Editor(int typeR, int maxArt, std::array<int32_t, 4> art, const char* key = "1_5") : key_(key) {
    doc.NewDocument();
    cell = doc.CellByKey(key);
    cell->TypeR = typeR;
    cell->MaxArt = maxArt;
    cell->Art = art;
    before = *cell;
    form = std::make_unique<TfrmEditSota>(doc, *cell, key_, main);
    form->show();
    form->activateWindow();
    // A window that fails to become active only gives a warning, but the keyboard tests need an
    // active window to receive keys.
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("editor not active");
  }

  template <typename T = QWidget>
  T* Find(const QString& name) const {
    // A misspelled control name stops the test right away instead of crashing later on a null
    // pointer.
    T* widget = form->findChild<T*>(name);
    if (!widget) qFatal("no control %s", qPrintable(name));
    return widget;
  }
  QTreeWidget* List() const { return Find<QTreeWidget>("ArtList"); }
  QString Total() const { return Find<QLabel>("lblSumma")->text(); }
  void Click(const QString& name) const { QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton); }
  bool Checked(const QString& name) const { return Find<QRadioButton>(name)->isChecked(); }
  // Reads the list again on every call, so it always reflects the state after the last action.
  QList<Row> Rows() const {
    QList<Row> rows;
    for (int i = 0; i < List()->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = List()->topLevelItem(i);
      rows << Row{item->data(TfrmEditSota::TreeListKodArt, Qt::DisplayRole).toInt(),
                  item->text(TfrmEditSota::TreeListText), item->text(TfrmEditSota::TreeListHow),
                  !item->icon(TfrmEditSota::TreeListText).isNull()};
    }
    return rows;
  }
  // Both checks use the same eight controls. A mixed state fails both, which is why the tests call
  // them separately.
  bool SlotsEnabled() const {
    for (const char* name : {"rad1_1", "rad1_4", "Label2", "ArtList", "cmdEdit", "cmdDel", "Label4", "lblSumma"})
      if (!Find(name)->isEnabled()) return false;
    return true;
  }
  bool SlotsDisabled() const {
    for (const char* name : {"rad1_1", "rad1_4", "Label2", "ArtList", "cmdEdit", "cmdDel", "Label4", "lblSumma"})
      if (Find(name)->isEnabled()) return false;
    return true;
  }

  // These members are public so tests can inspect the document, the edited cell, its earlier copy
  // and the service log.
  TSotaCollection doc;
  TSotaCollectionItem* cell = nullptr;
  TSotaCollectionItem before;
  FakeMain main;
  std::unique_ptr<TfrmEditSota> form;

 private:
  QString key_;
};

// Runs `act` on the picker as soon as the editor has opened it modally.
void WhenPickerOpens(std::function<void(TfrmArt&)> act) {
  // A zero-delay timer fires once the event loop runs, which happens inside the picker's modal
  // loop, so activeModalWidget is then the picker. Call this before the click that opens it.
  QTimer::singleShot(0, [act] {
    // If no picker is modal at that moment, only a warning is printed and `act` is not run.
    auto* picker = qobject_cast<TfrmArt*>(QApplication::activeModalWidget());
    if (!picker) {
      qWarning("the picker did not open");
      return;
    }
    act(*picker);
  });
}

}  // namespace

class TfrmEditSotaTest : public QObject {
  Q_OBJECT

 private slots:
  // The Russian locale gives bonuses a decimal comma, as in "+18,5".
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

  // A cell of type 6 opens with rad6 checked and the slot controls disabled. The list's base color
  // matches the button color.
  void newCellBecomesCaderium() {
    Editor e(6, 1, {0, 0, 0, 0});
    QCOMPARE(e.form->windowTitle(), QString("Изменение информации"));
    QVERIFY(e.Checked("rad6"));
    QVERIFY(e.Checked("rad1_1"));
    QVERIFY(e.SlotsDisabled());
    QCOMPARE(e.List()->palette().color(QPalette::Base), e.List()->palette().color(QPalette::Button));
    QCOMPARE(e.Rows().size(), 1);
    // An empty first row reads " не установлен" with a leading space and has no bonus and no icon.
    QCOMPARE(e.Rows()[0].text, QString(" не установлен"));
    QCOMPARE(e.Rows()[0].bonus, QString());
    QVERIFY(!e.Rows()[0].hasIcon);
    QCOMPARE(e.Total(), QString("+0"));

    e.Click("rad1");
    QVERIFY(e.SlotsEnabled());
    QCOMPARE(e.List()->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(198, 215, 255));
    QCOMPARE(e.List()->palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));
    e.Click("rad1_3");
    QCOMPARE(e.Rows().size(), 3);
    // Rows added by raising the capacity read "не установлен" without the leading space.
    QCOMPARE(e.Rows()[1].text, QString("не установлен"));
    QCOMPARE(e.Rows()[2].text, QString("не установлен"));
    QCOMPARE(e.Total(), QString("+0"));

    // OK stores type 1 and capacity 3, and the empty slots stay 0.
    e.Click("cmdOK");
    QVERIFY(!e.form->isVisible());
    QCOMPARE(e.cell->TypeR, 1);
    QCOMPARE(e.cell->MaxArt, 3);
    QCOMPARE(e.cell->Art, (std::array<int32_t, 4>{0, 0, 0, 0}));
    QCOMPARE(e.cell->TypeZ, e.before.TypeZ);
    const QString typeZ = QString::number(e.before.TypeZ);
    // The service calls come in exactly this order: redraw with the new type and the unchanged
    // TypeZ, highlight on, MarkModified with the cell key, then refresh the fill label.
    QCOMPARE(e.main.calls, (QStringList{"DrawCellPicture 1_5 1 " + typeZ, "HighlightCell 1_5 1 1",
                                        "MarkModified Изменение соты 1_5", "RefreshFillLabel 1_5"}));
  }

  // Code 9 under purpose 1 shows its name, its icon and +29.
  void purposeChangeRenamesTheRows() {
    Editor e(1, 1, {9, 0, 0, 0});
    QVERIFY(e.Checked("rad1"));
    QCOMPARE(e.Rows()[0].text, QString(" Малый Кузнечного дела"));
    QCOMPARE(e.Rows()[0].bonus, QString("+29"));
    QVERIFY(e.Rows()[0].hasIcon);
    QCOMPARE(e.Total(), QString("+29"));

    e.Click("rad2");
    QCOMPARE(e.form->CurrentPurpose(), 2);
    QCOMPARE(e.Rows()[0].text, QString(" Малый Кристаллизации"));
    // Under purpose 2 the same code 9 gets another name and +18,5.
    QCOMPARE(e.Rows()[0].bonus, QString("+18,5"));
    QCOMPARE(e.Total(), QString("+18,5"));

    // Purpose 7 disables the slots and the total drops to +0. The row keeps code 9 and its
    // purpose-1 name.
    e.Click("rad7");
    QVERIFY(e.SlotsDisabled());
    QCOMPARE(e.Rows().size(), 1);
    QCOMPARE(e.Rows()[0].code, 9);
    QCOMPARE(e.Rows()[0].text, QString(" Малый Кузнечного дела"));  // a building names its rows as caderium
    QCOMPARE(e.Total(), QString("+0"));
    QCOMPARE(e.List()->palette().color(QPalette::Inactive, QPalette::Highlight),
             e.List()->palette().color(QPalette::Button));

    // Back to a resource: the row is still there and counts again.
    e.Click("rad5");
    QVERIFY(e.SlotsEnabled());
    // Purpose 5 enables the slots again and code 9 counts +9.
    QCOMPARE(e.Total(), QString("+9"));
    e.Click("rad7");
    e.Click("cmdOK");
    QCOMPARE(e.cell->TypeR, 7);
    // Saving under purpose 7 stores capacity 1 and an all-zero Art, even though the row still
    // showed code 9.
    QCOMPARE(e.cell->MaxArt, 1);
    QCOMPARE(e.cell->Art, (std::array<int32_t, 4>{0, 0, 0, 0}));
    QCOMPARE(e.main.calls.first(), QString("DrawCellPicture 1_5 7 %1").arg(e.before.TypeZ));
  }

  // Each case opens one slot holding `code` under purpose `typeR` and checks the row's name and
  // bonus.
  void rowTexts_data() {
    QTest::addColumn<int>("typeR");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bonus");
    QTest::newRow("great sphere in food") << 4 << 102 << " Великая Сфера Виталое"
                                          << "+1200";
    QTest::newRow("mighty sphere in caderium") << 1 << 101 << " Могучая Сфера Саниториума"
                                               << "+400";
    QTest::newRow("tiny of nanocrystals") << 2 << 1 << " Крохотный Синтеза"
                                          << "+2,5";
    QTest::newRow("huge of prodium") << 5 << 42 << " Огромный Термодинамики"
                                     << "+42";
    QTest::newRow("middle of energy") << 3 << 17 << " Средний Квантовой механики"
                                      << "+90";
    QTest::newRow("purpose out of range reads as caderium") << 0 << 3 << " Крохотный Ковки"
                                                            << "+11";
  }
  void rowTexts() {
    QFETCH(int, typeR);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, bonus);
    Editor e(typeR, 1, {code, 0, 0, 0});
    QCOMPARE(e.Rows()[0].text, text);
    QCOMPARE(e.Rows()[0].bonus, bonus);
    QCOMPARE(e.Total(), typeR >= 1 && typeR <= 5 ? bonus : QString("+0"));
  }

  // Four slots hold codes 1, 8, 101 and 42.
  void loweringTheCapacityDropsTheHighestSlots() {
    Editor e(1, 4, {1, 8, 101, 42});
    QCOMPARE(e.Total(), QString("+559"));  // 5 + 26 + 400 + 128
    e.Click("rad1_2");
    QCOMPARE(e.Rows().size(), 2);
    // Capacity 2 keeps the first two slots: 5 + 26 = 31.
    QCOMPARE(e.Total(), QString("+31"));
    e.Click("rad1_3");  // a raised capacity brings empty rows, not the dropped artifacts
    QCOMPARE(e.Rows()[2].code, 0);
    e.Click("rad1_2");
    e.Click("cmdOK");
    QCOMPARE(e.cell->MaxArt, 2);
    // Only the two kept slots are stored. The dropped 101 and 42 are gone for good.
    QCOMPARE(e.cell->Art, (std::array<int32_t, 4>{1, 8, 0, 0}));
  }

  // The cell holds codes 2, 9, 16, 23, that is 2 + 7k for slot k.
  void openingShowsOneRowPerSlot_data() {
    QTest::addColumn<int>("maxArt");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("rows");
    QTest::newRow("1") << 1 << "rad1_1" << 1;
    QTest::newRow("2") << 2 << "rad1_2" << 2;
    QTest::newRow("3") << 3 << "rad1_3" << 3;
    QTest::newRow("4") << 4 << "rad1_4" << 4;
    // Capacities the program never stores open as the nearest one, rows and option agreeing.
    QTest::newRow("0") << 0 << "rad1_1" << 1;
    // A capacity of 0 or below opens as 1, and anything above 4 opens as 4. The saved MaxArt and
    // Art follow the rows shown.
    QTest::newRow("negative") << -2 << "rad1_1" << 1;
    QTest::newRow("7") << 7 << "rad1_4" << 4;
  }
  void openingShowsOneRowPerSlot() {
    QFETCH(int, maxArt);
    QFETCH(QString, option);
    QFETCH(int, rows);
    Editor e(3, maxArt, {2, 9, 16, 23});
    QVERIFY(e.Checked(option));
    QCOMPARE(e.Rows().size(), rows);
    for (int k = 0; k < rows; ++k) QCOMPARE(e.Rows()[k].code, 2 + 7 * k);
    e.Click("cmdOK");
    QCOMPARE(e.cell->MaxArt, rows);
    std::array<int32_t, 4> expected{0, 0, 0, 0};
    for (int k = 0; k < rows; ++k) expected[k] = 2 + 7 * k;
    QCOMPARE(e.cell->Art, expected);
  }

  // Codes 9 and 17 fill two slots.
  void deleteEmptiesTheSlot() {
    Editor e(1, 2, {9, 17, 0, 0});
    // The second row is made current, so cmdDel acts on it.
    e.List()->setCurrentItem(e.List()->topLevelItem(1));
    e.Click("cmdDel");
    QCOMPARE(e.Rows().size(), 2);
    QCOMPARE(e.Rows()[1].code, 0);
    QCOMPARE(e.Rows()[1].text, QString(" не установлен"));
    QCOMPARE(e.Rows()[1].bonus, QString());
    QVERIFY(!e.Rows()[1].hasIcon);
    QVERIFY(e.Checked("rad1_2"));
    // The deleted row stays as an empty slot with code 0, the capacity stays 2, and the total
    // falls to code 9's +29.
    QCOMPARE(e.Total(), QString("+29"));
    e.Click("cmdOK");
    QCOMPARE(e.cell->MaxArt, 2);
    QCOMPARE(e.cell->Art, (std::array<int32_t, 4>{9, 0, 0, 0}));
  }

  void editGoesThroughThePicker() {
    Editor e(2, 3, {0, 5, 0, 0});
    e.List()->setCurrentItem(e.List()->topLevelItem(1));
    int seenResource = -1, seenCode = -1;
    QStringList seenHighlight;
    // The picker receives the row's resource (2) and its current code (5), and only Button5 is
    // highlighted.
    WhenPickerOpens([&](TfrmArt& picker) {
      seenResource = picker.resource;
      seenCode = picker.code;
      for (QPushButton* button : picker.findChildren<QPushButton*>())
        if (IsArtButtonHighlighted(button)) seenHighlight << button->objectName();
      picker.findChild<QPushButton*>("btnSphere2")->click();
    });
    e.Click("cmdEdit");
    QCOMPARE(seenResource, 2);
    QCOMPARE(seenCode, 5);
    QCOMPARE(seenHighlight, QStringList{"Button5"});
    QCOMPARE(e.Rows()[1].code, 102);
    QCOMPARE(e.Rows()[1].text, QString(" Великая Сфера Неомортана"));
    // btnSphere2 sets code 102, and its row bonus becomes the whole total, +300.
    QCOMPARE(e.Total(), QString("+300"));

    // Closing the picker without a choice keeps the row; a double-click on a row edits it too.
    WhenPickerOpens([](TfrmArt& picker) { QTest::keyClick(&picker, Qt::Key_Escape); });
    e.Click("cmdEdit");
    QCOMPARE(e.Rows()[1].code, 102);
    QTreeWidgetItem* first = e.List()->topLevelItem(0);
    e.List()->setCurrentItem(first);
    // Button42 is queued for the picker that the double-click on row 0 will open.
    WhenPickerOpens([](TfrmArt& picker) { picker.findChild<QPushButton*>("Button42")->click(); });
    const QRect area = e.List()->visualItemRect(first);
    // A double-click is a click followed by a second press that the toolkit reports as a double-click.
    QTest::mouseClick(e.List()->viewport(), Qt::LeftButton, {}, area.center());
    // mouseClick alone does not produce a double-click, so a second press reported as a
    // double-click follows it.
    QTest::mouseDClick(e.List()->viewport(), Qt::LeftButton, {}, area.center());
    QCOMPARE(e.Rows()[0].text, QString(" Огромный Радиолиза"));
    // Code 42 adds 84,5 to the +300, giving +384,5.
    QCOMPARE(e.Total(), QString("+384,5"));
    // Nothing reaches the main window until OK. The edits stay inside the editor.
    QVERIFY(e.main.calls.isEmpty());
    e.Click("cmdOK");
    QCOMPARE(e.cell->Art, (std::array<int32_t, 4>{42, 102, 0, 0}));
  }

  // Alt with a digit from 1 to 6 checks that purpose, and Ctrl may be held as well.
  void altDigitsChoosePurposes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Alt+4") << int(Qt::Key_4) << int(Qt::AltModifier) << "rad4";
    QTest::newRow("Alt+1") << int(Qt::Key_1) << int(Qt::AltModifier) << "rad1";
    QTest::newRow("Ctrl+Alt+6") << int(Qt::Key_6) << int(Qt::AltModifier | Qt::ControlModifier) << "rad6";
    // Keys that are refused leave rad8 checked, because the cell opens with type 8.
    QTest::newRow("Alt+7 does nothing") << int(Qt::Key_7) << int(Qt::AltModifier) << "rad8";
    QTest::newRow("Alt+0 does nothing") << int(Qt::Key_0) << int(Qt::AltModifier) << "rad8";
    QTest::newRow("4 without Alt does nothing") << int(Qt::Key_4) << 0 << "rad8";
    QTest::newRow("keypad Alt+4 does nothing") << int(Qt::Key_4) << int(Qt::AltModifier | Qt::KeypadModifier) << "rad8";
  }
  void altDigitsChoosePurposes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, selected);
    Editor e(8, 1, {0, 0, 0, 0});
    // The keys reach the window whichever control has the focus.
    e.Find("cmdOK")->setFocus();
    // The key goes to whichever widget has the focus, here cmdOK, which shows that the shortcut
    // works from any control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(e.Checked(selected));
    // CurrentPurpose equals the number after "rad" in the checked radio's name.
    QCOMPARE(e.form->CurrentPurpose(), selected.mid(3).toInt());
    // Only purposes 6 and 8 leave the slot controls disabled.
    QCOMPARE(e.SlotsEnabled(), selected != "rad6" && selected != "rad8");
  }

  // These are three ways to reject: the Cancel button, Escape and the window's close button.
  void cancelLeavesEverythingAlone_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Отмена") << "cmdCancel";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close button") << "close";
  }
  void cancelLeavesEverythingAlone() {
    QFETCH(QString, how);
    Editor e(1, 2, {9, 101, 0, 0});
    QCOMPARE(e.Find<QPushButton>("cmdCancel")->text(), QString("Отмена"));
    e.Click("rad3");
    e.Click("rad1_4");
    e.List()->setCurrentItem(e.List()->topLevelItem(0));
    // A purpose change, a capacity change and a deletion are made first, so rejecting must discard
    // all of them.
    e.Click("cmdDel");
    // Escape is sent to the list, and the dialog still rejects.
    if (how == "Esc")
      QTest::keyClick(e.List(), Qt::Key_Escape);
    else if (how == "close")
      e.form->close();
    else
      e.Click(how);
    QVERIFY(!e.form->isVisible());
    QCOMPARE(e.form->result(), int(QDialog::Rejected));
    // The cell equals its earlier copy and no service was called.
    QVERIFY(*e.cell == e.before);
    QVERIFY(e.main.calls.isEmpty());
  }
};

QTEST_MAIN(TfrmEditSotaTest)
#include "frm_edit_sota_test.moc"
