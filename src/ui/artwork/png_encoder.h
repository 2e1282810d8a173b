// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <string>

namespace hexoria {

// The PNG file of a picture. An opaque picture (a map) is written as 8-bit RGB with every row
// filtered "Up" (the row above subtracted) and compressed in one piece with libdeflate at level 6:
// a third of the work of the toolkit's writer, whose per-row search for the best filter and zlib
// took four fifths of a map command, for files about 5 % larger. A picture with transparency goes
// through the toolkit's writer. Throws std::runtime_error when the picture cannot be encoded.
std::string EncodePng(const QImage& picture);

}  // namespace hexoria
