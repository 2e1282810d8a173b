// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/tower_slot_picture.h"

#include <QMouseEvent>

#include "artwork/tower_pictures.h"

namespace hexoria {

TowerSlotPicture::TowerSlotPicture(QWidget* parent) : QLabel(parent) {
  setFixedSize(kSlotPictureSize, kSlotPictureSize);
  setCursor(Qt::PointingHandCursor);
}

// SetBase and SetSelected both redraw from base_, so the frame is painted only on a copy and
// deselecting brings back the plain picture.
void TowerSlotPicture::SetBase(const QPixmap& picture) {
  base_ = picture;
  Show();
}

void TowerSlotPicture::SetSelected(bool selected) {
  selected_ = selected;
  Show();
}

void TowerSlotPicture::Show() {
  QPixmap picture = base_;
  // A slot with no picture shows empty, without a frame.
  if (selected_ && !picture.isNull()) DrawSlotFrame(picture, QColor(255, 0, 0));
  setPixmap(picture);
}

void TowerSlotPicture::mousePressEvent(QMouseEvent* event) {
  // Only the left button reports a click; the event still goes on to QLabel.
  if (event->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(event);
}

void TowerSlotPicture::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
  QLabel::mouseDoubleClickEvent(event);
}

}  // namespace hexoria
