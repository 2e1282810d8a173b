// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/picture_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "artwork/art_pictures.h"

namespace hexoria {

// A new QPixmap's pixels are undefined, so the fill to transparent is what leaves the picture
// empty.
QPixmap TransparentPixmap(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QPolygonF RegularPolygon(QPointF centre, double radius, int corners, double startDegrees) {
  QPolygonF polygon;
  for (int i = 0; i < corners; ++i) {
    // Corner i lies at startDegrees + 360·i/corners; because screen y grows downward, larger
    // angles turn clockwise. For example, 3 corners starting at −90 give −90°, 30° and 150°: top,
    // lower right and lower left, which is a triangle pointing up.
    const double angle = qDegreesToRadians(startDegrees + 360.0 * i / corners);
    polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  return polygon;
}

QPolygonF StarPolygon(QPointF centre, double outer, double inner, int points) {
  QPolygonF polygon;
  for (int i = 0; i < 2 * points; ++i) {
    // There are 2·points vertices, 180/points degrees apart, alternating outer (even i) and inner
    // (odd i) radius from the top. With 5 points the step is 36°.
    const double angle = qDegreesToRadians(-90.0 + 180.0 * i / points);
    polygon << centre + QPointF((i % 2 == 0 ? outer : inner) * std::cos(angle),
                                (i % 2 == 0 ? outer : inner) * std::sin(angle));
  }
  return polygon;
}

void DrawKindGlyph(QPainter& p, int kindIndex, QPointF c, const QColor& colour) {
  p.setPen(QPen(kGlyphOutline, 1.2));
  p.setBrush(colour);
  // Any kindIndex outside 0 .. 7, negative ones included, falls to the ring. The pen and brush set
  // above stay on `p` after return.
  switch (kindIndex) {
    case 0:
      p.drawEllipse(c, 8, 8);
      break;
    case 1:
      // The upward triangle of radius 9.5 spans −9.5 .. +4.75 in y around its centre. The 1.5
      // shift down makes that −8 .. +6.25, closer to balanced on `c`.
      p.drawPolygon(RegularPolygon(c + QPointF(0, 1.5), 9.5, 3, -90));
      break;
    case 2:
      p.drawRect(QRectF(c.x() - 7, c.y() - 7, 14, 14));
      break;
    case 3:
      p.drawPolygon(RegularPolygon(c, 9.5, 4, -90));
      break;
    case 4:
      p.drawPolygon(RegularPolygon(c, 8.5, 6, 0));
      break;
    case 5:
      p.drawPolygon(StarPolygon(c, 9.5, 4.2, 5));
      break;
    case 6: {
      QPainterPath cross;
      cross.addRect(QRectF(c.x() - 2.5, c.y() - 8.5, 5, 17));
      cross.addRect(QRectF(c.x() - 8.5, c.y() - 2.5, 17, 5));
      // The two bars overlap in the centre square. A path's default odd-even fill would leave that
      // square empty and stroke both outlines across it, so simplified() merges them into one
      // cross outline.
      p.drawPath(cross.simplified());
      break;
    }
    case 7:
      p.drawPolygon(RegularPolygon(c + QPointF(0, -1.5), 9.5, 3, 90));
      break;    // a triangle pointing down
    default: {  // a ring
      QPainterPath ring;
      ring.addEllipse(c, 8.5, 8.5);
      // Under the default odd-even fill, the inner circle inside the outer one is left unfilled,
      // which makes the hole of the ring.
      ring.addEllipse(c, 4, 4);
      p.drawPath(ring);
      break;
    }
  }
}

QPixmap ShadedKindStrip(int height, int tiles, const QColor& colour,
                        const std::function<void(QPainter&, const QRectF&)>& decorate) {
  QPixmap strip = TransparentPixmap(kStripWidth, height);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int tile = 0; tile < tiles; ++tile) {
    // Tile t has its top at kStripTileTop + kStripTileStep·t, so tiles stack down the strip with a
    // gap of step minus size between them.
    const QRectF square(0, kStripTileTop + kStripTileStep * tile, kStripTileSize, kStripTileSize);
    QLinearGradient shade(square.topLeft(), square.bottomLeft());
    // The shade runs from colour.darker(160) at the top to the much darker colour.darker(320) at
    // the bottom.
    shade.setColorAt(0, colour.darker(160));
    shade.setColorAt(1, colour.darker(320));
    // The pen and brush are reset for each tile because `decorate` and DrawKindGlyph leave their
    // own behind.
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRect(square);
    if (decorate) decorate(painter, square);
    // The order is background, then `decorate`, then the glyph, so a decoration never covers the
    // glyph. Tile t gets glyph t, so tiles past 8 all show the ring.
    DrawKindGlyph(painter, tile, square.center(), colour.lighter(112));
  }
  return strip;
}

QPixmap SizeRingOverlay(int sizeIndex, const std::function<void(QPainter&, QPointF, double)>& mark) {
  QPixmap overlay(kSizePictureSize, kSizePictureSize);
  // The overlay is black, not transparent, because LayOverlay skips black pixels and lets the tile
  // show there.
  overlay.fill(Qt::black);
  QPainter painter(&overlay);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(SizeColor(sizeIndex));
  // The size index is clamped to 0 .. 5, so there are 4 .. 14 marks. For example, size 2 gives 8
  // marks 45° apart, the first at −90° (the top).
  const int marks = 4 + 2 * std::clamp(sizeIndex, 0, 5);
  const QPointF centre(kSizePictureSize / 2.0, kSizePictureSize / 2.0);
  for (int i = 0; i < marks; ++i) {
    const double degrees = -90.0 + 360.0 * i / marks;
    const double angle = qDegreesToRadians(degrees);
    // Each mark sits 14.5 pixels from the centre. It receives its angle so that `mark` can turn
    // its shape to point outward.
    mark(painter, centre + QPointF(14.5 * std::cos(angle), 14.5 * std::sin(angle)), degrees);
  }
  return overlay;
}

}  // namespace hexoria
