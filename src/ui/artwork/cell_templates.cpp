// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/cell_templates.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace hexoria {

namespace {

using cell_template::Width;

// Height of the pointed top and of the pointed bottom: rows of cells overlap by this much.
constexpr int kPointHeight = 7;

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

// A picture of one template drawn at `scale` device pixels per picture pixel: every shape is laid
// out in the picture's own (device-independent) pixels and filled pixel by pixel at the device
// resolution, so a 2× picture has edges as fine as the screen, not doubled pixels. At scale 1 the
// device pixels are the picture pixels.
struct Canvas {
  qreal scale;
  int height;        // in picture pixels
  int deviceWidth;   // in device pixels
  int deviceHeight;  // in device pixels
  int stroke;        // a one-pixel line, in device pixels

  Canvas(int pictureHeight, qreal s)
      : scale(s),
        height(pictureHeight),
        deviceWidth(static_cast<int>(std::lround(Width * s))),
        deviceHeight(static_cast<int>(std::lround(pictureHeight * s))),
        stroke(std::max(1, static_cast<int>(std::lround(s)))) {}

  // The picture pixel a device pixel lies in.
  int PictureX(int xd) const { return static_cast<int>(std::floor(xd / scale)); }
  int PictureY(int yd) const { return static_cast<int>(std::floor(yd / scale)); }

  // Whether the centre of device pixel (xd, yd) lies on or inside the hexagon.
  bool Inside(int xd, int yd) const {
    if (xd < 0 || yd < 0 || xd >= deviceWidth || yd >= deviceHeight) return false;
    // the device pixel's centre in picture pixel coordinates (pixel centres at whole numbers)
    const double x = (xd + 0.5) / scale - 0.5;
    const double y = (yd + 0.5) / scale - 0.5;
    // distance from the nearer of the pointed ends
    const double fromEnd = std::min(y, height - 1 - y);
    if (fromEnd >= kPointHeight) return true;
    const double halfWidth = (Width - 1) / 2.0 * (fromEnd + 0.5) / kPointHeight;
    return std::abs(x - (Width - 1) / 2.0) <= halfWidth + 0.5;
  }

  bool OnOutline(int xd, int yd) const {
    if (!Inside(xd, yd)) return false;
    return !Inside(xd - stroke, yd) || !Inside(xd + stroke, yd) || !Inside(xd, yd - stroke) || !Inside(xd, yd + stroke);
  }

  QImage Blank() const {
    QImage image(deviceWidth, deviceHeight, QImage::Format_RGB32);
    return image;
  }
};

// A fresh picture: transparent corners of the given colour, the hexagon filled with `fill`.
QImage BlankHexagon(const Canvas& c, QRgb corner, QRgb fill) {
  QImage image = c.Blank();
  for (int y = 0; y < c.deviceHeight; ++y)
    for (int x = 0; x < c.deviceWidth; ++x) image.setPixel(x, y, c.Inside(x, y) ? fill : corner);
  return image;
}

// Draws the black outline, then makes the corners transparent while keeping their colour values.
QImage Finish(const Canvas& c, const QImage& drawn, QRgb corner) {
  QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < c.deviceHeight; ++y) {
    for (int x = 0; x < c.deviceWidth; ++x) {
      if (!c.Inside(x, y))
        image.setPixel(x, y, corner & 0x00FFFFFF);
      else if (c.OnOutline(x, y))
        image.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  image.setDevicePixelRatio(c.scale);
  return image;
}

// A line one picture pixel wide from the pixel (x0, y0) to the pixel (x1, y1), drawn only inside
// the hexagon: a Bresenham line through the device pixels, as thick as one picture pixel.
void PixelLine(const Canvas& c, QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
  // each end goes to the outer device pixel of its picture pixel, so the line spans the whole way
  auto toDevice = [&](int v, bool low) {
    return low ? static_cast<int>(std::floor(v * c.scale)) : static_cast<int>(std::ceil((v + 1) * c.scale)) - c.stroke;
  };
  int dx0 = toDevice(x0, x0 <= x1), dx1 = toDevice(x1, x1 < x0);
  int dy0 = toDevice(y0, y0 <= y1), dy1 = toDevice(y1, y1 < y0);
  const int dx = std::abs(dx1 - dx0), sx = dx0 < dx1 ? 1 : -1;
  const int dy = -std::abs(dy1 - dy0), sy = dy0 < dy1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    for (int oy = 0; oy < c.stroke; ++oy)
      for (int ox = 0; ox < c.stroke; ++ox)
        if (c.Inside(dx0 + ox, dy0 + oy)) image.setPixel(dx0 + ox, dy0 + oy, colour);
    if (dx0 == dx1 && dy0 == dy1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      dx0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      dy0 += sy;
    }
  }
}

// A painter for the figures: no smoothing, so every pixel has exactly the figure's colour and
// highlighting can tell figure from background. The figures are given in picture pixels.
void SetUpPainter(QPainter& p, const Canvas& c, QRgb colour) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.scale(c.scale, c.scale);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgb(colour));
}

