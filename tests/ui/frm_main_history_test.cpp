// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainHistory
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <memory>

#include "artwork/cell_templates.h"
#include "document/sota_collection.h"
#include "main/document_history.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "main/settlement_tabs.h"
#include "persistence/document_file.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "screenshot_support.h"
#include "window_test_support.h"

using hexoria::CellTemplate;
using hexoria::HoneycombField;
using hexoria::MessageService;
using hexoria::ScriptedMessageService;
using hexoria::SettlementTabs;
using hexoria::TfrmMain;
using hexoria::TSotaCollection;

namespace {

QAction* Act(TfrmMain& w, const char* name) {
  auto* action = w.findChild<QAction*>(QLatin1String(name));
  if (action == nullptr) qFatal("no command %s", name);
  return action;
}

SettlementTabs* Tabs(TfrmMain& w) { return w.findChild<SettlementTabs*>(QStringLiteral("TabControl1")); }
QTabWidget* Pages(TfrmMain& w) { return w.findChild<QTabWidget*>(QStringLiteral("PageControl1")); }
// The middle of a cell's picture, in the coordinates of the page at its zoom.
QPoint Centre(HoneycombField* field, int index) { return field->MapFromField(field->CellAt(index).pos + QPoint(25, 13)); }

// Double-clicks a cell and confirms the cell editor with purpose `purpose`.
void EditCell(TfrmMain& w, int field, int index, int purpose) {
  QTimer::singleShot(0, [purpose] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (auto* option = dialog->findChild<QAbstractButton*>(QStringLiteral("rad%1").arg(purpose))) option->click();
    if (auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("cmdOK"))) ok->click();
    if (dialog->isVisible()) dialog->reject();
  });
  QTest::mouseDClick(w.Field(field), Qt::LeftButton, {}, Centre(w.Field(field), index));
}

}  // namespace

class TfrmMainHistoryTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;

  QString Path(const QString& name) const { return dir_->filePath(name); }

  std::unique_ptr<TfrmMain> Start() {
    auto w = std::make_unique<TfrmMain>();
    w->show();
    return w;
  }

 private slots:
  void init() { QVERIFY(hexoria::test::StartScratch(dir_, messages_)); }
  void cleanup() { hexoria::test::StopScratch(dir_, messages_); }

  void editMenuStandsBetweenFileAndFind() {
    auto w = Start();
    QStringList menus;
    for (QAction* action : w->menuBar()->actions()) menus << action->text();
    QCOMPARE(menus.mid(0, 3), (QStringList{"Файл", "Правка", "Поиск"}));
    QMenu* edit = w->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->actions(), (QList<QAction*>{Act(*w, "cmdUndo"), Act(*w, "cmdRedo")}));
    QCOMPARE(Act(*w, "cmdUndo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(Act(*w, "cmdRedo")->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                                   QKeySequence(QStringLiteral("Ctrl+Y"))}));
    const QList<QAction*> bar = w->findChild<QToolBar*>(QStringLiteral("BarFile"))->actions();
    QVERIFY(bar.contains(Act(*w, "cmdUndo")));
    QVERIFY(bar.contains(Act(*w, "cmdRedo")));
    // nothing to undo or redo in a new document
    QVERIFY(!Act(*w, "cmdUndo")->isEnabled());
    QVERIFY(!Act(*w, "cmdRedo")->isEnabled());
    QCOMPARE(Act(*w, "cmdUndo")->text(), QStringLiteral("Отменить"));
    QCOMPARE(Act(*w, "cmdRedo")->text(), QStringLiteral("Повторить"));
  }

  void undoAndRedoOfCellEdit() {
    auto w = Start();
    HoneycombField* home = w->Field(1);
    EditCell(*w, 1, 50, 1);
    QCOMPARE(w->Document().CellByKey("1_51")->TypeR, 1);
    QVERIFY(w->Modified());
    QVERIFY(w->isWindowModified());
    QCOMPARE(Act(*w, "cmdUndo")->text(), QStringLiteral("Отменить «Изменение соты 1_51»"));
    QVERIFY(Act(*w, "cmdUndo")->isEnabled());

    Act(*w, "cmdUndo")->trigger();
    QCOMPARE(w->Document().CellByKey("1_51")->TypeR, 6);
    QCOMPARE(home->CellAt(50).picture, CellTemplate(6));
    QVERIFY(!w->Modified());  // back to the new document
    QVERIFY(!w->isWindowModified());
    QVERIFY(Act(*w, "cmdSave")->isEnabled());  // an untitled document can still be saved
    QVERIFY(!Act(*w, "cmdUndo")->isEnabled());
    QCOMPARE(Act(*w, "cmdRedo")->text(), QStringLiteral("Повторить «Изменение соты 1_51»"));
    hexoria::test::SaveScreenshot(w->findChild<QToolBar*>(QStringLiteral("BarFile")), QStringLiteral("undo-redo-toolbar"));

    Act(*w, "cmdRedo")->trigger();
    QCOMPARE(w->Document().CellByKey("1_51")->TypeR, 1);
    QCOMPARE(home->CellAt(50).picture, CellTemplate(1));
    QVERIFY(w->Modified());
    QVERIFY(!Act(*w, "cmdRedo")->isEnabled());
  }

  // Changes of the other windows, made the way they make them: the document first, then one
  // MarkModified with the change's name. Each undo goes back to where its change was made.
  void undoOfStampTowerAndImportInTurn() {
    auto w = Start();
    const TSotaCollection start = w->Document();
    // a quick-fill stamp on the neutral page of the second settlement
    QTest::mouseClick(Tabs(*w)->Button(1), Qt::LeftButton);
    Pages(*w)->setCurrentIndex(1);
    w->Document().CellByKey("2_7")->TypeR = 3;
    w->DrawCellPicture(QStringLiteral("2_7"), 3, 4);
    w->MarkModified(QStringLiteral("Быстрое заполнение соты 2_7"));
    const TSotaCollection stamped = w->Document();
    // a tower "ОК" from the first settlement's home page
    QTest::mouseClick(Tabs(*w)->Button(0), Qt::LeftButton);
    Pages(*w)->setCurrentIndex(0);
    w->Document().TowerArray.Set({5, 1}, 12);
    w->MarkModified(QStringLiteral("Башня артефактов"));
    const TSotaCollection towered = w->Document();
    // an import that fills the third settlement and shows it
    for (int i = 0; i < 462; ++i) const_cast<hexoria::TSotaCollectionItem*>(w->Document().CellOf(2, i))->TypeR = 5;
    w->Document().SotaNames[2] = "Импортированная";
    w->Document().HowSotas = 4;
    w->RebuildTabs();
    w->RedrawAll();
    w->MarkModified(QStringLiteral("Импорт"));
    const TSotaCollection imported = w->Document();
    QCOMPARE(Act(*w, "cmdUndo")->text(), QStringLiteral("Отменить «Импорт»"));

    Act(*w, "cmdUndo")->trigger();
    QVERIFY(w->Document().CellOf(2, 0)->TypeR == 6);
    QCOMPARE(w->Document().SotaNames[2], std::string("Вторая колония"));
    QCOMPARE(Tabs(*w)->Caption(2), QStringLiteral("Вторая колония"));
    QCOMPARE(Tabs(*w)->Count(), 3);
    QCOMPARE(Act(*w, "cmdUndo")->text(), QStringLiteral("Отменить «Башня артефактов»"));

    Act(*w, "cmdUndo")->trigger();
    QCOMPARE(w->Document().TowerArray.At({5, 1}), 0);
    QCOMPARE(Act(*w, "cmdUndo")->text(), QStringLiteral("Отменить «Быстрое заполнение соты 2_7»"));

    Act(*w, "cmdUndo")->trigger();
    QCOMPARE(w->Document().SotaIndex, 1);  // the view went to the stamp's settlement and page
    QCOMPARE(Tabs(*w)->CurrentIndex(), 1);
    QCOMPARE(Pages(*w)->currentIndex(), 1);
    QCOMPARE(w->Field(2)->CellAt(6).picture, CellTemplate(6));
    QVERIFY(w->Document().CellByKey("2_7")->TypeR == 6);
    QVERIFY(!Act(*w, "cmdUndo")->isEnabled());
    // everything but the current settlement is as at the start
    TSotaCollection expected = start;
    expected.SotaIndex = 1;
    QVERIFY(w->Document() == expected);

    // redo all three: the same documents again
    Act(*w, "cmdRedo")->trigger();
    QVERIFY(w->Document() == stamped);
    Act(*w, "cmdRedo")->trigger();
    QCOMPARE(w->Document().SotaIndex, 0);
    QVERIFY(w->Document() == towered);
    Act(*w, "cmdRedo")->trigger();
    QVERIFY(w->Document() == imported);
    QCOMPARE(Tabs(*w)->Count(), 4);
    QCOMPARE(Tabs(*w)->Caption(2), QStringLiteral("Импортированная"));
    QCOMPARE(w->Field(1)->CellAt(0).picture, CellTemplate(6));  // the first settlement is shown
  }

  void cleanStateAfterUndoingToTheSave() {
    {
      TSotaCollection doc;
      doc.NewDocument();
      hexoria::SaveDocumentFile(doc, Path("game.xml").toStdString());
    }
    auto w = Start();
    w->OpenRecentFile(Path("game.xml"));
    QVERIFY(!w->Modified());
    QVERIFY(!Act(*w, "cmdUndo")->isEnabled());  // an opened file starts a new history
    EditCell(*w, 1, 10, 2);
    QVERIFY(w->cmdSaveClick());
    QVERIFY(!w->Modified());
    QVERIFY(Act(*w, "cmdUndo")->isEnabled());  // the history survives a save
    EditCell(*w, 1, 11, 3);
    QVERIFY(Act(*w, "cmdSave")->isEnabled());

    Act(*w, "cmdUndo")->trigger();  // back to what the file holds
    QVERIFY(!w->Modified());
    QVERIFY(!Act(*w, "cmdSave")->isEnabled());
    QVERIFY(!w->isWindowModified());
    QVERIFY(w->close());  // closing does not ask
    QVERIFY(messages_->shown.empty());

    // one step further back differs from the file again
    auto again = Start();
    again->OpenRecentFile(Path("game.xml"));
    EditCell(*again, 1, 11, 3);
    QVERIFY(again->cmdSaveClick());
    Act(*again, "cmdUndo")->trigger();
    QVERIFY(again->Modified());
    QVERIFY(Act(*again, "cmdSave")->isEnabled());
    Act(*again, "cmdRedo")->trigger();
    QVERIFY(!again->Modified());
    // another settlement chosen since the save: modified, and no step to undo
    QTest::mouseClick(Tabs(*again)->Button(1), Qt::LeftButton);
    QVERIFY(again->Modified());
    QCOMPARE(Act(*again, "cmdUndo")->text(), QStringLiteral("Отменить «Изменение соты 1_12»"));
    QTest::mouseClick(Tabs(*again)->Button(0), Qt::LeftButton);
    QVERIFY(again->Modified());  // switching back is still a change since the save
    // a new document starts an empty history
    messages_->answers.push_back(MessageService::No);
    again->cmdNewClick();
    QVERIFY(!Act(*again, "cmdUndo")->isEnabled());
    QVERIFY(!Act(*again, "cmdRedo")->isEnabled());
    QVERIFY(!again->Modified());
  }

  void historyKeepsTheLastHundredSteps() {
    auto w = Start();
    for (int i = 0; i < 150; ++i) {
      w->Document().CellByIndex(i)->MaxArt = 2 + i % 3;
      w->MarkModified(QStringLiteral("Изменение соты %1").arg(i));
    }
    QCOMPARE(w->Changes().Stack().count(), hexoria::DocumentHistory::kDepth);
    int undone = 0;
    while (Act(*w, "cmdUndo")->isEnabled()) Act(*w, "cmdUndo")->trigger(), ++undone;
    QCOMPARE(undone, 100);
    QCOMPARE(w->Document().CellByIndex(49)->MaxArt, 2 + 49 % 3);  // the oldest steps are forgotten
    QCOMPARE(w->Document().CellByIndex(50)->MaxArt, 1);
    QVERIFY(w->Modified());  // the new document itself can no longer be reached
  }
};

QTEST_MAIN(TfrmMainHistoryTest)
#include "frm_main_history_test.moc"
