// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/update_client.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "service/update_request.h"

namespace hexoria {
namespace {

int g_timeLimitMs = 0;

// What went wrong, in words a player understands.
QString ErrorText(QNetworkReply& reply, bool throughProxy) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status == 407 || reply.error() == QNetworkReply::ProxyAuthenticationRequiredError)
    return QStringLiteral("Прокси-сервер не принял имя пользователя или пароль.");
  if (status >= 400) {
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    QString text = QStringLiteral("Сервер ответил ошибкой HTTP %1%2.")
                       .arg(status)
                       .arg(reason.isEmpty() ? QString() : QLatin1Char(' ') + reason);
    // some proxies refuse a wrong password with 401 instead of 407
    if (status == 401 && throughProxy) text += QStringLiteral(" Проверьте имя пользователя и пароль прокси-сервера.");
    return text;
  }
  QNetworkReply::NetworkError error = reply.error();
  // through an HTTP proxy the program connects to the proxy only, so a refused or unknown host is it
  if (throughProxy && error == QNetworkReply::ConnectionRefusedError)
    error = QNetworkReply::ProxyConnectionRefusedError;
  if (throughProxy && error == QNetworkReply::HostNotFoundError) error = QNetworkReply::ProxyNotFoundError;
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
  for (QByteArray part : contentType.split(';')) {
    part = part.trimmed();
    if (part.toLower().startsWith("charset=")) {
      QByteArray value = part.mid(8).trimmed();
      if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
      return value;
    }
  }
  return {};
}

}  // namespace

UpdateClient::UpdateClient(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this,
          [this] { Fail(QStringLiteral("Сервер не ответил за %1 с.").arg((TimeLimitMs() + 999) / 1000)); });
}

UpdateClient::~UpdateClient() { Reset(); }

void UpdateClient::SetTimeLimitForTests(int milliseconds) { g_timeLimitMs = milliseconds; }

int UpdateClient::TimeLimitMs() { return g_timeLimitMs > 0 ? g_timeLimitMs : kDefaultTimeLimitMs; }

void UpdateClient::Reset() {
  timer_->stop();
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
  reply_ = nullptr;
  if (manager_ != nullptr) manager_->deleteLater();
  manager_ = nullptr;
  body_.clear();
  failure_.clear();
}

void UpdateClient::Get(const QString& address, const ProxySettings& proxy) {
  Reset();
  const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  QString refusal;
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

  // a fresh manager per request: no remembered proxy password, no reused connection
  manager_ = new QNetworkAccessManager(this);
  throughProxy_ = proxy.use;
  if (proxy.use)
    manager_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host.trimmed(), static_cast<quint16>(proxy.port),
                                     proxy.user, proxy.password));
  else
    manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));

  QNetworkRequest request(url);
  request.setRawHeader("Accept", "text/html, */*");
  request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  reply_ = manager_->get(request);
  connect(reply_, &QNetworkReply::readyRead, this, &UpdateClient::OnReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &UpdateClient::OnFinished);
  timer_->start(TimeLimitMs());
}

void UpdateClient::Fail(const QString& error) {
  if (!reply_) return;
  failure_ = error;
  reply_->abort();  // finishes the reply, which reports failure_
}

void UpdateClient::OnReadyRead() {
  if (!reply_) return;
  if (body_.size() + reply_->bytesAvailable() > kMaxReplyBytes) {
    Fail(QStringLiteral("Ответ сервера больше %1 КБ.").arg(kMaxReplyBytes / 1024));
    return;
  }
  body_ += reply_->readAll();
}

void UpdateClient::OnFinished() {
  if (!reply_) return;
  timer_->stop();
  QNetworkReply* reply = reply_;
  bool ok = false;
  QString text, error;
  if (!failure_.isEmpty()) {
    error = failure_;
  } else {
    if (reply->error() == QNetworkReply::NoError) OnReadyRead();
    if (!failure_.isEmpty()) {
      error = failure_;
    } else if (reply->error() != QNetworkReply::NoError ||
               reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400) {
      error = ErrorText(*reply, throughProxy_);
    } else {
      ok = true;
      const QByteArray charset = Charset(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
      text = QString::fromStdString(UpdateReplyText(body_.toStdString(), charset.toStdString()));
    }
  }
  reply->disconnect(this);
  reply->deleteLater();
  reply_ = nullptr;
  manager_->deleteLater();
  manager_ = nullptr;
  body_.clear();
  failure_.clear();
  emit finished(ok, text, error);
}

}  // namespace hexoria
