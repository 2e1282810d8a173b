// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmUpdate
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

#include "document/sota_collection.h"
#include "loopback_http_server.h"
#include "persistence/ini_file.h"
#include "screenshot_support.h"
#include "service/credential_cipher.h"
#include "service/frm_update.h"
#include "service/update_client.h"
#include "service/update_request.h"
#include "tinyproxy_fixture.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::ScriptedMessageService;
using hexoria::TfrmUpdate;
using hexoria::test::Find;
using hexoria::test::LoopbackHttpServer;
using hexoria::test::TinyProxy;

namespace {

// Every failure memo is this text followed by the site root, then an empty line, then the specific
// message.
const QString kCannot = QStringLiteral("Невозможно соединится с ");

}  // namespace

// A site in a thread of its own (so that the window's thread does nothing for it) that answers every
// request with a status line and then one header line that never ends.
class HostileHeaderServer {
 public:
  // The server object is moved to its thread before anything else touches it. Its signals are
  // connected and listen is called in that thread, and the blocking call returns only after listen
  // has run, so Root can read the port at once.
  HostileHeaderServer() {
    thread_.start();
    server_.moveToThread(&thread_);
    QMetaObject::invokeMethod(&server_, [this] {
      QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        // The loop drains every pending connection that one newConnection signal announces.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
          QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            // The "answered" flag starts the reply only once per socket, however many request
            // bytes arrive later.
            if (socket->property("answered").toBool()) return;
            socket->setProperty("answered", true);
            socket->write("HTTP/1.1 200 OK\r\nX-Long: ");
            // The timer is parented to the socket, so it is deleted with it.
            auto* more = new QTimer(socket);
            QObject::connect(more, &QTimer::timeout, socket, [socket] {
              // keep the line growing while the client still reads it
              if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < (1 << 20))
                socket->write(QByteArray(256 * 1024, 'a'));
            });
            // Every 1 ms, another 256 KiB is queued, but only while less than 1 MiB waits to be
            // written. The header line grows at the client's reading pace without an unbounded
            // backlog.
            more->start(1);
          });
        }
      });
      // Port 0 lets the system choose a free port.
      server_.listen(QHostAddress::LocalHost, 0);
    }, Qt::BlockingQueuedConnection);
  }
  // Sockets are aborted and the server is closed in the server's thread, and the call blocks until
  // that is done. Only then is the thread stopped and joined.
  ~HostileHeaderServer() {
    QMetaObject::invokeMethod(&server_, [this] {
      for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) socket->abort();
      server_.close();
    }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  // The port is valid here because the constructor waited for listen.
  QByteArray Root() const { return "http://127.0.0.1:" + QByteArray::number(server_.serverPort()); }

 private:
  // thread_ is declared before server_, so server_ is destroyed first and thread_ after it.
  QThread thread_;
  QTcpServer server_;
};

class TfrmUpdateTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;
  hexoria::TSotaCollection doc_;

  std::string Ini(const char* name) const { return dir_->filePath(QLatin1String(name)).toStdString(); }
  // The window reads the site from options.ini under Service/Site, so each test points it at its
  // own local server.
  void PointAt(const QByteArray& root) {
    hexoria::WriteIniValue(Ini("options.ini"), "Service", "Site", root.toStdString());
  }

  // Unlike the list window test, Open does not wait for exposure.
  std::unique_ptr<TfrmUpdate> Open() {
    auto w = std::make_unique<TfrmUpdate>(doc_);
    w->show();
    return w;
  }

  // Clicks "Обновить" and waits for the answer or the failure; the memo's lines.
  QStringList Update(TfrmUpdate& w, bool* ok = nullptr) {
    // The spy is made before the click, so a finish signalled during the click itself is not
    // missed. The test waits, up to 5 s, only if nothing has arrived yet.
    QSignalSpy done(&w, &TfrmUpdate::updateFinished);
    QTest::mouseClick(Find<QPushButton>(&w, "cmdUpdate"), Qt::LeftButton);
    if (done.isEmpty()) done.wait(5000);
    // ok is the first argument of the first signal. It stays false when no signal came.
    if (ok != nullptr) *ok = !done.isEmpty() && done.first().first().toBool();
    return Find<QPlainTextEdit>(&w, "Memo2")->toPlainText().split(QLatin1Char('\n'));
  }

  void SetProxy(TfrmUpdate& w, quint16 port, const QString& user, const QString& password) {
    auto* chk = Find<QCheckBox>(&w, "chkProxy");
    // The click at x 4 hits the box itself. It happens only when the box is unticked, so repeated
    // calls never untick it.
    if (!chk->isChecked()) QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(4, chk->height() / 2));
    Find<QLineEdit>(&w, "txtProxy")->setText(QStringLiteral("127.0.0.1"));
    Find<QLineEdit>(&w, "txtPort")->setText(QString::number(port));
    Find<QLineEdit>(&w, "txtName")->setText(user);
    Find<QLineEdit>(&w, "txtPass")->setText(password);
  }

 private slots:
  // Each test gets a fresh settings folder and a scripted message service, which records opened
  // links instead of opening them. The time limit is 2 s.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    hexoria::SetSettingsFolder(dir_->path());
    messages_ = std::make_unique<ScriptedMessageService>();
    hexoria::UpdateClient::SetTimeLimitForTests(2000);
    doc_.NewDocument();
  }

  void cleanup() {
    // The limit goes back to 0 so that a per-test value, such as the 300 ms of the time-out row,
    // does not carry over.
    hexoria::UpdateClient::SetTimeLimitForTests(0);
    messages_.reset();
    dir_.reset();
  }

  void controlsPagesAndProxySwitch() {
    auto w = Open();
    QCOMPARE(w->windowTitle(), QStringLiteral("Проверка новой версии"));
    QCOMPARE(w->height(), 268);
    auto* pages = Find<QTabWidget>(w.get(), "PageControl1");
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->tabText(0), QStringLiteral("Новая версия"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Прокси сервер"));
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(Find<QPlainTextEdit>(w.get(), "Memo2")->isReadOnly());
    QCOMPARE(Find<QLineEdit>(w.get(), "txtPass")->echoMode(), QLineEdit::Password);
    QCOMPARE(Find<QPushButton>(w.get(), "cmdUpdate")->text(), QStringLiteral("Обновить"));
    QCOMPARE(Find<QPushButton>(w.get(), "cmdCancel")->text(), QStringLiteral("Закрыть"));
    QCOMPARE(Find<QCheckBox>(w.get(), "chkProxy")->text(), QStringLiteral("Использовать прокси-сервер"));
    QCOMPARE(Find<QLineEdit>(w.get(), "txtPass")->text(), QString());  // nothing stored: no placeholder

    // The colours are taken before toggling. An enabled field must use the base colour, and a
    // disabled one the button colour.
    const QColor window = w->palette().color(QPalette::Base);
    const QColor face = w->palette().color(QPalette::Button);
    pages->setCurrentIndex(1);
    auto* chk = Find<QCheckBox>(w.get(), "chkProxy");
    // The sequence false, true, false checks both directions of the switch.
    for (bool ticked : {false, true, false}) {
      if (chk->isChecked() != ticked) QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(4, chk->height() / 2));
      QCOMPARE(chk->isChecked(), ticked);
      for (const char* name : {"txtProxy", "txtPort", "txtName", "txtPass"}) {
        auto* edit = Find<QLineEdit>(w.get(), name);
        QVERIFY2(edit->isEnabled() == ticked, name);
        QCOMPARE(edit->palette().color(QPalette::Base), ticked ? window : face);
      }
    }
    hexoria::test::SaveScreenshot(w.get(), QStringLiteral("frmUpdate-proxy-off"));
  }

  void credentialsAcrossRestart() {
    {
      auto w = Open();
      SetProxy(*w, 3128, QStringLiteral("игрок"), QStringLiteral("тайна 1"));
      QTest::mouseClick(Find<QPushButton>(w.get(), "cmdCancel"), Qt::LeftButton);
    }
    const std::string pos = Ini("pos.ini");
    // The name is stored in a form that ReadCredential turns back into "игрок". The password must
    // not be stored as typed.
    const std::string storedName = hexoria::ReadIniValue(pos, "UpdateForm", "ProxyName", "");
    const std::string storedPass = hexoria::ReadIniValue(pos, "UpdateForm", "ProxyPass", "");
    QVERIFY(!storedPass.empty());
    QVERIFY(QString::fromStdString(storedPass) != QStringLiteral("тайна 1"));
    QCOMPARE(QString::fromStdString(hexoria::ReadCredential(storedName)), QStringLiteral("игрок"));
    QCOMPARE(hexoria::ReadIniValue(pos, "UpdateForm", "txtPort_Text", ""), std::string("3128"));
    {
      // the placeholder stands for the stored password and, left alone, keeps it
      auto w = Open();
      QVERIFY(Find<QCheckBox>(w.get(), "chkProxy")->isChecked());
      QVERIFY(Find<QLineEdit>(w.get(), "txtPass")->isEnabled());
      QCOMPARE(Find<QLineEdit>(w.get(), "txtProxy")->text(), QStringLiteral("127.0.0.1"));
      QCOMPARE(Find<QLineEdit>(w.get(), "txtName")->text(), QStringLiteral("игрок"));
      // With a password stored, the field shows the literal "Password" as a placeholder, never the
      // password itself.
      QCOMPARE(Find<QLineEdit>(w.get(), "txtPass")->text(), QStringLiteral("Password"));
      w->close();
    }
    // Closing with the placeholder untouched leaves the stored ProxyPass exactly as it was.
    QCOMPARE(hexoria::ReadIniValue(pos, "UpdateForm", "ProxyPass", ""), storedPass);
    {
      auto w = Open();
      // Clearing the field and closing removes the stored password, so the next window shows an
      // empty field.
      Find<QLineEdit>(w.get(), "txtPass")->clear();
      w->close();
    }
    {
      auto w = Open();
      QCOMPARE(Find<QLineEdit>(w.get(), "txtPass")->text(), QString());
      w->close();
    }
    // a stored value that is not Base64, or does not decrypt, reads as empty
    hexoria::WriteIniValue(pos, "UpdateForm", "ProxyName", "не Base64!");
    hexoria::WriteIniValue(pos, "UpdateForm", "ProxyPass", "YWJj");
    auto w = Open();
    QCOMPARE(Find<QLineEdit>(w.get(), "txtName")->text(), QString());
    QCOMPARE(Find<QLineEdit>(w.get(), "txtPass")->text(), QString());
  }

  // The weekly check creates "pos.ini" before the window stores credentials in it: whoever created
  // it and whatever the umask, the file that holds them is readable by its owner alone.
  void credentialsLeaveTheSettingsFileOwnerOnly() {
    const std::string pos = Ini("pos.ini");
    // The same check runs under a permissive umask and a strict one.
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
      const mode_t before = ::umask(mask);
      QFile::remove(QString::fromStdString(pos));
      // The file is created first with another setting and made 0644. The window then has to
      // tighten a file that already exists.
      hexoria::WriteIniValue(pos, "Main", "LastUpdateVersion", "1");
      ::chmod(pos.c_str(), 0644);
      {
        auto w = Open();
        SetProxy(*w, 3128, QStringLiteral("игрок"), QStringLiteral("тайна"));
        w->close();
      }
      struct stat st {};
      QCOMPARE(::stat(pos.c_str(), &st), 0);
      // Only the owner's read and write bits may remain.
      QCOMPARE(st.st_mode & 0777, mode_t(0600));
      // a later write of other settings keeps it so
      hexoria::WriteIniValue(pos, "Main", "LastUpdateVersion", "2");
      QCOMPARE(::stat(pos.c_str(), &st), 0);
      QCOMPARE(st.st_mode & 0777, mode_t(0600));
      ::umask(before);
    }
  }

  void replyShownWithTheExactRequest() {
    LoopbackHttpServer server;
    server.body = "Версия 1.19 доступна~Скачайте её";
    PointAt(server.Root());
    auto w = Open();
    // The proxy tab and the "old" memo are set up so the test can see that a reply switches back
    // to tab 0 and replaces the memo's text.
    Find<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(1);
    Find<QPlainTextEdit>(w.get(), "Memo2")->setPlainText(QStringLiteral("old"));
    QSignalSpy done(w.get(), &TfrmUpdate::updateFinished);
    QTest::mouseClick(Find<QPushButton>(w.get(), "cmdUpdate"), Qt::LeftButton);
    // while the question runs the window stays alive: busy cursor, "Обновить" disabled
    QVERIFY(!Find<QPushButton>(w.get(), "cmdUpdate")->isEnabled());
    QCOMPARE(w->cursor().shape(), Qt::BusyCursor);
    QVERIFY(done.wait(5000));
    // Each "~" in the body becomes a line break in the memo.
    QCOMPARE(Find<QPlainTextEdit>(w.get(), "Memo2")->toPlainText(),
             QStringLiteral("Версия 1.19 доступна\nСкачайте её"));
    QVERIFY(Find<QPushButton>(w.get(), "cmdUpdate")->isEnabled());
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(Find<QTabWidget>(w.get(), "PageControl1")->currentIndex(), 0);
    hexoria::test::SaveScreenshot(w.get(), QStringLiteral("frmUpdate-reply"));

    QCOMPARE(server.requests.size(), 1);
    const auto& request = server.requests.first();
    // The request line carries UpdateQueryValue(doc_) exactly as computed.
    QCOMPARE(request.line, "GET /program/newversion.php?value=" +
                               QByteArray::fromStdString(hexoria::UpdateQueryValue(doc_)) + " HTTP/1.1");
    // The value's "+", "/" and trailing "=" reach the server as they are, not percent-encoded.
    QVERIFY(request.line.contains("+") && request.line.contains("/") && request.line.endsWith("= HTTP/1.1"));
    QCOMPARE(request.Header("Accept"), QByteArray("text/html, */*"));
    QCOMPARE(request.Header("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));

    // the download link opens the page of the same site
    QCOMPARE(Find<QLabel>(w.get(), "Label7")->toolTip(),
             QString::fromLatin1(server.Root() + "/program/hxdownload.php"));
    // Label7Click goes through the message service, which records the link in `opened` instead of
    // launching it.
    w->Label7Click();
    QCOMPARE(messages_->opened.size(), size_t{1});
    QCOMPARE(messages_->opened.front().toString(), QString::fromLatin1(server.Root() + "/program/hxdownload.php"));
  }

  // The kind column picks how the server misbehaves. The message column is the third memo line
  // expected for it.
  void failuresAreReportedInTheMemo_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("HTTP error") << "404"
                                << "Сервер ответил ошибкой HTTP 404 Not Found.";
    QTest::newRow("refused") << "refused"
                             << "Сервер отказал в соединении.";
    QTest::newRow("time-out") << "silent"
                              << "Сервер не ответил за 1 с.";
    QTest::newRow("oversized") << "endless"
                               << "Ответ сервера больше 64 КБ.";
    QTest::newRow("oversized headers") << "headers"
                                       << "Заголовки ответа сервера больше 16 КБ.";
    QTest::newRow("not http")
        << "ftp"
        << "Адрес сайта «ftp://127.0.0.1/program/newversion.php» не является адресом http:// или https://.";
  }

  void failuresAreReportedInTheMemo() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    LoopbackHttpServer server;
    // The root defaults to the live server; the refused and ftp rows replace it.
    QByteArray root = server.Root();
    if (kind == QLatin1String("404")) server.status = 404, server.reason = "Not Found";
    // The silent row shortens the limit to 300 ms; cleanup resets it.
    if (kind == QLatin1String("silent")) server.silent = true, hexoria::UpdateClient::SetTimeLimitForTests(300);
    if (kind == QLatin1String("endless")) server.endless = true;
    // The 20000-byte header is larger than the 16 KB named in the expected message.
    if (kind == QLatin1String("headers")) server.extraHeaders = "X-Padding: " + QByteArray(20000, 'a') + "\r\n";
    // The refused row points at the port ClosedLoopbackPort returns.
    if (kind == QLatin1String("refused"))
      root = "http://127.0.0.1:" + QByteArray::number(hexoria::test::ClosedLoopbackPort());
    if (kind == QLatin1String("ftp")) root = "ftp://127.0.0.1";
    PointAt(root);
    auto w = Open();
    bool ok = true;
    const QStringList lines = Update(*w, &ok);
    QVERIFY(!ok);
    // The first memo line names the root actually used, so the refused and ftp rows show their own
    // root.
    QCOMPARE(lines, (QStringList{kCannot + QString::fromLatin1(root), QString(), message}));
    QVERIFY(Find<QPushButton>(w.get(), "cmdUpdate")->isEnabled());
    // the window stays usable: a second attempt gets the answer
    if (kind == QLatin1String("404")) {
      // Only the 404 row retries, because that server is still up. Changing its status between
      // calls shows that the window recovers.
      server.status = 200;
      server.body = "ok";
      QCOMPARE(Update(*w, &ok), QStringList{QStringLiteral("ok")});
      QVERIFY(ok);
    }
  }

  // A site that sends a header line without end (or of tens of megabytes): the question gives up
  // in its time limit and the window keeps repainting throughout (a timer of the window's thread
  // is never held up for long).
  void endlessHeaderLineGivesUpInTime() {
    HostileHeaderServer server;
    // The environment variables override the limit and the site for manual runs. By default, the
    // local server and a 1.5 s limit are used.
    const int limitMs = qEnvironmentVariableIntValue("HEXORIA_HOSTILE_LIMIT_MS");
    hexoria::UpdateClient::SetTimeLimitForTests(limitMs > 0 ? limitMs : 1500);
    PointAt(qEnvironmentVariableIsSet("HEXORIA_HOSTILE_SITE") ? qgetenv("HEXORIA_HOSTILE_SITE") : server.Root());
    auto w = Open();
    QElapsedTimer clock;
    qint64 last = 0, longestGap = 0;
    QTimer ticks;
    // The 20 ms ticks run on the window's thread. The longest gap between them shows how long that
    // thread was held up.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
      const qint64 now = clock.elapsed();
      longestGap = std::max(longestGap, now - last);
      last = now;
    });
    QSignalSpy done(w.get(), &TfrmUpdate::updateFinished);
    clock.start();
    ticks.start(20);
    QTest::mouseClick(Find<QPushButton>(w.get(), "cmdUpdate"), Qt::LeftButton);
    // The 60 s wait only guards against a hang. The real bound is checked below: the limit plus
    // 1000 ms.
    QVERIFY(done.wait(60000));
    const qint64 gaveUpAfter = clock.elapsed();
    // what the request leaves behind goes without holding the window up either, and so does closing it
    QTest::qWait(1000);
    // The window is closed and destroyed after the idle second, then 200 ms more pass. The
    // reported closing time subtracts those 200 ms.
    const qint64 closing = clock.elapsed();
    w->close();
    w.reset();
    QTest::qWait(200);
    qInfo("gave up after %lld ms (limit %d ms), closed in %lld ms, longest pause of the window's thread %lld ms",
          gaveUpAfter, hexoria::UpdateClient::TimeLimitMs(), clock.elapsed() - closing - 200, longestGap);
    QVERIFY(!done.first().first().toBool());
    QVERIFY2(gaveUpAfter < hexoria::UpdateClient::TimeLimitMs() + 1000, qPrintable(QString::number(gaveUpAfter)));
    // Any pause of the window's thread over 500 ms fails the test, both during the request and
    // while closing.
    QVERIFY2(longestGap < 500, qPrintable(QString::number(longestGap)));
  }

  void proxyRefusalAndAbsentProxy_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("407") << "407"
                         << "Прокси-сервер не принял имя пользователя или пароль.";
    QTest::newRow("no proxy listening") << "closed"
                                        << "Прокси-сервер отказал в соединении. Проверьте адрес и порт прокси-сервера.";
    QTest::newRow("no proxy host") << "empty"
                                   << "Не указан адрес прокси-сервера.";
  }

  void proxyRefusalAndAbsentProxy() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // The proxy is a local server that answers every request with 407 and a Basic challenge, while
    // the site answers normally.
    LoopbackHttpServer site, proxy;
    proxy.status = 407;
    proxy.reason = "Proxy Authentication Required";
    proxy.extraHeaders = "Proxy-Authenticate: Basic realm=\"test\"\r\n";
    PointAt(site.Root());
    auto w = Open();
    // The closed row uses a port nothing is listening on. The empty row clears the host after
    // SetProxy has filled it in.
    const quint16 port = kind == QLatin1String("closed") ? hexoria::test::ClosedLoopbackPort() : proxy.Port();
    SetProxy(*w, port, QStringLiteral("user"), QStringLiteral("wrong"));
    if (kind == QLatin1String("empty")) Find<QLineEdit>(w.get(), "txtProxy")->clear();
    bool ok = true;
    const QStringList lines = Update(*w, &ok);
    QVERIFY(!ok);
    QCOMPARE(lines, (QStringList{kCannot + QString::fromLatin1(site.Root()), QString(), message}));
    // In every row the site receives nothing, because the failure happens at the proxy.
    QCOMPARE(site.requests.size(), 0);
    // Through a proxy, the request line carries the absolute address of the site.
    if (kind == QLatin1String("407")) QVERIFY(proxy.requests.first().line.startsWith("GET http://127.0.0.1:"));
  }

  void throughTinyproxy() {
    // The test is skipped, not failed, when the tinyproxy program cannot be found.
    if (TinyProxy::Program().isEmpty()) QSKIP("tinyproxy is not installed (bash scripts/install-deps.sh installs it)");
    TinyProxy proxy;
    QString error;
    // Start fills `error` when the proxy fails to start, and that text becomes the failure
    // message.
    QVERIFY2(proxy.Start(QStringLiteral("player"), QStringLiteral("s3cret"), error), qPrintable(error));
    LoopbackHttpServer server;
    server.body = "через прокси~готово";
    PointAt(server.Root());
    {
      auto w = Open();
      SetProxy(*w, proxy.Port(), QStringLiteral("player"), QStringLiteral("s3cret"));
      bool ok = false;
      QCOMPARE(Update(*w, &ok), (QStringList{QStringLiteral("через прокси"), QStringLiteral("готово")}));
      QVERIFY(ok);
      QCOMPARE(server.requests.size(), 1);
      // The Via header shows that tinyproxy forwarded the request, not a direct connection.
      QVERIFY2(server.requests.first().Header("Via").contains("tinyproxy"),
               server.requests.first().headers.constData());
      QVERIFY(server.requests.first().line.contains(QByteArray::fromStdString(hexoria::UpdateQueryValue(doc_))));
      w->close();
    }
    {
      // reopened, the field shows the placeholder and the stored password goes to the proxy
      auto w = Open();
      QCOMPARE(Find<QLineEdit>(w.get(), "txtPass")->text(), QStringLiteral("Password"));
      bool ok = false;
      // The placeholder left alone sends the stored password, and the proxy accepts it.
      Update(*w, &ok);
      QVERIFY(ok);
      QCOMPARE(server.requests.size(), 2);
      // a wrong password is refused by the proxy and reported; the site sees nothing
      Find<QLineEdit>(w.get(), "txtPass")->setText(QStringLiteral("wrong"));
      // The proxy refuses the wrong password, and the memo reports it.
      const QStringList lines = Update(*w, &ok);
      QVERIFY(!ok);
      QCOMPARE(lines.value(0), kCannot + QString::fromLatin1(server.Root()));
      // tinyproxy 1.11 refuses with 401 rather than 407
      QVERIFY2(lines.value(2) == QStringLiteral("Прокси-сервер не принял имя пользователя или пароль.") ||
                   lines.value(2) == QStringLiteral("Сервер ответил ошибкой HTTP 401 Unauthorized. Проверьте имя "
                                                    "пользователя и пароль прокси-сервера."),
               qPrintable(lines.value(2)));
      hexoria::test::SaveScreenshot(w.get(), QStringLiteral("frmUpdate-proxy-refused"));
      Find<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(1);
      hexoria::test::SaveScreenshot(w.get(), QStringLiteral("frmUpdate-proxy-page"));
      // The refused request never reached the site, so the count stays at two.
      QCOMPARE(server.requests.size(), 2);
    }
  }
};

// QTEST_MAIN runs the private slots in order, with init and cleanup around each one.
QTEST_MAIN(TfrmUpdateTest)
#include "frm_update_test.moc"
