// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QThread;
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

class UpdateFetch;

// One HTTP GET of the update question, asynchronous: the caller's window keeps repainting while it
// runs. The answer is limited in time and size, so a silent or endless server cannot hold the
// program; both are reported like any other failure. The request runs on a thread of its own with a
// network manager of its own: the network stack reads a header line whole before anything can look
// at it, and a manager busy with a huge one takes seconds to go away; that wait falls on the
// request's thread, never on the window's.
class UpdateClient : public QObject {
  Q_OBJECT
 public:
  static constexpr int kDefaultTimeLimitMs = 10000;
  static constexpr qint64 kMaxReplyBytes = 64 * 1024;
  static constexpr qint64 kMaxHeaderBytes = 16 * 1024;

  explicit UpdateClient(QObject* parent = nullptr);
  ~UpdateClient() override;

  // Starts the request; a running one is abandoned first. `finished` follows in every case.
  void Get(const QString& address, const ProxySettings& proxy);
  bool Busy() const { return fetch_ != nullptr; }

  // The time limit of every request from now on (tests use a short one); 0 or less restores 10 s.
  static void SetTimeLimitForTests(int milliseconds);
  static int TimeLimitMs();

 signals:
  // `ok`: `text` is the body as text with "~" turned into CR LF. Otherwise `error` says why, in
  // Russian, for the user.
  void finished(bool ok, const QString& text, const QString& error);

 private:
  void Done(bool ok, const QString& text, const QString& error);
  // Lets the running request go: it is aborted and cleaned up on its own thread.
  void Abandon();

  UpdateFetch* fetch_ = nullptr;
  QThread* thread_ = nullptr;
  QTimer* timer_ = nullptr;
};

}  // namespace hexoria
