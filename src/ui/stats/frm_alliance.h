// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>

#include "reports/alliance_summary.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace hexoria {

// The alliance at a glance: one row per member's document found in a folder (or dropped onto the
// window), the alliance artifacts, percentages and prodium equivalent of each as the properties
// window computes them, and the totals. The documents are read on worker threads and dropped once
// summarised.
class TfrmAlliance : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAlliance(QWidget* parent = nullptr);
  ~TfrmAlliance() override;

  // Reads the documents that `paths` name (files and folders) in place of the current ones.
  void ReadPaths(const QStringList& paths);
  // True while documents are being read.
  bool Reading() const { return worker_.joinable() && !finished_; }
  // Waits until the reading in progress has ended and its rows are shown (for tests).
  void WaitForReading();

  void cmdFolderClick();
  void cmdRefreshClick();
  void cmdStopClick();
  void cmdCopyClick();
  void cmdSaveCsvClick();

 signals:
  void readingFinished();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void StopReading();
  void Finish(int generation, std::shared_ptr<AllianceSummary> summary);
  void FillTable();
  void SortBy(int column);
  std::vector<const AllianceMember*> IncludedMembers() const;
  AllianceFigures Totals() const;

  QLineEdit* txtFolder_;
  QPushButton* cmdFolder_;
  QPushButton* cmdRefresh_;
  QPushButton* cmdStop_;
  QProgressBar* prgRead_;
  QLabel* lblStatus_;
  QTableWidget* grdAlliance_;
  QCheckBox* chkBBCode_;
  QPushButton* cmdCopy_;
  QPushButton* cmdSaveCsv_;

  QStringList paths_;                  // what "Обновить" reads again
  AllianceSummary summary_;
  std::vector<int> order_;             // indexes into summary_.members in the shown order
  QSet<QString> switchedOff_;          // files of members left out of the totals
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  bool filling_ = false;

  std::thread worker_;
  std::atomic<bool> stop_{false};
  bool finished_ = true;
  int generation_ = 0;  // of the reading in progress; what an earlier one still sends is ignored
};

}  // namespace hexoria
