// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/command_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace hexoria {

namespace {

// How a picture is drawn on a 20 × 20 grid, with the colour of its lines (grey when disabled).
using Drawing = std::function<void(QPainter&, bool disabled)>;

// Draws its picture when a size is asked for, so that the start of the program pays nothing for it.
class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(Drawing draw) : draw_(std::move(draw)) {}

  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->translate(rect.topLeft());
    p->scale(rect.width() / 20.0, rect.height() / 20.0);
    draw_(*p, mode == QIcon::Disabled);
    p->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paint(&p, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }

 private:
  Drawing draw_;
};

QColor Ink(bool disabled, QColor colour) { return disabled ? QColor(160, 160, 160) : colour; }
QColor Paper(bool disabled) { return disabled ? QColor(235, 235, 235) : QColor(255, 255, 255); }

void Page(QPainter& p, bool disabled) {
  QPainterPath page;
  page.moveTo(4.5, 1.5);
  page.lineTo(12.5, 1.5);
  page.lineTo(16.5, 5.5);
  page.lineTo(16.5, 18.5);
  page.lineTo(4.5, 18.5);
  page.closeSubpath();
  p.setPen(QPen(Ink(disabled, QColor(90, 90, 90)), 1.0));
  p.setBrush(Paper(disabled));
  p.drawPath(page);
  QPainterPath corner;
  corner.moveTo(12.5, 1.5);
  corner.lineTo(12.5, 5.5);
  corner.lineTo(16.5, 5.5);
  p.setBrush(Qt::NoBrush);
  p.drawPath(corner);
}

void Arrow(QPainter& p, bool disabled, bool redo) {
  if (redo) {
    p.translate(20, 0);
    p.scale(-1, 1);
  }
  const QColor ink = Ink(disabled, QColor(40, 90, 160));
  QPainterPath shaft;
  shaft.moveTo(15.5, 16.5);
  shaft.cubicTo(18.5, 10.5, 14.5, 6.5, 8.5, 7.0);
  shaft.lineTo(6.0, 7.0);
  p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shaft);
  QPainterPath head;
  head.moveTo(1.5, 7.0);
  head.lineTo(7.5, 2.5);
  head.lineTo(7.5, 11.5);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(head);
}

QIcon Drawn(Drawing draw) { return QIcon(new DrawnIconEngine(std::move(draw))); }

}  // namespace

QIcon NewIcon() {
  return Drawn([](QPainter& p, bool disabled) { Page(p, disabled); });
}

QIcon OpenIcon() {
  return Drawn([](QPainter& p, bool disabled) {
    const QColor edge = Ink(disabled, QColor(150, 105, 30));
    p.setPen(QPen(edge, 1.0));
    p.setBrush(Ink(disabled, QColor(222, 175, 90)));
    QPainterPath back;  // the folder's back with its tab
    back.moveTo(1.5, 4.5);
    back.lineTo(7.0, 4.5);
    back.lineTo(8.5, 6.0);
    back.lineTo(16.5, 6.0);
    back.lineTo(16.5, 16.5);
    back.lineTo(1.5, 16.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(Ink(disabled, QColor(245, 205, 120)));
    QPainterPath front;  // the open flap
    front.moveTo(4.0, 9.0);
    front.lineTo(19.0, 9.0);
    front.lineTo(16.5, 16.5);
    front.lineTo(1.5, 16.5);
    front.closeSubpath();
    p.drawPath(front);
  });
}

QIcon SaveIcon() {
  return Drawn([](QPainter& p, bool disabled) {
    const QColor body = Ink(disabled, QColor(45, 85, 150));
    p.setPen(QPen(body.darker(130), 1.0));
    p.setBrush(body);
    QPainterPath disk;
    disk.moveTo(2.5, 2.5);
    disk.lineTo(15.0, 2.5);
    disk.lineTo(17.5, 5.0);
    disk.lineTo(17.5, 17.5);
    disk.lineTo(2.5, 17.5);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper(disabled));
    p.drawRect(QRectF(5.0, 3.0, 9.0, 5.5));     // the label
    p.setBrush(Ink(disabled, QColor(200, 200, 200)));
    p.drawRect(QRectF(6.0, 11.5, 8.0, 6.0));    // the shutter
    p.setBrush(body);
    p.drawRect(QRectF(11.0, 12.5, 2.0, 4.0));   // its window
  });
}

QIcon PropertiesIcon() {
  return Drawn([](QPainter& p, bool disabled) {
    Page(p, disabled);
    p.setPen(QPen(Ink(disabled, QColor(40, 90, 160)), 1.4));
    for (double y : {7.5, 10.5, 13.5, 16.0}) p.drawLine(QPointF(6.5, y), QPointF(14.5, y));
  });
}

QIcon UndoIcon() {
  return Drawn([](QPainter& p, bool disabled) { Arrow(p, disabled, false); });
}

QIcon RedoIcon() {
  return Drawn([](QPainter& p, bool disabled) { Arrow(p, disabled, true); });
}

}  // namespace hexoria
