// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QListWidget;

namespace hexoria {

// Widens a list so that its longest item shows whole, without a horizontal scroll bar; a name longer
// than `maxWidth` pixels is the only case left to the scroll bar.
void FitListWidth(QListWidget* list, int maxWidth = 360);

}  // namespace hexoria