void DrawBuilders(QPainter& p) {  // a hammer
  p.drawRect(19, 7, 14, 4);       // head
  p.drawRect(17, 8, 2, 2);        // claw
  p.drawRect(24, 11, 3, 9);       // handle
}

void DrawScientists(QPainter& p) {  // a flask
  p.drawRect(23, 5, 5, 6);          // neck
  p.drawRect(21, 5, 9, 1);          // rim
  QPolygon body;
  body << QPoint(23, 11) << QPoint(27, 11) << QPoint(33, 20) << QPoint(17, 20);
  p.drawPolygon(body);
}

void DrawArchaeologists(QPainter& p) {  // a spade
  p.drawRect(24, 4, 3, 10);             // shaft
  p.drawRect(21, 4, 9, 2);              // grip
  QPolygon blade;
  blade << QPoint(20, 13) << QPoint(30, 13) << QPoint(30, 18) << QPoint(25, 22) << QPoint(20, 18);
  p.drawPolygon(blade);
}

void DrawMilitary(const Canvas& c, QImage& image, QRgb colour) {  // two crossed swords
  for (int w = 0; w < 2; ++w) {
    PixelLine(c, image, 16 + w, 5, 33 + w, 20, colour);
    PixelLine(c, image, 34 + w, 5, 17 + w, 20, colour);
  }
  // cross guards and pommels
  PixelLine(c, image, 17, 15, 23, 15, colour);
  PixelLine(c, image, 27, 15, 33, 15, colour);
  PixelLine(c, image, 16, 20, 18, 20, colour);
  PixelLine(c, image, 32, 20, 34, 20, colour);
}

QImage PurposeTemplate(int id, qreal scale) {
  const int h = cell_template::PurposeHeight;
  const Canvas c(h, scale);
  const QRgb white = Rgb(255, 255, 255);
  static const std::array<QRgb, 6> flat = {Rgb(235, 200, 134), Rgb(96, 148, 223),  Rgb(186, 185, 155),
                                           Rgb(173, 219, 191), Rgb(176, 183, 106), Rgb(234, 234, 234)};
  if (id >= 1 && id <= 6) {
    QImage image = BlankHexagon(c, white, flat[id - 1]);
    if (id == 6) {
      PixelLine(c, image, 0, kPointHeight, Width - 1, h - 1 - kPointHeight, Rgb(0, 0, 0));
      PixelLine(c, image, Width - 1, kPointHeight, 0, h - 1 - kPointHeight, Rgb(0, 0, 0));
    }
    return Finish(c, image, white);
  }
  const QRgb corner = id == 11 ? Rgb(255, 0, 0) : white;
  QImage image = BlankHexagon(c, corner, cell_template::DarkBackground);
  QPainter p(&image);
  switch (id) {
    case 7:
      SetUpPainter(p, c, Rgb(100, 255, 100));
      DrawBuilders(p);
      break;
    case 8:
      SetUpPainter(p, c, Rgb(100, 150, 255));
      DrawScientists(p);
      break;
    case 9:
      SetUpPainter(p, c, Rgb(255, 255, 100));
      DrawArchaeologists(p);
      break;
    case 10:
      p.end();
      DrawMilitary(c, image, Rgb(255, 100, 100));
      break;
    case 11: {
      SetUpPainter(p, c, white);
      QFont font(QStringLiteral("DejaVu Sans"));
      font.setPixelSize(10);
      font.setBold(true);
      font.setStyleStrategy(QFont::NoAntialias);
      p.setFont(font);
      p.setPen(QColor::fromRgb(white));
      p.drawText(QRect(0, 0, Width, h), Qt::AlignCenter, QStringLiteral("Unique"));
      break;
    }
    default:
      break;
  }
  if (p.isActive()) p.end();
  return Finish(c, image, corner);
}

// A deterministic pseudo-random sequence, so the textures are the same on every run.
struct Noise {
  uint32_t state;
  int Next(int range) {  // -range .. range
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 16) % static_cast<uint32_t>(2 * range + 1)) - range;
  }
};

int Clamp(int v) { return v < 1 ? 1 : (v > 254 ? 254 : v); }

QRgb Shade(int r, int g, int b, int delta) { return Rgb(Clamp(r + delta), Clamp(g + delta), Clamp(b + delta)); }

