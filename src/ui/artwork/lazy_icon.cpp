// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/lazy_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>
#include <memory>

namespace hexoria {

namespace {

class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(p, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override {
    auto* copy = new DeferredIconEngine(make_);
    copy->icon_ = icon_;
    return copy;
  }

 private:
  const QIcon& Icon() {
    if (!icon_) icon_ = std::make_shared<QIcon>(make_());
    return *icon_;
  }

  std::function<QIcon()> make_;
  std::shared_ptr<QIcon> icon_;
};

class DrawnSizesIconEngine : public QIconEngine {
 public:
  DrawnSizesIconEngine(QList<int> sizes, std::function<QImage(int)> draw)
      : sizes_(std::move(sizes)), draw_(std::move(draw)), drawn_(std::make_shared<std::map<int, QPixmap>>()) {
    std::sort(sizes_.begin(), sizes_.end());
  }

  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    p->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int wanted = std::max(size.width(), size.height());
    const QPixmap& best = Drawn(Best(wanted));
    if (best.width() <= size.width() && best.height() <= size.height()) return best;
    return best.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int best = Best(std::max(size.width(), size.height()));
    return QSize(best, best).boundedTo(size);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> list;
    for (int s : sizes_) list.append(QSize(s, s));
    return list;
  }
  QIconEngine* clone() const override { return new DrawnSizesIconEngine(*this); }

 private:
  // the smallest size at least as big as the one wanted, else the biggest
  int Best(int wanted) const {
    if (sizes_.isEmpty()) return wanted;
    for (int s : sizes_)
      if (s >= wanted) return s;
    return sizes_.back();
  }
  const QPixmap& Drawn(int size) {
    auto it = drawn_->find(size);
    if (it == drawn_->end()) it = drawn_->emplace(size, QPixmap::fromImage(draw_(size))).first;
    return it->second;
  }

  QList<int> sizes_;
  std::function<QImage(int)> draw_;
  std::shared_ptr<std::map<int, QPixmap>> drawn_;  // shared by copies of the icon
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) { return QIcon(new DeferredIconEngine(std::move(make))); }

QIcon DrawnSizesIcon(QList<int> sizes, std::function<QImage(int)> draw) {
  return QIcon(new DrawnSizesIconEngine(std::move(sizes), std::move(draw)));
}

}  // namespace hexoria
