// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/list_width.h"

#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

namespace hexoria {

void FitListWidth(QListWidget* list, int maxWidth) {
  int widest = 0;
  for (int i = 0; i < list->count(); ++i)
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
  // Room for both sides of the frame, a vertical scroll bar and 12 pixels of padding. An empty
  // list gets this alone.
  const int chrome = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 12;
  list->setMinimumWidth(std::min(widest + chrome, maxWidth));
}

}  // namespace hexoria
