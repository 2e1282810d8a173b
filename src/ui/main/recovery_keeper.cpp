// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/recovery_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>

#include "persistence/file_access.h"
#include "persistence/recovery_file.h"
#include "widgets/clock.h"

namespace hexoria {

namespace {

QString& ChosenFolder() {
  static QString folder;
  return folder;
}

std::string Std(const QString& text) { return text.toStdString(); }

QString LockPath(const QString& folder, const QString& id) {
  return QDir(folder).filePath(id + QStringLiteral(".lock"));
}

}  // namespace

QString RecoveryKeeper::Folder() {
  if (!ChosenFolder().isEmpty()) return ChosenFolder();
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"));
}

void RecoveryKeeper::SetFolder(const QString& folder) { ChosenFolder() = folder; }

RecoveryKeeper::RecoveryKeeper(Source source, QObject* parent)
    : QObject(parent), source_(std::move(source)), failed_(std::make_shared<std::atomic<bool>>(false)) {
  folder_ = Folder();
  id_ =
      QStringLiteral("planner-%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
  // one worker: writes and removals happen in the order they were asked for
  worker_.setMaxThreadCount(1);
  interval_.setInterval(60 * 1000);
  connect(&interval_, &QTimer::timeout, this, &RecoveryKeeper::TimerDue);
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMs);
  connect(&pause_, &QTimer::timeout, this, &RecoveryKeeper::TimerDue);
}

RecoveryKeeper::~RecoveryKeeper() {
  Discard();
  worker_.waitForDone();
}

void RecoveryKeeper::SetIntervalSeconds(int seconds) {
  // in range before it becomes milliseconds, so that no stored value overflows
  const int ms = std::clamp(seconds, kMinRecoveryIntervalSeconds, kMaxRecoveryIntervalSeconds) * 1000;
  interval_.setInterval(ms);
  pause_.setInterval(std::min(kPauseMs, ms));
}

void RecoveryKeeper::DocumentChanged() {
  changedSinceCopy_ = true;
  pause_.start();
  if (!interval_.isActive()) interval_.start();
}

void RecoveryKeeper::TimerDue() {
  if (changedSinceCopy_) WriteNow();
}

void RecoveryKeeper::WriteNow() {
  auto copy = std::make_shared<TSotaCollection>();
  QString fileName;
  if (!source_ || !source_(*copy, fileName)) return;
  if (!lock_) {
    // the folder and the lock that marks this planner's copies as its own come with the first copy
    MakePrivateFolder(Std(folder_));
    lock_ = std::make_unique<QLockFile>(LockPath(folder_, id_));
    lock_->setStaleLockTime(0);  // held for the whole run; only a planner that is gone leaves it stale
    if (lock_->tryLock(0)) MakeFileOwnerOnly(Std(LockPath(folder_, id_)));
  }
  changedSinceCopy_ = false;
  copyWritten_ = true;
  const RecoveryInfo info{Std(fileName), Std(Clock::Now().toString(Qt::ISODate))};
  const std::string folder = Std(folder_);
  const std::string id = Std(id_);
  auto failed = failed_;
  worker_.start([folder, id, copy, info, failed] {
    try {
      WriteRecoveryCopy(folder, id, *copy, info);
      failed->store(false);
    } catch (...) {
      // the next interval tries again; the user's own file is never touched here
      failed->store(true);
    }
  });
}

void RecoveryKeeper::Discard() {
  interval_.stop();
  pause_.stop();
  changedSinceCopy_ = false;
  if (!copyWritten_) return;
  copyWritten_ = false;
  const std::string folder = Std(folder_);
  const std::string id = Std(id_);
  worker_.start([folder, id] { RemoveRecoveryCopy(folder, id); });
}

void RecoveryKeeper::WaitForWrites() { worker_.waitForDone(); }

bool RecoveryKeeper::LastWriteFailed() const { return failed_->load(); }

std::vector<RecoveryKeeper::Leftover> RecoveryKeeper::TakeLeftovers() {
  // a folder left readable by others (by an older version) is narrowed before anything is read
  if (QFileInfo(folder_).isDir()) MakePrivateFolder(Std(folder_));
  // only descriptions this program wrote count; anything else in the folder is left alone
  struct Described {
    std::string id;
    RecoveryInfo info;
  };
  std::vector<Described> described;
  for (const std::string& stdId : RecoveryIds(Std(folder_))) {
    if (QString::fromStdString(stdId) == id_) continue;
    if (std::optional<RecoveryInfo> info = ReadValidRecoveryInfo(Std(folder_), stdId))
      described.push_back({stdId, std::move(*info)});
  }
  // newest first ("yyyy-MM-ddTHH:mm:ss" sorts as text)
  std::sort(described.begin(), described.end(),
            [](const Described& a, const Described& b) { return a.info.savedAt > b.info.savedAt; });
  std::vector<Leftover> found;
  for (const Described& d : described) {
    if (found.size() >= kMaxOffered) break;
    const QString id = QString::fromStdString(d.id);
    const QDateTime savedAt = QDateTime::fromString(QString::fromStdString(d.info.savedAt), Qt::ISODate);
    if (!savedAt.isValid()) continue;  // a day the calendar does not have: not written by a planner
    auto lock = std::make_shared<QLockFile>(LockPath(folder_, id));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) continue;  // its planner is still running
    Leftover leftover;
    leftover.id = id;
    leftover.fileName = QString::fromStdString(d.info.fileName);
    leftover.savedAt = savedAt;
    leftover.documentPath = QString::fromStdString(RecoveryDocumentPath(Std(folder_), d.id));
    leftover.lock = std::move(lock);
    // a copy of ours that no longer reads (cut off by the crash) is of no use to anybody
    if (!RecoveryCopyReads(Std(folder_), d.id)) {
      RemoveLeftover(leftover);
      continue;
    }
    found.push_back(std::move(leftover));
  }
  return found;
}

void RecoveryKeeper::RemoveLeftover(Leftover& leftover) {
  RemoveRecoveryCopy(Std(QFileInfo(leftover.documentPath).absolutePath()), Std(leftover.id));
  if (leftover.lock) leftover.lock->unlock();  // removes the lock file too
  leftover.lock.reset();
}

}  // namespace hexoria
