// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainRecovery
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QPushButton>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "document/sota_collection.h"
#include "main/frm_main.h"
#include "main/recovery_keeper.h"
#include "persistence/backup_file.h"
#include "persistence/document_file.h"
#include "persistence/ini_file.h"
#include "persistence/recovery_file.h"
#include "widgets/clock.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "screenshot_support.h"
#include "window_test_support.h"

using hexoria::MessageService;
using hexoria::RecoveryKeeper;
using hexoria::ScriptedMessageService;
using hexoria::TfrmMain;
using hexoria::TSotaCollection;

namespace {

// The exact unsaved-changes question; the drop tests compare the shown texts against it.
const QString kQuestion = QStringLiteral("Файл был изменен. Сохранить изменения?");

// Looks the command up by object name; qFatal ends the run instead of returning null.
QAction* Act(TfrmMain& w, const char* name) {
  auto* action = w.findChild<QAction*>(QLatin1String(name));
  if (action == nullptr) qFatal("no command %s", name);
  return action;
}

// A missing or unreadable file gives an empty array, so a byte comparison fails rather than the
// test stopping.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The document is reset with NewDocument before loading, so a field the file does not set keeps
// its new-document value; the load result itself is not checked.
TSotaCollection Load(const QString& path) {
  TSotaCollection doc;
  doc.NewDocument();
  hexoria::LoadDocumentFile(path.toStdString(), doc);
  return doc;
}

// Drags `data` onto the window and drops it; true when the window took the drag.
bool DragAndDrop(TfrmMain& w, QMimeData* data) {
  // Sends enter and then drop synchronously; processEvents lets work queued by the drop finish
  // before the caller inspects the window. The return value reflects only whether the enter event
  // was accepted.
  const QPoint at(100, 200);
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &drop);
  QApplication::processEvents();
  return enter.isAccepted();
}

}  // namespace

