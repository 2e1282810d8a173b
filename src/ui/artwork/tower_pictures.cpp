// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "artwork/picture_drawing.h"

namespace hexoria {

namespace {

// Every window that shows tower or war artifacts draws from the same pictures: each is drawn once
// and then taken from the toolkit's picture cache.
QPixmap Cached(const QString& key, const std::function<QPixmap()>& draw) {
  QPixmap picture;
  // On a hit the cached picture is returned. On a miss `draw` runs once and its result is stored.
  // The cache can evict entries, so `draw` must give the same picture for the same key every time
  // it runs.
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

// Tier 1 and any value outside 2 .. 3 get the light grey.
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
  // The key is built from the arguments before they are clamped inside. An out-of-range tier or
  // resource therefore gets its own cache entry, holding the same picture as the clamped value.
  // `mutable` lets the lambda reassign its copies.
  return Cached(QString("tower-strip-%1-%2").arg(tier).arg(resource), [=]() mutable {
    // Any resource outside 1 .. 5 is drawn as resource 1.
    if (resource < 1 || resource > 5) resource = 1;
    tier = std::clamp(tier, 1, 3);
    // Every tier marks its tiles' corners: one small honeycomb cell per corner for the honeycomb tier,
    // a pair of bars for the complex tier, a star for the alliance tier.
    return ShadedKindStrip(kStripTileTop + kStripTileStep * (kStripTiles - 1) + kStripTileSize, kStripTiles, ResourceColor(resource), [tier](QPainter& p, const QRectF& square) {
      p.setPen(QPen(TierColor(tier), 1.0));
      p.setBrush(Qt::NoBrush);
      // Inset by half a pixel so the one-pixel pen stays inside the square.
      p.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
      p.setPen(Qt::NoPen);
      p.setBrush(TierColor(tier));
      // Each mark is centred 5 pixels in from a corner of the tile.
      for (const QPointF& corner : {square.topLeft() + QPointF(5, 5), square.topRight() + QPointF(-5, 5),
                                    square.bottomLeft() + QPointF(5, -5), square.bottomRight() + QPointF(-5, -5)}) {
        if (tier == 1) p.drawPolygon(RegularPolygon(corner, 3.2, 6, 30));
        // For tier 2 the comma operator draws both bars: two 6 × 2 bars, from y−3 and from y+1,
        // with a 2-pixel gap between them.
        if (tier == 2)
          p.drawRect(QRectF(corner.x() - 3, corner.y() - 3, 6, 2)),
              p.drawRect(QRectF(corner.x() - 3, corner.y() + 1, 6, 2));
        if (tier == 3) p.drawPolygon(StarPolygon(corner, 4, 1.7, 5));
      }
    });
  });
}

QPixmap TowerSizeOverlay(int tier, int sizeIndex) {
  // The tier is not clamped here. Any tier other than 2 or 3 draws dots.
  return Cached(QString("tower-overlay-%1-%2").arg(tier).arg(sizeIndex), [=]() mutable {
    return SizeRingOverlay(sizeIndex, [tier](QPainter& p, QPointF at, double degrees) {
      if (tier == 2) {
        p.drawRect(QRectF(at.x() - 1.8, at.y() - 1.8, 3.6, 3.6));
      } else if (tier == 3) {
        // The diamond is a square turned by the mark's angle, so one corner points away from the
        // centre.
        p.drawPolygon(RegularPolygon(at, 2.6, 4, degrees));
      } else {
        p.drawEllipse(at, 2.1, 2.1);
      }
    });
  });
}

QPixmap WarKindStrip(int warClass) {
  return Cached(QString("war-strip-%1").arg(warClass), [=]() mutable {
    // Any war class outside 1 .. 4 is drawn as class 1.
    if (warClass < 1 || warClass > 4) warClass = 1;
    const QColor colour = WarClassColor(warClass);
    // Damage's pure red and armour's dark green are lightened a little, so that the glyph stands out.
    const QColor tile = warClass == 3 ? QColor(230, 90, 90) : warClass == 4 ? QColor(90, 190, 140) : colour;
    return ShadedKindStrip(kStripTileTop + kStripTileStep * (kWarStripTiles - 1) + kStripTileSize, kWarStripTiles, tile, [colour](QPainter& p, const QRectF& square) {
      p.setPen(QPen(colour, 1.0));
      p.setBrush(Qt::NoBrush);
      // Two 6-pixel diagonal strokes slant in from the top corners, 3 pixels from each edge.
      p.drawLine(square.topLeft() + QPointF(3, 3), square.topLeft() + QPointF(9, 9));
      p.drawLine(square.topRight() + QPointF(-3, 3), square.topRight() + QPointF(-9, 9));
    });
  });
}

QPixmap WarSizeOverlay(int sizeIndex) {
  return Cached(QString("war-overlay-%1").arg(sizeIndex), [=]() mutable {
    return SizeRingOverlay(sizeIndex,
                   [](QPainter& p, QPointF at, double degrees) { p.drawPolygon(RegularPolygon(at, 2.8, 3, degrees)); });
  });
}

QPixmap SilverGoldPicture(int resource, bool gold) {
  return Cached(QString("silver-gold-%1-%2").arg(resource).arg(gold), [=]() mutable {
    QPixmap picture = TransparentPixmap(kSilverGoldSize, kSilverGoldSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kSilverGoldSize / 2.0, kSilverGoldSize / 2.0);
    QLinearGradient metal(QPointF(0, 0), QPointF(kSilverGoldSize, kSilverGoldSize));
    metal.setColorAt(0, gold ? QColor(255, 240, 150) : QColor(250, 250, 255));
    metal.setColorAt(0.5, gold ? QColor(230, 180, 30) : QColor(170, 175, 190));
    metal.setColorAt(1, gold ? QColor(150, 100, 10) : QColor(100, 105, 120));
    painter.setPen(QPen(gold ? QColor(110, 70, 0) : QColor(60, 60, 70), 1.2));
    painter.setBrush(metal);
    // The outer metal hexagon has a pointed top (start −90°) and radius 16.2, inside the 34-pixel
    // picture.
    painter.drawPolygon(RegularPolygon(centre, 16.2, 6, -90));
    painter.setBrush(QColor(30, 30, 40));
    // The brush changes but the pen does not, so the dark inner hexagon keeps the metal-coloured
    // outline.
    painter.drawPolygon(RegularPolygon(centre, 10.5, 6, -90));
    // The 16-pixel icon's top-left sits 8 pixels up and left of the centre, which centres it.
    painter.drawPixmap(QPointF(centre.x() - 8, centre.y() - 8), PurposeIcon(resource, 16));
    return picture;
  });
}

// Unlike the other pictures, this one is drawn anew on every call, without the cache.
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
  // With a one-pixel pen, drawRect(0, 0, 39, 39) outlines pixels 0 .. 39, the outer edge. The
  // second rectangle outlines pixels 1 .. 38 just inside it.
  painter.drawRect(1, 1, kSlotPictureSize - 3, kSlotPictureSize - 3);
}

void LayOverlay(QPixmap& picture, const QPixmap& overlay, QPoint at) {
  // Non-premultiplied ARGB32 lets the loop below test and overwrite raw QRgb values directly.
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
    // The painter lives only in this block because LayOverlay opens its own painter on the same
    // pixmap, and a paint device takes one active painter at a time.
    QPainter painter(&picture);
    // The tile goes at (2, 2), inside the two frame pixels on each side.
    painter.drawPixmap(2, 2, tile);
  }
  if (!overlay.isNull()) LayOverlay(picture, overlay, QPoint(2, 2));
  // The frame is drawn last, so it lies over any tile or overlay pixels at the edges.
  DrawSlotFrame(picture, frame);
  return picture;
}

}  // namespace hexoria
