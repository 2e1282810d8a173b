// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainProperties
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "document/sota_collection.h"
#include "main/frm_main.h"
#include "main/settlement_tabs.h"
#include "persistence/document_file.h"
#include "widgets/message_service.h"
#include "widgets/option_button.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using namespace hexoria;
using hexoria::test::Find;

namespace {

// Looks the command up by object name; qFatal ends the whole test run instead of returning null,
// so a renamed action is reported by name rather than as a crash at the caller's dereference.
QAction* Act(TfrmMain& w, const char* name) {
  auto* action = w.findChild<QAction*>(QLatin1String(name));
  if (action == nullptr) qFatal("no command %s", name);
  return action;
}

// Runs `act` on the next modal dialog that opens, noting its class.
void OnNextDialog(QString* className, std::function<void(QDialog*)> act) {
  // A zero-delay single shot fires only once the event loop runs, which happens inside the modal
  // dialog opened by the trigger that follows, so this must be called before the action is
  // triggered.
  QTimer::singleShot(0, [className, act] {
    // If no modal widget is up when the timer fires, nothing is recorded and the class name stays
    // empty, so the caller's comparison fails instead of passing by accident.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      *className = QString::fromLatin1(dialog->metaObject()->className());
      act(dialog);
      // A dialog that act left open is rejected so that its exec returns and the test cannot hang
      // on it.
      if (dialog->isVisible()) dialog->reject();
    }
  });
}

}  // namespace

