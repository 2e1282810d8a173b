// SPDX-License-Identifier: GPL-3.0-or-later
// Where the planner window and its tool windows open: the window's size and place from "pos.ini"
// fitted into the screen it is on, tool windows beside it.
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "main/frm_main.h"
#include "persistence/ini_file.h"
#include "widgets/window_placement.h"

namespace hexoria {

namespace {

constexpr const char* kSection = "FMain";
constexpr const char* kWidthKey = "frmMain_Width";
constexpr const char* kHeightKey = "frmMain_Height";
constexpr const char* kStateKey = "frmMain_State";

int StoredNumber(const QString& ini, const char* key) {
  bool ok = false;
  const int value = QString::fromStdString(ReadIniValue(ini.toStdString(), kSection, key, "")).trimmed().toInt(&ok);
  return ok ? value : 0;
}

}  // namespace

// Run once the settings storage restored the position (or found none): the size stored at the last
// closing, or the size the window needs at 100 %; both fitted into the available geometry of the
// screen the window is on, so that no part of it, its buttons or its status bar is out of reach.
void TfrmMain::RestoreWindowPlacement() {
  InstallDialogPlacement();
  if (layout() != nullptr) layout()->activate();
  QSize size = sizeHint();
  const int width = StoredNumber(posIni_, kWidthKey);
  const int height = StoredNumber(posIni_, kHeightKey);
  // a stored size smaller than the window can be is taken as it would be taken by the desktop
  if (width > 0 && height > 0) size = QSize(width, height).expandedTo(minimumSizeHint());
  QRect frame(PositionRestored(this) ? pos() : QPoint(), size);
  const QRect screen = AvailableGeometryFor(PositionRestored(this) ? frame : QRect());
  if (!PositionRestored(this)) frame.moveCenter(screen.center());
  frame = FitRectInto(frame, screen);
  resize(frame.size());
  move(frame.topLeft());
  if (StoredNumber(posIni_, kStateKey) == 1) setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMain::SaveWindowPlacement() {
  // the size of the window when it is not maximised, so that it comes back as the player left it
  const QRect normal = isMaximized() ? normalGeometry() : geometry();
  const std::string ini = posIni_.toStdString();
  WriteIniValue(ini, kSection, kWidthKey, std::to_string(normal.width()));
  WriteIniValue(ini, kSection, kHeightKey, std::to_string(normal.height()));
  WriteIniValue(ini, kSection, kStateKey, isMaximized() ? "1" : "0");
}

void TfrmMain::ShowToolWindow(QWidget* tool) {
  const bool wasVisible = tool->isVisible();
  MarkToolWindow(tool);
  tool->show();
  if (wasVisible) return;
  if (PositionRestored(tool)) {
    KeepOnScreen(tool);
    return;
  }
  // the map of the current page, which the quick-fill window must leave free to click
  QWidget* map = pageControl_->currentWidget();
  const QRect keepClear = map != nullptr ? QRect(map->mapToGlobal(QPoint(0, 0)), map->size()) : QRect();
  PlaceBeside(tool, this, keepClear);
}

}  // namespace hexoria
