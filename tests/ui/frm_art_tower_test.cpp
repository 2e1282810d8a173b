// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmArtTower
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "document/sota_collection.h"
#include "editing/frm_art_all.h"
#include "editing/frm_art_all_war.h"
#include "editing/frm_art_tower.h"
#include "editing/frm_art_tower_war.h"
#include "editing/tower_slot_picture.h"
#include "modal_dialog_support.h"
#include "screenshot_support.h"
#include "widgets/main_services.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::TfrmArtAll;
using hexoria::TfrmArtAllWar;
using hexoria::TfrmArtTower;
using hexoria::TfrmArtTowerWar;
using hexoria::TSotaCollection;
using hexoria::Variant;
using hexoria::test::Find;
using hexoria::test::WhenModalOpens;

namespace {

// Records the changes the windows report.
class Services : public hexoria::MainServices {
 public:
  using MainServices::MarkModified;
  // Each reported change is appended to `changes` in call order, so a test can compare the whole
  // list after OK or check that it stayed empty after a cancel.
  void MarkModified(const QString& change) override { changes << change; }
  // The remaining services do nothing, so the tower windows are checked only through their own
  // widgets and the document arrays.
  void DrawCellPicture(const QString&, int, int) override {}
  void HighlightCell(const QString&, int, bool) override {}
  void RefreshFillLabel(const QString&) override {}
  bool ViewByGeography() const override { return false; }
  QStringList changes;
};

// These helpers find controls by object name through Find; Text and Shown expect the named control
// to be a QLabel.
QString Text(QWidget* w, const QString& name) { return Find<QLabel>(w, name)->text(); }
bool Shown(QWidget* w, const QString& name) { return Find<QLabel>(w, name)->isVisible(); }
void Click(QWidget* w, const QString& name) { Find<QPushButton>(w, name)->click(); }

// Whether the slot picture carries the red selection frame.
bool Framed(QWidget* w, int slot) {
  // The selection frame is read from the rendered pixmap: both pixel (0,0) and pixel (1,1) must be
  // pure red, so a frame one pixel wide does not count.
  const QImage image = Find<QLabel>(w, QString("img%1").arg(slot))->pixmap().toImage();
  return image.pixelColor(0, 0) == QColor(255, 0, 0) && image.pixelColor(1, 1) == QColor(255, 0, 0);
}

void SelectSlot(QWidget* w, int slot) {
  // The click lands at (20,20) inside the slot picture, clear of the corner pixels that Framed
  // reads.
  QTest::mouseClick(Find<QLabel>(w, QString("img%1").arg(slot)), Qt::LeftButton, {}, QPoint(20, 20));
}

// Chooses, in the tower picker that the next edit opens, tier t, resource r and button n.
void PickTower(int tier, int resource, const QString& button) {
  // WhenModalOpens only queues the action, so call this before the cmdEdit click or double-click
  // that opens the picker. In the picker it clicks the tier radio radTypeN, then the resource
  // radio radResN, then the named button.
  WhenModalOpens<TfrmArtAll>([tier, resource, button](TfrmArtAll& picker) {
    Find<QRadioButton>(&picker, QString("radType%1").arg(tier))->click();
    Find<QRadioButton>(&picker, QString("radRes%1").arg(resource))->click();
    Find<QPushButton>(&picker, button)->click();
  });
}

// The war picker has no tier: it takes a class radio radResN and then the button ButtonN.
void PickWar(int warClass, int n) {
  WhenModalOpens<TfrmArtAllWar>([warClass, n](TfrmArtAllWar& picker) {
    Find<QRadioButton>(&picker, QString("radRes%1").arg(warClass))->click();
    Find<QPushButton>(&picker, QString("Button%1").arg(n))->click();
  });
}

// The tower array has 20 rows per settlement. Settlement 2, slot 5 is row 2*20+5 = 45. Column 1
// holds the code and column 2 the resource.
void PutTower(TSotaCollection& doc, int settlement, int slot, int code, int resource) {
  doc.TowerArray.Set({settlement * 20 + slot, 1}, code);
  doc.TowerArray.Set({settlement * 20 + slot, 2}, resource);
}

// The war array has 10 rows per settlement, so settlement 4 uses rows 41 to 50.
void PutWar(TSotaCollection& doc, int settlement, int slot, int code, int warClass) {
  doc.TowerArrayWar.Set({settlement * 10 + slot, 1}, code);
  doc.TowerArrayWar.Set({settlement * 10 + slot, 2}, warClass);
}

}  // namespace

class TfrmArtTowerTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  // The document and services are shared by every window a test opens. init resets both before
  // each test, so every test starts with empty slots and an empty change list.
  TSotaCollection doc_;
  Services services_;

  template <typename Window>
  std::unique_ptr<Window> Open() {
    // Each window is built on the shared document and services. The test waits until the window is
    // exposed, so mouse clicks and pixmap checks act on a window that is mapped.
    auto w = std::make_unique<Window>(doc_, &services_);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) qFatal("window not shown");
    return w;
  }

 private slots:
  // The Russian locale makes percentages use a decimal comma, as in "4,7%".
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
  void init() {
    // Each test gets its own settings folder. A saved option such as chkText therefore carries
    // over between windows of one test but not into the next test.
    dir_ = std::make_unique<QTemporaryDir>();
    hexoria::SetSettingsFolder(dir_->path());
    doc_.NewDocument();
    services_.changes.clear();
  }
  // Deleting the temporary folder also removes the settings the test wrote.
  void cleanup() { dir_.reset(); }

  // In a new document all 20 slot labels are empty, every total label is hidden and slot 1 carries
  // the frame. Rejecting the window reports no change.
  void newDocumentShowsEmptySlots() {
    auto w = Open<TfrmArtTower>();
    QCOMPARE(w->windowTitle(), QString("Башня артефактов"));
    QCOMPARE(w->height(), 387);
    for (int k = 1; k <= 20; ++k) QCOMPARE(Text(w.get(), QString("lblimg%1").arg(k)), QString());
    for (const char* prefix : {"lblS", "lblK", "lblA"})
      for (int r = 1; r <= 5; ++r) QVERIFY(!Shown(w.get(), QString("%1%2").arg(prefix).arg(r)));
    QVERIFY(Framed(w.get(), 1));
    QVERIFY(!Framed(w.get(), 2));
    QVERIFY(w->Picker() != nullptr);
    w->reject();
    QVERIFY(services_.changes.isEmpty());
  }

  // Picking tier 1, resource 1, Button15 into slot 1 shows 4,7%. Selecting slot 2 moves the frame
  // there.
  void editsShowLabelsAndTotals() {
    auto w = Open<TfrmArtTower>();
    PickTower(1, 1, "Button15");
    Click(w.get(), "cmdEdit");
    QCOMPARE(Text(w.get(), "lblimg1"), QString("4,7%"));
    SelectSlot(w.get(), 2);
    QVERIFY(Framed(w.get(), 2));
    QVERIFY(!Framed(w.get(), 1));
    // An edit of slot 2 keeps the frame on slot 2: editing does not move the selection.
    PickTower(3, 1, "Button15");
    Click(w.get(), "cmdEdit");
    QVERIFY(Framed(w.get(), 2));
    SelectSlot(w.get(), 3);
    PickTower(1, 2, "Button300");
    // A double-click on a slot picture opens the picker as well. Here it puts Button300 of
    // resource 2 into slot 3, which shows 10%.
    QTest::mouseDClick(Find<QLabel>(w.get(), "img3"), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(Text(w.get(), "lblimg3"), QString("10%"));
    // Slot 2 holds a tier-3 pick of resource 1, yet lblS1 still shows only slot 1's 4,7%. lblA1
    // shows 0,47% and lblS2 shows slot 3's 10%, while lblA2 and every lblK label stay hidden.
    QCOMPARE(Text(w.get(), "lblS1"), QString("4,7%"));
    QCOMPARE(Text(w.get(), "lblA1"), QString("0,47%"));
    QCOMPARE(Text(w.get(), "lblS2"), QString("10%"));
    QVERIFY(Shown(w.get(), "lblS1") && Shown(w.get(), "lblA1") && Shown(w.get(), "lblS2"));
    for (int r = 1; r <= 5; ++r) QVERIFY(!Shown(w.get(), QString("lblK%1").arg(r)));
    QVERIFY(!Shown(w.get(), "lblA2"));
    // A cancelled picker changes nothing.
    WhenModalOpens<TfrmArtAll>([](TfrmArtAll& picker) { QTest::keyClick(&picker, Qt::Key_Escape); });
    Click(w.get(), "cmdEdit");
    QCOMPARE(Text(w.get(), "lblimg3"), QString("10%"));
    // WorkingArray is the window's edited copy, not the document. ReadTowerSlots returns a 0-based
    // list, so index 2 is slot 3, which keeps code 300 and resource 2 after the cancelled picker.
    QCOMPARE(hexoria::ReadTowerSlots(w->WorkingArray(), 0, 20)[2], (hexoria::TowerSlot{300, 2}));
  }

  // Slots 1, 2 and 4 hold codes 1, 8 and 43, and slot 3 is empty. After cmdSort the order is 8, 1,
  // 43, and the empty slot comes last.
  void sortKeepsTheSelectedPosition() {
    PutTower(doc_, 0, 1, 1, 2);
    PutTower(doc_, 0, 2, 8, 1);
    PutTower(doc_, 0, 4, 43, 1);
    auto w = Open<TfrmArtTower>();
    SelectSlot(w.get(), 4);
    Click(w.get(), "cmdSort");
    const auto towerSlots = hexoria::ReadTowerSlots(w->WorkingArray(), 0, 20);
    QCOMPARE(towerSlots[0], (hexoria::TowerSlot{8, 1}));
    QCOMPARE(towerSlots[1], (hexoria::TowerSlot{1, 2}));
    QCOMPARE(towerSlots[2], (hexoria::TowerSlot{43, 1}));
    QCOMPARE(towerSlots[3].code, 0);
    // The frame stays on position 4, now empty, even though the tower that was there moved to
    // position 3.
    QVERIFY(Framed(w.get(), 4));
    // After the sort, slot 1 holds code 8 of resource 1, which shows 2,6%.
    QCOMPARE(Text(w.get(), "lblimg1"), QString("2,6%"));
    QCOMPARE(Text(w.get(), "lblimg4"), QString());
  }

  // All 200 rows hold code 15 with resource 3. SotaIndex 2 picks settlement 2, which is rows 41 to
  // 60.
  void okWritesOnlyTheCurrentSettlementsRows() {
    for (int s = 0; s < 10; ++s)
      for (int k = 1; k <= 20; ++k) PutTower(doc_, s, k, 15, 3);
    doc_.SotaIndex = 2;
    const Variant before = doc_.TowerArray;
    auto w = Open<TfrmArtTower>();
    // Twenty towers total 160%. Deleting one brings it to 152%, so each tower adds 8%.
    QCOMPARE(Text(w.get(), "lblS3"), QString("160%"));
    SelectSlot(w.get(), 5);
    Click(w.get(), "cmdDel");
    QCOMPARE(Text(w.get(), "lblimg5"), QString());
    QCOMPARE(Text(w.get(), "lblS3"), QString("152%"));
    // OK closes the window and reports exactly one change, named with the window title.
    Click(w.get(), "cmdOK");
    QVERIFY(!w->isVisible());
    QCOMPARE(services_.changes, QStringList{"Башня артефактов"});
    // Only row 45 (settlement 2, slot 5) differs afterwards: the deleted slot is stored as code 0
    // with resource 1. Rows of all other settlements keep their earlier values.
    for (int row = 1; row <= 200; ++row) {
      const bool deleted = row == 45;
      QCOMPARE(doc_.TowerArray.At({row, 1}), deleted ? 0 : before.At({row, 1}));
      QCOMPARE(doc_.TowerArray.At({row, 2}), deleted ? 1 : before.At({row, 2}));
    }
  }

  // A delete followed by Cancel leaves the array equal to its earlier copy and reports nothing.
  // Escape on the war window likewise reports nothing.
  void cancelChangesNothing() {
    PutTower(doc_, 0, 1, 15, 1);
    const Variant before = doc_.TowerArray;
    auto w = Open<TfrmArtTower>();
    // Screenshots are taken before any edit, so they show the window as loaded.
    hexoria::test::SaveScreenshot(w.get(), "frmArtTower");
    Click(w.get(), "cmdDel");
    Click(w.get(), "cmdCancel");
    QVERIFY(doc_.TowerArray == before);
    QVERIFY(services_.changes.isEmpty());
    auto war = Open<TfrmArtTowerWar>();
    hexoria::test::SaveScreenshot(war.get(), "frmArtTowerWar");
    QTest::keyClick(war.get(), Qt::Key_Escape);
    QVERIFY(services_.changes.isEmpty());
  }

  // The deletions are cancelled before the window is shown again. It reloads from the document:
  // slot 1 is back at 4,7%, and the frame returns to slot 1 instead of staying on slot 3.
  void shownAgainStartsAfreshFromTheDocument() {
    PutTower(doc_, 0, 1, 15, 1);
    auto w = Open<TfrmArtTower>();
    SelectSlot(w.get(), 3);
    Click(w.get(), "cmdDel");
    SelectSlot(w.get(), 1);
    Click(w.get(), "cmdDel");
    Click(w.get(), "cmdCancel");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(Text(w.get(), "lblimg1"), QString("4,7%"));
    QVERIFY(Framed(w.get(), 1));
    QVERIFY(!Framed(w.get(), 3));
    // Button1 at tier 1, resource 1 replaces slot 1 with 0,5%, which shows that edits work on the
    // reloaded copy.
    PickTower(1, 1, "Button1");
    Click(w.get(), "cmdEdit");
    QCOMPARE(Text(w.get(), "lblimg1"), QString("0,5%"));
  }

  // chkText starts checked. Unchecking it hides the slot labels, and the choice is saved when the
  // window is destroyed.
  void labelsOptionIsSharedAndSurvivesRestart() {
    {
      auto w = Open<TfrmArtTower>();
      QVERIFY(Find<QCheckBox>(w.get(), "chkText")->isChecked());
      Find<QCheckBox>(w.get(), "chkText")->click();
      QVERIFY(!Shown(w.get(), "lblimg1"));
      w->reject();
    }
    // The war window reads the same saved option, so its chkText opens unchecked with the labels
    // hidden. Checking it there shows them again.
    auto war = Open<TfrmArtTowerWar>();
    QVERIFY(!Find<QCheckBox>(war.get(), "chkText")->isChecked());
    QVERIFY(!Shown(war.get(), "lblimg1"));
    Find<QCheckBox>(war.get(), "chkText")->click();
    QVERIFY(Shown(war.get(), "lblimg1"));
  }

  // The tower codes 200 and -4, resource 9, war code 77 with class 8, race 12 and religion -1 all
  // lie outside the known values.
  void codesOutsideTheFamiliesShowEmptyAndStayUntouched() {
    PutTower(doc_, 0, 1, 200, 9);
    PutTower(doc_, 0, 2, -4, 1);
    PutWar(doc_, 0, 1, 77, 8);
    doc_.RasaPlayer = 12;
    doc_.ReligionPlayer = -1;
    const Variant towerBefore = doc_.TowerArray;
    const Variant warBefore = doc_.TowerArrayWar;
    {
      auto w = Open<TfrmArtTower>();
      // Unknown codes give empty slot labels and no resource total.
      QCOMPARE(Text(w.get(), "lblimg1"), QString());
      QCOMPARE(Text(w.get(), "lblimg2"), QString());
      QVERIFY(!Shown(w.get(), "lblS1"));
      Click(w.get(), "cmdOK");
    }
    auto war = Open<TfrmArtTowerWar>();
    QCOMPARE(Text(war.get(), "lblimg1"), QString());
    QCOMPARE(Text(war.get(), "lblRasa"), QString("Раса - не задана"));
    QCOMPARE(Text(war.get(), "lblReligion"), QString("Религия - не задана"));
    Click(war.get(), "cmdOK");
    // OK on both windows leaves both arrays exactly as they were, so unknown codes are written
    // back unchanged rather than cleared.
    QVERIFY(doc_.TowerArray == towerBefore);
    QVERIFY(doc_.TowerArrayWar == warBefore);
  }

  // ---------------------------------------------------------------- the war tower

  void warTowerNewDocument() {
    // In a new document the war window shows the unset race and religion texts, empty bonus
    // labels, hidden totals, ten empty slot labels and the frame on slot 1.
    auto w = Open<TfrmArtTowerWar>();
    QCOMPARE(w->windowTitle(), QString("Военные артефакты"));
    QCOMPARE(Text(w.get(), "lblRasa"), QString("Раса - не задана"));
    QCOMPARE(Text(w.get(), "lblReligion"), QString("Религия - не задана"));
    for (const char* name : {"lblK1", "lblK2", "lblA1", "lblA2", "lblA3", "lblA4"})
      QCOMPARE(Text(w.get(), name), QString());
    for (int v = 1; v <= 4; ++v) QVERIFY(!Shown(w.get(), QString("lblS%1").arg(v)));
    for (int k = 1; k <= 10; ++k) QCOMPARE(Text(w.get(), QString("lblimg%1").arg(k)), QString());
    QVERIFY(Framed(w.get(), 1));
  }

  // With race 2 and religion 3, the lblK and lblA labels show signed bonuses such as "+5%" and
  // "-10%".
  void warTowerLabelsTotalsAndRace() {
    doc_.RasaPlayer = 2;
    doc_.ReligionPlayer = 3;
    PutWar(doc_, 0, 3, 6, 2);
    PutWar(doc_, 0, 4, 11, 2);
    auto w = Open<TfrmArtTowerWar>();
    QCOMPARE(Text(w.get(), "lblRasa"), QString("Раса - Лиенсу"));
    QCOMPARE(Text(w.get(), "lblK1"), QString("+5%"));
    QCOMPARE(Text(w.get(), "lblK2"), QString("+5%"));
    QCOMPARE(Text(w.get(), "lblReligion"), QString("Религия - Штурмовик"));
    QCOMPARE(Text(w.get(), "lblA1"), QString("+15%"));
    QCOMPARE(Text(w.get(), "lblA2"), QString("-10%"));
    QCOMPARE(Text(w.get(), "lblA3"), QString("+15%"));
    QCOMPARE(Text(w.get(), "lblA4"), QString("-15%"));
    // Codes 6 and 11 of class 2 show 2,0% and 3,0%, and lblS2 shows their 5% total.
    QCOMPARE(Text(w.get(), "lblimg3"), QString("2,0%"));
    QCOMPARE(Text(w.get(), "lblimg4"), QString("3,0%"));
    QCOMPARE(Text(w.get(), "lblS2"), QString("5%"));
    // Slot 1 gets class 1, button 1 (1,0%) and slot 2 gets class 1, button 54 (11,6%), so lblS1
    // shows 1,0 + 11,6 = 12,6%.
    PickWar(1, 1);
    Click(w.get(), "cmdEdit");
    SelectSlot(w.get(), 2);
    PickWar(1, 54);
    Click(w.get(), "cmdEdit");
    QVERIFY(Framed(w.get(), 2));
    QCOMPARE(Text(w.get(), "lblimg1"), QString("1,0%"));
    QCOMPARE(Text(w.get(), "lblimg2"), QString("11,6%"));
    QCOMPARE(Text(w.get(), "lblS1"), QString("12,6%"));
  }

  // Every war row holds code 30 of class 4. Settlement 4 (rows 41 to 50) is then given codes 1,
  // 10, 0, 9 and empty slots after those.
  void warTowerSortsAndWritesOnlyItsRows() {
    for (int s = 0; s < 10; ++s)
      for (int k = 1; k <= 10; ++k) PutWar(doc_, s, k, 30, 4);
    doc_.SotaIndex = 4;
    PutWar(doc_, 4, 1, 1, 1);
    PutWar(doc_, 4, 2, 10, 4);
    PutWar(doc_, 4, 3, 0, 0);
    PutWar(doc_, 4, 4, 9, 1);
    for (int k = 5; k <= 10; ++k) PutWar(doc_, 4, k, 0, 0);
    const Variant before = doc_.TowerArrayWar;
    auto w = Open<TfrmArtTowerWar>();
    Click(w.get(), "cmdSort");
    // After cmdSort the order is 10, 9, 1, and the empty third slot moves after them.
    const auto towerSlots = hexoria::ReadTowerSlots(w->WorkingArray(), 4, 10);
    QCOMPARE(towerSlots[0], (hexoria::TowerSlot{10, 4}));
    QCOMPARE(towerSlots[1], (hexoria::TowerSlot{9, 1}));
    QCOMPARE(towerSlots[2], (hexoria::TowerSlot{1, 1}));
    QCOMPARE(towerSlots[3].code, 0);
    Click(w.get(), "cmdOK");
    QCOMPARE(services_.changes, QStringList{"Военные артефакты"});
    for (int row = 1; row <= 100; ++row) {
      // Rows 41 to 50 belong to settlement 4 and are checked separately. Every other row must be
      // unchanged, and row 41 now holds 10 and row 43 holds 1.
      if (row >= 41 && row <= 50) continue;
      QCOMPARE(doc_.TowerArrayWar.At({row, 1}), before.At({row, 1}));
    }
    QCOMPARE(doc_.TowerArrayWar.At({41, 1}), 10);
    QCOMPARE(doc_.TowerArrayWar.At({43, 1}), 1);
  }
};

QTEST_MAIN(TfrmArtTowerTest)
#include "frm_art_tower_test.moc"
