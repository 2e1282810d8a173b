#include "artwork/tower_pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <functional>

#include "artwork/art_pictures.h"

namespace hexoria {

namespace {

const QColor kOutline(40, 40, 40);

QPixmap Transparent(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QPolygonF Polygon(QPointF centre, double radius, int corners, double startDegrees) {
  QPolygonF polygon;
  for (int i = 0; i < corners; ++i) {
    const double angle = qDegreesToRadians(startDegrees + 360.0 * i / corners);
    polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  return polygon;
}

QPolygonF StarPolygon(QPointF centre, double outer, double inner, int points) {
  QPolygonF polygon;
  for (int i = 0; i < 2 * points; ++i) {
    const double angle = qDegreesToRadians(-90.0 + 180.0 * i / points);
    polygon << centre + QPointF((i % 2 == 0 ? outer : inner) * std::cos(angle),
                                (i % 2 == 0 ? outer : inner) * std::sin(angle));
  }
  return polygon;
}

// The glyph of kind index 0 .. 8; the first seven are those of the local artifacts' kinds.
void DrawGlyph(QPainter& p, int kindIndex, QPointF c, const QColor& colour) {
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(colour);
  switch (kindIndex) {
    case 0:
      p.drawEllipse(c, 8, 8);
      break;
    case 1:
      p.drawPolygon(Polygon(c + QPointF(0, 1.5), 9.5, 3, -90));
      break;
    case 2:
      p.drawRect(QRectF(c.x() - 7, c.y() - 7, 14, 14));
      break;
    case 3:
      p.drawPolygon(Polygon(c, 9.5, 4, -90));
      break;
    case 4:
      p.drawPolygon(Polygon(c, 8.5, 6, 0));
      break;
    case 5:
      p.drawPolygon(StarPolygon(c, 9.5, 4.2, 5));
      break;
    case 6: {
      QPainterPath cross;
      cross.addRect(QRectF(c.x() - 2.5, c.y() - 8.5, 5, 17));
      cross.addRect(QRectF(c.x() - 8.5, c.y() - 2.5, 17, 5));
      p.drawPath(cross.simplified());
      break;
    }
    case 7:
      p.drawPolygon(Polygon(c + QPointF(0, -1.5), 9.5, 3, 90));
      break;    // a triangle pointing down
    default: {  // a ring
      QPainterPath ring;
      ring.addEllipse(c, 8.5, 8.5);
      ring.addEllipse(c, 4, 4);
      p.drawPath(ring);
      break;
    }
  }
}

// Tiles of a strip: a shaded square per kind with the kind's glyph in `colour`.
QPixmap Strip(int tiles, const QColor& colour, const std::function<void(QPainter&, const QRectF&)>& decorate) {
  QPixmap strip = Transparent(kStripWidth, kStripTileTop + kStripTileStep * (tiles - 1) + kStripTileSize);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int tile = 0; tile < tiles; ++tile) {
    const QRectF square(0, kStripTileTop + kStripTileStep * tile, kStripTileSize, kStripTileSize);
    QLinearGradient shade(square.topLeft(), square.bottomLeft());
    shade.setColorAt(0, colour.darker(160));
    shade.setColorAt(1, colour.darker(320));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRect(square);
    if (decorate) decorate(painter, square);
    DrawGlyph(painter, tile, square.center(), colour.lighter(112));
  }
  return strip;
}

// A ring of `marks` marks around the centre of a 36 × 36 overlay, each drawn by `mark`.
QPixmap Overlay(int sizeIndex, const std::function<void(QPainter&, QPointF, double)>& mark) {
  QPixmap overlay(kSizePictureSize, kSizePictureSize);
  overlay.fill(Qt::black);
  QPainter painter(&overlay);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(SizeColor(sizeIndex));
  const int marks = 4 + 2 * std::clamp(sizeIndex, 0, 5);
  const QPointF centre(kSizePictureSize / 2.0, kSizePictureSize / 2.0);
  for (int i = 0; i < marks; ++i) {
    const double degrees = -90.0 + 360.0 * i / marks;
    const double angle = qDegreesToRadians(degrees);
    mark(painter, centre + QPointF(14.5 * std::cos(angle), 14.5 * std::sin(angle)), degrees);
  }
  return overlay;
}

// Every window that shows tower or war artifacts draws from the same pictures: each is drawn once
// and then taken from the toolkit's picture cache.
QPixmap Cached(const QString& key, const std::function<QPixmap()>& draw) {
  QPixmap picture;
  if (QPixmapCache::find(key, &picture)) return picture;
  picture = draw();
  QPixmapCache::insert(key, picture);
  return picture;
}

}  // namespace

QColor WarClassColor(int warClass) {
  switch (warClass) {
    case 1:
      return QColor(204, 255, 255);
    case 2:
      return QColor(255, 255, 204);
    case 3:
      return QColor(255, 0, 0);
    case 4:
      return QColor(51, 153, 102);
    default:
      return QColor(255, 255, 255);
  }
}

QColor TierColor(int tier) {
  switch (tier) {
    case 2:
      return QColor(120, 200, 255);
    case 3:
      return QColor(255, 200, 40);
    default:
      return QColor(230, 230, 230);
  }
}

QPixmap TowerKindStrip(int tier, int resource) {
  return Cached(QString("tower-strip-%1-%2").arg(tier).arg(resource), [=]() mutable {
    if (resource < 1 || resource > 5) resource = 1;
    tier = std::clamp(tier, 1, 3);
    // Every tier marks its tiles' corners: one small honeycomb cell per corner for the honeycomb tier,
    // a pair of bars for the complex tier, a star for the alliance tier.
    return Strip(kStripTiles, ResourceColor(resource), [tier](QPainter& p, const QRectF& square) {
      p.setPen(QPen(TierColor(tier), 1.0));
      p.setBrush(Qt::NoBrush);
      p.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
      p.setPen(Qt::NoPen);
      p.setBrush(TierColor(tier));
      for (const QPointF& corner : {square.topLeft() + QPointF(5, 5), square.topRight() + QPointF(-5, 5),
                                    square.bottomLeft() + QPointF(5, -5), square.bottomRight() + QPointF(-5, -5)}) {
        if (tier == 1) p.drawPolygon(Polygon(corner, 3.2, 6, 30));
        if (tier == 2)
          p.drawRect(QRectF(corner.x() - 3, corner.y() - 3, 6, 2)),
              p.drawRect(QRectF(corner.x() - 3, corner.y() + 1, 6, 2));
        if (tier == 3) p.drawPolygon(StarPolygon(corner, 4, 1.7, 5));
      }
    });
  });
}

QPixmap TowerSizeOverlay(int tier, int sizeIndex) {
  return Cached(QString("tower-overlay-%1-%2").arg(tier).arg(sizeIndex), [=]() mutable {
    return Overlay(sizeIndex, [tier](QPainter& p, QPointF at, double degrees) {
      if (tier == 2) {
        p.drawRect(QRectF(at.x() - 1.8, at.y() - 1.8, 3.6, 3.6));
      } else if (tier == 3) {
        p.drawPolygon(Polygon(at, 2.6, 4, degrees));
      } else {
        p.drawEllipse(at, 2.1, 2.1);
      }
    });
  });
}

QPixmap WarKindStrip(int warClass) {
  return Cached(QString("war-strip-%1").arg(warClass), [=]() mutable {
    if (warClass < 1 || warClass > 4) warClass = 1;
    const QColor colour = WarClassColor(warClass);
    // Damage's pure red and armour's dark green are lightened a little, so that the glyph stands out.
    const QColor tile = warClass == 3 ? QColor(230, 90, 90) : warClass == 4 ? QColor(90, 190, 140) : colour;
    return Strip(kWarStripTiles, tile, [colour](QPainter& p, const QRectF& square) {
      p.setPen(QPen(colour, 1.0));
      p.setBrush(Qt::NoBrush);
      p.drawLine(square.topLeft() + QPointF(3, 3), square.topLeft() + QPointF(9, 9));
      p.drawLine(square.topRight() + QPointF(-3, 3), square.topRight() + QPointF(-9, 9));
    });
  });
}

QPixmap WarSizeOverlay(int sizeIndex) {
  return Cached(QString("war-overlay-%1").arg(sizeIndex), [=]() mutable {
    return Overlay(sizeIndex,
                   [](QPainter& p, QPointF at, double degrees) { p.drawPolygon(Polygon(at, 2.8, 3, degrees)); });
  });
}

QPixmap SilverGoldPicture(int resource, bool gold) {
  return Cached(QString("silver-gold-%1-%2").arg(resource).arg(gold), [=]() mutable {
    QPixmap picture = Transparent(kSilverGoldSize, kSilverGoldSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kSilverGoldSize / 2.0, kSilverGoldSize / 2.0);
    QLinearGradient metal(QPointF(0, 0), QPointF(kSilverGoldSize, kSilverGoldSize));
    metal.setColorAt(0, gold ? QColor(255, 240, 150) : QColor(250, 250, 255));
    metal.setColorAt(0.5, gold ? QColor(230, 180, 30) : QColor(170, 175, 190));
    metal.setColorAt(1, gold ? QColor(150, 100, 10) : QColor(100, 105, 120));
    painter.setPen(QPen(gold ? QColor(110, 70, 0) : QColor(60, 60, 70), 1.2));
    painter.setBrush(metal);
    painter.drawPolygon(Polygon(centre, 16.2, 6, -90));
    painter.setBrush(QColor(30, 30, 40));
    painter.drawPolygon(Polygon(centre, 10.5, 6, -90));
    painter.drawPixmap(QPointF(centre.x() - 8, centre.y() - 8), PurposeIcon(resource, 16));
    return picture;
  });
}

QPixmap EmptySlotPicture() {
  QPixmap picture(kSlotPictureSize, kSlotPictureSize);
  picture.fill(Qt::black);
  DrawSlotFrame(picture, QColor(72, 16, 90));
  return picture;
}

void DrawSlotFrame(QPixmap& picture, const QColor& frame) {
  QPainter painter(&picture);
  painter.setPen(QPen(frame, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, kSlotPictureSize - 1, kSlotPictureSize - 1);
  painter.drawRect(1, 1, kSlotPictureSize - 3, kSlotPictureSize - 3);
}

void LayOverlay(QPixmap& picture, const QPixmap& overlay, QPoint at) {
  QImage mask = overlay.toImage().convertToFormat(QImage::Format_ARGB32);
  // Only the non-black pixels of an overlay are copied; black stands for "leave the tile".
  for (int y = 0; y < mask.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
    for (int x = 0; x < mask.width(); ++x)
      if ((line[x] & 0x00FFFFFF) == 0) line[x] = 0;
  }
  QPainter painter(&picture);
  painter.drawImage(at, mask);
}

QPixmap ComposeSlotPicture(const QPixmap& tile, const QPixmap& overlay, const QColor& frame) {
  QPixmap picture(kSlotPictureSize, kSlotPictureSize);
  picture.fill(Qt::black);
  {
    QPainter painter(&picture);
    painter.drawPixmap(2, 2, tile);
  }
  if (!overlay.isNull()) LayOverlay(picture, overlay, QPoint(2, 2));
  DrawSlotFrame(picture, frame);
  return picture;
}

}  // namespace hexoria
