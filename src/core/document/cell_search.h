// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace hexoria {

class TSotaCollection;

enum class CellSearch { Minimum, Maximum, EmptyPlace };

// The cell index 0 .. 461 in the current settlement of the first cell of purpose `resource` that
// holds the smallest (Minimum) or largest (Maximum) artifact code in any of its four slots, or that
// has an empty slot among those its capacity offers (EmptyPlace); -1 when there is none.
int FindCell(const TSotaCollection& doc, int resource, CellSearch mode);

// What the user reads when a search finds nothing.
std::string CellSearchNotFoundText(CellSearch mode);

}  // namespace hexoria
