// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/service_commands.h"

#include <QDir>
#include <QFileInfo>

#include "service/frm_whats_new.h"
#include "service/service_addresses.h"
#include "widgets/message_service.h"

namespace hexoria {
namespace {

// Looked for first in the program's folder, then in the installed share folder.
constexpr const char* kVersionFile = "Version.txt";

// Percent-encodes every reserved character, so an "&" or "?" inside the subject or body cannot end
// its field early.
QByteArray Encoded(const std::string& text) { return QUrl::toPercentEncoding(QString::fromStdString(text)); }

}  // namespace

QUrl FeedbackMailUrl(int kind) {
  const FeedbackMail mail = FeedbackMailText(kind);
  // Only "@" is left as is, so the address part stays a readable mail address.
  const QByteArray address = QUrl::toPercentEncoding(QString::fromStdString(FeedbackMailAddress()), "@");
  // StrictMode makes a malformed result invalid rather than silently corrected.
  return QUrl::fromEncoded("mailto:" + address + "?subject=" + Encoded(mail.subject) + "&body=" + Encoded(mail.body),
                           QUrl::StrictMode);
}

QString FindVersionFile(const QString& programFolder) {
  const QDir folder(programFolder);
  // The candidates are tried in order; the first regular file wins and is returned as an absolute
  // path.
  for (const QString& candidate :
       {folder.filePath(QLatin1String(kVersionFile)),
        folder.filePath(QStringLiteral("../share/orma-hexoria/") + QLatin1String(kVersionFile))}) {
    const QFileInfo info(candidate);
    if (info.isFile()) return info.absoluteFilePath();
  }
  return {};
}

void ShowWhatsNew(QWidget* owner, const QString& programFolder) {
  const QString found = FindVersionFile(programFolder);
  if (!found.isEmpty()) {
    // shown in a window of the planner, which needs no text editor on the desktop
    QString text, message;
    // On failure the reason from ReadVersionFile is shown as an error and no window opens.
    if (!TfrmWhatsNew::ReadVersionFile(found, text, message)) {
      MessageService::Instance().Show(owner, message, QStringLiteral("Ошибка"), MessageService::Ok,
                                      MessageService::Icon::Error);
      return;
    }
    // The window lives on the stack and is destroyed when this function returns after RunModal.
    TfrmWhatsNew window(text, owner);
    MessageService::Instance().RunModal(window);
    return;
  }
  // When neither candidate exists, only the path beside the program is named, even though the
  // share folder was searched too.
  const QString expected = QDir::toNativeSeparators(QDir(programFolder).absoluteFilePath(QLatin1String(kVersionFile)));
  MessageService::Instance().Show(owner, QStringLiteral("Не найден файл ") + expected, QStringLiteral("Ошибка"),
                                  MessageService::Ok, MessageService::Icon::Information);
}

}  // namespace hexoria
