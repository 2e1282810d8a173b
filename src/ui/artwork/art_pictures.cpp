// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/art_pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include "artwork/picture_drawing.h"
#include "document/artifact_catalog.h"

namespace hexoria {

namespace {

// Purpose icons are drawn on a 16 × 16 grid and scaled to the size asked for.
void DrawPurposeGlyph(QPainter& p, int typeR) {
  const QColor fill = ResourceColor(typeR);
  p.setPen(QPen(kGlyphOutline, 1.0));
  switch (typeR) {
    case 1: {  // caderium: a cube
      const QPointF top[] = {{8, 1.5}, {14.5, 4.5}, {8, 7.5}, {1.5, 4.5}};
      const QPointF left[] = {{1.5, 4.5}, {8, 7.5}, {8, 14.5}, {1.5, 11.5}};
      const QPointF right[] = {{8, 7.5}, {14.5, 4.5}, {14.5, 11.5}, {8, 14.5}};
      p.setBrush(fill.lighter(115));
      p.drawPolygon(top, 4);
      p.setBrush(fill);
      p.drawPolygon(left, 4);
      p.setBrush(fill.darker(130));
      p.drawPolygon(right, 4);
      break;
    }
    case 2: {  // nanocrystals: a crystal
      const QPointF crystal[] = {{8, 0.5}, {13.5, 5}, {11, 15}, {5, 15}, {2.5, 5}};
      p.setBrush(fill);
      p.drawPolygon(crystal, 5);
      p.drawLine(QPointF(8, 0.5), QPointF(8, 15));
      p.drawLine(QPointF(2.5, 5), QPointF(13.5, 5));
      break;
    }
    case 3: {  // energy: a lightning bolt
      const QPointF bolt[] = {{10, 0.5}, {3, 9}, {7.5, 9}, {5.5, 15.5}, {13, 6.5}, {8.5, 6.5}};
      p.setBrush(QColor(255, 220, 60));
      p.drawPolygon(bolt, 6);
      break;
    }
    case 4: {  // food: an apple with a leaf
      p.setBrush(QColor(120, 190, 90));
      p.drawEllipse(QRectF(2, 4, 12, 11));
      p.setBrush(fill);
      p.drawEllipse(QRectF(8, 0.5, 5, 3.5));
      p.drawLine(QPointF(8, 4), QPointF(8, 1.5));
      break;
    }
    case 5: {  // prodium: a drop
      QPainterPath drop;
      drop.moveTo(8, 0.5);
      drop.cubicTo(12, 6, 14, 8.5, 14, 10.5);
      drop.arcTo(QRectF(2, 4.5, 12, 11), 0, -180);
      drop.cubicTo(2, 8.5, 4, 6, 8, 0.5);
      p.setBrush(fill.darker(110));
      p.drawPath(drop);
      break;
    }
    case 7: {  // builders: a hammer
      p.setBrush(QColor(160, 110, 60));
      p.drawRect(QRectF(7, 5, 2.5, 10.5));
      p.setBrush(QColor(150, 150, 160));
      p.drawRect(QRectF(2, 1.5, 12, 4.5));
      break;
    }
    case 8: {  // scientists: a flask
      QPainterPath flask;
      flask.moveTo(6, 1);
      flask.lineTo(10, 1);
      flask.lineTo(10, 6);
      flask.lineTo(14.5, 15);
      flask.lineTo(1.5, 15);
      flask.lineTo(6, 6);
      flask.closeSubpath();
      p.setBrush(QColor(200, 230, 255));
      p.drawPath(flask);
      p.setBrush(QColor(90, 190, 120));
      const QPointF liquid[] = {{3.5, 11}, {12.5, 11}, {14.5, 15}, {1.5, 15}};
      p.drawPolygon(liquid, 4);
      break;
    }
    case 9: {  // archaeologists: a shovel
      p.setBrush(QColor(160, 110, 60));
      p.drawRect(QRectF(7, 0.5, 2, 9));
      p.setBrush(QColor(150, 150, 160));
      QPainterPath blade;
      blade.moveTo(4, 8.5);
      blade.lineTo(12, 8.5);
      blade.lineTo(12, 12);
      blade.quadTo(12, 15.5, 8, 15.5);
      blade.quadTo(4, 15.5, 4, 12);
      blade.closeSubpath();
      p.drawPath(blade);
      break;
    }
    case 10: {  // military: a shield with a cross
      QPainterPath shield;
      shield.moveTo(2, 1.5);
      shield.lineTo(14, 1.5);
      shield.lineTo(14, 7.5);
      shield.quadTo(14, 13, 8, 15.5);
      shield.quadTo(2, 13, 2, 7.5);
      shield.closeSubpath();
      p.setBrush(QColor(200, 60, 60));
      p.drawPath(shield);
      p.setPen(QPen(Qt::white, 2.0));
      p.drawLine(QPointF(8, 3.5), QPointF(8, 13));
      p.drawLine(QPointF(4, 7), QPointF(12, 7));
      break;
    }
    case 11:  // unique: a star
      p.setBrush(QColor(255, 200, 40));
      p.drawPolygon(StarPolygon(QPointF(8, 8.5), 7.5, 3.2, 5));
      break;
    default:
      break;
  }
}

}  // namespace

QColor ResourceColor(int resource) {
  switch (resource) {
    case 1:
      return QColor(239, 203, 132);
    case 2:
      return QColor(90, 166, 255);
    case 3:
      return QColor(189, 186, 156);
    case 4:
      return QColor(165, 215, 189);
    case 5:
      return QColor(181, 182, 115);
    default:
      return QColor(255, 255, 255);
  }
}

QColor SizeColor(int sizeIndex) {
  switch (sizeIndex) {
    case 1:
      return QColor(40, 210, 40);
    case 2:
      return QColor(255, 235, 0);
    case 3:
      return QColor(255, 140, 0);
    case 4:
      return QColor(235, 20, 20);
    case 5:
      return QColor(170, 60, 255);
    default:
      return QColor(255, 255, 255);
  }
}

QColor SphereFrameColor(int sphere) {
  switch (sphere) {
    case 2:
      return QColor(235, 20, 20);
    case 3:
      return QColor(170, 60, 255);
    default:
      return QColor(255, 140, 0);
  }
}

QPixmap PurposeIcon(int typeR, int size) {
  QPixmap icon = TransparentPixmap(size, size);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 16.0, size / 16.0);
  DrawPurposeGlyph(painter, typeR);
  return icon;
}

