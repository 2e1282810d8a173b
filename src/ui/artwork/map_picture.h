// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

#include "artwork/honeycomb_painter.h"

class QPainter;

namespace hexoria {

class TSotaCollection;

// A settlement's map as a picture for a forum post: its name and address as a caption, then its
// three fields side by side (or one of them), each cut to its cells and headed by its page title.
struct MapPictureOptions {
  int settlement = 0;        // 0 .. 9
  bool byGeography = false;  // the view by geography instead of the view by purpose
  int scale = 1;             // 1 or 2 device pixels per pixel of the window's map
  int page = 0;              // 0: all three fields; 1 home, 2 neutral, 3 central only
  // Paints the fill labels of one field over its cell pictures, with the painter's origin at the
  // field's top left corner (as on the field page); none when the labels are not shown.
  std::function<void(QPainter& painter, int field, const std::vector<CellPicture>& cells)> paintFillLabels;
};

namespace map_picture {
// The pixel sizes of the layout, in device-independent pixels.
constexpr int kMargin = 12;
constexpr int kCaptionHeight = 46;
constexpr int kTitleHeight = 22;
constexpr int kGap = 24;
constexpr int kPadding = 4;
}  // namespace map_picture

// The size of the picture of `page` (0 for all three fields) in device-independent pixels; the
// picture itself has scale × as many pixels each way.
QSize MapPictureSize(int page);
// Where cell `cellIndex` (0 .. 461) of the settlement lies in the picture of `page`: the top left
// corner of its cell picture in device-independent pixels, or (-1, -1) when the page does not show
// its field.
QPoint MapCellPosition(int page, int cellIndex);

// The picture, in Format_RGB32 on a white ground. Cells are drawn from the templates at the picture's
// scale and painted through the same function as the field pages.
QImage RenderMapPicture(const TSotaCollection& doc, const MapPictureOptions& options);

// Writes `picture` as PNG to `path` through a temporary file that replaces the target only when
// complete; throws EXMLException with the reason when it cannot, and the old file stays.
void SaveMapPicture(const QImage& picture, const std::string& path);

}  // namespace hexoria
