// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmSpisokArt
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "document/artifact_archive.h"
#include "document/sota_collection.h"
#include "editing/archive_grid.h"
#include "editing/frm_art.h"
#include "editing/frm_art_all.h"
#include "editing/frm_art_all_war.h"
#include "editing/frm_spisok_art.h"
#include "editing/frm_spisok_art_res.h"
#include "modal_dialog_support.h"
#include "persistence/ini_file.h"
#include "widgets/main_services.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::ArchiveEntry;
using hexoria::TfrmArt;
using hexoria::TfrmArtAll;
using hexoria::TfrmArtAllWar;
using hexoria::TfrmSpisokArt;
using hexoria::TfrmSpisokArtRes;
using hexoria::TSotaCollection;
using hexoria::test::Find;
using hexoria::test::WhenModalOpens;

namespace {

class Services : public hexoria::MainServices {
 public:
  using MainServices::MarkModified;
  // Tests compare the list this builds: OK on the list window leaves one "Архив артефактов" entry,
  // and Cancel leaves the list empty.
  void MarkModified(const QString& change) override { changes << change; }
  void DrawCellPicture(const QString&, int, int) override {}
  void HighlightCell(const QString&, int, bool) override {}
  void RefreshFillLabel(const QString&) override {}
  bool ViewByGeography() const override { return false; }
  QStringList changes;
};

// Click and Option look up a child widget by object name through Find and click it. Option is used
// for the filter radio buttons named radT_N.
void Click(QWidget* w, const QString& name) { Find<QPushButton>(w, name)->click(); }
void Option(QWidget* w, const QString& name) { Find<QRadioButton>(w, name)->click(); }
// The grids are named Grid1 to Grid3, one per tab. They are numbered from 1, while
// QTabWidget::setCurrentIndex counts tabs from 0.
QTableView* Grid(QWidget* w, int tab) { return Find<QTableView>(w, QString("Grid%1").arg(tab)); }

// The texts of the rows of a tab: name lines, then the bonus.
QStringList Rows(QWidget* w, int tab) {
  QTableView* grid = Grid(w, tab);
  QStringList rows;
  for (int row = 0; row < grid->model()->rowCount(); ++row) {
    // A row whose column 0 EntryRole is negative carries no archive entry. An empty tab still has
    // one such row (rowCount 1), so these rows are skipped and an empty tab yields an empty list.
    if (grid->model()->index(row, 0).data(hexoria::ArchiveModel::EntryRole).toInt() < 0) continue;
    // Line breaks in the name column become "/", so a two-line name compares as one string. For
    // example, " Средний локальный артефакт/ Атома | энергия +80" is the name, " | ", then the
    // bonus text from column 2.
    rows << grid->model()->index(row, 1).data().toString().replace("\n", "/") + " | " +
                grid->model()->index(row, 2).data().toString();
  }
  return rows;
}

// Row numbers count the visible rows of the tab, not archive indices. The current index set here
// is the row that cmdEdit and cmdDel then act on.
void SelectRow(QWidget* w, int tab, int row) {
  QTableView* grid = Grid(w, tab);
  grid->setCurrentIndex(grid->model()->index(row, 1));
}

// Adds a local artifact through the chooser and the artifact picker.
void AddLocal(QWidget* w, int resource, int code) {
  // A handler must be registered before the click that opens a modal dialog, or the dialog's event
  // loop would block the test. The picker's handler is registered inside the chooser's handler, so
  // it is armed before the chooser's cmdOK brings up the picker.
  WhenModalOpens<TfrmSpisokArtRes>([resource, code](TfrmSpisokArtRes& chooser) {
    WhenModalOpens<TfrmArt>([code](TfrmArt& picker) {
      // Codes above 100 pick a sphere button, so code 101 clicks btnSphere1. Other codes pick a
      // plain button, so code 15 clicks Button15.
      const QString name = code > 100 ? QString("btnSphere%1").arg(code - 100) : QString("Button%1").arg(code);
      Find<QPushButton>(&picker, name)->click();
    });
    // The resource clicked here is also written to pos.ini under FMain/SpisokArtRes. The next
    // chooser starts on that resource.
    Find<QRadioButton>(&chooser, QString("rad%1").arg(resource))->click();
    Click(&chooser, "cmdOK");
  });
  // cmdAdd1 always adds to the local tab, whichever tab is current; cmdAdd2 and cmdAdd3 add to the
  // tower and war tabs.
  Click(w, "cmdAdd1");
}

// The tower picker takes a tier from radTypeN and a resource from radResN, then the named artifact
// button.
void AddTower(QWidget* w, int tier, int resource, const QString& button) {
  WhenModalOpens<TfrmArtAll>([tier, resource, button](TfrmArtAll& picker) {
    Find<QRadioButton>(&picker, QString("radType%1").arg(tier))->click();
    Find<QRadioButton>(&picker, QString("radRes%1").arg(resource))->click();
    Click(&picker, button);
  });
  Click(w, "cmdAdd2");
}

// The war picker takes a class from radResN, then ButtonN. For example, class 3 with button 20 is
// stored as archive entry {20, 3, 3}.
void AddWar(QWidget* w, int warClass, int n) {
  WhenModalOpens<TfrmArtAllWar>([warClass, n](TfrmArtAllWar& picker) {
    Find<QRadioButton>(&picker, QString("radRes%1").arg(warClass))->click();
    Click(&picker, QString("Button%1").arg(n));
  });
  Click(w, "cmdAdd3");
}

}  // namespace

