// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <vector>

namespace hexoria {

// Pictures of local artifacts, drawn in code. Every window that shows a local artifact takes its
// pictures from here (or from the artifact picker's stock, which holds copies of these).

// A kind strip is a column of seven 36 × 36 tiles, one per kind, separated by one-pixel gaps:
// tile t (0 .. 6) has its top at 2 + 37 × t. Archive rows cut their pictures out of strips this way.
constexpr int kStripWidth = 36;
constexpr int kStripHeight = 262;
constexpr int kStripTileSize = 36;
constexpr int kStripTileTop = 2;
constexpr int kStripTileStep = 37;
constexpr int kStripTiles = 7;

constexpr int kSizePictureSize = 36;  // size pictures and size overlays
constexpr int kSpherePictureSize = 40;
constexpr int kArtIconSize = 16;  // the nine-icon list of the cell editor and the quick view
constexpr int kArtIconCount = 9;  // six sizes, then the mighty, great and colossal spheres

// Colour of a resource 1 .. 5 (white for any other code).
QColor ResourceColor(int resource);
// Colour of a size index 0 .. 5: white, green, yellow, orange, red, violet.
QColor SizeColor(int sizeIndex);
// Frame colour of sphere 1 .. 3 (mighty, great, colossal): orange, red, violet.
QColor SphereFrameColor(int sphere);

// Square icon of a purpose 1 .. 11 (resources 1 .. 5, buildings 7 .. 11; 6 gives an empty icon).
QPixmap PurposeIcon(int typeR, int size);
// Title picture of a resource: its icon and its name on one line.
QPixmap TitlePicture(int resource);
// The seven kind pictures of a resource from top to bottom, 36 × 262.
QPixmap KindStrip(int resource);
// Tile t (0 .. 6) of a strip: the 36 × 36 square whose top is 2 + 37 × t.
QPixmap CutStripTile(const QPixmap& strip, int tile);
// A ring of dots in the size's colour on black, 36 × 36; larger sizes have more dots. It serves
// both as the column picture of the picker and as the overlay laid over a kind tile (only its
// pixels that are not black are meant to be copied).
QPixmap SizeOverlay(int sizeIndex);
// A sphere of the resource's colour in the sphere's frame colour, 40 × 40 (sphere 1 .. 3).
QPixmap SpherePicture(int resource, int sphere);
// The nine 16 × 16 artifact icons: index 0 .. 5 the sizes, 6 .. 8 the spheres (see ArtIconIndex).
std::vector<QPixmap> ArtIconList();

}  // namespace hexoria
