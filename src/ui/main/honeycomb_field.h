// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

#include "artwork/honeycomb_painter.h"

class QPainter;

namespace hexoria {

// The group box of one field page with all its cell pictures. The pictures are painted by this one
// widget; a click, double click or hover is hit-tested against the hexagon of the picture under the
// mouse, so the corners of a picture, which overlap its neighbours, never count.
//
// Cells are placed in field coordinates: device-independent pixels at a zoom of 100 %. The widget
// shows them at its zoom through one transform (field point × zoom = widget point), which painting
// and hit-testing share; the pictures are drawn for the device pixels that transform lands on.
class HoneycombField : public QGroupBox {
  Q_OBJECT
 public:
  // field: 1 home, 2 neutral, 3 central.
  HoneycombField(int field, QWidget* parent = nullptr);

  int Field() const { return field_; }
  int Count() const { return static_cast<int>(cells_.size()); }
  CellPicture& CellAt(int i) { return cells_.at(static_cast<size_t>(i)); }
  const CellPicture& CellAt(int i) const { return cells_.at(static_cast<size_t>(i)); }
  // The picture whose name is "img" + key, compared without regard to case; nullptr when none.
  CellPicture* FindByKey(const QString& key);
  // The position of `picture` in this field, or -1 when it is not one of ours.
  int IndexOf(const CellPicture* picture) const;
  // The picture whose hexagon holds point `p` (field coordinates), or -1.
  int CellAtPoint(QPoint p) const;
  // The same for a point of this widget, through the zoom.
  int CellAtWidgetPoint(QPointF p) const { return CellAtPoint(MapToField(p)); }

  // The zoom, 1 for 100 %: the widget is the field's size times the zoom. The zoom used is the
  // asked one nudged so that a field pixel covers a whole number of hundredths of a device pixel,
  // the scale the cell pictures are drawn at.
  void SetZoom(qreal zoom);
  qreal Zoom() const { return zoom_; }
  // Device pixels per field pixel: the zoom times the screen's pixel ratio. Cell pictures are drawn
  // at this scale (CellTemplate(id, PictureScale())).
  qreal PictureScale() const;
  // Field coordinates of a widget point and the widget rectangle of a field rectangle.
  QPoint MapToField(QPointF widgetPoint) const;
  QPoint MapFromField(QPoint fieldPoint) const;
  QRect MapFromField(const QRect& fieldRect) const;

  // The cell a search found: framed until ClearFoundCell (-1 for none).
  void SetFoundCell(int i);
  int FoundCell() const { return found_; }
  // The rectangle (field coordinates) the found-cell frame covers.
  QRect FoundFrameRect(int i) const;

  const std::vector<CellPicture>& Cells() const { return cells_; }

  // Replaces the picture of cell i and repaints it. The picture is drawn at the widget's device
  // pixel ratio (CellTemplate(id, devicePixelRatioF())) so that it stays crisp on a high-DPI screen.
  void SetPicture(int i, const QImage& picture);
  // Repaints cell i after its picture was changed in place.
  void UpdateCell(int i);

  // Gives cell i its hint marker and says whether it shows hints.
  void SetCellHint(int i, const QString& marker, bool show);
  // The fill labels: shown over every cell while the fill display is on, each with its own text.
  void SetFillLabelsShown(bool shown);
  bool FillLabelsShown() const { return fillLabels_; }
  void SetFillText(int i, const QString& text);
  // Where the fill label of cell i lies: the width of the picture, 13 pixels high, 6 below its top.
  QRect FillLabelRect(int i) const;
  // Paints the fill labels of this field (those meeting `dirty`; all when it is null) in bold
  // white with a dark outline, centred on their cells, in field coordinates. `scale` is the number
  // of device pixels per field pixel of the painter's target; the label pictures are drawn for it.
  // Used by the field itself and by anything that draws a field into a picture.
  void PaintFillLabels(QPainter& painter, const QRect& dirty = QRect(), qreal scale = 1.0) const;

  // Where the cell with 1-based number `number` of field `field` lies in its group box.
  static QPoint CellPosition(int field, int number) { return honeycomb::CellPosition(field, number); }
  static int CellCount(int field) { return honeycomb::CellCount(field); }

 signals:
  void cellClicked(int i);
  void cellDoubleClicked(int i);
  void cellHovered(int i);
  // The pictures were drawn for another scale than the page shows them at now (the window moved to
  // a screen of another pixel ratio, or the zoom changed): the owner redraws them. Sent once per
  // change, after the paint (at once for a change of zoom).
  void pixelRatioChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QRect CellRect(int i) const { return CellPictureRect(CellAt(i)); }
  void UpdateFieldRect(const QRect& fieldRect) { update(MapFromField(fieldRect)); }
  // The picture of a fill text at `scale`: white bold letters in a dark outline, made once per text
  // and scale.
  const QImage& FillLabelImage(const QString& text, qreal scale) const;
  void PaintFoundFrame(QPainter& painter) const;
  // The hovered cell's hint becomes this widget's tool tip, so the application's hint window finds
  // the marker of the cell under the pointer.
  void UpdateToolTip();

  int field_;
  QFont FillLabelFont() const;

  int hovered_ = -1;
  bool fillLabels_ = false;
  // a handful of fill texts ("0/1" .. "4/4" and five words) serve every label: each is drawn once
  // per scale as a picture, and all labels with that text paint it
  mutable QHash<QString, QImage> fillImages_;
  mutable qreal fillImagesScale_ = 0;
  qreal zoom_ = 1.0;
  int found_ = -1;
  bool ratioChangeSent_ = false;
  std::vector<CellPicture> cells_;
};

}  // namespace hexoria