// Each test opens a fresh list window on a document reset in init. Each window is destroyed when
// its unique_ptr leaves the test.
class TfrmSpisokArtTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  // init resets the shared document with NewDocument. Tests seed it with WriteArchive and read it
  // back with ReadArchive after OK.
  TSotaCollection doc_;
  Services services_;

  // The wait for exposure matters because the mouse tests click into grid viewports, which need a
  // shown window. qFatal aborts the whole run if the window never appears.
  std::unique_ptr<TfrmSpisokArt> Open() {
    auto w = std::make_unique<TfrmSpisokArt>(doc_, &services_);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) qFatal("window not shown");
    return w;
  }

 private slots:
  // The Russian locale gives the decimal comma seen in bonus texts such as "кадериум +1,3%".
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
  // Each test gets a new temporary settings folder, so pos.ini starts absent. The stored chooser
  // choice therefore never leaks between tests.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    hexoria::SetSettingsFolder(dir_->path());
    doc_.NewDocument();
    services_.changes.clear();
  }
  // Dropping dir_ deletes the folder together with the pos.ini the window wrote.
  void cleanup() { dir_.reset(); }

  void newDocumentHasThreeEmptyTabs() {
    auto w = Open();
    QCOMPARE(w->windowTitle(), QString("Список артефактов"));
    auto* pages = Find<QTabWidget>(w.get(), "PageControl1");
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->tabText(0), QString("Локальные"));
    QCOMPARE(pages->tabText(1), QString("Сотовые, альянсовые"));
    QCOMPARE(pages->tabText(2), QString("Военные"));
    for (int tab = 1; tab <= 3; ++tab) {
      // An empty tab shows its single entry-less row, which Rows skips.
      QCOMPARE(Grid(w.get(), tab)->model()->rowCount(), 1);
      QVERIFY(Rows(w.get(), tab).isEmpty());
      // Commands that need an entry do nothing on an empty tab.
      Click(w.get(), QString("cmdEdit%1").arg(tab));
      // Neither command opens a dialog here, so no WhenModalOpens handler is needed.
      Click(w.get(), QString("cmdDel%1").arg(tab));
    }
    Click(w.get(), "cmdOK");
    // OK writes back even an unchanged empty list and reports it as a change.
    QCOMPARE(doc_.SpisokArtCount, 0);
    QCOMPARE(doc_.SpisokArt.bounds, (std::vector<hexoria::VarBound>{{0, 0}, {1, 3}}));
    QCOMPARE(services_.changes, QStringList{"Архив артефактов"});
  }

  void addingEntriesOfEveryTab() {
    auto w = Open();
    AddLocal(w.get(), 3, 15);
    QCOMPARE(Rows(w.get(), 1), QStringList{" Средний локальный артефакт/ Атома | энергия +80"});
    // The chooser's resource 3 is what the next add starts on.
    QCOMPARE(hexoria::ReadIniValue(dir_->filePath("pos.ini").toStdString(), "FMain", "SpisokArtRes", ""),
             std::string("3"));
    // The next add starts the chooser on energy; cancelling it adds nothing but keeps the option clicked.
    WhenModalOpens<TfrmSpisokArtRes>([](TfrmSpisokArtRes& chooser) {
      // The chooser restored the stored resource 3. Clicking rad2 is stored at once, before the
      // dialog is cancelled.
      QVERIFY(Find<QRadioButton>(&chooser, "rad3")->isChecked());
      Find<QRadioButton>(&chooser, "rad2")->click();
      QTest::keyClick(&chooser, Qt::Key_Escape);
    });
    Click(w.get(), "cmdAdd1");
    QCOMPARE(hexoria::ReadIniValue(dir_->filePath("pos.ini").toStdString(), "FMain", "SpisokArtRes", ""),
             std::string("2"));
    // Entries holds the entries of all tabs together; the cancelled add left it at one.
    QCOMPARE(w->Entries().size(), size_t(1));

    // The tower adds below work whatever tab is current, because each cmdAddN names its own tab.
    Find<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(1);
    // Traced to the final archive: tier 2, resource 1 and Button8 are stored as {50, 1, 2}, while
    // tier 1, resource 2 and Button300 give {300, 2, 2}.
    AddTower(w.get(), 2, 1, "Button8");
    AddTower(w.get(), 1, 2, "Button300");
    AddWar(w.get(), 3, 20);
    // Although the tower tab is current, this local add lands on tab 1, which the size check two
    // lines down confirms.
    AddLocal(w.get(), 1, 101);
    QCOMPARE(Rows(w.get(), 2), (QStringList{" Малый комплексный артефакт/ сварки | кадериум +1,3%",
                                            " Серебрянный сотовый артефакт/ магия кристалла | нано-кристаллы +10%"}));
    QCOMPARE(Rows(w.get(), 3), QStringList{" Средний военный артефакт/ Накала | урон +4,8%"});
    QCOMPARE(Rows(w.get(), 1).size(), 2);
    // A cancelled picker adds nothing.
    WhenModalOpens<TfrmArtAllWar>([](TfrmArtAllWar& picker) { QTest::keyClick(&picker, Qt::Key_Escape); });
    // After the cancelled picker, the war tab still holds one row.
    Click(w.get(), "cmdAdd3");
    Click(w.get(), "cmdOK");
    // Entries of all tabs interleave in the order they were added.
    QCOMPARE(hexoria::ReadArchive(doc_),
             (std::vector<ArchiveEntry>{{15, 3, 1}, {50, 1, 2}, {300, 2, 2}, {20, 3, 3}, {101, 1, 1}}));
  }

  void filtersAndAppendingToAFilteredView() {
    // The third field of each entry selects the tab, as the adds above trace: 1 local, 2 tower, 3
    // war. Archive indices 0, 1 and 2 are local, 3 is a tower entry and 4 and 5 are war entries.
    hexoria::WriteArchive(doc_, {{1, 1, 1}, {2, 3, 1}, {3, 1, 1}, {300, 4, 2}, {5, 2, 3}, {6, 4, 3}});
    auto w = Open();
    QCOMPARE(Rows(w.get(), 1).size(), 3);
    // View returns archive indices. This filter keeps indices 0 and 2, the local entries whose
    // second field is 1.
    Option(w.get(), "rad1_2");  // caderium
    QCOMPARE(w->View(1), (std::vector<int>{0, 2}));
    // An entry added under a filter is appended to the view even though the filter would hide it.
    // The resource 3 entry takes archive index 6 and the view becomes {0, 2, 6}.
    AddLocal(w.get(), 3, 7);
    QCOMPARE(w->View(1), (std::vector<int>{0, 2, 6}));
    QVERIFY(Rows(w.get(), 1).last().endsWith("энергия +40"));
    // Clicking the active filter again reapplies it, and the added entry drops out.
    Option(w.get(), "rad1_2");
    QCOMPARE(w->View(1), (std::vector<int>{0, 2}));
    // rad1_1 shows every local entry, including the new index 6.
    Option(w.get(), "rad1_1");
    QCOMPARE(w->View(1), (std::vector<int>{0, 1, 2, 6}));
    // Only war entry {6, 4, 3} at index 5 passes this filter.
    Option(w.get(), "rad3_5");  // armour
    QCOMPARE(w->View(3), (std::vector<int>{5}));
    Option(w.get(), "rad2_5");  // food
    QCOMPARE(Rows(w.get(), 2), QStringList{" Серебрянный сотовый артефакт/ путь геккона | еда +0%"});
    Option(w.get(), "rad2_2");
    // A filter that matches nothing leaves only the entry-less row.
    QCOMPARE(Grid(w.get(), 2)->model()->rowCount(), 1);
    QVERIFY(Rows(w.get(), 2).isEmpty());
  }

  void deletingKeepsEveryRowOnItsEntry() {
    hexoria::WriteArchive(doc_, {{1, 1, 1}, {50, 1, 2}, {2, 1, 1}, {20, 3, 3}, {3, 1, 1}, {10, 4, 3}});
    auto w = Open();
    // Row 1 of the local tab is archive index 2, because the tower entry at index 1 sits on
    // another tab.
    SelectRow(w.get(), 1, 1);  // entry {2, 1, 1}
    Click(w.get(), "cmdDel1");
    // Deleting shifts the later indices down. The war entry {10, 4, 3} moves from index 5 to 4,
    // and its row must follow it.
    QCOMPARE(w->Entries().size(), size_t(5));
    QCOMPARE(Rows(w.get(), 1).size(), 2);
    // Changing the second row of the war tab changes exactly the entry it shows.
    Find<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(2);
    SelectRow(w.get(), 3, 1);
    WhenModalOpens<TfrmArtAllWar>([](TfrmArtAllWar& picker) {
      // The picker opens on the edited entry's class, 4 here. Button54 then replaces only its
      // code.
      QVERIFY(Find<QRadioButton>(&picker, "radRes4")->isChecked());
      Click(&picker, "Button54");
    });
    Click(w.get(), "cmdEdit3");
    Click(w.get(), "cmdOK");
    QCOMPARE(hexoria::ReadArchive(doc_),
             (std::vector<ArchiveEntry>{{1, 1, 1}, {50, 1, 2}, {20, 3, 3}, {3, 1, 1}, {54, 4, 3}}));
  }

  void changingLocalAndTowerEntries() {
    // Entry {77, 9, 1} has a second field that the local picker cannot show.
    hexoria::WriteArchive(doc_, {{17, 1, 1}, {99, 4, 2}, {77, 9, 1}});
    auto w = Open();
    WhenModalOpens<TfrmArt>([](TfrmArt& picker) {
      // The picker receives the resource and code of the row being edited before it is shown.
      QCOMPARE(picker.resource, 1);
      QCOMPARE(picker.code, 17);
      Click(&picker, "Button42");
    });
    // A real double-click: press and release, then the double-click.
    QTest::mouseClick(Grid(w.get(), 1)->viewport(), Qt::LeftButton, {}, QPoint(100, 20));
    // The double-click on row 0 edits {17, 1, 1}, which Button42 turns into {42, 1, 1}.
    QTest::mouseDClick(Grid(w.get(), 1)->viewport(), Qt::LeftButton, {}, QPoint(100, 20));
    // An entry the picker cannot show stays as it was when the picker is closed without a choice.
    SelectRow(w.get(), 1, 1);
    WhenModalOpens<TfrmArt>([](TfrmArt& picker) { QTest::keyClick(&picker, Qt::Key_Escape); });
    // With Escape the entry stays {77, 9, 1}, as the final comparison checks.
    Click(w.get(), "cmdEdit1");
    WhenModalOpens<TfrmArtAll>([](TfrmArtAll& picker) {
      // For tower entry {99, 4, 2}, the picker starts on radType3 and radRes4. Its Button1 stores
      // code 85.
      QVERIFY(Find<QRadioButton>(&picker, "radType3")->isChecked());
      QVERIFY(Find<QRadioButton>(&picker, "radRes4")->isChecked());
      Click(&picker, "Button1");
    });
    Click(w.get(), "cmdEdit2");
    Click(w.get(), "cmdOK");
    QCOMPARE(hexoria::ReadArchive(doc_), (std::vector<ArchiveEntry>{{42, 1, 1}, {85, 4, 2}, {77, 9, 1}}));
  }

  void cancelLeavesTheDocumentAsItWas() {
    hexoria::WriteArchive(doc_, {{1, 1, 1}, {50, 1, 2}, {20, 3, 3}});
    // The copy taken before opening lets the test compare after Cancel. The window's deletion and
    // addition must not reach doc_ when Cancel is pressed.
    const hexoria::Variant before = doc_.SpisokArt;
    auto w = Open();
    Click(w.get(), "cmdDel1");
    AddWar(w.get(), 1, 1);
    Click(w.get(), "cmdCancel");
    QVERIFY(doc_.SpisokArt == before);
    QCOMPARE(doc_.SpisokArtCount, 3);
    // Cancel reports no change to the services.
    QVERIFY(services_.changes.isEmpty());
  }

  void shortArchiveShowsTheRowsThereAre() {
    hexoria::WriteArchive(doc_, {{1, 1, 1}, {20, 3, 3}});
    // The count claims more entries than are stored. The window shows only the two that exist: one
    // local and one war.
    doc_.SpisokArtCount = 5;
    auto w = Open();
    QCOMPARE(w->Entries().size(), size_t(2));
    QCOMPARE(Rows(w.get(), 1).size(), 1);
    QCOMPARE(Rows(w.get(), 3).size(), 1);
  }

  void clickOnThePictureSelectsTheRowsText() {
    hexoria::WriteArchive(doc_, {{1, 1, 1}, {2, 1, 1}});
    auto w = Open();
    QTableView* grid = Grid(w.get(), 1);
    // A click in column 2 of the second row puts the current index on column 2.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(grid->columnViewportPosition(2) + 10, 42 + 20));
    QCOMPARE(grid->currentIndex().column(), 2);
    // A click near the left edge of row 0 still leaves the current column at 2, so the row's text
    // column is selected rather than the clicked cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(grid->currentIndex().column(), 2);
  }
};

// QTEST_MAIN builds the application and runs the private slots in declaration order.
QTEST_MAIN(TfrmSpisokArtTest)
#include "frm_spisok_art_test.moc"
