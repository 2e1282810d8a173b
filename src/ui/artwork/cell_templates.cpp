#include "artwork/cell_templates.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace hexoria {

namespace {

using cell_template::Width;

// Height of the pointed top and of the pointed bottom: rows of cells overlap by this much.
constexpr int kPointHeight = 7;

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

bool OnOutline(int x, int y, int height) {
  if (!InsideCellHexagon(x, y, height)) return false;
  return !InsideCellHexagon(x - 1, y, height) || !InsideCellHexagon(x + 1, y, height) ||
         !InsideCellHexagon(x, y - 1, height) || !InsideCellHexagon(x, y + 1, height);
}

// A fresh picture: transparent corners of the given colour, the hexagon filled with `fill`.
QImage BlankHexagon(int height, QRgb corner, QRgb fill) {
  QImage image(Width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < Width; ++x) image.setPixel(x, y, InsideCellHexagon(x, y, height) ? fill : corner);
  return image;
}

// Draws the black outline, then makes the corners transparent while keeping their colour values.
QImage Finish(const QImage& drawn, QRgb corner) {
  QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
  const int height = image.height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < Width; ++x) {
      if (!InsideCellHexagon(x, y, height))
        image.setPixel(x, y, corner & 0x00FFFFFF);
      else if (OnOutline(x, y, height))
        image.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  return image;
}

void PixelLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    if (InsideCellHexagon(x0, y0, image.height())) image.setPixel(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// A painter for the figures: no smoothing, so every pixel has exactly the figure's colour and
// highlighting can tell figure from background.
void SetUpPainter(QPainter& p, QRgb colour) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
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

void DrawMilitary(QImage& image, QRgb c) {  // two crossed swords
  for (int w = 0; w < 2; ++w) {
    PixelLine(image, 16 + w, 5, 33 + w, 20, c);
    PixelLine(image, 34 + w, 5, 17 + w, 20, c);
  }
  // cross guards and pommels
  PixelLine(image, 17, 15, 23, 15, c);
  PixelLine(image, 27, 15, 33, 15, c);
  PixelLine(image, 16, 20, 18, 20, c);
  PixelLine(image, 32, 20, 34, 20, c);
}

QImage PurposeTemplate(int id) {
  const int h = cell_template::PurposeHeight;
  const QRgb white = Rgb(255, 255, 255);
  static const std::array<QRgb, 6> flat = {Rgb(235, 200, 134), Rgb(96, 148, 223),  Rgb(186, 185, 155),
                                           Rgb(173, 219, 191), Rgb(176, 183, 106), Rgb(234, 234, 234)};
  if (id >= 1 && id <= 6) {
    QImage image = BlankHexagon(h, white, flat[id - 1]);
    if (id == 6) {
      PixelLine(image, 0, kPointHeight, Width - 1, h - 1 - kPointHeight, Rgb(0, 0, 0));
      PixelLine(image, Width - 1, kPointHeight, 0, h - 1 - kPointHeight, Rgb(0, 0, 0));
    }
    return Finish(image, white);
  }
  const QRgb corner = id == 11 ? Rgb(255, 0, 0) : white;
  QImage image = BlankHexagon(h, corner, cell_template::DarkBackground);
  QPainter p(&image);
  switch (id) {
    case 7:
      SetUpPainter(p, Rgb(100, 255, 100));
      DrawBuilders(p);
      break;
    case 8:
      SetUpPainter(p, Rgb(100, 150, 255));
      DrawScientists(p);
      break;
    case 9:
      SetUpPainter(p, Rgb(255, 255, 100));
      DrawArchaeologists(p);
      break;
    case 10:
      p.end();
      DrawMilitary(image, Rgb(255, 100, 100));
      break;
    case 11: {
      SetUpPainter(p, white);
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
  return Finish(image, corner);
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

QImage GeographyTemplate(int id) {
  const int h = cell_template::GeographyHeight;
  const QRgb white = Rgb(255, 255, 255);
  struct Base {
    int r, g, b;
  };
  static const std::array<Base, 5> bases = {Base{78, 106, 153}, Base{119, 105, 102}, Base{164, 156, 145},
                                            Base{175, 139, 87}, Base{87, 114, 43}};
  const Base base = bases[id - cell_template::FirstGeography];
  QImage image(Width, h, QImage::Format_RGB32);
  Noise noise{static_cast<uint32_t>(id) * 2654435761u};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < Width; ++x) {
      if (!InsideCellHexagon(x, y, h)) {
        image.setPixel(x, y, white);
        continue;
      }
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
      image.setPixel(x, y, Shade(base.r, base.g, base.b, delta));
    }
  }
  return Finish(image, white);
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

const QImage& CellTemplate(int id) {
  static const std::array<QImage, 16> templates = [] {
    std::array<QImage, 16> all;
    for (int i = 1; i <= 11; ++i) all[i - 1] = PurposeTemplate(i);
    for (int i = 0; i < 5; ++i) all[11 + i] = GeographyTemplate(cell_template::FirstGeography + i);
    return all;
  }();
  static const QImage none;
  if (id >= 1 && id <= 11) return templates[id - 1];
  if (id >= cell_template::FirstGeography && id <= cell_template::LastGeography)
    return templates[11 + id - cell_template::FirstGeography];
  return none;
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
