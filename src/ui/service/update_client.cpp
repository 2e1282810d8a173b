// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/update_client.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "service/update_request.h"

namespace hexoria {
namespace {

// Zero means no test override, and TimeLimitMs then falls back to kDefaultTimeLimitMs.
int g_timeLimitMs = 0;

// What went wrong, in words a player understands.
QString ErrorText(QNetworkReply& reply, bool throughProxy) {
  // When no HTTP reply arrived the attribute is empty and toInt gives 0, so the status branches
  // below are skipped for pure network failures.
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A 407 status and Qt's proxy-authentication error are both treated as the proxy rejecting the
  // credentials.
  if (status == 407 || reply.error() == QNetworkReply::ProxyAuthenticationRequiredError)
    return QStringLiteral("Прокси-сервер не принял имя пользователя или пароль.");
  if (status >= 400) {
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // With status 503 and the reason "Service Unavailable", the text reads "…HTTP 503 Service
    // Unavailable."; an empty reason leaves only the number.
    QString text = QStringLiteral("Сервер ответил ошибкой HTTP %1%2.")
                       .arg(status)
                       .arg(reason.isEmpty() ? QString() : QLatin1Char(' ') + reason);
    // some proxies refuse a wrong password with 401 instead of 407
    if (status == 401 && throughProxy) text += QStringLiteral(" Проверьте имя пользователя и пароль прокси-сервера.");
    return text;
  }
  // The error is copied so it can be rewritten for the proxy case without touching the reply.
  QNetworkReply::NetworkError error = reply.error();
  // through an HTTP proxy the program connects to the proxy only, so a refused or unknown host is it
  if (throughProxy && error == QNetworkReply::ConnectionRefusedError)
    error = QNetworkReply::ProxyConnectionRefusedError;
  if (throughProxy && error == QNetworkReply::HostNotFoundError) error = QNetworkReply::ProxyNotFoundError;
  // Each known error maps to a fixed Russian sentence; any other error falls back to Qt's own
  // error string.
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
      return QStringLiteral("Сервер отказал в соединении.");
    case QNetworkReply::RemoteHostClosedError:
      return QStringLiteral("Сервер закрыл соединение, не ответив.");
    case QNetworkReply::HostNotFoundError:
      return QStringLiteral("Сервер не найден. Проверьте подключение к интернету.");
    case QNetworkReply::TimeoutError:
      return QStringLiteral("Сервер не отвечает.");
    case QNetworkReply::ProxyConnectionRefusedError:
      return QStringLiteral("Прокси-сервер отказал в соединении. Проверьте адрес и порт прокси-сервера.");
    case QNetworkReply::ProxyConnectionClosedError:
      return QStringLiteral("Прокси-сервер закрыл соединение, не ответив.");
    case QNetworkReply::ProxyNotFoundError:
      return QStringLiteral("Прокси-сервер не найден. Проверьте адрес прокси-сервера.");
    case QNetworkReply::ProxyTimeoutError:
      return QStringLiteral("Прокси-сервер не отвечает.");
    default:
      return QStringLiteral("Ошибка соединения: %1").arg(reply.errorString());
  }
}

// The charset named in a Content-Type value ("text/plain; charset=windows-1251").
QByteArray Charset(const QByteArray& contentType) {
  // Parameters are split at ';' and trimmed. The first one starting with "charset=" in any letter
  // case wins; when none does, the result is an empty array.
  for (QByteArray part : contentType.split(';')) {
    part = part.trimmed();
    if (part.toLower().startsWith("charset=")) {
      // mid(8) drops the eight characters of "charset="; quotes around the value are then removed,
      // so "\"utf-8\"" gives utf-8.
      QByteArray value = part.mid(8).trimmed();
      // The size check keeps a lone '"' from counting as both the opening and the closing quote.
      if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
      return value;
    }
  }
  return {};
}

}  // namespace

