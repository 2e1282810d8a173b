// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <functional>

namespace hexoria {

// An icon made the first time one of its pictures is asked for: the start of the program pays nothing
// for icons of buttons that are never shown.
QIcon DeferredIcon(std::function<QIcon()> make);

// An icon drawn in the given square sizes, each size the first time it (or a size it serves) is asked
// for: a window system that asks for one size gets one drawn.
QIcon DrawnSizesIcon(QList<int> sizes, std::function<QImage(int size)> draw);

}  // namespace hexoria
