// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QToolBar;

namespace hexoria {

class TOrmaPropStorage;

// The legend: the pictures with which the main view draws cells and what they mean, by purpose
// (eleven pairs) or by geography (five), laid out in two rows or in one column.
class TfrmShowType : public QWidget {
  Q_OBJECT
 public:
  enum Layout { kVertical = 1, kHorizontal = 2 };

  explicit TfrmShowType(QWidget* parent = nullptr);

  // 0 by purpose, 1 by geography. The pairs are laid out again unless `relayout` is false (while
  // the main window is still starting up).
  void SetMode(int mode, bool relayout = true);
  int Mode() const { return mode_; }
  // The layout now shown, the tag of cmdPos.
  int CurrentLayout() const;
  void ApplyLayout(int layout);

  void cmdOnTopClick();
  void cmdPosClick();

 signals:
  void closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int mode_ = 0;
  QToolBar* toolbar_ = nullptr;
  QAction* cmdOnTop_ = nullptr;
  QAction* cmdPos_ = nullptr;
  QAction* cmdClose_ = nullptr;
  QGroupBox* group_ = nullptr;
  std::array<QLabel*, 11> images_{};
  std::array<QLabel*, 11> texts_{};
  TOrmaPropStorage* storage_ = nullptr;
};

}  // namespace hexoria
