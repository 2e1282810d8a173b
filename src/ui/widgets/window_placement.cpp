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
  dialog->setFixedSize(room.boundedTo(whole + QSize(area->verticalScrollBar()->sizeHint().width(),
                                                     area->horizontalScrollBar()->sizeHint().height())));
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

void PlaceBeside(QWidget* tool, const QWidget* main, const QRect& keepClear) {
  const QRect owner = main->frameGeometry();
  const QRect screen = AvailableGeometryFor(owner);
  const QSize size = tool->size() + FrameExtra(tool);
  // right, below, left, above: the first that lies wholly on the screen
  const QRect candidates[4] = {
      QRect(QPoint(owner.right() + 1 + kGap, owner.top()), size),
      QRect(QPoint(owner.left(), owner.bottom() + 1 + kGap), size),
      QRect(QPoint(owner.left() - kGap - size.width(), owner.top()), size),
      QRect(QPoint(owner.left(), owner.top() - kGap - size.height()), size),
  };
  for (const QRect& place : candidates)
    if (screen.contains(place)) {
      tool->move(place.topLeft());
      return;
    }
  // no room beside it: over the main window where it hides the least, never over `keepClear`
  const QRect clear = keepClear.isValid() ? keepClear : owner;
  QRect best;
  long long bestCover = -1;
  const QPoint corners[4] = {QPoint(screen.right() - size.width() + 1, screen.bottom() - size.height() + 1),
                             QPoint(screen.right() - size.width() + 1, clear.bottom() + 1 + kGap),
                             QPoint(clear.right() + 1 + kGap, screen.bottom() - size.height() + 1),
                             QPoint(screen.left(), screen.bottom() - size.height() + 1)};
  for (QPoint corner : corners) {
    const QRect place = FitRectInto(QRect(corner, size), screen);
    const QRect covered = place.intersected(clear);
    const long long cover = covered.isValid() ? static_cast<long long>(covered.width()) * covered.height() : 0;
    if (bestCover < 0 || cover < bestCover) best = place, bestCover = cover;
  }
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