// Covers the backup written on save, recovery copies kept while a document is modified and offered
// at the next start, and files dropped on the window. Settings and the recovery folder both live
// under a per-test temporary directory.
class TfrmMainRecoveryTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;

  QString Path(const QString& name) const { return dir_->filePath(name); }
  // The recovery folder is a subfolder of the temporary directory, so its files never mix with the
  // documents saved beside it.
  QString RecoveryFolder() const { return Path(QStringLiteral("recovery")); }

  QString SavedDocument(const QString& name, const std::string& player) {
    return hexoria::test::SavedDocument(*dir_, name, player);
  }

  // A test that leaves copies must do so before calling this, because the offer is made during
  // start-up.
  std::unique_ptr<TfrmMain> Start() {
    auto w = std::make_unique<TfrmMain>();
    w->show();
    QApplication::processEvents();  // the recovery offer comes once the window is up
    return w;
  }

  QStringList ShownTexts() const {
    QStringList texts;
    for (const auto& shown : messages_->shown) texts << shown.text;
    return texts;
  }

  // The recovery copies in the folder, by id.
  QStringList Copies() const {
    // Ids come from RecoveryIds over the test's recovery folder, so a damaged or foreign file that
    // is dropped from that list is also absent here.
    QStringList ids;
    for (const std::string& id : hexoria::RecoveryIds(RecoveryFolder().toStdString()))
      ids << QString::fromStdString(id);
    return ids;
  }

  // A copy as a planner that crashed leaves it: player name changed, lock file of a gone process.
  void LeaveCrashedCopy(const QString& id, const QString& fileName, const QDateTime& when) {
    // The copy differs from a saved document in the player name and in cell 1_15 having TypeR 4,
    // so a restore can be told from a fresh document.
    TSotaCollection doc;
    doc.NewDocument();
    doc.PlayerName = "Несохранённый";
    doc.CellByKey("1_15")->TypeR = 4;
    QDir().mkpath(RecoveryFolder());
    // No lock file is written, so the copy looks like one a planner left when it died; an empty
    // file name stands for an untitled document.
    hexoria::WriteRecoveryCopy(RecoveryFolder().toStdString(), id.toStdString(), doc,
                               {fileName.toStdString(), when.toString(Qt::ISODate).toStdString()});
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    hexoria::SetSettingsFolder(dir_->path());
    // The recovery folder is set on the class, not on one window, so cleanup must clear it before
    // the temporary directory is deleted.
    RecoveryKeeper::SetFolder(RecoveryFolder());
    messages_ = std::make_unique<ScriptedMessageService>();
    // the only modal windows these tests see are the ones about recovery copies
    hexoria::WriteIniValue(Path("options.ini").toStdString(), "Options", "ShowDonate", "0");
  }

  // The service goes first, then the folder setting, and only then the directory that holds both
  // settings and copies.
  void cleanup() {
    messages_.reset();
    RecoveryKeeper::SetFolder(QString());
    dir_.reset();
  }

  // ---------------------------------------------------------------- backup on save

  void backupKeepsThePreviousFile() {
    // Each save moves the previous file content into game.xml.bak: after the first save the backup
    // holds the original bytes, after the second it holds the first save's bytes.
    const QString game = SavedDocument("game.xml", "Первый");
    const QByteArray first = Bytes(game);
    auto w = Start();
    QAction* option = Act(*w, "cmdSaveBackup");
    QCOMPARE(option->text(), QStringLiteral("Сохранять резервную копию"));
    QVERIFY(option->isChecked());  // on by default
    const QList<QAction*> file = w->findChild<QMenu*>(QStringLiteral("mnuFile"))->actions();
    // The option must sit directly after Save As in the File menu.
    QCOMPARE(file.indexOf(option), file.indexOf(Act(*w, "cmdSaveAs")) + 1);

    w->OpenRecentFile(game);
    w->Document().PlayerName = "Второй";
    w->MarkModified(QStringLiteral("Свойства файла"));
    QVERIFY(w->cmdSaveClick());
    QCOMPARE(Bytes(game + ".bak"), first);
    const QByteArray second = Bytes(game);
    w->Document().PlayerName = "Третий";
    w->MarkModified(QStringLiteral("Свойства файла"));
    QVERIFY(w->cmdSaveClick());
    QCOMPARE(Bytes(game + ".bak"), second);
    QCOMPARE(Load(game).PlayerName, std::string("Третий"));
    // No temporary files from the save, hidden ones included, may remain beside the document.
    QCOMPARE(QDir(dir_->path()).entryList({"*.tmp*"}, QDir::Files | QDir::Hidden), QStringList());

    // switched off, it is remembered and the backup stays as it was
    option->trigger();
    // Unchecking writes 0 under Options/SaveBackup in options.ini, which the new window at the end
    // reads back.
    QCOMPARE(hexoria::ReadIniValue(Path("options.ini").toStdString(), "Options", "SaveBackup", ""), std::string("0"));
    w->Document().PlayerName = "Четвёртый";
    w->MarkModified(QStringLiteral("Свойства файла"));
    QVERIFY(w->cmdSaveClick());
    // With the option off, the third save leaves the backup holding the second save's bytes.
    QCOMPARE(Bytes(game + ".bak"), second);
    w.reset();
    QVERIFY(!Start()->findChild<QAction*>(QStringLiteral("cmdSaveBackup"))->isChecked());
  }

  // A document never saved before has no earlier content, so no backup file appears.
  void firstSaveMakesNoBackup() {
    auto w = Start();
    // The new document has no name, so the save asks for one and receives this path.
    messages_->fileNames.push_back(Path("new.xml"));
    QVERIFY(w->cmdSaveClick());
    QVERIFY(QFile::exists(Path("new.xml")));
    QVERIFY(!QFile::exists(Path("new.xml.bak")));
  }

  void saveIsRefusedWhenTheBackupCannotBeWritten() {
    const QString game = SavedDocument("game.xml", "Первый");
    const QByteArray first = Bytes(game);
    QVERIFY(QDir().mkpath(game + ".bak"));  // a folder stands where the backup would go
    auto w = Start();
    w->OpenRecentFile(game);
    w->Document().PlayerName = "Второй";
    w->MarkModified(QStringLiteral("Свойства файла"));
    // The save is refused before the document is touched, because the backup cannot be written
    // where a folder stands.
    QVERIFY(!w->cmdSaveClick());
    QCOMPARE(messages_->shown.size(), size_t(1));
    const QString text = messages_->shown[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("Ошибка сохранения файла ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Резервная копия \"") + game + ".bak\" не записана, файл не сохранён."),
             qPrintable(text));
    QCOMPARE(Bytes(game), first);  // the file stays as it was
    QVERIFY(w->Modified());
    // Save stays enabled so the user can try again.
    QVERIFY(Act(*w, "cmdSave")->isEnabled());
    // closing asks, and a failed save keeps the window open
    messages_->answers.push_back(MessageService::Yes);
    // Answering Yes makes closing try the save again; it fails again, so close returns false and
    // the window stays.
    QVERIFY(!w->close());
  }

  // ---------------------------------------------------------------- recovery copies

  void copyFollowsTheModifiedState() {
    // A recovery interval of 1 is set in options so the copy appears within the 5000 ms polling
    // wait.
    hexoria::WriteIniValue(Path("options.ini").toStdString(), "Options", "RecoveryInterval", "1");
    const QString game = SavedDocument("game.xml", "Первый");
    auto w = Start();
    w->OpenRecentFile(game);
    const QString own = w->Recovery().Id();
    w->Document().CellByKey("1_15")->TypeR = 2;
    w->MarkModified(QStringLiteral("Изменение соты 1_15"));
    QTRY_VERIFY_WITH_TIMEOUT(Copies().contains(own), 5000);
    // Pending writes are waited for before reading the copy back, so no half-written file is read.
    w->Recovery().WaitForWrites();
    QVERIFY(!game.startsWith(RecoveryFolder()));
    // Nothing with planner in its name may appear beside the document; copies belong only in the
    // recovery folder.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).filter(QStringLiteral("planner")), QStringList());
    const TSotaCollection copy =
        Load(hexoria::RecoveryDocumentPath(RecoveryFolder().toStdString(), own.toStdString()).c_str());
    QCOMPARE(copy.CellByKey("1_15")->TypeR, 2);
    // The copy's description records the path of the document it belongs to.
    QCOMPARE(
        QString::fromStdString(hexoria::ReadRecoveryInfo(RecoveryFolder().toStdString(), own.toStdString()).fileName),
        game);
    // a save removes it
    QVERIFY(w->cmdSaveClick());
    // Writes and removals may still be pending, so the test waits before checking the folder.
    w->Recovery().WaitForWrites();
    QVERIFY(Copies().isEmpty());
    // so does undoing back to the saved state, and "Нет" to saving on closing
    w->Document().CellByKey("1_16")->TypeR = 3;
    w->MarkModified(QStringLiteral("Изменение соты 1_16"));
    QTRY_VERIFY_WITH_TIMEOUT(Copies().contains(own), 5000);
    // Undo returns to the saved state, which removes the copy; redo modifies again and the copy
    // comes back.
    Act(*w, "cmdUndo")->trigger();
    w->Recovery().WaitForWrites();
    QVERIFY(Copies().isEmpty());
    Act(*w, "cmdRedo")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Copies().contains(own), 5000);
    // No to saving on close discards the changes and removes the copy.
    messages_->answers.push_back(MessageService::No);
    QVERIFY(w->close());
    w->Recovery().WaitForWrites();
    QVERIFY(Copies().isEmpty());
  }

  void offerAcceptedRestoresTheChanges() {
    const QString game = SavedDocument("game.xml", "Первый");
    const QDateTime when(QDate(2026, 3, 5), QTime(14, 30, 0));
    // The id has no lock file, so the copy is treated as one left by a planner that stopped.
    LeaveCrashedCopy(QStringLiteral("planner-1-1"), game, when);
    auto w = Start();
    // No answer is queued here; the asserts that follow show the offer taken as accepted.
    QCOMPARE(messages_->shown.size(), size_t(1));
    const auto& offer = messages_->shown[0];
    // the full path of the file, and the time in one form whatever the system's language
    QCOMPARE(offer.text, QStringLiteral("Восстановить несохранённые изменения файла ") +
                             QDir::toNativeSeparators(game) + QStringLiteral(" от 05.03.2026 14:30?"));
    QCOMPARE(offer.buttons, MessageService::Yes | MessageService::No);
    QCOMPARE(offer.defaultButton, int(MessageService::Yes));
    // a modified document bound to the original file
    QCOMPARE(w->Document().PlayerName, std::string("Несохранённый"));
    QCOMPARE(w->Document().CellByKey("1_15")->TypeR, 4);
    QCOMPARE(w->FileName(), game);
    QVERIFY(!w->NewFile());
    QVERIFY(w->Modified());
    QVERIFY(Act(*w, "cmdSave")->isEnabled());
    // Exactly one copy remains, and it is this window's own.
    QCOMPARE(Copies(), QStringList{w->Recovery().Id()});  // the old copy went, after this planner's own
    // The old copy's lock file is removed together with the copy.
    QVERIFY(!QFile::exists(QDir(RecoveryFolder()).filePath("planner-1-1.lock")));
    QCOMPARE(Load(game).PlayerName, std::string("Первый"));  // the file itself waits for a save
    // The restored document is bound to the original file, so a plain save writes it there without
    // asking for a name.
    QVERIFY(w->cmdSaveClick());
    QCOMPARE(Load(game).PlayerName, std::string("Несохранённый"));
  }

  // An empty file name in the description gives the new-file wording, and the restored document
  // stays untitled.
  void offerOfAnUntitledDocument() {
    LeaveCrashedCopy(QStringLiteral("planner-2-2"), QString(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    auto w = Start();
    QVERIFY(ShownTexts().value(0).startsWith(QStringLiteral("Восстановить несохранённые изменения нового файла от ")));
    QVERIFY(w->NewFile());
    QVERIFY(w->Modified());
    QCOMPARE(w->Document().PlayerName, std::string("Несохранённый"));
  }

  void offerDeclinedDeletesTheCopy() {
    const QString game = SavedDocument("game.xml", "Первый");
    LeaveCrashedCopy(QStringLiteral("planner-1-1"), game, QDateTime::currentDateTime());
    // The answer is queued before Start because the offer comes during start-up.
    messages_->answers.push_back(MessageService::No);
    auto w = Start();
    QCOMPARE(messages_->shown.size(), size_t(1));
    QVERIFY(Copies().isEmpty());
    QVERIFY(!w->Modified());
    // The document stays the new one: cell 1_15 keeps its new-document value 6 rather than the
    // copy's 4.
    QCOMPARE(w->Document().CellByKey("1_15")->TypeR, 6);
    // nothing is offered at the next start
    w.reset();
    auto again = Start();
    // The count is still 1 because the service keeps every message across both windows, and the
    // second start adds none.
    QCOMPARE(messages_->shown.size(), size_t(1));
  }

  void copiesOfARunningPlannerAreNotOffered() {
    // another planner runs: it holds the lock of its copy
    QDir().mkpath(RecoveryFolder());
    // This process holds the lock of id planner-77-77, as another planner running would.
    QLockFile running(QDir(RecoveryFolder()).filePath("planner-77-77.lock"));
    running.setStaleLockTime(0);
    QVERIFY(running.tryLock(0));
    LeaveCrashedCopy(QStringLiteral("planner-77-77"), QString(), QDateTime::currentDateTime());
    auto w = Start();
    // A copy whose lock is held is neither offered nor removed.
    QVERIFY(messages_->shown.empty());
    QVERIFY(Copies().contains(QStringLiteral("planner-77-77")));
    // and its own copies never take the other planner's place
    w->Document().PlayerName = "Мой";
    w->MarkModified(QStringLiteral("Свойства файла"));
    // WriteNow writes this window's copy at once instead of waiting for the interval.
    w->Recovery().WriteNow();
    w->Recovery().WaitForWrites();
    // Two copies: this window's own and the locked one, whose description keeps its empty file
    // name.
    QCOMPARE(Copies().size(), 2);
    QCOMPARE(
        QString::fromStdString(hexoria::ReadRecoveryInfo(RecoveryFolder().toStdString(), "planner-77-77").fileName),
        QString());
  }

  // A copy of ours that no longer reads is not offered: it goes without a word.
  void damagedCopyIsNotOfferedAndGoes() {
    LeaveCrashedCopy(QStringLiteral("planner-3-3"), QString(), QDateTime::currentDateTime());
    // Truncating the document of the copy to zero bytes makes it unreadable.
    QFile::resize(QDir(RecoveryFolder()).filePath("planner-3-3.xml"), 0);
    auto w = Start();
    QVERIFY(messages_->shown.empty());
    QVERIFY(!w->Modified());
    // The damaged copy is removed without any message.
    QVERIFY(Copies().isEmpty());
  }

  // Whatever else lies in the folder is neither offered nor reported nor removed, and a description
  // naming a file that is no planner document never lets the work be saved over that file unasked.
  void hostileRecoveryFolderOffersOnlyWhatThePlannerWrote() {
    QDir().mkpath(RecoveryFolder());
    const QDir folder(RecoveryFolder());
    auto write = [&](const QString& name, const QByteArray& bytes) {
      QFile file(folder.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    const QByteArray document = Bytes(SavedDocument("any.xml", "Чужой"));
    // Three hundred ids: even ones get a valid document and odd ones garbage, while i % 5 picks
    // one of five bad descriptions; because 2 and 5 share no factor, every body meets every
    // description.
    for (int i = 0; i < 300; ++i) {
      const QString id = QStringLiteral("planner-9-%1").arg(i);
      write(id + ".xml", i % 2 == 0 ? document : QByteArray("garbage"));
      switch (i % 5) {
        // Case 0 is binary bytes, 1 a relative file name, 2 a time not in ISO form, 3 no FileName
        // key, and the default a wrong section name.
        case 0: write(id + ".ini", QByteArray("\x00\xff garbage")); break;
        case 1: write(id + ".ini", "[Recovery]\r\nFileName=relative.xml\r\nSavedAt=2026-12-13T10:34:58\r\n"); break;
        case 2: write(id + ".ini", "[Recovery]\r\nFileName=\r\nSavedAt=13 Dec 2026\r\n"); break;
        case 3: write(id + ".ini", "[Recovery]\r\nSavedAt=2026-12-13T10:34:58\r\n"); break;
        default: write(id + ".ini", "[Other]\r\nFileName=\r\nSavedAt=2026-12-13T10:34:58\r\n"); break;
      }
    }
    // A description whose name is no planner id, next to all the rest.
    write(QStringLiteral("notes.ini"), "[Recovery]\r\nFileName=\r\nSavedAt=2026-12-13T10:34:58\r\n");
    const int before = int(folder.entryList(QDir::Files).size());
    // a folder an older version left readable by others is narrowed at the start
    QFile::setPermissions(RecoveryFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    {
      auto w = Start();
      // The group and other read and execute bits must be cleared on the folder by start-up.
      QCOMPARE(QFileInfo(RecoveryFolder()).permissions() &
                   (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther),
               QFile::Permissions());
      QVERIFY(messages_->shown.empty());
      QVERIFY(messages_->modalWindows.isEmpty());
      QVERIFY(!w->Modified());
    }
    // No file in the folder is added or removed by the start.
    QCOMPARE(int(folder.entryList(QDir::Files).size()), before);
    for (const QString& name : folder.entryList(QDir::Files)) QFile::remove(folder.filePath(name));

    // a copy of ours whose description names a file that is no planner document
    const QString victim = Path(QStringLiteral("victim.txt"));
    // The path goes one level up from the recovery folder, so it writes the same victim.txt that
    // victim names.
    write(QStringLiteral("../victim.txt"), "my own notes\n");
    LeaveCrashedCopy(QStringLiteral("planner-4-4"), victim, QDateTime(QDate(2026, 12, 13), QTime(10, 34, 58)));
    auto w = Start();
    // Two messages: the offer, then a notice that the named file is no planner document.
    QCOMPARE(messages_->shown.size(), size_t(2));
    QCOMPARE(messages_->shown[0].text, QStringLiteral("Восстановить несохранённые изменения файла ") +
                                           QDir::toNativeSeparators(victim) + QStringLiteral(" от 13.12.2026 10:34?"));
    QVERIFY(messages_->shown[1].text.contains(QStringLiteral("не является документом планировщика")));
    QCOMPARE(w->Document().PlayerName, std::string("Несохранённый"));
    // The restored work is not bound to the named file, so the document counts as untitled.
    QVERIFY(w->NewFile());
    QVERIFY(w->Modified());
    // saving asks for a name (abandoned here), and the file stays as it was
    QVERIFY(!w->cmdSaveClick());
    QCOMPARE(int(messages_->fileDialogs.size()), 1);
    QCOMPARE(Bytes(victim), QByteArray("my own notes\n"));
    // The answer serves the unsaved-changes question asked when the window is destroyed at the end
    // of the test.
    messages_->answers.push_back(MessageService::No);
  }

  // Copies of several planners are offered in one window, newest first.
  void severalCopiesInOneWindow() {
    const QString a = SavedDocument("a.xml", "А");
    const QString b = SavedDocument("b.xml", "Б");
    LeaveCrashedCopy(QStringLiteral("planner-1-1"), a, QDateTime(QDate(2026, 12, 13), QTime(9, 5, 0)));
    LeaveCrashedCopy(QStringLiteral("planner-2-2"), b, QDateTime(QDate(2026, 12, 13), QTime(10, 34, 0)));
    LeaveCrashedCopy(QStringLiteral("planner-3-3"), QString(), QDateTime(QDate(2026, 12, 12), QTime(23, 0, 0)));
    QStringList lines;
    // The scripted service runs this on each modal window it meets, in place of a user.
    messages_->onModal = [&lines](QDialog& dialog) {
      QCOMPARE(dialog.objectName(), QStringLiteral("frmRecovery"));
      auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstCopies"));
      for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
      hexoria::test::SaveScreenshot(&dialog, QStringLiteral("frmRecovery"));
      // Row 1 is the copy of a.xml once the list is sorted newest first.
      list->setCurrentRow(1);
      dialog.findChild<QPushButton*>(QStringLiteral("cmdRestore"))->click();
    };
    {
      auto w = Start();
      QCOMPARE(messages_->modalWindows, QStringList{QStringLiteral("frmRecovery")});
      QVERIFY(messages_->shown.empty());
      // Newest first: b's copy, then a's from earlier the same day, then the untitled copy from
      // the day before.
      QCOMPARE(lines, (QStringList{QStringLiteral("13.12.2026 10:34 — ") + QDir::toNativeSeparators(b),
                                   QStringLiteral("13.12.2026 09:05 — ") + QDir::toNativeSeparators(a),
                                   QStringLiteral("12.12.2026 23:00 — новый файл")}));
      QCOMPARE(w->FileName(), a);
      QVERIFY(w->Modified());
      // Only the chosen copy is removed; the others wait for the next start.
      QVERIFY(!Copies().contains(QStringLiteral("planner-1-1")));
      QVERIFY(Copies().contains(QStringLiteral("planner-2-2")));
      messages_->answers.push_back(MessageService::No);  // closing: the restored work is dropped
    }
    // the next start offers the rest; "Удалить все" removes them
    messages_->onModal = [](QDialog& dialog) {
      QCOMPARE(dialog.objectName(), QStringLiteral("frmRecovery"));
      dialog.findChild<QPushButton*>(QStringLiteral("cmdDeleteAll"))->click();
    };
    auto w = Start();
    // The service keeps every modal window it saw, so the second start brings the count to two.
    QCOMPARE(int(messages_->modalWindows.size()), 2);
    QVERIFY(!w->Modified());
    w->Recovery().WaitForWrites();
    // Delete all removes the remaining copies once pending writes finish.
    QCOMPARE(Copies(), QStringList());
  }

  // ---------------------------------------------------------------- drag and drop

  void droppedDocumentOpensAsOpenDoes() {
    const QString game = SavedDocument("game.xml", "Брошенный");
    auto w = Start();
    QVERIFY(w->acceptDrops());
    w->Document().PlayerName = "Изменённый";
    w->MarkModified(QStringLiteral("Свойства файла"));
    // the unsaved-changes question comes first; Cancel keeps everything
    messages_->answers.push_back(MessageService::Cancel);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(game)});
    // The drag is accepted even though Cancel to the question then keeps the old document.
    QVERIFY(DragAndDrop(*w, &data));
    QCOMPARE(ShownTexts(), QStringList{kQuestion});
    QCOMPARE(w->Document().PlayerName, std::string("Изменённый"));
    // "Нет" opens it
    messages_->answers.push_back(MessageService::No);
    QVERIFY(DragAndDrop(*w, &data));
    QCOMPARE(w->Document().PlayerName, std::string("Брошенный"));
    QCOMPARE(w->FileName(), game);
    QVERIFY(!w->Modified());
    // Opening a dropped file starts a fresh undo history, so Undo is disabled.
    QVERIFY(!Act(*w, "cmdUndo")->isEnabled());
  }

  void anythingElseDroppedIsIgnored() {
    QFile text(Path("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("просто текст");
    text.close();
    const QString game = SavedDocument("game.xml", "Брошенный");
    auto w = Start();
    const TSotaCollection before = w->Document();
    QMimeData notADocument, folder, twoFiles, remote, plain;
    notADocument.setUrls({QUrl::fromLocalFile(Path("notes.txt"))});
    folder.setUrls({QUrl::fromLocalFile(dir_->path())});
    twoFiles.setUrls({QUrl::fromLocalFile(game), QUrl::fromLocalFile(game)});
    remote.setUrls({QUrl(QStringLiteral("https://example.org/game.xml"))});
    plain.setText(game);
    // Each is refused at drag enter: a file that is not a planner document, a folder, two URLs, a
    // non-local URL and plain text without URLs.
    for (QMimeData* data : {&notADocument, &folder, &twoFiles, &remote, &plain}) QVERIFY(!DragAndDrop(*w, data));
    QVERIFY(messages_->shown.empty());
    QVERIFY(w->Document() == before);
    QVERIFY(w->NewFile());
  }
};

// QTEST_MAIN builds the application object and runs every private slot as a test.
QTEST_MAIN(TfrmMainRecoveryTest)
#include "frm_main_recovery_test.moc"
