// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QStaticText>
#include <QString>
#include <vector>

#include "artwork/honeycomb_painter.h"

class QPainter;

namespace hexoria {

// The group box of one field page with all its cell pictures. The pictures are painted by this one
// widget; a click, double click or hover is hit-tested against the hexagon of the picture under the
// mouse, so the corners of a picture, which overlap its neighbours, never count.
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
  // The picture whose hexagon holds point `p` (group box coordinates), or -1.
  int CellAtPoint(QPoint p) const;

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
  // white, centred on their cells, in group box coordinates. Used by the field itself and by
  // anything that draws a field into a picture.
  void PaintFillLabels(QPainter& painter, const QRect& dirty = QRect()) const;

  // Where the cell with 1-based number `number` of field `field` lies in its group box.
  static QPoint CellPosition(int field, int number) { return honeycomb::CellPosition(field, number); }
  static int CellCount(int field) { return honeycomb::CellCount(field); }

 signals:
  void cellClicked(int i);
  void cellDoubleClicked(int i);
  void cellHovered(int i);
  // The pictures were drawn for another device pixel ratio than the screen the page is on now (the
  // window moved to another screen): the owner redraws them. Sent once per change, after the paint.
  void pixelRatioChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QRect CellRect(int i) const { return CellPictureRect(CellAt(i)); }
  // The hovered cell's hint becomes this widget's tool tip, so the application's hint window finds
  // the marker of the cell under the pointer.
  void UpdateToolTip();

  int field_;
  QFont FillLabelFont() const;

  int hovered_ = -1;
  bool fillLabels_ = false;
  // the fill texts laid out once, so that painting all labels needs no text layout
  std::vector<QStaticText> fillStatic_;
  QHash<QString, QStaticText> fillLayouts_;  // one layout per distinct text, shared by its labels
  bool ratioChangeSent_ = false;
  std::vector<CellPicture> cells_;
};

}  // namespace hexoria
