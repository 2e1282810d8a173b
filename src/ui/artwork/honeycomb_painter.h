// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;

namespace hexoria {

// One cell picture of a field page: its name ("img1_15", "Img2_3"), its cell key ("1_15"), its
// place in the group box and its own copy of a template picture.
struct CellPicture {
  QString name;
  QString key;
  int cellIndex = 0;  // 0 .. 461 within a settlement
  QPoint pos;
  QImage picture;
  QString hint;           // the hint marker of the cell, "RunHint" + cell index
  bool showHint = false;  // whether the hint is shown
  QString fillText;       // the text of the fill label while the fill display is on
};

// Where the cells of the three fields lie. Field 1 is the home field, 2 the neutral field (both 217
// cells in 17 rows), 3 the central field (28 cells in 7 rows); positions are in the field's group
// box, in device-independent pixels.
namespace honeycomb {
constexpr int kFieldWidth = 865;
constexpr int kFieldHeight = 353;
constexpr int kCellWidth = 51;
constexpr int kCellHeight = 26;

int CellCount(int field);
// First cell index of the field within a settlement (0, 217, 434).
int FirstCellIndex(int field);
// Top left corner of the picture of cell `number` (1-based) of `field`.
QPoint CellPosition(int field, int number);
// The pictures of a field, named and placed, without pictures yet.
std::vector<CellPicture> FieldCells(int field);
}  // namespace honeycomb

// The rectangle the picture of `cell` covers, in device-independent pixels.
QRect CellPictureRect(const CellPicture& cell);

// Paints the pictures of one field with the painter's origin at the field's top left corner, in
// device-independent pixels; later pictures lie over earlier ones. `scale` is the number of device
// pixels per device-independent pixel of the painter's target (a screen's device pixel ratio, 2 for
// a 2× map picture): each picture is placed on a whole device pixel, so a picture drawn at that
// scale lands pixel for pixel and stays crisp. Only pictures meeting `dirty` are painted (all when
// it is empty). The field page and the map picture both paint through here.
void PaintCellPictures(QPainter& painter, const std::vector<CellPicture>& cells, qreal scale,
                       const QRect& dirty = QRect());

}  // namespace hexoria
