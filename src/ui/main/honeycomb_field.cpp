#include "main/honeycomb_field.h"

#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstdlib>

#include "document/sota_collection.h"

namespace hexoria {

namespace {

constexpr int kCellWidth = 51;
constexpr int kCellHeight = 26;
constexpr int kLabelTop = 6;
constexpr int kLabelHeight = 13;

// First cell index of each field within a settlement.
int FirstCellIndex(int field) { return field == 1 ? 0 : field == 2 ? kHomeCells : kHomeCells + kNeutralCells; }

}  // namespace

int HoneycombField::CellCount(int field) { return field == 3 ? kCentralCells : kHomeCells; }

QPoint HoneycombField::CellPosition(int field, int number) {
  int n = number - 1;
  if (field == 3) {
    // seven rows of 1 .. 7 cells widening downwards, centred on the page
    for (int r = 0; r < 7; ++r) {
      if (n < r + 1) return {392 - 25 * r + 50 * n, 94 + 19 * r};
      n -= r + 1;
    }
    return {};
  }
  // 17 rows of 9 .. 17 .. 9 cells; each row starts half a cell further in than its wider neighbour,
  // and rows overlap by seven pixels so that the hexagons interlock
  for (int r = 0; r < 17; ++r) {
    const int inset = std::abs(8 - r);
    const int count = 17 - inset;
    if (n < count) return {6 + 25 * inset + 50 * n, 12 + 19 * r};
    n -= count;
  }
  return {};
}

HoneycombField::HoneycombField(int field, QWidget* parent) : QGroupBox(parent), field_(field) {
  setObjectName(QStringLiteral("GroupBox_%1").arg(field));
  setFixedSize(865, 353);
  setMouseTracking(true);
  const int count = CellCount(field);
  cells_.reserve(static_cast<size_t>(count));
  // the neutral and central pictures were named with a capital letter; names are matched without
  // regard to case anyway
  const QString prefix = field == 1 ? QStringLiteral("img") : QStringLiteral("Img");
  for (int number = 1; number <= count; ++number) {
    CellPicture cell;
    cell.key = QStringLiteral("%1_%2").arg(field).arg(number);
    cell.name = prefix + cell.key;
    cell.cellIndex = FirstCellIndex(field) + number - 1;
    cell.pos = CellPosition(field, number);
    cells_.push_back(std::move(cell));
  }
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

QRect HoneycombField::CellRect(int i) const {
  const CellPicture& cell = CellAt(i);
  const QSize size = cell.picture.isNull() ? QSize(kCellWidth, kCellHeight) : cell.picture.size();
  return {cell.pos, size};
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
    const QPoint local = p - rect.topLeft();
    if (picture.isNull()) return i;
    if (qAlpha(picture.pixel(local)) != 0) return i;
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
  return {cell.pos + QPoint(0, kLabelTop), QSize(kCellWidth, kLabelHeight)};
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
  const QRect dirty = event->rect();
  for (int i = 0; i < Count(); ++i) {
    const QRect rect = CellRect(i);
    if (rect.intersects(dirty) && !CellAt(i).picture.isNull()) painter.drawImage(rect.topLeft(), CellAt(i).picture);
  }
  PaintFillLabels(painter, dirty);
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
