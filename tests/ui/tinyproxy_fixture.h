// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "loopback_http_server.h"

namespace hexoria::test {

// A real HTTP proxy for the update check's tests: Debian's tinyproxy on a loopback port with basic
// authentication, started and stopped by the test.
class TinyProxy {
 public:
  // Looks in /usr/bin and /usr/sbin as well as the search path, so a tinyproxy installed under
  // sbin is still found; the result is empty when none exists.
  static QString Program() {
    return QStandardPaths::findExecutable(QStringLiteral("tinyproxy"), {"/usr/bin", "/usr/sbin"});
  }

  // Starts the proxy; false with `error` set when it does not come up.
  bool Start(const QString& user, const QString& password, QString& error) {
    // The port is chosen before the configuration is written, because the file names it and the
    // probe below connects to it.
    port_ = ClosedLoopbackPort();
    QFile config(dir_.filePath(QStringLiteral("tinyproxy.conf")));
    if (!config.open(QIODevice::WriteOnly)) {
      error = QStringLiteral("cannot write the proxy configuration");
      return false;
    }
    // The log and pid files go into the temporary folder, so each run has its own, and Log() reads
    // the same path.
    config.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 5\nMaxClients 8\nAllow 127.0.0.1\n"
                                "BasicAuth %2 %3\nLogLevel Info\nLogFile \"%4\"\nPidFile \"%5\"\n")
                     .arg(port_)
                     .arg(user, password, dir_.filePath(QStringLiteral("tinyproxy.log")),
                          dir_.filePath(QStringLiteral("tinyproxy.pid")))
                     .toUtf8());
    config.close();
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The -d option keeps tinyproxy in the foreground, so this QProcess owns it and the destructor
    // can stop it.
    process_.start(Program(), {QStringLiteral("-d"), QStringLiteral("-c"), config.fileName()});
    if (!process_.waitForStarted(3000)) {
      error = QStringLiteral("tinyproxy did not start: ") + process_.errorString();
      return false;
    }
    QElapsedTimer waited;
    waited.start();
    // A started process may not accept connections yet, so the port is probed about every 120 ms
    // for up to 5 s, giving up early if the process has exited.
    while (waited.elapsed() < 5000) {
      QTcpSocket probe;
      probe.connectToHost(QStringLiteral("127.0.0.1"), port_);
      if (probe.waitForConnected(100)) return true;
      if (process_.state() == QProcess::NotRunning) break;
      QThread::msleep(20);
    }
    // Because the channels are merged, this text holds both standard output and error.
    error = QStringLiteral("tinyproxy does not listen: ") + QString::fromLocal8Bit(process_.readAll());
    return false;
  }

  // The proxy is asked to quit first and killed only if it is still running after 2 s.
  ~TinyProxy() {
    if (process_.state() != QProcess::NotRunning) {
      process_.terminate();
      if (!process_.waitForFinished(2000)) process_.kill();
      process_.waitForFinished(1000);
    }
  }

  quint16 Port() const { return port_; }
  // An empty string means the log could not be opened.
  QString Log() const {
    QFile log(dir_.filePath(QStringLiteral("tinyproxy.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
  }

 private:
  // dir_ is declared first, so it is destroyed last and the folder outlives the process.
  QTemporaryDir dir_;
  QProcess process_;
  quint16 port_ = 0;
};

}  // namespace hexoria::test
