// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainService
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

#include "loopback_http_server.h"
#include "main/frm_main.h"
#include "persistence/ini_file.h"
#include "service/frm_whats_new.h"
#include "service/service_commands.h"
#include "service/update_client.h"
#include "service/weekly_update_check.h"
#include "widgets/clock.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::Clock;
using hexoria::ScriptedMessageService;
using hexoria::TfrmMain;
using hexoria::test::Find;
using hexoria::test::LoopbackHttpServer;

// Tests of the main window's service commands: the weekly update question at start, feedback
// letters, the site and information windows, the what's-new text, addresses the desktop cannot
// open, and the donation window on activation. Each test works in a fresh settings folder with a
// scripted message service that records modal windows, shown messages and opened addresses instead
// of putting them on screen.
class TfrmMainServiceTest : public QObject {
  Q_OBJECT

 private:
  // Made anew in init, so each test starts with its own empty options.ini and pos.ini; cleanup
  // releases it after the message service.
  std::unique_ptr<QTemporaryDir> dir_;
  // Records every modal window by object name, every shown message and every opened URL, and
  // answers questions from its queued replies.
  std::unique_ptr<ScriptedMessageService> messages_;

  // Full path of a settings file in the scratch folder, e.g. Ini("pos.ini") gives the scratch path
  // followed by "/pos.ini".
  std::string Ini(const char* name) const { return dir_->filePath(QLatin1String(name)).toStdString(); }
  // The stored day of the last update question, or "absent" when pos.ini has no such key; the
  // weekly check compares today against it.
  std::string LastUpdate() const {
    return hexoria::ReadIniValue(Ini("pos.ini"), "FMain", "LastUpdateVersion", "absent");
  }

  // processEvents lets the work queued by the first show run before the test inspects the window,
  // so start-up checks and reports have already happened.
  std::unique_ptr<TfrmMain> Start() {
    auto w = std::make_unique<TfrmMain>();
    w->show();
    QCoreApplication::processEvents();  // the first show's deferred work
    return w;
  }

  // Looks the command up by object name; a missing command stops the whole run through qFatal,
  // while a disabled one fails only the current test through QVERIFY2.
  static void Trigger(TfrmMain& w, const char* name) {
    QAction* action = w.findChild<QAction*>(QLatin1String(name));
    if (action == nullptr) qFatal("no command %s", name);
    QVERIFY2(action->isEnabled(), name);
    action->trigger();
  }

  // Fixes the program's clock at noon of the given day so the weekly check sees a chosen date;
  // cleanup passes an empty function to undo it.
  static void SetToday(const QDate& date) {
    Clock::SetForTests([date] { return QDateTime(date, QTime(12, 0)); });
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    hexoria::SetSettingsFolder(dir_->path());
    messages_ = std::make_unique<ScriptedMessageService>();
    // Caps the update request time at 2000 so a slow loopback server cannot keep a test waiting;
    // cleanup sets it back to 0.
    hexoria::UpdateClient::SetTimeLimitForTests(2000);
    // the automatic donation window is the subject of its own test only
    hexoria::WriteIniValue(Ini("options.ini"), "Options", "ShowDonate", "0");
  }

  void cleanup() {
    Clock::SetForTests({});
    hexoria::UpdateClient::SetTimeLimitForTests(0);
    messages_.reset();
    dir_.reset();
  }

