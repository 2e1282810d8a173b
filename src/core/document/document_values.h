// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "document/sota_collection.h"

namespace hexoria {

// One place of a document whose value lies outside what the program ever stores.
struct ValueOutsideModel {
  std::string where;  // "поселение 0 «Главная сота», ячейка 1_5" or "башня артефактов, строка 3"
  std::string what;   // "назначение TypeR = 0 (бывает 1 .. 11)"
};

// Every such place in document order: purposes 1 .. 11, geographies 1 .. 5, capacities 1 .. 4, slot
// codes of local artifacts, tower and war tower rows (code of its family with its resource or war
// class), archive entries (category, code of that category's family, resource or war class), race
// and religion 0 .. 3, and texts shown on one line (names, addresses, player, world) of more than
// kAbsurdTextBytes. The document itself is not changed: the windows cope with such values.
std::vector<ValueOutsideModel> FindValuesOutsideModel(const TSotaCollection& doc);

// The warning for a loaded document that holds such values: how many places, the first few with
// their cell key and settlement, and that the values were kept. Empty when there are none.
std::string ValuesOutsideModelWarning(const TSotaCollection& doc, const std::string& fileName);

}  // namespace hexoria
