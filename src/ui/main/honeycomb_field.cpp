// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/honeycomb_field.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "artwork/cell_templates.h"

namespace hexoria {

namespace {

// The fill label of a cell: as wide as its picture, 13 pixels high, 6 below its top.
constexpr int kLabelTop = 6;
constexpr int kLabelHeight = 13;
// The found-cell frame: this many field pixels thick, yellow on a black rim, so that it stands out
// on every cell colour and on the grey page.
constexpr qreal kFoundFrameWidth = 3.0;
constexpr int kFoundFrameMargin = 4;
// The zoom is kept between these.
constexpr qreal kMinZoom = 0.25;
constexpr qreal kMaxZoom = 4.0;

// The hexagon of a cell picture at (0, 0), in field pixels, through the middle of its outline.
QPainterPath HexagonPath(qreal width, qreal height) {
  const qreal point = 7.0;
  QPainterPath path;
  path.moveTo(width / 2, 0);
  path.lineTo(width, point);
  path.lineTo(width, height - point);
  path.lineTo(width / 2, height);
  path.lineTo(0, height - point);
  path.lineTo(0, point);
  path.closeSubpath();
  return path;
}

}  // namespace

HoneycombField::HoneycombField(int field, QWidget* parent) : QGroupBox(parent), field_(field) {
  setObjectName(QStringLiteral("GroupBox_%1").arg(field));
  setFixedSize(honeycomb::kFieldWidth, honeycomb::kFieldHeight);
  setMouseTracking(true);
  cells_ = honeycomb::FieldCells(field);
}

qreal HoneycombField::PictureScale() const {
  // whole hundredths, the steps in which cell pictures are drawn
  return std::max(0.01, std::round(zoom_ * devicePixelRatioF() * 100.0) / 100.0);
}

void HoneycombField::SetZoom(qreal zoom) {
  if (!(zoom > 0)) zoom = 1.0;
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  // nudged so that zoom × pixel ratio is the picture scale exactly
  const qreal ratio = devicePixelRatioF();
  const qreal nudged = std::round(zoom * ratio * 100.0) / 100.0 / ratio;
  if (qFuzzyCompare(nudged, zoom_)) return;
  zoom_ = nudged;
  setFixedSize(static_cast<int>(std::ceil(honeycomb::kFieldWidth * zoom_ - 1e-9)),
               static_cast<int>(std::ceil(honeycomb::kFieldHeight * zoom_ - 1e-9)));
  fillImages_.clear();
  update();
  emit pixelRatioChanged();
}

QPoint HoneycombField::MapToField(QPointF widgetPoint) const {
  return {static_cast<int>(std::floor(widgetPoint.x() / zoom_)), static_cast<int>(std::floor(widgetPoint.y() / zoom_))};
}

QPoint HoneycombField::MapFromField(QPoint fieldPoint) const {
  return {static_cast<int>(std::lround(fieldPoint.x() * zoom_)), static_cast<int>(std::lround(fieldPoint.y() * zoom_))};
}

QRect HoneycombField::MapFromField(const QRect& fieldRect) const {
  // whole widget pixels covering the whole rectangle
  const int left = static_cast<int>(std::floor(fieldRect.left() * zoom_)) - 1;
  const int top = static_cast<int>(std::floor(fieldRect.top() * zoom_)) - 1;
  const int right = static_cast<int>(std::ceil((fieldRect.right() + 1) * zoom_)) + 1;
  const int bottom = static_cast<int>(std::ceil((fieldRect.bottom() + 1) * zoom_)) + 1;
  return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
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
  UpdateFieldRect(old.united(CellRect(i)));
}

void HoneycombField::UpdateCell(int i) { UpdateFieldRect(CellRect(i)); }

QRect HoneycombField::FoundFrameRect(int i) const {
  return CellRect(i).adjusted(-kFoundFrameMargin, -kFoundFrameMargin, kFoundFrameMargin, kFoundFrameMargin);
}

void HoneycombField::SetFoundCell(int i) {
  if (i < -1 || i >= Count()) i = -1;
  if (i == found_) return;
  if (found_ >= 0) UpdateFieldRect(FoundFrameRect(found_));
  found_ = i;
  if (found_ >= 0) UpdateFieldRect(FoundFrameRect(found_));
}

void HoneycombField::PaintFoundFrame(QPainter& painter) const {
  if (found_ < 0) return;
  const QRect cell = CellRect(found_);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  // the hexagon grown by the frame, so that the cell itself stays visible inside it
  const qreal grow = kFoundFrameWidth / 2 + 0.5;
  QPainterPath path = HexagonPath(cell.width() - 1 + 2 * grow, cell.height() - 1 + 2 * grow);
  path.translate(cell.x() - grow + 0.5, cell.y() - grow + 0.5);
  painter.setPen(QPen(Qt::black, kFoundFrameWidth + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  painter.setPen(QPen(QColor(255, 230, 0), kFoundFrameWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  painter.restore();
}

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
  if (!shown)
    for (CellPicture& cell : cells_) cell.fillText.clear();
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
  if (fillLabels_) UpdateFieldRect(FillLabelRect(i));
}

const QImage& HoneycombField::FillLabelImage(const QString& text, qreal scale) const {
  if (!qFuzzyCompare(scale, fillImagesScale_)) {
    fillImages_.clear();
    fillImagesScale_ = scale;
  }
  auto found = fillImages_.find(text);
  if (found != fillImages_.end()) return *found;
  // drawn at the device resolution of the target, so the letters are as sharp as any text there
  const QSize size(static_cast<int>(std::ceil(honeycomb::kCellWidth * scale)),
                   static_cast<int>(std::ceil(kLabelHeight * scale)));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(scale);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF box(0, 0, honeycomb::kCellWidth, kLabelHeight);
    QPainterPath path;
    const QFont font = FillLabelFont();
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    // centred both ways, the base line placed from the font's ascent and descent
    const QPointF baseLine(box.center().x() - width / 2, box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    path.addText(baseLine, font, text);
    // a dark outline under white letters: legible on the palest and the darkest cells alike
    p.setPen(QPen(QColor(0, 0, 0, 220), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
  }
  return *fillImages_.insert(text, image);
}

void HoneycombField::PaintFillLabels(QPainter& painter, const QRect& dirty, qreal scale) const {
  if (!fillLabels_) return;
  if (!(scale > 0)) scale = 1.0;
  for (int i = 0; i < Count(); ++i) {
    const CellPicture& cell = CellAt(i);
    if (cell.fillText.isEmpty()) continue;
    const QRect rect = FillLabelRect(i);
    if (!dirty.isNull() && !rect.intersects(dirty)) continue;
    // on a whole device pixel, as the cell pictures are
    const QPointF at(std::round(rect.x() * scale) / scale, std::round(rect.y() * scale) / scale);
    painter.drawImage(at, FillLabelImage(cell.fillText, scale));
  }
}

void HoneycombField::paintEvent(QPaintEvent* event) {
  QGroupBox::paintEvent(event);
  QPainter painter(this);
  const qreal ratio = PictureScale();
  // one transform for the whole field: field pixels times the zoom
  painter.scale(zoom_, zoom_);
  const QRect dirty(MapToField(event->rect().topLeft()) - QPoint(1, 1),
                    MapToField(QPointF(event->rect().right() + 1, event->rect().bottom() + 1)) + QPoint(1, 1));
  PaintCellPictures(painter, cells_, ratio, dirty);
  PaintFillLabels(painter, dirty, ratio);
  PaintFoundFrame(painter);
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
        // on a screen of another ratio the zoom is nudged again, so that the pictures stay whole
        // device pixels
        const qreal asked = zoom_;
        zoom_ = 0;
        SetZoom(asked);
      },
      Qt::QueuedConnection);
}

void HoneycombField::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const int i = CellAtWidgetPoint(event->position());
    if (i >= 0) {
      emit cellClicked(i);
      return;
    }
  }
  QGroupBox::mousePressEvent(event);
}

void HoneycombField::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const int i = CellAtWidgetPoint(event->position());
    if (i >= 0) {
      emit cellDoubleClicked(i);
      return;
    }
  }
  QGroupBox::mouseDoubleClickEvent(event);
}

void HoneycombField::mouseMoveEvent(QMouseEvent* event) {
  const int i = CellAtWidgetPoint(event->position());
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