// The request itself, on its own thread: a fresh network manager (no remembered proxy password, no
// reused connection), the reply read with its size capped, the outcome sent back as a signal.
class UpdateFetch : public QObject {
  Q_OBJECT
 public:
  // Runs on the fetch's thread, so the manager created here belongs to that thread and is deleted
  // with this object, its parent.
  void Start(const QUrl& url, const ProxySettings& proxy) {
    manager_ = new QNetworkAccessManager(this);
    throughProxy_ = proxy.use;
    // The proxy is always set on this manager, NoProxy included, so the request never takes an
    // application-wide proxy.
    if (proxy.use)
      manager_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host.trimmed(),
                                       static_cast<quint16>(proxy.port), proxy.user, proxy.password));
    else
      manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    // The request always goes to the network and never uses a cached answer.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    reply_ = manager_->get(request);
    // Header size is checked as soon as headers arrive, the body is collected piece by piece, and
    // Finish reports the outcome once.
    connect(reply_, &QNetworkReply::metaDataChanged, this, &UpdateFetch::CheckHeaders);
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateFetch::ReadSome);
    connect(reply_, &QNetworkReply::finished, this, &UpdateFetch::Finish);
  }

  // Stops the reply; nothing is reported any more.
  void Abort() {
    // Disconnecting before abort keeps the finished signal that abort triggers from reaching
    // Finish, so no done is sent after the client has let go.
    if (reply_ == nullptr) return;
    reply_->disconnect(this);
    reply_->abort();
    reply_ = nullptr;
  }

 signals:
  void done(bool ok, const QString& text, const QString& error);

 private:
  // Only records the reason and aborts the reply; the report itself comes from Finish, which
  // prefers failure_ over the abort's own error.
  void Fail(const QString& error) {
    // Once Finish or Abort has cleared reply_, a late failure is ignored.
    if (reply_ == nullptr) return;
    failure_ = error;
    reply_->abort();  // finishes the reply, which reports failure_
  }

  void CheckHeaders() {
    if (reply_ == nullptr) return;
    qint64 size = 0;
    // Each header counts its name and value plus four bytes for the separator and line end; for
    // example "Server: x" counts 6 + 1 + 4 = 11.
    for (const QNetworkReply::RawHeaderPair& header : reply_->rawHeaderPairs())
      size += header.first.size() + header.second.size() + 4;
    // The message gives the limit in KB: 16384 / 1024 = 16.
    if (size > UpdateClient::kMaxHeaderBytes)
      Fail(QStringLiteral("Заголовки ответа сервера больше %1 КБ.").arg(UpdateClient::kMaxHeaderBytes / 1024));
  }

  void ReadSome() {
    if (reply_ == nullptr) return;
    // The limit is checked before reading, so body_ never exceeds kMaxReplyBytes: with 60 KB held
    // and 5 KB waiting, 65 KB > 64 KB fails.
    if (body_.size() + reply_->bytesAvailable() > UpdateClient::kMaxReplyBytes) {
      Fail(QStringLiteral("Ответ сервера больше %1 КБ.").arg(UpdateClient::kMaxReplyBytes / 1024));
      return;
    }
    body_ += reply_->readAll();
  }

  void Finish() {
    if (reply_ == nullptr) return;
    QNetworkReply* reply = reply_;
    bool ok = false;
    QString text, error;
    // Bytes still buffered when the reply ends are read here; this last read can itself hit the
    // size limit and set failure_.
    if (failure_.isEmpty() && reply->error() == QNetworkReply::NoError) ReadSome();
    if (!failure_.isEmpty()) {
      error = failure_;
    } else if (reply->error() != QNetworkReply::NoError ||
               reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400) {
      error = ErrorText(*reply, throughProxy_);
    } else {
      ok = true;
      const QByteArray charset = Charset(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
      // The charset named in Content-Type is passed to UpdateReplyText, which turns the raw body
      // into the reported text.
      text = QString::fromStdString(UpdateReplyText(body_.toStdString(), charset.toStdString()));
    }
    // Disconnected before deleteLater, so nothing more from the dying reply reaches this object;
    // clearing reply_ makes every handler return at once from now on.
    reply->disconnect(this);
    reply->deleteLater();
    reply_ = nullptr;
    emit done(ok, text, error);
  }

  QNetworkAccessManager* manager_ = nullptr;
  QNetworkReply* reply_ = nullptr;
  QByteArray body_;
  QString failure_;  // why the request itself stopped the reply
  bool throughProxy_ = false;
};

