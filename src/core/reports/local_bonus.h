// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace hexoria {

class TSotaCollection;

// How many of each local artifact code (index 0 .. 103) the cells of one resource hold in one
// settlement. Only slots within a cell's capacity count.
using LocalArtCounts = std::array<int, 104>;
LocalArtCounts CountLocalArtifacts(const TSotaCollection& doc, int settlement, int resource);

}  // namespace hexoria
