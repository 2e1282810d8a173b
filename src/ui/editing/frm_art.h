// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPixmap>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace hexoria {

// "+" and a bonus in the general number format, with the decimal separator of the user's locale.
QString BonusCaption(double value);

// Gives an artifact button of the pickers its normal look (button face, window text, not bold) or
// the highlight of the incoming artifact (white, violet text, bold).
void SetArtButtonLook(QPushButton* button, bool highlighted);
bool IsArtButtonHighlighted(const QPushButton* button);

// The artifact picker: one of the 42 local artifacts or three spheres for a resource. The caller
// sets `resource` and `code`, shows the picker modally and reads `code`: the artifact chosen, or the
// code passed in (after correction) when the picker was closed without a choice. A picker may be
// kept hidden and shown again; each showing starts with only the incoming code highlighted.
class TfrmArt : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmArt(QWidget* parent = nullptr);

  int resource = 1;  // 1 .. 5; any other value counts as 1
  int code = 0;      // 1 .. 42 or 101 .. 103; any other value counts as 0 (nothing highlighted)

  // The picture stock, for windows that draw local artifacts like the picker does.
  QPixmap StockKindStrip(int resource) const;                  // 36 × 262, seven tiles
  QPixmap StockSpherePicture(int resource, int sphere) const;  // 40 × 40, sphere 1 .. 3
  QPixmap StockTitlePicture(int resource) const;
  // The size overlays (index = size index 0 .. 5), 36 × 36.
  const std::vector<QPixmap>& ImageList() const { return imageList_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void Button1Click(QPushButton* button);
  void btnSphere1Click(QPushButton* button);
  void Button43Click();
  // Number of the stock set of a resource: 6 for resource 1, the resource itself for 2 .. 5.
  static int StockSet(int resource);
  QLabel* StockPicture(const QString& name) const;

  QGroupBox* GroupBox = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* imgTitle1 = nullptr;
  QLabel* ImageLeft1 = nullptr;
  QLabel* imgSphere[3] = {};
  QLabel* lblTitle[7] = {};
  QLabel* lblTitleS[3] = {};
  QPushButton* Button43 = nullptr;
  std::vector<QPixmap> imageList_;
};

}  // namespace hexoria
