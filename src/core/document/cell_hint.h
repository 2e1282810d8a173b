// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace hexoria {

class TSotaCollectionItem;

// The pop-up hint of a cell: the resource as heading, one line per offered slot with the artifact
// and its yield, and the total of all four slots. Lines end with CR LF; numbers use
// `decimalSeparator`. A cell that is no resource reads "не ресурс".
std::string CellHintText(const TSotaCollectionItem& cell, const std::string& decimalSeparator);

// The text written over a cell while the fill display is on: "filled/capacity" for a resource,
// a short word for buildings, military and unique cells in the view by geography, else empty.
std::string FillLabelText(const TSotaCollectionItem& cell, bool byGeography);

}  // namespace hexoria
