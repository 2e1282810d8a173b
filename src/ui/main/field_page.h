// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

namespace hexoria {

class HoneycombField;

// The scrolled area of one field page. It holds the field's group box, centred while it is smaller
// than the page and scrolled when it is larger. At its natural size the page holds the field at
// 100 % with a margin of two pixels all round, so that fitting the field to that page gives 100 %.
class FieldPage : public QScrollArea {
  Q_OBJECT
 public:
  static constexpr int kMargin = 2;

  FieldPage(HoneycombField* field, QWidget* parent = nullptr);
  HoneycombField* Field() const { return field_; }

  // The zoom at which the whole field fits this page's visible area.
  qreal FitZoom() const;
  // Centres the field in the page when the page is much taller than the field.
  void UpdateAlignment();
  // Scrolls so that the rectangle (field coordinates) is in view.
  void ShowFieldRect(const QRect& fieldRect);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // Ctrl + wheel over the page: +1 a step in, -1 a step out.
  void zoomStep(int direction);
  void resized();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  HoneycombField* field_;
  int wheelAngle_ = 0;  // what a fine-grained wheel has turned since the last step
};

}  // namespace hexoria
