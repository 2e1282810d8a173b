// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace hexoria {

namespace {

constexpr const char* kRestoredProperty = "hexoriaPositionRestored";
constexpr const char* kPlacedProperty = "hexoriaPlaced";
constexpr const char* kToolProperty = "hexoriaToolWindow";
// Between a tool window and the main window.
constexpr int kGap = 4;

QRect FrameOf(const QWidget* window) { return window->frameGeometry(); }

// What the desktop's frame adds to the window's own size (nothing before it was first shown).
QSize FrameExtra(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  return {frame.width() - inner.width(), frame.height() - inner.height()};
}

// A dialog whose contents do not fit the screen: the contents go into a scrolled area of the size
// the screen allows, at the places the dialog's layout gave them.
void ScrollContents(QDialog* dialog, const QSize& room) {
  auto* inner = new QWidget;
  inner->setObjectName(QStringLiteral("ScrolledContents"));
  const QSize whole = dialog->size();
  const QList<QWidget*> children = dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    if (child->isWindow()) continue;
    const QRect place = child->geometry();
    const bool shown = !child->isHidden();
    child->setParent(inner);
    child->setGeometry(place);
    child->setVisible(shown);
  }
  delete dialog->layout();  // its widgets are inner's now, where the layout put them
  inner->setFixedSize(whole);
  auto* area = new QScrollArea(dialog);
  area->setObjectName(QStringLiteral("DialogScrollArea"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(inner);
  auto* column = new QVBoxLayout(dialog);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(area);
  dialog->setMinimumSize(0, 0);
  dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  dialog->setFixedSize(room.boundedTo(
      whole + QSize(area->verticalScrollBar()->sizeHint().width(), area->horizontalScrollBar()->sizeHint().height())));
}

}  // namespace

bool IsToolWindow(const QWidget* window);

namespace {

class DialogPlacement : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* dialog = qobject_cast<QDialog*>(watched);
      // every dialog but the tool windows, which their owner places beside itself
      if (dialog != nullptr && dialog->isWindow() && !IsToolWindow(dialog)) PlaceDialog(dialog);
    }
    return false;
  }
};

}  // namespace

QRect AvailableGeometryFor(const QRect& rect) {
  QScreen* best = nullptr;
  long long bestArea = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect shown = screen->geometry().intersected(rect);
    const long long area = shown.isValid() ? static_cast<long long>(shown.width()) * shown.height() : 0;
    if (area > bestArea) best = screen, bestArea = area;
  }
  if (best == nullptr) best = QGuiApplication::primaryScreen();
  return best != nullptr ? best->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect FitRectInto(QRect frame, const QRect& available) {
  if (!available.isValid()) return frame;
  frame.setWidth(std::min(frame.width(), available.width()));
  frame.setHeight(std::min(frame.height(), available.height()));
  frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() - frame.width() + 1));
  frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() - frame.height() + 1));
  return frame;
}

void KeepOnScreen(QWidget* window) {
  const QRect frame = FrameOf(window);
  const QRect fitted = FitRectInto(frame, AvailableGeometryFor(frame));
  if (fitted == frame) return;
  const QSize extra = FrameExtra(window);
  if (fitted.size() != frame.size()) window->resize(fitted.size() - extra);
  window->move(fitted.topLeft());
}

void CentreOn(QWidget* window, const QWidget* owner) {
  const QSize extra = FrameExtra(window);
  QRect frame(QPoint(), window->size() + extra);
  const QRect around = owner != nullptr && owner->isVisible() ? owner->frameGeometry() : AvailableGeometryFor(QRect());
  frame.moveCenter(around.center());
  const QRect fitted = FitRectInto(frame, AvailableGeometryFor(around));
  if (fitted.size() != frame.size()) window->resize(fitted.size() - extra);
  window->move(fitted.topLeft());
}

