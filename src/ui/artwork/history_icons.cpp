// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/history_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace hexoria {

namespace {

// Draws the arrow when a size is asked for, so that the start of the program pays nothing for it.
class ArrowEngine : public QIconEngine {
 public:
  explicit ArrowEngine(bool redo) : redo_(redo) {}

  // On a 20 × 20 grid: a shaft that bends over from the lower right to the upper left and a head
  // pointing left; mirrored for redo. Grey when the command is disabled.
  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->translate(rect.topLeft());
    p->scale(rect.width() / 20.0, rect.height() / 20.0);
    if (redo_) {
      p->translate(20, 0);
      p->scale(-1, 1);
    }
    const QColor ink = mode == QIcon::Disabled ? QColor(160, 160, 160) : QColor(40, 90, 160);
    QPainterPath shaft;
    shaft.moveTo(15.5, 16.5);
    shaft.cubicTo(18.5, 10.5, 14.5, 6.5, 8.5, 7.0);
    shaft.lineTo(6.0, 7.0);
    p->setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    p->drawPath(shaft);
    QPainterPath head;
    head.moveTo(1.5, 7.0);
    head.lineTo(7.5, 2.5);
    head.lineTo(7.5, 11.5);
    head.closeSubpath();
    p->setPen(Qt::NoPen);
    p->setBrush(ink);
    p->drawPath(head);
    p->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paint(&p, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new ArrowEngine(redo_); }

 private:
  bool redo_;
};

}  // namespace

QIcon UndoIcon() { return QIcon(new ArrowEngine(false)); }
QIcon RedoIcon() { return QIcon(new ArrowEngine(true)); }

}  // namespace hexoria
