// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QLabel;

namespace hexoria {

class OptionButton;
class TOrmaPropStorage;

// The quick-fill window: a purpose and a capacity that every cell clicked in the main window takes
// while the window is shown. It stays on top without blocking the main window and starts again at
// "Не задано" and one artifact each time it is shown.
class TfrmAutoSet : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAutoSet(QWidget* parent = nullptr);

  int Purpose() const { return purpose_; }
  int Capacity() const { return capacity_; }

  void PurposeClick(int purpose);
  void CapacityClick(int capacity);

 signals:
  // The window came up (after its position was restored) or was closed (after it was saved).
  void shown();
  void closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void UpdateCapacityChoice();

  int purpose_ = 6;
  int capacity_ = 1;
  std::array<OptionButton*, 11> purposeButtons_{};
  std::array<OptionButton*, 4> capacityButtons_{};
  QLabel* label2_ = nullptr;
  TOrmaPropStorage* storage_ = nullptr;
};

}  // namespace hexoria