QPixmap TitlePicture(int resource) {
  if (resource < 1 || resource > 5) resource = 1;
  QPixmap title = TransparentPixmap(176, 48);
  QPainter painter(&title);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ResourceColor(resource).darker(160), 1.0));
  painter.setBrush(ResourceColor(resource));
  painter.drawRoundedRect(QRectF(0.5, 0.5, 175, 47), 6, 6);
  painter.drawPixmap(6, 6, PurposeIcon(resource, 36));
  // Long names get a smaller font, so that every name fits beside the icon.
  const QString name = QString::fromStdString(ResourceName(resource));
  QFont font = painter.font();
  font.setBold(true);
  for (int pixels = 17; pixels >= 9; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(name) <= 122) break;
  }
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRectF(48, 0, 124, 48), Qt::AlignVCenter | Qt::AlignLeft, name);
  return title;
}

QPixmap KindStrip(int resource) {
  if (resource < 1 || resource > 5) resource = 1;
  return ShadedKindStrip(kStripHeight, kStripTiles, ResourceColor(resource), nullptr);
}

QPixmap CutStripTile(const QPixmap& strip, int tile) {
  return strip.copy(0, kStripTileTop + kStripTileStep * tile, kStripTileSize, kStripTileSize);
}

QPixmap SizeOverlay(int sizeIndex) {
  return SizeRingOverlay(sizeIndex, [](QPainter& p, QPointF at, double) { p.drawEllipse(at, 2.1, 2.1); });
}

QPixmap SpherePicture(int resource, int sphere) {
  sphere = std::clamp(sphere, 1, 3);
  QPixmap picture = TransparentPixmap(kSpherePictureSize, kSpherePictureSize);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(SphereFrameColor(sphere), 3.0));
  painter.setBrush(QColor(25, 25, 35));
  painter.drawRoundedRect(QRectF(1.5, 1.5, 37, 37), 5, 5);
  // The greater the sphere, the larger the ball.
  const double radius = 9.0 + 3.0 * sphere;
  const QPointF centre(20, 20);
  QRadialGradient light(centre + QPointF(-radius / 3, -radius / 3), radius * 1.3);
  light.setColorAt(0, Qt::white);
  light.setColorAt(0.35, ResourceColor(resource));
  light.setColorAt(1, ResourceColor(resource).darker(250));
  painter.setPen(Qt::NoPen);
  painter.setBrush(light);
  painter.drawEllipse(centre, radius, radius);
  return picture;
}

std::vector<QPixmap> ArtIconList() {
  std::vector<QPixmap> icons;
  for (int size = 0; size < 6; ++size) {
    QPixmap icon = TransparentPixmap(kArtIconSize, kArtIconSize);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
    painter.setBrush(SizeColor(size));
    const double radius = 2.0 + size;
    painter.drawEllipse(QPointF(8, 8), radius, radius);
    icons.push_back(icon);
  }
  for (int sphere = 1; sphere <= 3; ++sphere) {
    QPixmap icon = TransparentPixmap(kArtIconSize, kArtIconSize);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(SphereFrameColor(sphere), 2.0));
    painter.setBrush(QColor(25, 25, 35));
    painter.drawRoundedRect(QRectF(1, 1, 14, 14), 2, 2);
    const double radius = 2.5 + sphere;
    QRadialGradient light(QPointF(8 - radius / 3, 8 - radius / 3), radius * 1.4);
    light.setColorAt(0, Qt::white);
    light.setColorAt(1, QColor(120, 140, 200));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(QPointF(8, 8), radius, radius);
    icons.push_back(icon);
  }
  return icons;
}

}  // namespace hexoria
