// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainHostileFiles
// The main window's file commands on names that are no documents and on documents that open with
// something to tell.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "document/sota_collection.h"
#include "main/frm_main.h"
#include "persistence/document_file.h"
#include "persistence/xml_works.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::MessageService;
using hexoria::ScriptedMessageService;
using hexoria::TfrmMain;

class TfrmMainHostileFilesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;

  QString Path(const QString& name) const { return dir_->filePath(name); }

  QString SavedDocument(const QString& name, const std::string& player) {
    return hexoria::test::SavedDocument(*dir_, name, player);
  }

 private slots:
  void init() { QVERIFY(hexoria::test::StartScratch(dir_, messages_)); }
  void cleanup() { hexoria::test::StopScratch(dir_, messages_); }

  // Opening a FIFO or a device returns at once with the reason; the open document stays.
  void openingANodeIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << "fifo" << QStringLiteral("именованный канал (FIFO)");
    QTest::newRow("device") << "/dev/zero" << QStringLiteral("устройство");
  }
  void openingANodeIsRefusedAtOnce() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(::mkfifo(Path("fifo").toLocal8Bit().constData(), 0600) == 0);
    const QString good = SavedDocument("good.xml", "Хороший");
    TfrmMain w;
    w.show();
    w.OpenRecentFile(good);
    messages_->fileNames.push_back(name.startsWith('/') ? name : Path(name));
    w.cmdOpenClick();
    QCOMPARE(messages_->shown.size(), size_t(1));
    QVERIFY2(messages_->shown[0].text.startsWith(QStringLiteral("Ошибка открытия файла")), qPrintable(messages_->shown[0].text));
    QVERIFY2(messages_->shown[0].text.contains(reason), qPrintable(messages_->shown[0].text));
    QCOMPARE(w.Document().PlayerName, std::string("Хороший"));
    QCOMPARE(w.FileName(), good);
  }

  // "Сохранить как" onto a link to a FIFO keeps the link and the changes, and says why.
  void savingOntoALinkToAFifoIsRefused() {
    QVERIFY(::mkfifo(Path("fifo").toLocal8Bit().constData(), 0600) == 0);
    QVERIFY(QFile::link(Path("fifo"), Path("game.xml")));
    TfrmMain w;
    w.show();
    w.MarkModified();
    messages_->fileNames.push_back(Path("game.xml"));
    messages_->answers.push_back(MessageService::Yes);  // replace the existing name
    w.cmdSaveAsClick();
    QCOMPARE(messages_->shown.size(), size_t(2));
    const QString text = messages_->shown[1].text;
    QVERIFY2(text.startsWith(QStringLiteral("Ошибка сохранения файла")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("записывать можно только в обычный файл")), qPrintable(text));
    QVERIFY(w.Modified());
    QVERIFY(w.NewFile());
    QVERIFY(QFileInfo(Path("game.xml")).isSymLink());
  }

  // A document with values outside the game's ranges opens, with a warning that names the places.
  void damagedValuesOpenWithAWarning() {
    hexoria::TSotaCollection doc;
    doc.NewDocument();
    doc.ItemAt(4).TypeR = 0;
    QFile file(Path("damaged.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(hexoria::FileText(doc)));
    file.close();
    TfrmMain w;
    w.show();
    messages_->fileNames.push_back(Path("damaged.xml"));
    w.cmdOpenClick();
    QCOMPARE(messages_->shown.size(), size_t(1));
    QCOMPARE(messages_->shown[0].caption, QStringLiteral("Предупреждение"));
    QVERIFY(messages_->shown[0].icon == MessageService::Icon::Warning);
    QVERIFY2(messages_->shown[0].text.contains(QStringLiteral("ячейка 1_5: назначение TypeR = 0")),
             qPrintable(messages_->shown[0].text));
    QCOMPARE(w.FileName(), Path("damaged.xml"));
    QCOMPARE(w.Document().ItemAt(4).TypeR, 0);
  }

  // Texts of megabytes (under the document size limit) are shortened before any label lays them
  // out, and the document opens with a warning that names them; the document itself keeps them.
  void absurdlyLongTextsAreShortenedAndWarnedAbout() {
    hexoria::TSotaCollection doc;
    doc.NewDocument();
    doc.Adresses[0] = std::string(2 * 1024 * 1024, 'a');
    std::string player;
    for (int i = 0; i < 300 * 1024; ++i) player += "я";
    doc.PlayerName = player;
    QFile file(Path("long.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(hexoria::FileText(doc)));
    file.close();
    TfrmMain w;
    w.show();
    messages_->fileNames.push_back(Path("long.xml"));
    w.cmdOpenClick();
    QApplication::processEvents();
    QCOMPARE(messages_->shown.size(), size_t(1));
    const QString warning = messages_->shown[0].text;
    QVERIFY2(warning.contains(QStringLiteral("текст AdressSota длиной 2097152 байт")), qPrintable(warning));
    QVERIFY2(warning.contains(QStringLiteral("игрок: текст PlayerName длиной 614400 байт")), qPrintable(warning));
    QVERIFY2(warning.size() < 2000, qPrintable(QString::number(warning.size())));
    const QString address = w.findChild<QLabel*>(QStringLiteral("lblAdress"))->text();
    QCOMPARE(address, QString(255, QLatin1Char('a')) + QStringLiteral("…"));
    const QString shownPlayer = w.findChild<QLabel*>(QStringLiteral("lblPlayerName"))->text();
    QCOMPARE(shownPlayer, QString(255, QChar(0x044F)) + QStringLiteral("…"));
    QCOMPARE(w.Document().Adresses[0].size(), size_t(2 * 1024 * 1024));
  }
};

QTEST_MAIN(TfrmMainHostileFilesTest)
#include "frm_main_hostile_files_test.moc"
