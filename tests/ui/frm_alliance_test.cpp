// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmAlliance
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "persistence/document_file.h"
#include "persistence/ini_file.h"
#include "stats/frm_alliance.h"
#include "widgets/clock.h"
#include "screenshot_support.h"
#include "window_test_support.h"

using namespace hexoria;
using hexoria::test::Find;

namespace {

// A member's document with `tiny` tiny caderium alliance artifacts (0.05 % each) and `huge` huge
// energy ones (2.15 % each) in his first settlement.
void SaveMember(const QString& path, const std::string& player, int tiny, int huge) {
  // Starts a new document with a single settlement, named after the player and set in the world
  // "Орион".
  TSotaCollection doc;
  doc.NewDocument();
  doc.PlayerName = player;
  doc.WorldName = "Орион";
  doc.HowSotas = 1;
  // Slots are numbered from 1 in a row: the tiny artifacts come first, then the huge ones. With
  // tiny = 1 and huge = 2, slot 1 is tiny and slots 2 and 3 are huge. Column 1 of a slot gets the
  // code and column 2 the second number.
  int slot = 1;
  for (int i = 0; i < tiny; ++i, ++slot) {
    doc.TowerArray.Set({slot, 1}, 85);
    doc.TowerArray.Set({slot, 2}, 1);
  }
  for (int i = 0; i < huge; ++i, ++slot) {
    doc.TowerArray.Set({slot, 1}, 126);
    doc.TowerArray.Set({slot, 2}, 3);
  }
  SaveDocumentFile(doc, path.toStdString());
}

// Gives one entry per row, using an empty string for a missing cell, so the row positions in the
// list match the grid.
QStringList Column(QTableWidget* grid, int column) {
  QStringList texts;
  for (int row = 0; row < grid->rowCount(); ++row) texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
  return texts;
}

// Looks the column up by its header text so the tests don't depend on column order; qFatal ends
// the run when no header matches.
int ColumnOf(QTableWidget* grid, const QString& title) {
  for (int c = 0; c < grid->columnCount(); ++c)
    if (grid->horizontalHeaderItem(c)->text() == title) return c;
  qFatal("no column %s", qPrintable(title));
}

}  // namespace

class TfrmAllianceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;

 private slots:
  void init() {
    QVERIFY(test::StartScratch(dir_, messages_));
    Clock::SetForTests([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0)); });
  }
  // The clock is restored before the scratch folder and scripted messages are torn down.
  void cleanup() {
    Clock::SetForTests({});
    test::StopScratch(dir_, messages_);
  }

  // Member c.xml sits in a subfolder, and it still gets a row, so reading goes down into
  // subfolders. d.xml holds two elements that are never closed, so it can't be read.
  void folderRowsSwitchOffCopyAndCsv() {
    const QString folder = dir_->filePath(QStringLiteral("альянс"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/старые")));
    SaveMember(folder + QStringLiteral("/a.xml"), "Алексей", 2, 0);   // ПЭ 0.03
    SaveMember(folder + QStringLiteral("/b.xml"), "Борис", 0, 1);     // ПЭ 0.43
    SaveMember(folder + QStringLiteral("/старые/c.xml"), "Вера", 1, 2);  // ПЭ 0.88
    QFile broken(folder + QStringLiteral("/d.xml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<Sota-list><Sota>");
    broken.close();

    auto form = std::make_unique<TfrmAlliance>();
    auto* grid = Find<QTableWidget>(form.get(), QStringLiteral("grdAlliance"));
    // Before any folder has been chosen, only the totals row exists.
    QCOMPARE(grid->rowCount(), 1);  // nothing read yet: the totals only
    // Queues the answer the folder dialog will give; WaitForReading then blocks until every file
    // has been read, before anything is checked.
    messages_->fileNames.push_back(folder);
    Find<QPushButton>(form.get(), QStringLiteral("cmdFolder"))->click();
    form->WaitForReading();
    // The chosen folder is stored in pos.ini under Alliance/Folder; the last part of this test
    // relies on it.
    QCOMPARE(QString::fromStdString(ReadIniValue(dir_->filePath(QStringLiteral("pos.ini")).toStdString(), "Alliance",
                                                 "Folder", "")),
             folder);
    // The totals row comes first and the unreadable file comes last, after the readable members.
    QCOMPARE(Column(grid, 0), (QStringList{"Итого", "Алексей", "Борис", "Вера", "не прочитан"}));
    const int count = ColumnOf(grid, QStringLiteral("Альянс.\nарт."));
    const int pe = ColumnOf(grid, QStringLiteral("ПЭ\n%"));
    // The total is 6: 2 for Алексей, 1 for Борис and 3 for Вера.
    QCOMPARE(grid->item(0, count)->text(), QStringLiteral("6"));
    // The unreadable row shows the file name in column 1 and the reason in column 2.
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("d.xml"));
    QVERIFY2(grid->item(4, 2)->text().contains(QStringLiteral("не закрыт")), qPrintable(grid->item(4, 2)->text()));
    QVERIFY(Find<QLabel>(form.get(), QStringLiteral("lblStatus"))->text().contains(QStringLiteral("не прочитано: 1")));

    // Sorted by the prodium equivalent, the largest first; a second click turns the order round.
    grid->horizontalHeader()->sectionClicked(pe);
    QCOMPARE(Column(grid, 0).mid(0, 4), (QStringList{"Итого", "Вера", "Борис", "Алексей"}));
    grid->horizontalHeader()->sectionClicked(pe);
    QCOMPARE(Column(grid, 0).mid(1, 3), (QStringList{"Алексей", "Борис", "Вера"}));
    // A third click brings back the largest-first order, so Борис is again in row 2 for the steps
    // below.
    grid->horizontalHeader()->sectionClicked(pe);

    // Борис left the alliance: his row stays, unticked, and counts nowhere.
    QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("Борис"));
    // Once Борис is unticked his one artifact drops out, so the total goes from 6 to 5.
    grid->item(2, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(grid->item(2, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(grid->item(0, count)->text(), QStringLiteral("5"));
    // The grid formats numbers with the system decimal point, so the expected text is built with
    // it.
    const std::string sep = QLocale::system().decimalPoint().toStdString();
    // Worked: Алексей and Вера have 3 tiny artifacts (3 × 0.05 = 0.15) and 2 huge ones (2 × 2.15 =
    // 4.3); 0.05 + 0.86 = 0.91.
    QCOMPARE(grid->item(0, pe)->text().toStdString(), "0" + sep + "91");  // 0.15 / 3 + 4.3 / 5

    const QString date = QLocale::system().toString(QDate(2026, 12, 13), QLocale::ShortFormat);
    auto* bbcode = Find<QCheckBox>(form.get(), QStringLiteral("chkBBCode"));
    // Plain text: the header counts only ticked members (2) and their 5 artifacts. Борис is
    // missing, and every line ends in CR LF; the pattern finds no bare LF.
    bbcode->setChecked(false);
    Find<QPushButton>(form.get(), QStringLiteral("cmdCopy"))->click();
    const QString plain = QApplication::clipboard()->text();
    QVERIFY2(plain.startsWith(QStringLiteral("Альянс на сегодня (") + date +
                              QStringLiteral("): участников 2, установлено 5 артефактов:\r\n3 крохотных, 2 огромных\r\n")),
             qPrintable(plain));
    QVERIFY(plain.contains(QStringLiteral("\r\nВера (Орион) - 3 артефактов: 1 крохотных, 2 огромных, ПЭ - 0")));
    QVERIFY(!plain.contains(QStringLiteral("Борис")));
    QVERIFY(plain.endsWith(QStringLiteral("\r\n")) && !plain.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    // With BBCode on, the sizes get colour tags and names go in bold; the choice is saved as
    // UseBBCode=1 in options.ini.
    bbcode->setChecked(true);
    Find<QPushButton>(form.get(), QStringLiteral("cmdCopy"))->click();
    const QString forum = QApplication::clipboard()->text();
    QVERIFY2(forum.contains(QStringLiteral("\r\n[color=black]3 крохотных[/color], [color=indigo]2 огромных[/color]\r\n")),
             qPrintable(forum));
    QVERIFY(forum.contains(QStringLiteral("\r\n[b]Вера[/b] (Орион)")));
    QCOMPARE(QString::fromStdString(
                 ReadIniValue(dir_->filePath(QStringLiteral("options.ini")).toStdString(), "Options", "UseBBCode", "")),
             QStringLiteral("1"));

    // Queues the answer the save dialog will give. The file must start with the UTF-8 byte order
    // mark, and the text is decoded after those 3 bytes.
    const QString csvPath = dir_->filePath(QStringLiteral("альянс.csv"));
    messages_->fileNames.push_back(csvPath);
    Find<QPushButton>(form.get(), QStringLiteral("cmdSaveCsv"))->click();
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // Splitting on CR LF leaves an empty last piece after the final line ends; that piece is the
    // "end" in the count.
    QCOMPARE(lines.size(), 6);  // header, two members switched on, totals, the unreadable file, end
    // The first data row is Вера's, since the largest-first order still holds; the row starts with
    // the file path in native separators, then the name and the world.
    QVERIFY(lines[1].startsWith(QDir::toNativeSeparators(folder + QStringLiteral("/старые/c.xml")) + ";Вера;Орион;"));
    QVERIFY2(lines[3].startsWith(QStringLiteral("Итого;;;;2;5;3;0;0;0;0;2;3;0;2;0;0;0,15;0;4,3;0;0;0,91;")),
             qPrintable(lines[3]));
    QVERIFY(lines[4].startsWith(folder + QStringLiteral("/d.xml;")));

    // "Обновить" reads the folder again: a new member joins, the switched-off one stays off.
    SaveMember(folder + QStringLiteral("/e.xml"), "Евгений", 0, 0);
    // Refreshing reads the folder again, and the tick states survive it: the total stays 5 because
    // Борис is still off and Евгений adds nothing.
    Find<QPushButton>(form.get(), QStringLiteral("cmdRefresh"))->click();
    form->WaitForReading();
    // 6 rows: totals, four members and the unreadable file.
    QCOMPARE(grid->rowCount(), 6);
    QCOMPARE(grid->item(0, count)->text(), QStringLiteral("5"));
    // Евгений, at 0, sorts below Алексей (0.03) and just above the unreadable row.
    QCOMPARE(grid->item(4, 0)->text(), QStringLiteral("Евгений"));
    test::SaveScreenshot(form.get(), QStringLiteral("alliance-small"));
    form.reset();

    // The next window starts on the remembered folder.
    TfrmAlliance again;
    again.WaitForReading();
    QCOMPARE(Find<QTableWidget>(&again, QStringLiteral("grdAlliance"))->rowCount(), 6);
  }

  void droppedFiles() {
    const QString a = dir_->filePath(QStringLiteral("a.xml"));
    const QString b = dir_->filePath(QStringLiteral("b.xml"));
    SaveMember(a, "Алексей", 1, 0);
    SaveMember(b, "Борис", 0, 1);
    TfrmAlliance form;
    QMimeData data;
    // The drop lists b before a.
    data.setUrls({QUrl::fromLocalFile(b), QUrl::fromLocalFile(a)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    // The drag must be accepted on entering, or the drop that follows would not be delivered.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    form.WaitForReading();
    auto* grid = Find<QTableWidget>(&form, QStringLiteral("grdAlliance"));
    // Rows follow the order of the dropped files, not the order of names or paths.
    QCOMPARE(Column(grid, 0), (QStringList{"Итого", "Борис", "Алексей"}));
  }

  // A folder of a hundred members sorted by the prodium equivalent, for looking at by eye (set
  // HEXORIA_SCREENSHOT_DIR to run it).
  void hundredMembersScreenshot() {
    // Skips unless a folder for the screenshot output is set.
    if (qEnvironmentVariableIsEmpty("HEXORIA_SCREENSHOT_DIR")) QSKIP("no HEXORIA_SCREENSHOT_DIR");
    const QString folder = dir_->filePath(QStringLiteral("сто"));
    QVERIFY(QDir().mkpath(folder));
    for (int i = 0; i < 100; ++i) {
      // Files are named member000 to member099, and the counts vary with i % 7 tiny and i % 5 huge
      // artifacts, so the members have different values.
      SaveMember(folder + QStringLiteral("/member%1.xml").arg(i, 3, 10, QLatin1Char('0')),
                 "Игрок " + std::to_string(i + 1), i % 7, i % 5);
    }
    messages_->fileNames.push_back(folder);
    TfrmAlliance form;
    form.resize(1280, 720);
    form.show();
    Find<QPushButton>(&form, QStringLiteral("cmdFolder"))->click();
    form.WaitForReading();
    auto* grid = Find<QTableWidget>(&form, QStringLiteral("grdAlliance"));
    grid->horizontalHeader()->sectionClicked(ColumnOf(grid, QStringLiteral("ПЭ\n%")));
    Find<QCheckBox>(&form, QStringLiteral("chkBBCode"))->setChecked(true);
    Find<QPushButton>(&form, QStringLiteral("cmdCopy"))->click();
    // Writes the copied BBCode text, as UTF-8, next to the screenshot.
    QFile pasted(qEnvironmentVariable("HEXORIA_SCREENSHOT_DIR") + QStringLiteral("/alliance-100.txt"));
    QVERIFY(pasted.open(QIODevice::WriteOnly));
    pasted.write(QApplication::clipboard()->text().toUtf8());
    test::SaveScreenshot(&form, QStringLiteral("alliance-100"));
  }
};

QTEST_MAIN(TfrmAllianceTest)
#include "frm_alliance_test.moc"
