// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <vector>

class QListWidget;
class QPushButton;

namespace hexoria {

// "Восстановление": the unsaved changes that several planners left after a crash, one line each
// (when it was written, and the full path of the file it belongs to), to bring one back or delete
// them all. Closing the window decides nothing: the copies are offered again at the next start.
class TfrmRecovery : public QDialog {
  Q_OBJECT
 public:
  struct Entry {
    QString fileName;  // full path; empty for a new, untitled document
    QDateTime savedAt;
  };
  enum class Choice { Later, Restore, DeleteAll };

  explicit TfrmRecovery(const std::vector<Entry>& entries, QWidget* parent = nullptr);

  Choice Chosen() const { return choice_; }
  // The entry to bring back, when Chosen() is Restore.
  int Selected() const;

  // The line of one entry: "13.12.2026 10:34 — /home/player/game.xml".
  static QString EntryText(const Entry& entry);

 private:
  QListWidget* lstCopies_ = nullptr;
  QPushButton* cmdRestore_ = nullptr;
  Choice choice_ = Choice::Later;
};

// A recovery copy's time as the planner shows it, whatever the system's language: "13.12.2026 10:34".
QString RecoveryTimeText(const QDateTime& savedAt);

}  // namespace hexoria
