// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/service_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "artwork/art_pictures.h"

namespace hexoria {
namespace {

// A hexagon with pointed top and bottom, centred at `centre`, `radius` from centre to corner.
QPolygonF Hexagon(QPointF centre, double radius) {
  QPolygonF hexagon;
  for (int i = 0; i < 6; ++i) {
    // Starting at 90° and negating y puts corner 0 straight above the centre, which gives the
    // pointed top and bottom.
    const double angle = qDegreesToRadians(90.0 + 60.0 * i);
    hexagon << centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
  }
  return hexagon;
}

void DrawCluster(QPainter& p, QPointF centre, double radius, double gap) {
  // the centre cell and its six neighbours; neighbours of a pointed-top hexagon lie at 0°, 60°, ...
  const double step = radius * std::sqrt(3.0) + gap;
  // The outline is a tenth of the radius wide, but never thinner than one pixel.
  p.setPen(QPen(QColor(20, 20, 20), std::max(1.0, radius / 10)));
  p.setBrush(QColor(255, 255, 255));
  p.drawPolygon(Hexagon(centre, radius));
  for (int i = 0; i < 6; ++i) {
    const double angle = qDegreesToRadians(60.0 * i);
    const QPointF at = centre + QPointF(step * std::cos(angle), -step * std::sin(angle));
    // Over i = 0 .. 5 this gives resources 1, 2, 3, 4, 5 and then 1 again.
    p.setBrush(ResourceColor(i % 5 + 1));
    p.drawPolygon(Hexagon(at, radius));
  }
}

}  // namespace

QImage ProgramLogo(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient centre sits up and to the left of the middle, so the plate looks lit from there.
  QRadialGradient plate(QPointF(size * 0.4, size * 0.35), size * 0.6);
  plate.setColorAt(0, QColor(70, 90, 130));
  plate.setColorAt(1, QColor(25, 35, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(plate);
  // Inset by one pixel so the antialiased edge stays inside the image.
  p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
  // For size 64 the cell radius is 8.96 and the step about 16.5. The cluster then reaches about 24
  // pixels from the centre, well inside the plate's 31.
  DrawCluster(p, QPointF(size / 2.0, size / 2.0), size * 0.14, size * 0.015);
  return image;
}

QImage DonateBadge() {
  QImage image(kDonateBadgeWidth, kDonateBadgeHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient face(0, 0, 0, kDonateBadgeHeight);
  face.setColorAt(0, QColor(255, 236, 170));
  face.setColorAt(1, QColor(232, 180, 60));
  p.setPen(QPen(QColor(140, 95, 20), 1));
  p.setBrush(face);
  // The half-pixel offset puts the one-pixel pen on pixel centres, so the border stays sharp.
  p.drawRoundedRect(QRectF(0.5, 0.5, kDonateBadgeWidth - 1, kDonateBadgeHeight - 1), 5, 5);
  // The cluster fills the left 29 pixels. The text rectangle starts at x = 29 and spans 88 − 31 =
  // 57 pixels.
  DrawCluster(p, QPointF(15, 15.5), 4.2, 0.4);
  QFont font = p.font();
  font.setBold(true);
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(QColor(90, 55, 0));
  p.drawText(QRectF(29, 0, kDonateBadgeWidth - 31, kDonateBadgeHeight), Qt::AlignCenter, QStringLiteral("Спасибо!"));
  return image;
}

}  // namespace hexoria
