// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace hexoria {

// The pictures of the toolbar's file and history commands, drawn in code when a size is first shown.
// Looking icons up in the desktop's theme (which the style's standard icons do as well) cost the
// start of the program more than a tenth of its work; these cost nothing until painted.
QIcon NewIcon();         // "Создать": a blank page with a folded corner
QIcon OpenIcon();        // "Открыть": an open folder
QIcon SaveIcon();        // "Сохранить": a floppy disk
QIcon PropertiesIcon();  // "Свойства": a sheet with lines of text
QIcon UndoIcon();        // "Отменить": a curved arrow turning back to the left
QIcon RedoIcon();        // "Повторить": the same arrow turning on to the right

}  // namespace hexoria
