// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drawing pieces the artifact pictures and the tower pictures share.

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <functional>

class QPainter;

namespace hexoria {

// The outline of glyphs and icons.
inline const QColor kGlyphOutline(40, 40, 40);

// A picture of `width` × `height` with nothing on it.
QPixmap TransparentPixmap(int width, int height);
// The corners of a regular polygon, the first at `startDegrees` (clockwise from the right).
QPolygonF RegularPolygon(QPointF centre, double radius, int corners, double startDegrees);
// A star of `points` points, the first at the top.
QPolygonF StarPolygon(QPointF centre, double outer, double inner, int points);
// The glyph of kind index 0 .. 8 centred at `c`: the first seven are the local artifacts' kinds,
// then a triangle pointing down and a ring.
void DrawKindGlyph(QPainter& p, int kindIndex, QPointF c, const QColor& colour);
// A strip `height` high of `tiles` tiles: a shaded square each in `colour` with the kind's glyph,
// after `decorate` (when given) has drawn on the square.
QPixmap ShadedKindStrip(int height, int tiles, const QColor& colour,
                        const std::function<void(QPainter&, const QRectF&)>& decorate);
// A ring of 4 + 2 × size marks in the size's colour around the centre of a black size overlay, each
// drawn by `mark` at its place, with its angle in degrees.
QPixmap SizeRingOverlay(int sizeIndex, const std::function<void(QPainter&, QPointF, double)>& mark);

}  // namespace hexoria
