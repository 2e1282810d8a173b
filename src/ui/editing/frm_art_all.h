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

// The tower artifact picker: a tier, a resource and one of 42 artifacts, or the silver or gold
// honeycomb artifact. The caller sets `code` (0 for a new artifact) and `value` (its resource),
// shows the picker modally and, unless `cancelled`, reads both. With code 0 the picker starts on the
// tier and resource chosen last and remembers the choice; otherwise it starts on the artifact's tier
// and resource with its button highlighted and remembers nothing.
class TfrmArtAll : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmArtAll(QWidget* parent = nullptr);

  int code = 0;
  int value = 0;
  bool cancelled = true;

  // The picture stock, for the windows that draw tower artifacts like the picker does.
  QPixmap StockKindStrip(int tier, int resource) const;  // 36 × 262
  // Silver (300) or gold (301) picture: the resource-1 pair, the resource-2 pair, else resource 5's.
  QPixmap StockSilverGold(int resource, int code) const;  // 34 × 34
  // The size overlays of tier 1 .. 3 (index = size index 0 .. 5).
  const std::vector<QPixmap>& SizeOverlays(int tier) const;

  int Tier() const { return tier_; }
  int Resource() const { return resource_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void FormShow();
  void Refresh();
  void radResClick(int resource);
  void radTypeClick(int tier);
  void Button1Click(QPushButton* button);
  void Button300Click(QPushButton* button);
  void StoreChoiceInAddMode();
  int SelectedOption(const std::array<OptionButton*, 5>& options) const;

  int tier_ = 1;
  int resource_ = 1;
  int incomingTier_ = 0;
  int incomingResource_ = 0;
  bool addMode_ = true;
  QPushButton* target_ = nullptr;

  QGroupBox* GroupBox = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QLabel* ImageLeft = nullptr;
  std::array<QLabel*, 6> imgTop{};
  std::array<QLabel*, 7> lblTitle{};
  std::array<QLabel*, 2> imgZoloto{};
  std::array<QLabel*, 2> lblZoloto{};
  std::array<OptionButton*, 5> radRes{};
  std::array<OptionButton*, 5> radType{};  // three used
  std::array<QPushButton*, 42> buttons_{};
  std::array<QPushButton*, 2> silverGold_{};
  std::array<std::vector<QPixmap>, 3> overlays_;
};

}  // namespace hexoria
