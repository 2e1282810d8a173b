// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace hexoria {

// Where the program's windows open, in one place: every window inside the available geometry of a
// screen (without the desktop's panels), modal dialogs centred on the window that opened them, tool
// windows beside the main window.

// The available geometry of the screen that shows most of `rect`; the primary screen's when no
// screen shows any of it (a monitor that is gone).
QRect AvailableGeometryFor(const QRect& rect);
// `frame` moved as little as possible, and made smaller when it is larger, so that it lies inside
// `available`.
QRect FitRectInto(QRect frame, const QRect& available);
// Moves and, when it must, shrinks `window` so that its frame lies on the screen it is mostly on.
void KeepOnScreen(QWidget* window);
// Centres `window` on the frame of `owner` (or on the screen without one), within the screen.
void CentreOn(QWidget* window, const QWidget* owner);
// Places the tool window `tool` beside `main`: right of it, else below it, else left of it, else
// above it; where none of these has room, at the place of the screen where it covers the least of
// `keepClear` (global rectangles: the cells of the map, the menu and the toolbars), nearest the
// lower right corner among equals.
void PlaceBeside(QWidget* tool, const QWidget* main, const std::vector<QRect>& keepClear = {});

// A tool window is placed by its owner, not centred as a dialog is.
bool IsToolWindow(const QWidget* window);
void MarkToolWindow(QWidget* window);

// Whether the window's settings storage put the window at a stored position (then it stays there).
bool PositionRestored(const QWidget* window);
void SetPositionRestored(QWidget* window, bool restored);

// Places every modal dialog of the program as it is shown: centred on the window that opened it,
// unless its own settings restored a position, and inside the screen; a dialog larger than the
// screen shows its contents in a scrolled area instead of putting its buttons out of reach.
// Installed once on the application.
void InstallDialogPlacement();
// The same for one dialog, as it is about to be shown.
void PlaceDialog(QWidget* dialog);

}  // namespace hexoria
