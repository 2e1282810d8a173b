// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>

namespace hexoria {

// Pictures of tower and war artifacts, drawn in code in the style of the local artifact pictures:
// kind strips of 36 × 36 tiles (tile t has its top at 2 + 37 × t), size overlays of 36 × 36 whose
// non-black pixels are laid over a tile, and the silver and gold honeycomb artifacts.

constexpr int kWarStripHeight = 336;  // nine tiles
constexpr int kWarStripTiles = 9;
constexpr int kSilverGoldSize = 34;
constexpr int kSlotPictureSize = 40;

// Colour of a war class 1 .. 4 (attack, defence, damage, armour); white for any other value.
QColor WarClassColor(int warClass);
// Colour that marks a tier 1 .. 3 (honeycomb, complex, alliance).
QColor TierColor(int tier);

// The seven kind tiles of a tower tier 1 .. 3 and resource 1 .. 5, 36 × 262.
QPixmap TowerKindStrip(int tier, int resource);
// The size overlay of a tier: black with a ring of marks in the size's colour; the marks' shape
// tells the tier (dots, squares, diamonds).
QPixmap TowerSizeOverlay(int tier, int sizeIndex);
// The nine kind tiles of a war class 1 .. 4, 36 × 336.
QPixmap WarKindStrip(int warClass);
// The war size overlay: a ring of small triangles in the size's colour on black.
QPixmap WarSizeOverlay(int sizeIndex);
// A honeycomb in silver or gold around the icon of resource 1, 2 or 5, 34 × 34.
QPixmap SilverGoldPicture(int resource, bool gold);
// The picture of an empty tower slot: black with a dark purple border, 40 × 40.
QPixmap EmptySlotPicture();

// A slot picture: a 36 × 36 tile at (2, 2) with the overlay's non-black pixels laid over it (no
// overlay when null), framed in `frame` by two nested one-pixel squares.
QPixmap ComposeSlotPicture(const QPixmap& tile, const QPixmap& overlay, const QColor& frame);
// Draws the two nested frame squares of a slot picture in `frame`.
void DrawSlotFrame(QPixmap& picture, const QColor& frame);
// Lays the non-black pixels of `overlay` over `picture` with its top-left corner at `at`.
void LayOverlay(QPixmap& picture, const QPixmap& overlay, QPoint at);

}  // namespace hexoria
