// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace hexoria {

// "Что нового?": the list of changes between versions, read-only and scrolled, in a window of the
// planner, so that the player needs no text editor of the desktop to read it.
class TfrmWhatsNew : public QDialog {
  Q_OBJECT
 public:
  // The largest list of changes shown; a larger file is not read.
  static constexpr qint64 kLargestFile = 1 << 20;

  TfrmWhatsNew(const QString& text, QWidget* parent = nullptr);
  QString Text() const;

  // Reads the list of changes at `path` (UTF-8, or Windows-1251 as older versions wrote it). False
  // with the reason in Russian in `message` when it cannot be read: not a regular file, larger than
  // kLargestFile, unreadable.
  static bool ReadVersionFile(const QString& path, QString& text, QString& message);

 private:
  QPlainTextEdit* txtVersion_;
};

}  // namespace hexoria
