// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/field_page.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "artwork/honeycomb_painter.h"
#include "main/honeycomb_field.h"

namespace hexoria {

FieldPage::FieldPage(HoneycombField* field, QWidget* parent) : QScrollArea(parent), field_(field) {
  setFrameShape(QFrame::NoFrame);
  // two pixels from the page's top left corner at the page's natural size, as the field has always
  // been; centred in a larger page (see UpdateAlignment)
  setViewportMargins(kMargin, kMargin, kMargin, kMargin);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setWidgetResizable(false);
  setWidget(field);
  // the map is as big as the player makes it; the scroll bars are there for a zoom beyond the page
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QSize FieldPage::sizeHint() const {
  return {honeycomb::kFieldWidth + 2 * kMargin, honeycomb::kFieldHeight + 2 * kMargin};
}

QSize FieldPage::minimumSizeHint() const { return {160, 80}; }

qreal FieldPage::FitZoom() const {
  // the whole page, as if no scroll bar were shown: a fitted field needs none
  const QSize area = size();
  const qreal across = static_cast<qreal>(area.width() - 2 * kMargin) / honeycomb::kFieldWidth;
  const qreal down = static_cast<qreal>(area.height() - 2 * kMargin) / honeycomb::kFieldHeight;
  return std::max(0.01, std::min(across, down));
}

void FieldPage::ShowFieldRect(const QRect& fieldRect) {
  const QRect shown = field_->MapFromField(fieldRect);
  ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 8, shown.height() / 2 + 8);
}

void FieldPage::UpdateAlignment() {
  // a field that leaves a band of a few pixels below it stays at the top, where it has always been;
  // in a much taller page it stands in the middle
  const int spare = viewport()->height() - field_->height();
  const Qt::Alignment wanted = spare > 8 ? Qt::AlignCenter : (Qt::AlignHCenter | Qt::AlignTop);
  if (alignment() != wanted) setAlignment(wanted);
}

void FieldPage::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  emit resized();
}

void FieldPage::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QScrollArea::wheelEvent(event);
    return;
  }
  // one step per notch (120), however finely the wheel reports it
  wheelAngle_ += event->angleDelta().y();
  while (wheelAngle_ >= 120) {
    wheelAngle_ -= 120;
    emit zoomStep(+1);
  }
  while (wheelAngle_ <= -120) {
    wheelAngle_ += 120;
    emit zoomStep(-1);
  }
  event->accept();
}

}  // namespace hexoria
