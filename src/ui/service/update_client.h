// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;

class QTimer;

namespace hexoria {

// The proxy the update question goes through; `use` false asks the site directly.
struct ProxySettings {
  bool use = false;
  QString host;
  int port = 0;
  QString user;
  QString password;
};

// One HTTP GET of the update question, asynchronous: the caller's window keeps repainting while it
// runs. The answer is limited in time and size, so a silent or endless server cannot hold the
// program; both are reported like any other failure.
class UpdateClient : public QObject {
  Q_OBJECT
 public:
  static constexpr int kDefaultTimeLimitMs = 10000;
  static constexpr qint64 kMaxReplyBytes = 64 * 1024;

  explicit UpdateClient(QObject* parent = nullptr);
  ~UpdateClient() override;

  // Starts the request; a running one is abandoned first. `finished` follows in every case.
  void Get(const QString& address, const ProxySettings& proxy);
  bool Busy() const { return reply_ != nullptr; }

  // The time limit of every request from now on (tests use a short one); 0 or less restores 10 s.
  static void SetTimeLimitForTests(int milliseconds);
  static int TimeLimitMs();

 signals:
  // `ok`: `text` is the body as text with "~" turned into CR LF. Otherwise `error` says why, in
  // Russian, for the user.
  void finished(bool ok, const QString& text, const QString& error);

 private:
  void Fail(const QString& error);
  void OnReadyRead();
  void OnFinished();
  void Reset();

  QNetworkAccessManager* manager_ = nullptr;
  QPointer<QNetworkReply> reply_;
  QTimer* timer_ = nullptr;
  QByteArray body_;
  QString failure_;  // why the client itself stopped the reply
  bool throughProxy_ = false;
};

}  // namespace hexoria
