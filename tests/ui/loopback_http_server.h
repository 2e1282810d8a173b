// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace hexoria::test {

// A small HTTP server on the loopback address for the update check's tests. It records the request
// line and headers of every request and answers with a scripted status and body, after a delay, not
// at all, or with a body that never ends.
class LoopbackHttpServer : public QObject {
 public:
  struct Request {
    QByteArray line;     // "GET /path?query HTTP/1.1"
    QByteArray headers;  // the header lines as received, each ending with CR LF
    QByteArray Header(const QByteArray& name) const {
      for (const QByteArray& h : headers.split('\n')) {
        const int colon = h.indexOf(':');
        if (colon > 0 && h.left(colon).trimmed().toLower() == name.toLower()) return h.mid(colon + 1).trimmed();
      }
      return {};
    }
  };

  int status = 200;
  QByteArray reason = "OK";
  QByteArray body;
  QByteArray contentType = "text/plain";
  QByteArray extraHeaders;  // further header lines, each ending with CR LF
  int delayMs = 0;          // wait before answering
  bool silent = false;      // read the request and never answer
  bool endless = false;     // send body chunks until the client goes away
  QList<Request> requests;

  LoopbackHttpServer() {
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
      }
    });
    server_.listen(QHostAddress::LocalHost, 0);
  }

  quint16 Port() const { return server_.serverPort(); }
  QByteArray Root() const { return "http://127.0.0.1:" + QByteArray::number(Port()); }

 private:
  void Read(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    const int lineEnd = buffer.indexOf("\r\n");
    requests.append({buffer.left(lineEnd), buffer.mid(lineEnd + 2, end - lineEnd)});
    buffer.clear();
    if (silent) return;
    QTimer::singleShot(delayMs, socket, [this, socket] { Answer(socket); });
  }

  void Answer(QTcpSocket* socket) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + contentType +
                      "\r\nConnection: close\r\n" + extraHeaders;
    if (endless) {
      socket->write(head + "\r\n");
      auto* timer = new QTimer(socket);
      connect(timer, &QTimer::timeout, socket, [socket] {
        if (socket->state() == QAbstractSocket::ConnectedState) socket->write(QByteArray(4096, 'x'));
      });
      timer->start(1);
      return;
    }
    socket->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> buffers_;
};

// A port on the loopback address that nobody listens on.
inline quint16 ClosedLoopbackPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

}  // namespace hexoria::test
