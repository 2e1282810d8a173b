// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "document/sota_collection.h"

class QLockFile;

namespace hexoria {

// Keeps a recovery copy of a modified document in the per-user data folder, so that a crash loses
// at most the last minute of work. The copy is written on a worker thread from a copy of the
// document, every interval while the document is modified and after every pause in editing. Each
// running planner writes under an id of its own and holds a lock file for it while it runs, so that
// two planners never take each other's copies; a copy whose planner no longer runs is a leftover of
// a crash.
class RecoveryKeeper : public QObject {
  Q_OBJECT
 public:
  // Fills `copy` with the document and `fileName` with its file (empty when untitled) and returns
  // true while the document is modified; false when there is nothing to keep.
  using Source = std::function<bool(TSotaCollection& copy, QString& fileName)>;

  // A copy left by a planner that no longer runs; locked for the one who took it.
  struct Leftover {
    QString id;
    QString fileName;
    QDateTime savedAt;
    QString documentPath;
    std::shared_ptr<QLockFile> lock;
  };

  // A pause in editing this long writes a copy (unless the interval is shorter).
  static constexpr int kPauseMs = 5000;

  explicit RecoveryKeeper(Source source, QObject* parent = nullptr);
  ~RecoveryKeeper() override;

  // "recovery" in the per-user data folder unless a folder was set (tests).
  static QString Folder();
  static void SetFolder(const QString& folder);

  QString Id() const { return id_; }
  void SetIntervalSeconds(int seconds);

  // The document changed: a copy follows after a pause, and every interval while it is modified.
  void DocumentChanged();
  // The document is no longer modified (saved, discarded, replaced): the copy goes.
  void Discard();
  // Queues a copy now, if the document is modified.
  void WriteNow();
  // Waits until every queued write and removal is done.
  void WaitForWrites();
  // True when the last write failed (the next one is tried all the same).
  bool LastWriteFailed() const;

  // At most this many copies are offered at one start; older ones wait for a later start.
  static constexpr size_t kMaxOffered = 20;

  // Copies left by planners that no longer run, newest first: only those whose description this
  // program wrote and whose document reads (a copy of ours that does not read is removed).
  std::vector<Leftover> TakeLeftovers();
  static void RemoveLeftover(Leftover& leftover);

 private:
  void TimerDue();

  Source source_;
  QString folder_;
  QString id_;
  std::unique_ptr<QLockFile> lock_;
  QThreadPool worker_;
  QTimer interval_;
  QTimer pause_;
  bool changedSinceCopy_ = false;
  bool copyWritten_ = false;
  std::shared_ptr<std::atomic<bool>> failed_;
};

}  // namespace hexoria
