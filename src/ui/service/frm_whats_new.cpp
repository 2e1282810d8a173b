// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/frm_whats_new.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "persistence/cp1251.h"

namespace hexoria {

TfrmWhatsNew::TfrmWhatsNew(const QString& text, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWhatsNew"));
  setWindowTitle(QStringLiteral("Что нового?"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* column = new QVBoxLayout(this);
  txtVersion_ = new QPlainTextEdit(this);
  txtVersion_->setObjectName(QStringLiteral("txtVersion"));
  txtVersion_->setReadOnly(true);
  txtVersion_->setPlainText(text);
  txtVersion_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  column->addWidget(txtVersion_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("cmdClose"));
  close->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  resize(560, 420);
}

QString TfrmWhatsNew::Text() const { return txtVersion_->toPlainText(); }

// Directories, missing paths and other non-regular files stop here, and the message names the path
// with the platform's native separators.
bool TfrmWhatsNew::ReadVersionFile(const QString& path, QString& text, QString& message) {
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo info(path);
  if (!info.isFile()) {
    message = QStringLiteral("Файл ") + shown + QStringLiteral(" не является обычным файлом");
    return false;
  }
  // The size is checked before opening, so an oversized file is never read at all; the read below
  // checks again because the file can grow between the two steps.
  if (info.size() > kLargestFile) {
    message = QStringLiteral("Файл ") + shown + QStringLiteral(" слишком велик для списка изменений");
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    message = QStringLiteral("Не удалось прочитать файл ") + shown;
    return false;
  }
  // Asking for one byte more than the limit is how growth past kLargestFile is noticed: with the
  // limit at 1048576, a read returning 1048577 bytes fails.
  const QByteArray bytes = file.read(kLargestFile + 1);
  if (bytes.size() > kLargestFile) {
    message = QStringLiteral("Файл ") + shown + QStringLiteral(" слишком велик для списка изменений");
    return false;
  }
  // A decoder object is used because hasError reports whether any byte sequence was invalid UTF-8;
  // plain ASCII decodes without error and stays on the UTF-8 path.
  QStringDecoder utf8(QStringDecoder::Utf8);
  text = utf8(bytes);
  // a file of an older version is in Windows-1251
  if (utf8.hasError()) text = QString::fromStdString(Cp1251ToUtf8(std::string_view(bytes.constData(), bytes.size())));
  return true;
}

}  // namespace hexoria