// Each test drives one command of the main window through its dialog, with a fresh temporary
// settings folder and a fresh scripted message service set up by init.
class TfrmMainPropertiesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;

  // Tests may start more than one window, for example one to save a file and another to open it
  // again.
  std::unique_ptr<TfrmMain> Start() {
    auto w = std::make_unique<TfrmMain>();
    w->show();
    return w;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    SetSettingsFolder(dir_->path());
    messages_.reset();  // the old service uninstalls itself only when it goes
    messages_ = std::make_unique<ScriptedMessageService>();
  }
  // The settings folder is cleared after every test; the temporary directory itself lives on until
  // the next init replaces it.
  void cleanup() {
    messages_.reset();
    SetSettingsFolder(QString());
  }

  // All three commands must be available on a fresh window that has opened no file.
  void commandsAreOffered() {
    auto w = Start();
    for (const char* name : {"cmdProp", "cmdImport", "cmdNauka"}) QVERIFY2(Act(*w, name)->isEnabled(), name);
  }

  // Each row pairs an action's object name with the qualified class name the opened dialog's meta
  // object is expected to report.
  void cancelledWindowsChangeNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("properties") << "cmdProp"
                                << "hexoria::TfrmProp";
    QTest::newRow("import") << "cmdImport"
                            << "hexoria::TfrmImport";
    QTest::newRow("science") << "cmdNauka"
                             << "hexoria::TfrmNauka";
  }

  void cancelledWindowsChangeNothing() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    auto w = Start();
    // A copy taken by value, so the comparison after Cancel sees any change the dialog made.
    const TSotaCollection before = w->Document();
    QString opened;
    OnNextDialog(&opened, [](QDialog* dialog) { Find<QPushButton>(dialog, "cmdCancel")->click(); });
    Act(*w, command.toLatin1().constData())->trigger();
    QCOMPARE(opened, window);
    QVERIFY(!w->Modified());
    QVERIFY(w->Document() == before);
    // Some dialogs remain children of the main window, so the check is only that none of the class
    // just opened is left.
    for (QDialog* left : w->findChildren<QDialog*>())  // the long-lived windows stay; ours is gone
      QVERIFY(QString::fromLatin1(left->metaObject()->className()) != window);
  }

  // Five settlements with index 3 current; combo index 1 gives two settlements, as the asserts
  // show, so index 3 no longer exists and both SotaIndex and the tab strip fall back to 0.
  void propertiesRenameAndLowerTheCount() {
    auto w = Start();
    auto* tabs = w->findChild<SettlementTabs*>(QStringLiteral("TabControl1"));
    w->Document().HowSotas = 5;
    w->RebuildTabs();
    w->ShowDocumentLabels();
    // The window's handler and the tab strip are both told, so document and strip agree on index 3
    // before the dialog opens.
    w->TabControl1Change(3);
    tabs->SetCurrentIndex(3);
    QString opened;
    OnNextDialog(&opened, [](QDialog* dialog) {
      Find<QLineEdit>(dialog, "txtPlayerName")->setText(QStringLiteral("Игрок Один"));
      Find<OptionButton>(dialog, "radRasa3")->click();
      Find<QComboBox>(dialog, "txtHowSota")->setCurrentIndex(1);
      Find<QPushButton>(dialog, "cmdClose")->click();
    });
    Act(*w, "cmdProp")->trigger();
    QCOMPARE(opened, QStringLiteral("hexoria::TfrmProp"));
    QVERIFY(w->Modified());
    QCOMPARE(w->Document().HowSotas, 2);
    QCOMPARE(w->Document().RasaPlayer, 3);
    QCOMPARE(w->Document().SotaIndex, 0);
    QCOMPARE(tabs->Count(), 2);
    QCOMPARE(tabs->CurrentIndex(), 0);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblPlayerName"))->text(), QStringLiteral("Игрок Один"));
    // what "ОК" stored survives saving and opening again
    const QString path = dir_->filePath(QStringLiteral("saved.xml"));
    // Saving and reading the file in a second window shows the player name and race are written to
    // the file, not only held in memory.
    SaveDocumentFile(w->Document(), path.toStdString());
    auto again = Start();
    again->OpenRecentFile(path);
    QCOMPARE(again->Document().RasaPlayer, 3);
    QCOMPARE(again->Document().PlayerName, "Игрок Один");
  }

  void scienceOkMarksModified() {
    auto w = Start();
    QString opened;
    OnNextDialog(&opened, [](QDialog* dialog) {
      Find<QLineEdit>(dialog, "txtBasa1")->setText(QStringLiteral("900"));
      Find<QPushButton>(dialog, "cmdClose")->click();
    });
    Act(*w, "cmdNauka")->trigger();
    QCOMPARE(opened, QStringLiteral("hexoria::TfrmNauka"));
    QVERIFY(w->Modified());
    // The first base field of the science dialog is expected at PrihodArray position {1, 1, 1}.
    QCOMPARE(w->Document().PrihodArray.At({1, 1, 1}), 900);
  }

  void importRedrawsAndMarksModified() {
    // A source document is written to disk first: first settlement renamed and every cell of one
    // settlement set to TypeR 2, so the import is visible in both the name and the cells.
    TSotaCollection source;
    source.NewDocument();
    source.SotaNames[0] = "Чужая";
    // ItemAt takes a flat cell index, here covering cells 0 to kCellsPerSettlement - 1.
    for (int i = 0; i < kCellsPerSettlement; ++i) source.ItemAt(i).TypeR = 2;
    const QString path = dir_->filePath(QStringLiteral("source.xml"));
    SaveDocumentFile(source, path.toStdString());
    auto w = Start();
    // The scripted service hands this path to the file dialog opened by cmdFile, so it must be
    // queued before the click.
    messages_->fileNames.push_back(path);
    QString opened;
    OnNextDialog(&opened, [](QDialog* dialog) {
      Find<QPushButton>(dialog, "cmdFile")->click();
      Find<QPushButton>(dialog, "cmdOK")->click();
    });
    Act(*w, "cmdImport")->trigger();
    QCOMPARE(opened, QStringLiteral("hexoria::TfrmImport"));
    QVERIFY(w->Modified());
    // The last message shown must be the completion notice.
    QCOMPARE(messages_->shown.back().text, QStringLiteral("Импорт завершен"));
    QCOMPARE(w->Document().SotaNames[0], "Чужая");
    // Checks the tab caption, so the import also redraws the strip and does not only change the
    // document.
    QCOMPARE(w->findChild<SettlementTabs*>(QStringLiteral("TabControl1"))->Caption(0), QStringLiteral("Чужая"));
    QCOMPARE(w->Document().CellByIndex(0)->TypeR, 2);
  }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(TfrmMainPropertiesTest)
#include "frm_main_properties_test.moc"