QImage GeographyTemplate(int id, qreal scale) {
  const int h = cell_template::GeographyHeight;
  const Canvas c(h, scale);
  const QRgb white = Rgb(255, 255, 255);
  struct Base {
    int r, g, b;
  };
  static const std::array<Base, 5> bases = {Base{78, 106, 153}, Base{119, 105, 102}, Base{164, 156, 145},
                                            Base{175, 139, 87}, Base{87, 114, 43}};
  const Base base = bases[id - cell_template::FirstGeography];
  QImage image = c.Blank();
  Noise noise{static_cast<uint32_t>(id) * 2654435761u};
  for (int yd = 0; yd < c.deviceHeight; ++yd) {
    for (int xd = 0; xd < c.deviceWidth; ++xd) {
      if (!c.Inside(xd, yd)) {
        image.setPixel(xd, yd, white);
        continue;
      }
      // the pattern is laid out in picture pixels, the grain in device pixels
      const int x = c.PictureX(xd), y = c.PictureY(yd);
      int delta = 0;
      switch (id) {
        case 111:  // water: light wave crests over rippling blue
          delta = noise.Next(4) + (((x + 2 * (y / 4)) % 9 == 0 && y % 4 == 1) ? 28 : 0) +
                  static_cast<int>(6 * std::sin((x + y * 3) * 0.45));
          break;
        case 112:  // earth: clods of darker and lighter soil
          delta = noise.Next(10) + (((x / 3 + y / 2) % 5 == 0) ? -12 : 0);
          break;
        case 113:  // stone: blocks with dark joints
          delta = noise.Next(6) + ((y % 6 == 0 || (x + (y / 6) * 5) % 11 == 0) ? -30 : 0);
          break;
        case 114:  // sand: fine grain with light specks
          delta = noise.Next(8);
          if (noise.Next(10) == 10) delta += 26;
          break;
        default:  // grass: upright blades
          delta = noise.Next(6) + (((x * 7 + y / 3) % 5 == 0) ? 22 : 0) + ((x % 4 == 2) ? -10 : 0);
          break;
      }
      image.setPixel(xd, yd, Shade(base.r, base.g, base.b, delta));
    }
  }
  return Finish(c, image, white);
}

}  // namespace

bool InsideCellHexagon(int x, int y, int height) {
  if (x < 0 || y < 0 || x >= Width || y >= height) return false;
  // distance from the nearer of the pointed ends, in pixel centres
  const int fromEnd = y < height / 2 ? y : height - 1 - y;
  if (fromEnd >= kPointHeight) return true;
  const double halfWidth = (Width - 1) / 2.0 * (fromEnd + 0.5) / kPointHeight;
  return std::abs(x - (Width - 1) / 2.0) <= halfWidth + 0.5;
}

const QImage& CellTemplate(int id, qreal scale) {
  static const QImage none;
  const bool purpose = id >= 1 && id <= 11;
  const bool geography = id >= cell_template::FirstGeography && id <= cell_template::LastGeography;
  if (!purpose && !geography) return none;
  // a zoomed map draws cells at a quarter of their size at least and at 16 times at most
  if (!(scale >= 0.25 && scale <= 16.0)) scale = 1.0;
  // one set of sixteen pictures per scale in use (a window on one screen needs one or two, and a
  // map that zooms one more per zoom), each drawn the first time it is asked for (a start in the
  // purpose view never draws the geography); the sets not used lately go, the cells keep their copies
  static std::map<int, std::array<QImage, 16>> byScale;
  static std::vector<int> lastUsed;
  constexpr size_t kScalesKept = 8;
  const int key = static_cast<int>(std::lround(scale * 100));
  if (lastUsed.empty() || lastUsed.back() != key) {
    lastUsed.erase(std::remove(lastUsed.begin(), lastUsed.end(), key), lastUsed.end());
    lastUsed.push_back(key);
    if (lastUsed.size() > kScalesKept) {
      byScale.erase(lastUsed.front());
      lastUsed.erase(lastUsed.begin());
    }
  }
  QImage& picture = byScale[key][static_cast<size_t>(purpose ? id - 1 : 11 + id - cell_template::FirstGeography)];
  if (picture.isNull()) picture = purpose ? PurposeTemplate(id, key / 100.0) : GeographyTemplate(id, key / 100.0);
  return picture;
}

int CellTemplateId(int typeR, int typeZ, bool byGeography) {
  if (byGeography) return typeZ >= 1 && typeZ <= 4 ? cell_template::FirstGeography + typeZ - 1 : 115;
  if ((typeR >= 1 && typeR <= 5) || (typeR >= 7 && typeR <= 11)) return typeR;
  return 6;
}

void HighlightCellImage(QImage& picture, int typeR, bool byGeography, bool on) {
  if (picture.format() != QImage::Format_ARGB32) picture = picture.convertToFormat(QImage::Format_ARGB32);
  const bool darkPicture = !byGeography && typeR >= 7 && typeR <= 11;
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = line[x];
      const QRgb colour = pixel & 0x00FFFFFF;
      if (darkPicture) {
        const QRgb from = (on ? cell_template::DarkBackground : cell_template::DarkBackgroundLit) & 0x00FFFFFF;
        const QRgb to = (on ? cell_template::DarkBackgroundLit : cell_template::DarkBackground) & 0x00FFFFFF;
        if (colour == from) line[x] = (pixel & 0xFF000000) | to;
        continue;
      }
      if (colour == 0x000000 || colour == 0xFFFFFF || colour == 0xFF0000) continue;
      const int step = on ? 20 : 256 - 20;
      const int r = (qRed(pixel) + step) % 256, g = (qGreen(pixel) + step) % 256, b = (qBlue(pixel) + step) % 256;
      line[x] = qRgba(r, g, b, qAlpha(pixel));
    }
  }
}

}  // namespace hexoria
