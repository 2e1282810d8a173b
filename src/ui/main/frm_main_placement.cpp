// SPDX-License-Identifier: GPL-3.0-or-later
// Where the planner window and its tool windows open: the window's size and place from "pos.ini"
// fitted into the screen it is on, tool windows beside it.
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <algorithm>

#include "artwork/honeycomb_painter.h"
#include "main/field_page.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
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
  // the first time, in the upper left part of the screen, which leaves the room at its right for the
  // tool windows that open beside it
  if (!PositionRestored(this))
    frame.moveTopLeft(screen.topLeft() + QPoint(std::clamp((screen.width() - frame.width()) / 8, 0, 48),
                                                std::clamp((screen.height() - frame.height()) / 8, 0, 48)));
  frame = FitRectInto(frame, screen);
  resize(frame.size());
  move(frame.topLeft());
  if (StoredNumber(posIni_, kStateKey) == 1) setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMain::SaveWindowPlacement() {
  // the size of the window when it is not maximised, so that it comes back as the player left it
  const QRect normal = isMaximized() ? normalGeometry() : geometry();
  const std::string ini = posIni_.toStdString();
  WriteIniValues(ini, kSection,
                 {{kWidthKey, std::to_string(normal.width())},
                  {kHeightKey, std::to_string(normal.height())},
                  {kStateKey, isMaximized() ? "1" : "0"}});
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
  // what the tool must leave free when it cannot stand beside the window: the cells of the page in
  // view (the quick-fill window is there to click them), the menu and the toolbars
  std::vector<QRect> keepClear;
  const int f = pageControl_->currentIndex() + 1;
  if (HoneycombField* field = Field(f)) {
    const QWidget* viewport = Page(f)->viewport();
    const QRect visible(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    for (const CellPicture& cell : field->Cells()) {
      const QRect shown = field->MapFromField(CellPictureRect(cell));
      const QRect global = QRect(field->mapToGlobal(shown.topLeft()), shown.size()).intersected(visible);
      if (global.isValid()) keepClear.push_back(global);
    }
  }
  if (menuBar() != nullptr) keepClear.emplace_back(menuBar()->mapToGlobal(QPoint(0, 0)), menuBar()->size());
  for (QToolBar* bar : toolbars_)
    if (bar != nullptr && bar->isVisible()) keepClear.emplace_back(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  PlaceBeside(tool, this, keepClear);
}

}  // namespace hexoria