  // The update question is asked at most once per seven days: day 0 only records the date, day 6
  // asks nothing and keeps day 0, day 7 asks the loopback server once and then stores day 7.
  void weeklyCheck() {
    LoopbackHttpServer server;
    server.body = "answer";
    // The site setting points at the local server, so any request can be counted in
    // server.requests.
    hexoria::WriteIniValue(Ini("options.ini"), "Service", "Site", server.Root().toStdString());
    const QDate day0(2026, 3, 2);
    SetToday(day0);
    {
      // the first start only notes the day
      auto w = Start();
      // A 100 ms wait gives a request, had one been sent, time to reach the server before the
      // count is checked.
      QTest::qWait(100);
      QCOMPARE(server.requests.size(), 0);
      QCOMPARE(QString::fromStdString(LastUpdate()), hexoria::ShortDateText(day0));
      // The stored short text must read back as the same day, with day0 as the reference that
      // settles the two-digit year.
      QCOMPARE(hexoria::ParseShortDate(QString::fromStdString(LastUpdate()), day0), day0);
    }
    SetToday(day0.addDays(6));
    {
      auto w = Start();
      QTest::qWait(100);
      QCOMPARE(server.requests.size(), 0);
      QCOMPARE(QString::fromStdString(LastUpdate()), hexoria::ShortDateText(day0));
    }
    SetToday(day0.addDays(7));
    // A reply delayed by 1000 ms shows that Start returns, with the window visible, before the
    // answer arrives.
    server.delayMs = 1000;
    {
      // the question runs in the background: the window is up while the answer is still to come
      auto w = Start();
      QVERIFY(w->isVisible());
      // While the reply is pending the stored day is still day 0; it moves to day 7 only once the
      // answer is in.
      QCOMPARE(QString::fromStdString(LastUpdate()), hexoria::ShortDateText(day0));
      QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 5000);
      QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(LastUpdate()), hexoria::ShortDateText(day0.addDays(7)), 5000);
      // The request goes to the newversion script with a value parameter.
      QVERIFY(server.requests.first().line.startsWith("GET /program/newversion.php?value="));
      // A background check with this reply opens no modal window and shows no message.
      QVERIFY(messages_->modalWindows.isEmpty());
      QVERIFY(messages_->shown.empty());
      // The update form used for the check is never shown and is deleted afterwards; QTRY waits
      // for the deferred deletion.
      QTRY_VERIFY(w->findChildren<QDialog*>(QStringLiteral("frmUpdate")).isEmpty());  // the hidden window is gone
    }
    // nothing of the hidden window's settings was stored
    QCOMPARE(hexoria::ReadIniValue(Ini("pos.ini"), "UpdateForm", "ProxyName", "absent"), std::string("absent"));
  }

  // A stored date that does not parse counts as today, so the seven days have not passed and no
  // request is sent.
  void weeklyCheckReadsUnreadableDateAsToday() {
    LoopbackHttpServer server;
    hexoria::WriteIniValue(Ini("options.ini"), "Service", "Site", server.Root().toStdString());
    hexoria::WriteIniValue(Ini("pos.ini"), "FMain", "LastUpdateVersion", "вчера");
    auto w = Start();
    QTest::qWait(100);
    QCOMPARE(server.requests.size(), 0);
  }

  // Short dates carry a two-digit year that the reference day completes; text that is no date
  // yields an invalid QDate.
  void shortDatesWithTwoDigitYears() {
    const QDate today(2026, 12, 13);
    const QDate date(2026, 12, 6);
    QCOMPARE(hexoria::ParseShortDate(hexoria::ShortDateText(date), today), date);
    QVERIFY(!hexoria::ParseShortDate(QStringLiteral("не дата"), today).isValid());
  }

  // The three letter commands each open a mailto address whose subject names the kind of letter
  // and whose body starts with the program name and version.
  void feedbackMails() {
    auto w = Start();
    const QStringList what = {QStringLiteral("предложение"), QStringLiteral("найдена ошибка"),
                              QStringLiteral("вопрос")};
    // The commands are cmdLetter1 to cmdLetter3, in the same order as the what list.
    for (int kind = 1; kind <= 3; ++kind) Trigger(*w, QByteArray("cmdLetter" + QByteArray::number(kind)).constData());
    QCOMPARE(messages_->opened.size(), size_t{3});
    for (int kind = 1; kind <= 3; ++kind) {
      const QUrl& url = messages_->opened.at(static_cast<size_t>(kind - 1));
      QCOMPARE(url.scheme(), QStringLiteral("mailto"));
      QVERIFY(url.isValid());
      const QByteArray encoded = url.toEncoded();
      // Spaces and quotes must appear percent-encoded in the encoded address.
      QVERIFY2(!encoded.contains(' ') && !encoded.contains('"'), encoded.constData());
      const QUrlQuery query(url);
      QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
               QStringLiteral("\"Orma Гексория\" - ") + what[kind - 1]);
      QVERIFY(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                  .startsWith(QStringLiteral("У меня установлена программа \"Orma Гексория\" v1.18 и ")));
    }
    // For the question letter, kind 3, the body is exactly this one sentence with nothing after
    // it.
    QCOMPARE(QUrlQuery(messages_->opened.at(2)).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             QStringLiteral("У меня установлена программа \"Orma Гексория\" v1.18 и я хочу задать вопрос:"));
  }

  // The site address comes from options.ini and opens without its trailing slash; the other three
  // commands each open a modal window, recorded in the order triggered.
  void siteAndWindows() {
    hexoria::WriteIniValue(Ini("options.ini"), "Service", "Site", "https://mirror.test/hexoria/");
    auto w = Start();
    Trigger(*w, "cmdInternet");
    QCOMPARE(messages_->opened.size(), size_t{1});
    QCOMPARE(messages_->opened.front(), QUrl(QStringLiteral("https://mirror.test/hexoria")));
    Trigger(*w, "cmdUpdate");
    Trigger(*w, "cmdDonate");
    Trigger(*w, "cmdAbout");
    QCOMPARE(messages_->modalWindows,
             (QStringList{QStringLiteral("frmUpdate"), QStringLiteral("frmDonate"), QStringLiteral("frmAbout")}));
  }

  void whatsNew() {
    // the test program has no Version.txt beside it
    auto w = Start();
    // Without Version.txt beside the program, cmdVersion reports the full native path of the
    // expected file as an information message.
    Trigger(*w, "cmdVersion");
    QCOMPARE(messages_->shown.size(), size_t{1});
    const QString expected =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/Version.txt"));
    QCOMPARE(messages_->shown.front().text, QStringLiteral("Не найден файл ") + expected);
    QCOMPARE(messages_->shown.front().caption, QStringLiteral("Ошибка"));
    QCOMPARE(messages_->shown.front().icon, ScriptedMessageService::Icon::Information);

    // beside the program first, then the installed data folder
    QTemporaryDir install;
    // FindVersionFile is checked against a tree with a bin folder and a share/orma-hexoria folder
    // beside it.
    QVERIFY(QDir(install.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(install.path()).mkpath(QStringLiteral("share/orma-hexoria")));
    const QString bin = install.filePath(QStringLiteral("bin"));
    const QString shared = install.filePath(QStringLiteral("share/orma-hexoria/Version.txt"));
    // With neither file present it returns an empty string.
    QCOMPARE(hexoria::FindVersionFile(bin), QString());
    // An empty file in the shared folder is enough to be found when bin has none.
    QFile(shared).open(QIODevice::WriteOnly);
    QCOMPARE(hexoria::FindVersionFile(bin), shared);
    {
      QFile version(bin + QStringLiteral("/Version.txt"));
      QVERIFY(version.open(QIODevice::WriteOnly));
      version.write(QStringLiteral("Версия 1.18\nНовое в сотах").toUtf8());
    }
    // shown in a window of the planner, read-only, not handed to the desktop
    QString seen;
    // onModal runs while the dialog is open, so its text field and title can be checked before it
    // closes.
    messages_->onModal = [&seen](QDialog& dialog) {
      auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtVersion"));
      QVERIFY(text != nullptr);
      QVERIFY(text->isReadOnly());
      seen = text->toPlainText();
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Что нового?"));
    };
    hexoria::ShowWhatsNew(w.get(), bin);
    QCOMPARE(messages_->modalWindows.last(), QStringLiteral("frmWhatsNew"));
    QCOMPARE(seen, QStringLiteral("Версия 1.18\nНовое в сотах"));
    // The file is shown in the program's own window: no URL is handed to the desktop and no new
    // message appears.
    QCOMPARE(messages_->opened.size(), size_t{0});
    QCOMPARE(messages_->shown.size(), size_t{1});

    // a file of an older version, in Windows-1251; a folder of that name; a file too large to read
    {
      QFile version(bin + QStringLiteral("/Version.txt"));
      QVERIFY(version.open(QIODevice::WriteOnly));
      version.write(QByteArray("\xc2\xe5\xf0\xf1\xe8\xff"));  // "Версия"
    }
    // These bytes, read as Windows-1251, give the same word as the UTF-8 text would.
    hexoria::ShowWhatsNew(w.get(), bin);
    QCOMPARE(seen, QStringLiteral("Версия"));
    QString text, message;
    // Given a folder rather than a regular file, reading fails and the message says so.
    QVERIFY(!hexoria::TfrmWhatsNew::ReadVersionFile(install.path(), text, message));
    QVERIFY(message.contains(QStringLiteral("не является обычным файлом")));
    {
      QFile version(bin + QStringLiteral("/Version.txt"));
      QVERIFY(version.open(QIODevice::WriteOnly));
      // One byte over kLargestFile makes the file too large; the refusal appears as a second error
      // message instead of the window.
      version.write(QByteArray(hexoria::TfrmWhatsNew::kLargestFile + 1, 'x'));
    }
    hexoria::ShowWhatsNew(w.get(), bin);
    QCOMPARE(messages_->shown.size(), size_t{2});
    QVERIFY(messages_->shown.back().text.contains(QStringLiteral("слишком велик")));
    QCOMPARE(messages_->shown.back().caption, QStringLiteral("Ошибка"));
  }

  // A web address or a mail for which the desktop has no program: the player is told, and the
  // address goes to the clipboard when he wants it.
  void addressWithoutAProgram_data() {
    // The column holds the player's reply to the offer to copy the address.
    QTest::addColumn<int>("answer");
    QTest::newRow("copied") << int(hexoria::MessageService::Yes);
    QTest::newRow("not copied") << int(hexoria::MessageService::No);
  }

  void addressWithoutAProgram() {
    QFETCH(int, answer);
    auto w = Start();
    // A known clipboard text shows afterwards whether the address replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The desktop now reports that it cannot open the address, which leads to the message and the
    // question.
    messages_->desktopOpens = false;
    messages_->answers.push_back(answer);
    Trigger(*w, "cmdInternet");
    QCOMPARE(messages_->shown.size(), size_t{1});
    QCOMPARE(messages_->opened.size(), size_t{1});
    // The address is expected in the message in its fully decoded form.
    const QString address = messages_->opened.front().toDisplayString(QUrl::FullyDecoded);
    QVERIFY(messages_->shown.front().text.contains(address));
    QVERIFY(messages_->shown.front().text.contains(QStringLiteral("нет программы")));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             answer == hexoria::MessageService::Yes ? address : QStringLiteral("before"));
  }

  void donationWindowAtActivation() {
    // Removing options.ini undoes the ShowDonate=0 that init wrote, so the donation window is due.
    QFile::remove(dir_->filePath(QStringLiteral("options.ini")));  // "ShowDonate" absent
    // The box starts unticked; ticking it before the window closes leads to ShowDonate being
    // stored as "0".
    messages_->onModal = [](QDialog& dialog) {
      QCOMPARE(dialog.objectName(), QStringLiteral("frmDonate"));
      auto* chk = Find<QCheckBox>(&dialog, "chkShow");
      QVERIFY(!chk->isChecked());
      chk->setChecked(true);
    };
    auto w = Start();
    if (messages_->modalWindows.isEmpty()) w->FormActivate();  // the platform may not activate by itself
    QCOMPARE(messages_->modalWindows, QStringList{QStringLiteral("frmDonate")});
    QCOMPARE(hexoria::ReadIniValue(Ini("options.ini"), "Options", "ShowDonate", ""), std::string("0"));
    // With ShowDonate now "0", later activations open no second donation window.
    w->FormActivate();
    w->FormActivate();
    QCOMPARE(messages_->modalWindows.size(), 1);
  }
};

QTEST_MAIN(TfrmMainServiceTest)
#include "frm_main_service_test.moc"
