// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace hexoria {

// The program's icon: seven hexagonal cells of a honeycomb in the colours of the five resources, the
// water and the grass of the map. One drawing serves the window icon, the PNG sizes of the desktop
// icon theme and the scalable SVG, so they always agree.

// The icon as a square picture of `size` pixels with a transparent background.
QImage AppIconImage(int size);
// The icon as SVG text (a 256 × 256 view box).
QString AppIconSvg();
// The window icon: the picture at the sizes a desktop asks for.
QIcon AppIcon();

// The icon of a planner document in file managers: a white page with a folded corner that carries
// the program's honeycomb, so that documents and the program are recognisably related.
QImage DocumentIconImage(int size);
QString DocumentIconSvg();

// The sizes of the desktop icon theme's PNG pictures.
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace hexoria
