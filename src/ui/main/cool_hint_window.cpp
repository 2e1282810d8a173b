// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/cool_hint_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>

namespace hexoria {

namespace {

QPointer<TCoolHintWindow> g_hintWindow;

// A hint vanishes by itself after this long, like the system's tool tips.
constexpr int kHintLifetimeMs = 10000;
// Room between the text and the window's edge.
constexpr int kMargin = 2;

}  // namespace

TCoolHintWindow::TCoolHintWindow() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("TCoolHintWindow"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // the plain hint colours and font of the system inside a thin line of the text's colour, so that
  // the hint stands out from the grey map under it (the desktop draws no border of its own)
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Plain);
  setLineWidth(1);
  setTextFormat(Qt::PlainText);
  setMargin(kMargin);
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());
  setAutoFillBackground(true);
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, &TCoolHintWindow::HideHint);
}

TCoolHintWindow* TCoolHintWindow::Install() {
  if (g_hintWindow == nullptr) {
    g_hintWindow = new TCoolHintWindow;
    qApp->installEventFilter(g_hintWindow);
    // the window has no parent; it goes when the message loop ends
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_hintWindow, &QObject::deleteLater);
  }
  return g_hintWindow;
}

TCoolHintWindow* TCoolHintWindow::Instance() { return g_hintWindow; }

void TCoolHintWindow::SetCellHintSource(QObject* owner, CellHintSource source) {
  sourceOwner_ = owner;
  source_ = std::move(source);
}

void TCoolHintWindow::ClearCellHintSource(const QObject* owner) {
  if (sourceOwner_.data() != owner) return;
  sourceOwner_ = nullptr;
  source_ = nullptr;
  HideHint();
}

QString TCoolHintWindow::HintText(const QString& toolTip) const {
  if (!toolTip.toUpper().contains(QLatin1String("RUNHINT"))) return toolTip;
  // the cell index is every decimal digit of the text, in order
  QString digits;
  for (QChar c : toolTip)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
  bool ok = false;
  const int index = digits.toInt(&ok);
  // a source whose window is gone gives nothing
  if (!ok || !source_ || sourceOwner_.isNull()) return QString();
  return source_(index);
}

void TCoolHintWindow::ActivateHint(const QPoint& globalPos, const QString& toolTip, QWidget* shownFor) {
  const QString text = HintText(toolTip);
  if (text.isEmpty()) {
    HideHint();
    return;
  }
  shownText_ = text;
  shownFor_ = shownFor;
  // lines break only where the text breaks them
  QString display = text;
  display.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  setText(display);
  const QRect measured = fontMetrics().boundingRect(QRect(0, 0, 5000, 0), Qt::AlignLeft | Qt::TextExpandTabs, display);
  const int edge = kMargin + frameWidth();
  QRect rect(globalPos + QPoint(2, 16), measured.size() + QSize(2 * edge, 2 * edge));
  // keep the whole hint on the screen under the pointer
  if (QScreen* screen = QGuiApplication::screenAt(globalPos)) {
    const QRect screenRect = screen->availableGeometry();
    if (rect.right() > screenRect.right()) rect.moveRight(screenRect.right());
    if (rect.bottom() > screenRect.bottom()) rect.moveBottom(globalPos.y() - 4);
    if (rect.left() < screenRect.left()) rect.moveLeft(screenRect.left());
    if (rect.top() < screenRect.top()) rect.moveTop(screenRect.top());
  }
  setGeometry(rect);
  show();
  raise();
  hideTimer_.start(kHintLifetimeMs);
}

void TCoolHintWindow::HideHint() {
  hideTimer_.stop();
  shownFor_ = nullptr;
  if (isVisible()) hide();
}

bool TCoolHintWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr) break;
      const QString tip = widget->toolTip();
      // widgets that work out their tool tips themselves (lists, tab bars) keep the system's
      if (tip.isEmpty()) {
        if (shownFor_ == widget) HideHint();
        break;
      }
      ActivateHint(static_cast<QHelpEvent*>(event)->globalPos(), tip, widget);
      return true;
    }
    case QEvent::ToolTipChange:
    case QEvent::Leave:
    case QEvent::Hide:
      if (shownFor_ != nullptr && watched == shownFor_.data()) HideHint();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
      if (isVisible()) HideHint();
      break;
    default:
      break;
  }
  return QLabel::eventFilter(watched, event);
}

}  // namespace hexoria
