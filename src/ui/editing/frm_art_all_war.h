// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace hexoria {

class OptionButton;

// The war artifact picker: a war class and one of 54 artifacts. The caller sets `code` (0 for a new
// artifact) and `value` (its class), shows the picker modally and, unless `cancelled`, reads both.
// With code 0 it starts on the class chosen last and remembers the choice; otherwise it starts on the
// artifact's class with its button highlighted.
class TfrmArtAllWar : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmArtAllWar(QWidget* parent = nullptr);

  int code = 0;
  int value = 0;
  bool cancelled = true;

  QPixmap StockKindStrip(int warClass) const;  // 36 × 336, nine tiles
  const std::vector<QPixmap>& SizeOverlays() const { return overlays_; }
  int WarClass() const { return class_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void FormShow();
  void Refresh();
  void radResClick(int warClass);
  void Button1Click(QPushButton* button);

  int class_ = 1;
  int incomingClass_ = 0;
  bool addMode_ = true;
  QPushButton* target_ = nullptr;

  QGroupBox* GroupBox = nullptr;
  QLabel* ImageLeft = nullptr;
  std::array<QLabel*, 9> lblTitle{};
  std::array<OptionButton*, 4> radRes{};
  std::array<QPushButton*, 54> buttons_{};
  std::vector<QPixmap> overlays_;
};

}  // namespace hexoria
