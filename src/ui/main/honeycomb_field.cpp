// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/honeycomb_field.h"

#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace hexoria {

namespace {

// The fill label of a cell: as wide as its picture, 13 pixels high, 6 below its top.
constexpr int kLabelTop = 6;
constexpr int kLabelHeight = 13;

}  // namespace

HoneycombField::HoneycombField(int field, QWidget* parent) : QGroupBox(parent), field_(field) {
  setObjectName(QStringLiteral("GroupBox_%1").arg(field));
  setFixedSize(865, 353);
  setMouseTracking(true);
  cells_ = honeycomb::FieldCells(field);
  fillStatic_.resize(cells_.size());
}

CellPicture* HoneycombField::FindByKey(const QString& key) {
  const QString name = QStringLiteral("img") + key;
  for (auto& cell : cells_)
    if (cell.name.compare(name, Qt::CaseInsensitive) == 0) return &cell;
  return nullptr;
}

int HoneycombField::IndexOf(const CellPicture* picture) const {
  if (picture == nullptr || cells_.empty()) return -1;
  const auto offset = picture - cells_.data();
  return offset >= 0 && offset < static_cast<std::ptrdiff_t>(cells_.size()) ? static_cast<int>(offset) : -1;
}

int HoneycombField::CellAtPoint(QPoint p) const {
  // the fill labels lie over all pictures; a label's mouse actions are its cell's
  if (fillLabels_)
    for (int i = Count() - 1; i >= 0; --i)
      if (FillLabelRect(i).contains(p)) return i;
  // later pictures lie over earlier ones, so look from the last one back
  for (int i = Count() - 1; i >= 0; --i) {
    const QRect rect = CellRect(i);
    if (!rect.contains(p)) continue;
    const QImage& picture = CellAt(i).picture;
    if (picture.isNull()) return i;
    // a picture drawn for a high-DPI screen has more pixels than the cell has places
    const qreal ratio = picture.devicePixelRatio();
    const QPoint local = p - rect.topLeft();
    const QPoint pixel(std::min(picture.width() - 1, static_cast<int>(local.x() * ratio)),
                       std::min(picture.height() - 1, static_cast<int>(local.y() * ratio)));
    if (qAlpha(picture.pixel(pixel)) != 0) return i;
  }
  return -1;
}

void HoneycombField::SetPicture(int i, const QImage& picture) {
  const QRect old = CellRect(i);
  CellAt(i).picture = picture;
  update(old.united(CellRect(i)));
}

void HoneycombField::UpdateCell(int i) { update(CellRect(i)); }

void HoneycombField::SetCellHint(int i, const QString& marker, bool show) {
  CellPicture& cell = CellAt(i);
  cell.hint = marker;
  cell.showHint = show;
  if (i == hovered_) UpdateToolTip();
}

void HoneycombField::UpdateToolTip() {
  const QString tip = hovered_ >= 0 && CellAt(hovered_).showHint ? CellAt(hovered_).hint : QString();
  if (toolTip() != tip) setToolTip(tip);
}

QRect HoneycombField::FillLabelRect(int i) const {
  const CellPicture& cell = CellAt(i);
  return {cell.pos + QPoint(0, kLabelTop), QSize(honeycomb::kCellWidth, kLabelHeight)};
}

void HoneycombField::SetFillLabelsShown(bool shown) {
  if (fillLabels_ == shown) return;
  fillLabels_ = shown;
  if (!shown) {
    for (CellPicture& cell : cells_) cell.fillText.clear();
    for (QStaticText& text : fillStatic_) text = QStaticText();
  }
  update();
}

QFont HoneycombField::FillLabelFont() const {
  QFont bold = font();
  bold.setBold(true);
  // small enough that the longest word ("Ученые") stays inside the cell
  bold.setPixelSize(11);
  return bold;
}

void HoneycombField::SetFillText(int i, const QString& text) {
  CellPicture& cell = CellAt(i);
  if (cell.fillText == text) return;
  cell.fillText = text;
  // a handful of texts ("0/1" .. "4/4" and five words) serve every label: each is laid out when it
  // is first painted, and all labels with that text share the layout from then on
  auto found = fillLayouts_.find(text);
  if (found == fillLayouts_.end()) {
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    found = fillLayouts_.insert(text, laidOut);
  }
  fillStatic_.at(static_cast<size_t>(i)) = *found;
  if (fillLabels_) update(FillLabelRect(i));
}

void HoneycombField::PaintFillLabels(QPainter& painter, const QRect& dirty) const {
  if (!fillLabels_) return;
  painter.save();
  painter.setFont(FillLabelFont());
  painter.setPen(Qt::white);
  for (int i = 0; i < Count(); ++i) {
    const CellPicture& cell = CellAt(i);
    if (cell.fillText.isEmpty()) continue;
    const QRect rect = FillLabelRect(i);
    if (!dirty.isNull() && !rect.intersects(dirty)) continue;
    // centred in the label both ways
    const QStaticText& text = fillStatic_.at(static_cast<size_t>(i));
    const QSizeF size = text.size();
    painter.drawStaticText(
        QPointF(rect.x() + (rect.width() - size.width()) / 2.0, rect.y() + (rect.height() - size.height()) / 2.0),
        text);
  }
  painter.restore();
}

void HoneycombField::paintEvent(QPaintEvent* event) {
  QGroupBox::paintEvent(event);
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  PaintCellPictures(painter, cells_, ratio, event->rect());
  PaintFillLabels(painter, event->rect());
  if (ratioChangeSent_) return;
  const bool stale = std::any_of(cells_.begin(), cells_.end(), [ratio](const CellPicture& cell) {
    return !cell.picture.isNull() && !qFuzzyCompare(cell.picture.devicePixelRatio(), ratio);
  });
  if (!stale) return;
  ratioChangeSent_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        ratioChangeSent_ = false;
        emit pixelRatioChanged();
      },
      Qt::QueuedConnection);
}

void HoneycombField::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const int i = CellAtPoint(event->position().toPoint());
    if (i >= 0) {
      emit cellClicked(i);
      return;
    }
  }
  QGroupBox::mousePressEvent(event);
}

void HoneycombField::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const int i = CellAtPoint(event->position().toPoint());
    if (i >= 0) {
      emit cellDoubleClicked(i);
      return;
    }
  }
  QGroupBox::mouseDoubleClickEvent(event);
}

void HoneycombField::mouseMoveEvent(QMouseEvent* event) {
  const int i = CellAtPoint(event->position().toPoint());
  if (i != hovered_) {
    hovered_ = i;
    UpdateToolTip();
    if (i >= 0) emit cellHovered(i);
  }
  QGroupBox::mouseMoveEvent(event);
}

void HoneycombField::leaveEvent(QEvent* event) {
  hovered_ = -1;
  UpdateToolTip();
  QGroupBox::leaveEvent(event);
}

}  // namespace hexoria
