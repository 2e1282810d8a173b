// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/honeycomb_painter.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "document/sota_collection.h"

namespace hexoria {

namespace honeycomb {

int CellCount(int field) { return field == 3 ? kCentralCells : kHomeCells; }

int FirstCellIndex(int field) { return field == 1 ? 0 : field == 2 ? kHomeCells : kHomeCells + kNeutralCells; }

QPoint CellPosition(int field, int number) {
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

std::vector<CellPicture> FieldCells(int field) {
  const int count = CellCount(field);
  std::vector<CellPicture> cells;
  cells.reserve(static_cast<size_t>(count));
  // the neutral and central pictures were named with a capital letter; names are matched without
  // regard to case anyway
  const QString prefix = field == 1 ? QStringLiteral("img") : QStringLiteral("Img");
  for (int number = 1; number <= count; ++number) {
    CellPicture cell;
    cell.key = QStringLiteral("%1_%2").arg(field).arg(number);
    cell.name = prefix + cell.key;
    cell.cellIndex = FirstCellIndex(field) + number - 1;
    cell.pos = CellPosition(field, number);
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace honeycomb

QRect CellPictureRect(const CellPicture& cell) {
  if (cell.picture.isNull()) return {cell.pos, QSize(honeycomb::kCellWidth, honeycomb::kCellHeight)};
  return {cell.pos, cell.picture.deviceIndependentSize().toSize()};
}

void PaintCellPictures(QPainter& painter, const std::vector<CellPicture>& cells, qreal scale, const QRect& dirty) {
  if (!(scale > 0)) scale = 1.0;
  for (const CellPicture& cell : cells) {
    if (cell.picture.isNull()) continue;
    if (dirty.isValid() && !CellPictureRect(cell).intersects(dirty)) continue;
    // at a ratio of 1.5 a whole-pixel position may fall between device pixels: move it onto the grid
    const QPointF at(std::round(cell.pos.x() * scale) / scale, std::round(cell.pos.y() * scale) / scale);
    painter.drawImage(at, cell.picture);
  }
}

}  // namespace hexoria
