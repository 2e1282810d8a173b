// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace hexoria {

// The program's logo for the about box: a cluster of seven hexagonal cells in the resource colours
// on a dark round plate, `size` pixels square.
QImage ProgramLogo(int size);

// The 88 × 31 badge beside the amount in the donation window.
constexpr int kDonateBadgeWidth = 88;
constexpr int kDonateBadgeHeight = 31;
QImage DonateBadge();

}  // namespace hexoria