void PlaceBeside(QWidget* tool, const QWidget* main, const std::vector<QRect>& keepClear) {
  const QRect owner = main->frameGeometry();
  const QRect screen = AvailableGeometryFor(owner);
  const QSize size = tool->size() + FrameExtra(tool);
  // the other tool windows on the screen: a second one goes beside the first, not over it
  std::vector<QRect> taken;
  for (QWidget* other : QApplication::topLevelWidgets())
    if (other != tool && other->isVisible() && IsToolWindow(other)) taken.push_back(other->frameGeometry());
  // right of the window (down its side past other tool windows), else below it (along its bottom),
  // else left of it, else above it: the first place that lies wholly on the screen
  const QPoint starts[4] = {QPoint(owner.right() + 1 + kGap, owner.top()),
                            QPoint(owner.left(), owner.bottom() + 1 + kGap),
                            QPoint(owner.left() - kGap - size.width(), owner.top()),
                            QPoint(owner.left(), owner.top() - kGap - size.height())};
  for (int side = 0; side < 4; ++side) {
    QRect place(starts[side], size);
    const bool down = side == 0 || side == 2;
    while (screen.contains(place)) {
      const auto hit =
          std::find_if(taken.begin(), taken.end(), [&place](const QRect& r) { return r.intersects(place); });
      if (hit == taken.end()) {
        tool->move(place.topLeft());
        return;
      }
      if (down)
        place.moveTop(hit->bottom() + 1 + kGap);
      else
        place.moveLeft(hit->right() + 1 + kGap);
    }
  }
  // no room beside it: where it hides the least of what the player works on (`keepClear`: the
  // cells, the menu, the toolbars), then the least of the window, looked for in steps of a few
  // pixels from the lower right corner of the screen
  auto area = [](const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isValid() ? static_cast<long long>(both.width()) * both.height() : 0LL;
  };
  const QRect room = FitRectInto(QRect(screen.topLeft(), size), screen);
  auto cost = [&](const QRect& place) {
    long long covered = 0;
    for (const QRect& r : keepClear) covered += area(place, r);
    long long others = 0;
    for (const QRect& r : taken) others += area(place, r);
    return covered * 1024 + others * 4 + area(place, owner);
  };
  constexpr int kStep = 8;
  const QPoint lowerRight(screen.right() - room.width() + 1, screen.bottom() - room.height() + 1);
  QRect best(lowerRight, room.size());
  long long bestCost = cost(best);
  for (int y = lowerRight.y(); y >= screen.top() && bestCost > 0; y -= kStep)
    for (int x = lowerRight.x(); x >= screen.left() && bestCost > 0; x -= kStep) {
      const QRect place(QPoint(x, y), room.size());
      const long long c = cost(place);
      if (c < bestCost) best = place, bestCost = c;
    }
  if (best.size() != size) tool->resize(best.size() - FrameExtra(tool));
  tool->move(best.topLeft());
}

bool IsToolWindow(const QWidget* window) { return window->property(kToolProperty).toBool(); }

void MarkToolWindow(QWidget* window) { window->setProperty(kToolProperty, true); }

bool PositionRestored(const QWidget* window) { return window->property(kRestoredProperty).toBool(); }

void SetPositionRestored(QWidget* window, bool restored) { window->setProperty(kRestoredProperty, restored); }

void PlaceDialog(QWidget* dialog) {
  auto* asDialog = qobject_cast<QDialog*>(dialog);
  const QWidget* owner = dialog->parentWidget() != nullptr ? dialog->parentWidget()->window() : nullptr;
  if (owner == nullptr) owner = QApplication::activeWindow() != dialog ? QApplication::activeWindow() : nullptr;
  const QRect screen = AvailableGeometryFor(owner != nullptr ? owner->frameGeometry() : dialog->frameGeometry());
  const QSize room = screen.size() - FrameExtra(dialog);
  if (asDialog != nullptr && !dialog->property(kPlacedProperty).toBool() &&
      (dialog->width() > room.width() || dialog->height() > room.height())) {
    ScrollContents(asDialog, room);
  }
  dialog->setProperty(kPlacedProperty, true);
  if (!PositionRestored(dialog))
    CentreOn(dialog, owner);
  else
    KeepOnScreen(dialog);
}

void InstallDialogPlacement() {
  static DialogPlacement* placement = nullptr;
  if (placement != nullptr || qApp == nullptr) return;
  placement = new DialogPlacement(qApp);
  qApp->installEventFilter(placement);
}

}  // namespace hexoria
