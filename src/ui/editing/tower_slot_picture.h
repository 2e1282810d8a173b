// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace hexoria {

// A tower slot's picture: a 40 × 40 picture that reports clicks and double-clicks. The window keeps
// the slot's own picture and shows it with the plain or the selection frame.
class TowerSlotPicture : public QLabel {
  Q_OBJECT
 public:
  explicit TowerSlotPicture(QWidget* parent = nullptr);

  // The slot's picture without selection; shown at once with the selection frame when selected.
  void SetBase(const QPixmap& picture);
  void SetSelected(bool selected);
  bool Selected() const { return selected_; }

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Show();
  QPixmap base_;
  bool selected_ = false;
};

}  // namespace hexoria
