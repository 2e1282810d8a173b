// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/app_icon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <iterator>

#include "artwork/lazy_icon.h"

namespace hexoria {

namespace {

constexpr double kViewBox = 256.0;

struct IconCell {
  QPolygonF hexagon;  // in view-box units
  QColor fill;
};

// Seven pointed-top hexagons: one in the middle and six around it, with a narrow gap between them
// so that each reads as a cell of its own even at 16 pixels.
std::array<IconCell, 7> IconCells() {
  const double sqrt3 = std::sqrt(3.0);
  // the flower is 3·√3·r wide and 5·r high; leave a small margin
  const double r = kViewBox * 0.96 / (3.0 * sqrt3);
  const double inner = r * 0.9;
  const QPointF centre(kViewBox / 2.0, kViewBox / 2.0);
  const std::array<QPointF, 7> centres = {
      centre,
      centre + QPointF(-sqrt3 * r, 0),
      centre + QPointF(sqrt3 * r, 0),
      centre + QPointF(-sqrt3 * r / 2.0, -1.5 * r),
      centre + QPointF(sqrt3 * r / 2.0, -1.5 * r),
      centre + QPointF(-sqrt3 * r / 2.0, 1.5 * r),
      centre + QPointF(sqrt3 * r / 2.0, 1.5 * r),
  };
  // caderium in the middle, the other resources, water and grass around it
  const std::array<QColor, 7> fills = {QColor(239, 203, 132), QColor(90, 166, 255),  QColor(189, 186, 156),
                                       QColor(78, 106, 153),  QColor(165, 215, 189), QColor(87, 114, 43),
                                       QColor(181, 182, 115)};
  std::array<IconCell, 7> cells;
  for (size_t i = 0; i < cells.size(); ++i) {
    QPolygonF hexagon;
    for (int k = 0; k < 6; ++k) {
      const double angle = (60.0 * k - 90.0) * M_PI / 180.0;
      hexagon << centres[i] + QPointF(inner * std::cos(angle), inner * std::sin(angle));
    }
    cells[i] = {hexagon, fills[i]};
  }
  return cells;
}

const QColor kOutline(40, 36, 30);

double OutlineWidth() { return kViewBox / 40.0; }

// The page of the document icon, in view-box units: upright, with its top right corner folded.
constexpr double kPageLeft = 40.0, kPageTop = 12.0, kPageRight = 216.0, kPageBottom = 244.0, kFold = 52.0;
// the honeycomb on the page: scaled down and centred in the page's lower part
constexpr double kPageCellsScale = 0.62;
const QPointF kPageCellsOffset((kViewBox - kViewBox * kPageCellsScale) / 2.0, 72.0);

QPolygonF PageOutline() {
  return QPolygonF({QPointF(kPageLeft, kPageTop), QPointF(kPageRight - kFold, kPageTop),
                    QPointF(kPageRight, kPageTop + kFold), QPointF(kPageRight, kPageBottom),
                    QPointF(kPageLeft, kPageBottom)});
}

QPolygonF PageFold() {
  return QPolygonF({QPointF(kPageRight - kFold, kPageTop), QPointF(kPageRight - kFold, kPageTop + kFold),
                    QPointF(kPageRight, kPageTop + kFold)});
}

QString SvgPoints(const QPolygonF& polygon) {
  QString points;
  for (const QPointF& p : polygon) {
    if (!points.isEmpty()) points += QLatin1Char(' ');
    points += QStringLiteral("%1,%2").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
  }
  return points;
}

QPen OutlinePen(double width) { return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A transparent square picture of `size` pixels whose painter works in the icons' view box; the
// outline is never thinner than one pixel, or it would vanish below 32 pixels.
struct IconCanvas {
  explicit IconCanvas(int size) : image(size, size, QImage::Format_ARGB32_Premultiplied) {
    image.fill(Qt::transparent);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(size / kViewBox, size / kViewBox);
    outline = std::max(OutlineWidth(), kViewBox / size);
    painter.setPen(OutlinePen(outline));
  }
  QImage image;
  QPainter painter;
  double outline;
};

void DrawCells(QPainter& painter) {
  for (const IconCell& cell : IconCells()) {
    painter.setBrush(cell.fill);
    painter.drawPolygon(cell.hexagon);
  }
}

QString SvgStart() {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
             "  <g stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\">\n")
      .arg(kOutline.name())
      .arg(OutlineWidth(), 0, 'f', 2);
}

QString SvgCells(const QString& indent) {
  QString svg;
  for (const IconCell& cell : IconCells())
    svg += indent + QStringLiteral("<polygon fill=\"%1\" points=\"%2\"/>\n").arg(cell.fill.name(), SvgPoints(cell.hexagon));
  return svg;
}

}  // namespace

QImage AppIconImage(int size) {
  IconCanvas canvas(size);
  DrawCells(canvas.painter);
  canvas.painter.end();
  return canvas.image;
}

QString AppIconSvg() { return SvgStart() + SvgCells(QStringLiteral("    ")) + QStringLiteral("  </g>\n</svg>\n"); }

QIcon AppIcon() {
  // each size drawn when the window system first asks for it
  return DrawnSizesIcon(QList<int>(std::begin(kAppIconSizes), std::end(kAppIconSizes)), AppIconImage);
}

QImage DocumentIconImage(int size) {
  IconCanvas canvas(size);
  QPainter& painter = canvas.painter;
  painter.setBrush(Qt::white);
  painter.drawPolygon(PageOutline());
  painter.setBrush(QColor(220, 220, 220));
  painter.drawPolygon(PageFold());
  painter.translate(kPageCellsOffset);
  painter.scale(kPageCellsScale, kPageCellsScale);
  // the cells' outline keeps the page's width after the scaling
  painter.setPen(OutlinePen(canvas.outline / kPageCellsScale));
  DrawCells(painter);
  painter.end();
  return canvas.image;
}

QString DocumentIconSvg() {
  QString svg = SvgStart();
  svg += QStringLiteral("    <polygon fill=\"#ffffff\" points=\"%1\"/>\n").arg(SvgPoints(PageOutline()));
  svg += QStringLiteral("    <polygon fill=\"#dcdcdc\" points=\"%1\"/>\n").arg(SvgPoints(PageFold()));
  svg += QStringLiteral("    <g transform=\"translate(%1 %2) scale(%3)\" stroke-width=\"%4\">\n")
             .arg(kPageCellsOffset.x(), 0, 'f', 2)
             .arg(kPageCellsOffset.y(), 0, 'f', 2)
             .arg(kPageCellsScale, 0, 'f', 2)
             .arg(OutlineWidth() / kPageCellsScale, 0, 'f', 2);
  svg += SvgCells(QStringLiteral("      "));
  svg += QStringLiteral("    </g>\n  </g>\n</svg>\n");
  return svg;
}

}  // namespace hexoria
