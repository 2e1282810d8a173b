// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainTowers
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "document/artifact_archive.h"
#include "document/tower_slots.h"
#include "editing/frm_art.h"
#include "editing/frm_art_all.h"
#include "editing/frm_art_all_war.h"
#include "editing/frm_art_tower.h"
#include "editing/frm_art_tower_war.h"
#include "editing/frm_spisok_art.h"
#include "editing/frm_spisok_art_res.h"
#include "main/frm_main.h"
#include "modal_dialog_support.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::ArchiveEntry;
using hexoria::TowerSlot;
using hexoria::test::Find;
using hexoria::test::WhenModalIs;
using hexoria::test::WhenModalOpens;

namespace {

// Looks up a main-window command by object name and aborts the whole test run with qFatal if it is
// missing, so callers never receive a null action.
QAction* Act(hexoria::TfrmMain& w, const char* name) {
  auto* action = w.findChild<QAction*>(QLatin1String(name));
  if (action == nullptr) qFatal("no command %s", name);
  return action;
}

void Click(QWidget* w, const QString& name) { Find<QPushButton>(w, name)->click(); }
// Clicking a radio button selects that option in the picker before the picker's numbered button is
// pressed.
void Option(QWidget* w, const QString& name) { Find<QRadioButton>(w, name)->click(); }

// Opens the resource tower, fills slot 1 with tier t, resource r, button n and slot 2 with the gold
// artifact of resource r2, and confirms.
void FillTower(hexoria::TfrmMain& w, int tier, int resource, int n, int goldResource) {
  // The handlers are nested in the order the dialogs appear, because each modal dialog blocks its
  // opener. The tower's handler queues the picker's handler and then clicks cmdEdit, which opens
  // that picker.
  WhenModalOpens<hexoria::TfrmArtTower>([=](hexoria::TfrmArtTower& tower) {
    WhenModalOpens<hexoria::TfrmArtAll>([=, &tower](hexoria::TfrmArtAll& picker) {
      Option(&picker, QString("radType%1").arg(tier));
      Option(&picker, QString("radRes%1").arg(resource));
      Click(&picker, QString("Button%1").arg(n));
      // Waits until the tower is the active modal again after the first picker closes, then starts
      // the second edit from there.
      WhenModalIs(&tower, [=, &tower] {
        // Clicking img2 selects slot 2 before the second cmdEdit. The save test expects the gold
        // code 301 at slot index 1.
        QTest::mouseClick(Find<QWidget>(&tower, "img2"), Qt::LeftButton, {}, QPoint(20, 20));
        WhenModalOpens<hexoria::TfrmArtAll>([=, &tower](hexoria::TfrmArtAll& gold) {
          Option(&gold, "radType1");
          Option(&gold, QString("radRes%1").arg(goldResource));
          Click(&gold, "Button301");
          WhenModalIs(&tower, [&tower] { Click(&tower, "cmdOK"); });
        });
        Click(&tower, "cmdEdit");
      });
    });
    Click(&tower, "cmdEdit");
  });
  // The trigger comes last so that every handler is already queued when the tower's modal loop
  // starts.
  Act(w, "cmdViewArtTower")->trigger();
}

// Fills the first war-tower slot of the current settlement. For example, class 3 with button 20 is
// read back as TowerSlot{20, 3}.
void FillWarTower(hexoria::TfrmMain& w, int warClass, int n) {
  WhenModalOpens<hexoria::TfrmArtTowerWar>([=](hexoria::TfrmArtTowerWar& tower) {
    WhenModalOpens<hexoria::TfrmArtAllWar>([=, &tower](hexoria::TfrmArtAllWar& picker) {
      Option(&picker, QString("radRes%1").arg(warClass));
      Click(&picker, QString("Button%1").arg(n));
      WhenModalIs(&tower, [&tower] { Click(&tower, "cmdOK"); });
    });
    Click(&tower, "cmdEdit");
  });
  Act(w, "cmdViewWarTower")->trigger();
}

}  // namespace

class TfrmMainTowersTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  // Scripted answers for message prompts; the save test queues the save-as file name in fileNames.
  std::unique_ptr<hexoria::ScriptedMessageService> messages_;

 private slots:
  // Sets Russian as the default locale once for every test in this case, so locale-dependent
  // behaviour does not depend on the machine.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
  // Each test gets a fresh temporary settings folder and message service. cleanup releases the
  // service before deleting the folder.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    hexoria::SetSettingsFolder(dir_->path());
    messages_ = std::make_unique<hexoria::ScriptedMessageService>();
  }
  void cleanup() {
    messages_.reset();
    dir_.reset();
  }

  // Checks that each command is enabled and opens some QDialog. Rejecting that dialog must leave
  // the document unmodified.
  void commandsOpenTheWindowsAndCancelChangesNothing() {
    hexoria::TfrmMain w;
    w.show();
    for (const char* name : {"cmdViewArtTower", "cmdViewWarTower", "cmdSpisokArt"}) {
      QVERIFY(Act(w, name)->isEnabled());
      QString opened;
      WhenModalOpens<QDialog>([&opened](QDialog& dialog) {
        opened = dialog.metaObject()->className();
        dialog.reject();
      });
      Act(w, name)->trigger();
      // A non-empty class name proves a modal dialog actually opened and was handled.
      QVERIFY(!opened.isEmpty());
    }
    QVERIFY(!w.Modified());
  }

  void bothTowersOfTwoSettlementsAndADozenArchiveEntriesSurviveSaveAndReopen() {
    const QString path = dir_->filePath("me.xml");
    {
      hexoria::TfrmMain w;
      w.show();
      FillTower(w, 1, 1, 15, 5);
      QVERIFY(w.Modified());
      QVERIFY(Act(w, "cmdSave")->isEnabled());
      FillWarTower(w, 3, 20);
      // Switches to the second settlement, so the next two fills land in settlement 1.
      w.TabControl1Change(1);
      // The expected values show tier 1, button 15 stored as code 15, and tier 3, button 42 stored
      // as code 126.
      FillTower(w, 3, 4, 42, 2);
      FillWarTower(w, 4, 54);

      // Twelve archive entries, four of each kind.
      WhenModalOpens<hexoria::TfrmSpisokArt>([](hexoria::TfrmSpisokArt& window) {
        hexoria::TfrmSpisokArt* archive = &window;
        // A local add answers two dialogs; the next step starts once the archive is active again.
        std::function<void(int, int, std::function<void()>)> addLocal = [archive](int resource, int code,
                                                                                  std::function<void()> next) {
          WhenModalOpens<hexoria::TfrmSpisokArtRes>([=](hexoria::TfrmSpisokArtRes& chooser) {
            WhenModalOpens<hexoria::TfrmArt>([=](hexoria::TfrmArt& picker) {
              Click(&picker, QString("Button%1").arg(code));
              WhenModalIs(archive, next);
            });
            Option(&chooser, QString("rad%1").arg(resource));
            Click(&chooser, "cmdOK");
          });
          Click(archive, "cmdAdd1");
        };
        // Each pass adds one entry through cmdAdd2 and one through cmdAdd3. For i = 3, these give
        // {30, 3, 2} and {36, 3, 3}.
        for (int i = 1; i <= 4; ++i) {
          WhenModalOpens<hexoria::TfrmArtAll>([i](hexoria::TfrmArtAll& picker) {
            Option(&picker, QString("radRes%1").arg(i));
            Click(&picker, QString("Button%1").arg(i * 10));
          });
          Click(archive, "cmdAdd2");
          WhenModalOpens<hexoria::TfrmArtAllWar>([i](hexoria::TfrmArtAllWar& picker) {
            Option(&picker, QString("radRes%1").arg(i));
            Click(&picker, QString("Button%1").arg(i * 12));
          });
          Click(archive, "cmdAdd3");
        }
        // Four local adds run in sequence, each starting only when the archive is active again.
        // The last one closes the archive with cmdOK.
        addLocal(1, 1, [archive, addLocal] {
          addLocal(2, 12, [archive, addLocal] {
            addLocal(3, 23, [archive, addLocal] { addLocal(5, 42, [archive] { Click(archive, "cmdOK"); }); });
          });
        });
      });
      Act(w, "cmdSpisokArt")->trigger();
      // Polls until all twelve entries (4 + 4 + 4) are present in the document.
      QTRY_COMPARE(hexoria::ReadArchive(w.Document()).size(), size_t(12));

      // Supplies the file name that the save-as prompt asks the message service for.
      messages_->fileNames.push_back(path);
      w.cmdSaveAsClick();
      QVERIFY(!w.Modified());
    }
    hexoria::TfrmMain again;
    again.OpenRecentFile(path);
    const hexoria::TSotaCollection& doc = again.Document();
    // The last argument is the number of slots per settlement passed here: 20 for the resource
    // tower and 10 for the war tower.
    auto tower = [&doc](int settlement) { return hexoria::ReadTowerSlots(doc.TowerArray, settlement, 20); };
    auto war = [&doc](int settlement) { return hexoria::ReadTowerSlots(doc.TowerArrayWar, settlement, 10); };
    QCOMPARE(tower(0)[0], (TowerSlot{15, 1}));
    QCOMPARE(tower(0)[1], (TowerSlot{301, 5}));
    QCOMPARE(war(0)[0], (TowerSlot{20, 3}));
    QCOMPARE(tower(1)[0], (TowerSlot{126, 4}));
    QCOMPARE(tower(1)[1], (TowerSlot{301, 2}));
    QCOMPARE(war(1)[0], (TowerSlot{54, 4}));
    // Settlement 2 was never edited, so its first slot stays at code 0.
    QCOMPARE(tower(2)[0].code, 0);
    // The order follows the order of insertion: alternating cmdAdd2 and cmdAdd3 entries, then the
    // local ones. The third value matches the add button that was used.
    const std::vector<ArchiveEntry> expected{{10, 1, 2}, {12, 1, 3}, {20, 2, 2}, {24, 2, 3}, {30, 3, 2}, {36, 3, 3},
                                             {40, 4, 2}, {48, 4, 3}, {1, 1, 1},  {12, 2, 1}, {23, 3, 1}, {42, 5, 1}};
    QCOMPARE(hexoria::ReadArchive(doc), expected);
  }
};

// QTEST_MAIN generates main() for this test class. The moc include is needed because Q_OBJECT is
// declared in this .cpp file.
QTEST_MAIN(TfrmMainTowersTest)
#include "frm_main_towers_test.moc"