// The timer lives on the client's thread, so the time limit fires even while the fetch's thread is
// blocked.
UpdateClient::UpdateClient(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] {
    // reported at once; the request is aborted on its own thread, whatever it is busy with
    Done(false, QString(), QStringLiteral("Сервер не ответил за %1 с.").arg((TimeLimitMs() + 999) / 1000));
  });
}

// Any running fetch is handed to its own thread for cleanup.
UpdateClient::~UpdateClient() { Abandon(); }

// Process-wide: it changes the limit of every client started afterwards.
void UpdateClient::SetTimeLimitForTests(int milliseconds) { g_timeLimitMs = milliseconds; }

int UpdateClient::TimeLimitMs() { return g_timeLimitMs > 0 ? g_timeLimitMs : kDefaultTimeLimitMs; }

void UpdateClient::Abandon() {
  timer_->stop();
  // With nothing running, only the timer needed stopping.
  if (fetch_ == nullptr) return;
  // Disconnecting first means a done signal already queued by the fetch can no longer reach Done.
  fetch_->disconnect(this);
  UpdateFetch* fetch = fetch_;
  QThread* thread = thread_;
  // The members are cleared before the cleanup is queued, so Busy turns false at once and a new
  // Get can start its own thread.
  fetch_ = nullptr;
  thread_ = nullptr;
  // the fetch and its manager go on their thread (a manager whose network thread is busy waits for
  // it), then the thread ends and goes too
  QMetaObject::invokeMethod(fetch, [fetch, thread] {
    fetch->Abort();
    delete fetch;
    thread->quit();
  });
}

// Any earlier request is let go first, so its result can never be mistaken for this one's.
void UpdateClient::Get(const QString& address, const ProxySettings& proxy) {
  Abandon();
  // The address is taken as already encoded; StrictMode rejects a malformed address instead of
  // repairing it.
  const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  QString refusal;
  // Only the part before '?' appears in the message, so query parameters are not shown to the
  // user.
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    refusal = QStringLiteral("Адрес сайта «%1» не является адресом http:// или https://.")
                  .arg(address.section(QLatin1Char('?'), 0, 0));
  else if (proxy.use && proxy.host.trimmed().isEmpty())
    refusal = QStringLiteral("Не указан адрес прокси-сервера.");
  if (!refusal.isEmpty()) {
    // reported after the caller has set itself up, as any failure is
    QTimer::singleShot(0, this, [this, refusal] { emit finished(false, QString(), refusal); });
    return;
  }

  // The thread has no parent; it deletes itself through deleteLater when it finishes.
  thread_ = new QThread;
  thread_->setObjectName(QStringLiteral("update-request"));
  connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
  fetch_ = new UpdateFetch;
  // After moveToThread, the fetch's queued calls run on the new thread.
  fetch_->moveToThread(thread_);
  // The sender lives on another thread, so this connection is queued and Done runs on the client's
  // thread.
  connect(fetch_, &UpdateFetch::done, this, &UpdateClient::Done);
  thread_->start();
  UpdateFetch* fetch = fetch_;
  // Start is queued and runs on the fetch's thread once that thread's event loop is running.
  QMetaObject::invokeMethod(fetch, [fetch, url, proxy] { fetch->Start(url, proxy); });
  // The limit counts from here and covers the whole request, headers and body.
  timer_->start(TimeLimitMs());
}

void UpdateClient::Done(bool ok, const QString& text, const QString& error) {
  // A null fetch_ means the result is stale, because the timer already reported or the request was
  // abandoned; it is dropped, so finished fires once per Get.
  if (fetch_ == nullptr) return;
  // The timer is stopped and the fetch handed off for cleanup before the caller hears the outcome,
  // so a handler may call Get again.
  Abandon();
  emit finished(ok, text, error);
}

}  // namespace hexoria

#include "update_client.moc"
