// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace hexoria {

// The sixteen pictures a cell picture is copied from: 1 .. 11 show a purpose, 111 .. 115 a
// geography. Each is a hexagon with pointed top and bottom and a one-pixel black outline; the
// pixels outside the hexagon are fully transparent but keep the corner colour (white, pure red for
// the unique purpose) in their red, green and blue values, so that highlighting leaves them alone.
namespace cell_template {
constexpr int Width = 51;
constexpr int PurposeHeight = 26;
constexpr int GeographyHeight = 27;
constexpr int FirstGeography = 111;
constexpr int LastGeography = 115;
// Background of the building, military and unique pictures and its highlighted form.
constexpr QRgb DarkBackground = 0xFF424939;     // (66, 73, 57)
constexpr QRgb DarkBackgroundLit = 0xFF565D4D;  // (86, 93, 77)
}  // namespace cell_template

// The template picture `id` (1 .. 11, 111 .. 115) in Format_ARGB32; a null image for other ids.
// Drawn once per scale and shared; copy it before changing pixels. At a `scale` above 1 (a screen's
// device pixel ratio, a 2× map picture) the picture has scale × as many pixels each way and that
// device pixel ratio: the same cell drawn at the finer resolution, never an enlarged 1× picture.
const QImage& CellTemplate(int id, qreal scale = 1.0);

// The template a cell shows: by geography 111 .. 115 (any unknown code draws as grass), by purpose
// 1 .. 5 and 7 .. 11 (6, 0 and any unknown code draw as "not set").
int CellTemplateId(int typeR, int typeZ, bool byGeography);

// True when the pixel (x, y) of a picture of this height lies on or inside the hexagon.
bool InsideCellHexagon(int x, int y, int height);

// Brightens (on) or darkens (off) a cell picture in place. Building, military and unique pictures in
// the view by purpose only change their dark background; every other picture moves each colour
// value of each pixel by 20 (modulo 256), sparing pure black, white and red, so off undoes on.
void HighlightCellImage(QImage& picture, int typeR, bool byGeography, bool on);

}  // namespace hexoria
