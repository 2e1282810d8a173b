// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainStartFile
// The main window started on a document named on the command line.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "document/sota_collection.h"
#include "main/frm_main.h"
#include "persistence/document_file.h"
#include "persistence/ini_file.h"
#include "persistence/recent_files.h"
#include "persistence/settings_table.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::MessageService;
using hexoria::ScriptedMessageService;
using hexoria::TfrmMain;

namespace {

// What the window holds at the moment it is first shown.
struct FirstShown : QObject {
  // The window whose first Show event is recorded.
  TfrmMain* window = nullptr;
  // Set at the first Show so later Show events leave the recorded values alone.
  bool seen = false;
  std::string player;
  QString fileName;
  QString panel;
  // Messages shown before the window appeared; 0 proves that errors are reported only after the
  // show.
  size_t messages = 0;
  ScriptedMessageService* service = nullptr;

  // Copies the document's player name, the file name, the status text and the message count at the
  // watched window's first Show event; returning false lets the event reach the window as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == window && !seen) {
      seen = true;
      player = window->Document().PlayerName;
      fileName = window->FileName();
      panel = window->findChild<QLabel*>(QStringLiteral("StatusPanel0"))->text();
      messages = service->shown.size();
    }
    return false;
  }
};

}  // namespace

// Tests of the main window started with a document path: the document is loaded before the first
// show, replaces the last file and joins the recent files, while a file that cannot be opened is
// reported only after the window appears.
class TfrmMainStartFileTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;

  QString Path(const QString& name) const { return dir_->filePath(name); }

  QString SavedDocument(const QString& name, const std::string& player) {
    return hexoria::test::SavedDocument(*dir_, name, player);
  }

  std::string OptionsIni() const { return Path(QStringLiteral("options.ini")).toStdString(); }

  // Writes the key under which the last file is kept, so a plain start would reopen that file.
  void SetLastFile(const QString& path) {
    QVERIFY(hexoria::WriteIniValue(OptionsIni(), hexoria::kIniLastFile.section.data(), hexoria::kIniLastFile.key.data(),
                                   path.toStdString()));
  }

 private slots:
  void init() { QVERIFY(hexoria::test::StartScratch(dir_, messages_)); }
  void cleanup() { hexoria::test::StopScratch(dir_, messages_); }

  // The file is the first document the window shows, in place of the last file, and joins the
  // recent files; nothing is asked or reported.
  void theFileIsShownFirst() {
    const QString last = SavedDocument("last.xml", "Прошлый");
    SetLastFile(last);
    const QString start = SavedDocument("start.xml", "Из командной строки");
    // The constructor loads the named document before show, as the next check on PlayerName shows.
    TfrmMain w(start);
    FirstShown first;
    first.window = &w;
    first.service = messages_.get();
    w.installEventFilter(&first);
    QCOMPARE(w.Document().PlayerName, std::string("Из командной строки"));
    w.show();
    QCoreApplication::processEvents();
    QVERIFY(first.seen);
    QCOMPARE(first.player, std::string("Из командной строки"));
    QCOMPARE(first.fileName, start);
    // The status panel shows the native path after one leading space.
    QCOMPARE(first.panel, QStringLiteral(" ") + QDir::toNativeSeparators(start));
    QVERIFY(!w.isWindowModified());
    QCOMPARE(messages_->shown.size(), size_t(0));
    // The started file heads the recent-files list.
    QCOMPARE(w.History().Entries().front(), start.toStdString());
  }

  // A file that cannot be read leaves the window on a new document (not the last file) and is
  // reported once the window is on the screen.
  void aFileThatDoesNotOpenIsReportedAfterTheShow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    // A missing file is reported with the information icon and a file that is no document with the
    // error icon; %1 becomes the file's native path.
    QTest::newRow("missing") << "missing.xml" << QString() << "Файл %1 не найден"
                             << int(MessageService::Icon::Information);
    QTest::newRow("no document") << "broken.xml"
                                 << "<html>не документ</html>"
                                 << "Ошибка открытия файла %1" << int(MessageService::Icon::Error);
  }
  void aFileThatDoesNotOpenIsReportedAfterTheShow() {
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QString, text);
    QFETCH(int, icon);
    SetLastFile(SavedDocument("last.xml", "Прошлый"));
    // Empty content leaves the file uncreated, which makes the missing case.
    if (!content.isEmpty()) {
      QFile file(Path(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content.toUtf8());
    }
    TfrmMain w(Path(name));
    FirstShown first;
    first.window = &w;
    first.service = messages_.get();
    w.installEventFilter(&first);
    w.show();
    // QTRY waits because the report comes through the event loop after the show.
    QTRY_COMPARE(messages_->shown.size(), size_t(1));
    QCOMPARE(first.messages, size_t(0));
    // "Имя Игрока" is the player name of a new document, so neither the broken file nor the last
    // file was loaded.
    QCOMPARE(first.player, std::string("Имя Игрока"));
    QVERIFY(first.fileName.isEmpty());
    QVERIFY2(messages_->shown[0].text.startsWith(text.arg(QDir::toNativeSeparators(Path(name)))),
             qPrintable(messages_->shown[0].text));
    QCOMPARE(int(messages_->shown[0].icon), icon);
    QCOMPARE(messages_->shown[0].caption, QStringLiteral("Ошибка"));
    QCOMPARE(w.Document().PlayerName, std::string("Имя Игрока"));
    QVERIFY(!w.isWindowModified());
  }
};

QTEST_MAIN(TfrmMainStartFileTest)
#include "frm_main_start_file_test.moc"
