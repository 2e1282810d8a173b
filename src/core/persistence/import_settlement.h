// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "document/sota_collection.h"
#include "persistence/xml_exception.h"

namespace hexoria {

// Only the main honeycomb and the first two colonies take part in an import, on either side.
constexpr int kImportSettlements = 3;

// Reads `path` into `source` as it was written, without bringing it up to date: a document of an
// earlier release keeps its one settlement. Throws EXMLException with the reason for the user when
// the file cannot be read, is not a document or holds no cells; `source` is then unchanged.
void LoadImportSource(const std::string& path, TSotaCollection& source);

// How many whole settlements the source holds (a document of one settlement has 462 cells).
int ImportSourceSettlements(const TSotaCollection& source);

// Why settlement `settlement` of the source cannot be imported (missing or misplaced cells, missing
// tower rows), or an empty text when it can.
std::string ImportSourceProblem(const TSotaCollection& source, int settlement);

// Copies settlement `from` of the source (0 .. 2) into settlement `to` of the target (0 .. 2): its
// 462 cells, name, address and 20 rows of the resource tower. Nothing else of the source is taken.
// Throws EXMLException with ImportSourceProblem's reason, the target unchanged, when the source
// lacks what is to be copied.
void ImportSettlement(const TSotaCollection& source, int from, TSotaCollection& target, int to);

}  // namespace hexoria
