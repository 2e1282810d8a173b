// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainCrash
// The real program is started on a document, a cell is edited, the program is killed once its
// recovery copy is written, and the next start must offer the copy and bring the change back.
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "document/sota_collection.h"
#include "persistence/document_file.h"
#include "persistence/ini_file.h"

namespace {

QStringList Descriptions(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files);
}

}  // namespace

class TfrmMainCrashTest : public QObject {
  Q_OBJECT

 private slots:
  void recoveryCopySurvivesAKill() {
    // the program keeps its settings beside itself when it may write there: it runs from a folder
    // of its own, so that nothing of the build's own settings is touched
    const QString program = QStringLiteral(HEXORIA_PLANNER_PATH);
    QTemporaryDir dir(QFileInfo(program).absolutePath() + QStringLiteral("/crash-test-XXXXXX"));
    QVERIFY(dir.isValid());
    QDir().mkpath(dir.filePath("app"));
    const QString copy = dir.filePath("app/orma-hexoria");
    if (::link(program.toLocal8Bit().constData(), copy.toLocal8Bit().constData()) != 0)
      QVERIFY(QFile::copy(program, copy));
    const std::string options = dir.filePath("app/options.ini").toStdString();
    hexoria::WriteIniValue(options, "Options", "RecoveryInterval", "1");
    // no donation window on activation and no question to a real site while the test runs
    hexoria::WriteIniValue(options, "Options", "ShowDonate", "0");
    hexoria::WriteIniValue(options, "Service", "Site", "http://127.0.0.1:9");
    const QString game = dir.filePath("game.xml");
    hexoria::TSotaCollection doc;
    doc.NewDocument();
    hexoria::SaveDocumentFile(doc, game.toStdString());
    const QString recovery = dir.filePath("data/orma-hexoria/recovery");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath("data"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // first run: edit a cell, wait for the copy, kill
    QProcess first;
    env.insert(QStringLiteral("HEXORIA_TEST_HOOK"), QStringLiteral("edit=1_15"));
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(copy, {game});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!Descriptions(recovery).isEmpty(), 30000);
    first.kill();  // SIGKILL: nothing is saved or cleaned up
    QVERIFY(first.waitForFinished());
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);
    hexoria::TSotaCollection onDisk;
    hexoria::LoadDocumentFile(game.toStdString(), onDisk);
    QCOMPARE(onDisk.CellByKey("1_15")->TypeR, 6);  // the change was never saved

    // second run: the offer is accepted ("Да" is its default), then the window is closed and the
    // question about unsaved changes answered "Да"
    QProcess second;
    const QString log = dir.filePath("messages.txt");
    env.insert(QStringLiteral("HEXORIA_TEST_HOOK"), QStringLiteral("messages=%1;close").arg(log));
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(copy, {});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QFile messages(log);
    QVERIFY(messages.open(QIODevice::ReadOnly));
    const QStringList shown = QString::fromUtf8(messages.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(shown.size(), 2);
    QVERIFY2(
        shown[0].startsWith(QStringLiteral("Восстановление: Восстановить несохранённые изменения файла ") +
                            QDir::toNativeSeparators(game) + QStringLiteral(" от ")),
        qPrintable(shown[0]));
    QCOMPARE(shown[1], QStringLiteral("Сохранить изменения: Файл был изменен. Сохранить изменения?"));
    hexoria::LoadDocumentFile(game.toStdString(), onDisk);
    QCOMPARE(onDisk.CellByKey("1_15")->TypeR, 1);  // restored and saved to the original file
    QVERIFY(QFile::exists(game + ".bak"));
    QCOMPARE(Descriptions(recovery), QStringList());  // nothing is offered again
  }
};

QTEST_GUILESS_MAIN(TfrmMainCrashTest)
#include "frm_main_crash_test.moc"
