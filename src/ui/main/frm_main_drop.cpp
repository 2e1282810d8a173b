// SPDX-License-Identifier: GPL-3.0-or-later
// Dropping a document file onto the planner window opens it as "Открыть" does.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "main/frm_main.h"

namespace hexoria {

namespace {

// How far into a file its root element is looked for: documents begin with it.
constexpr qint64 kSniffBytes = 64 * 1024;

}  // namespace

QString TfrmMain::DroppedDocument(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  const QString path = urls.front().toLocalFile();
  if (!QFileInfo(path).isFile()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(kSniffBytes).contains("<Sota-list") ? path : QString();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedDocument(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
  const QString path = DroppedDocument(event->mimeData());
  if (path.isEmpty()) return;  // anything but a document is ignored
  event->acceptProposedAction();
  // opened once the drag is over, so that the questions and messages are not shown inside it
  QMetaObject::invokeMethod(
      this,
      [this, path] {
        if (ConfirmDiscardOrSave()) OpenChosenFile(path);
      },
      Qt::QueuedConnection);
}

}  // namespace hexoria
