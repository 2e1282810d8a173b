// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace hexoria {

// The pictures of "Отменить" and "Повторить": a curved arrow turning back to the left (undo) or on
// to the right (redo), drawn in code at the toolbar's sizes. Looking an icon up in the desktop's
// theme costs the start of the program more than drawing it.
QIcon UndoIcon();
QIcon RedoIcon();

}  // namespace hexoria
