// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/local_bonus.h"

#include "document/sota_collection.h"

namespace hexoria {

// Walks every cell of the settlement and skips missing cells and cells of another resource.
LocalArtCounts CountLocalArtifacts(const TSotaCollection& doc, int settlement, int resource) {
  LocalArtCounts counts{};
  for (int i = 0; i < kCellsPerSettlement; ++i) {
    const TSotaCollectionItem* cell = doc.CellOf(settlement, i);
    if (!cell || cell->TypeR != resource) continue;
    // Reads at most four slots and never more than MaxArt, so a cell with MaxArt 2 counts only
    // Art[0] and Art[1].
    for (int slot = 0; slot < 4 && slot < cell->MaxArt; ++slot) {
      const int code = cell->Art[static_cast<size_t>(slot)];
      // Code 0 is an empty slot, and codes outside the 104 entries are skipped.
      if (code > 0 && code < static_cast<int>(counts.size())) ++counts[static_cast<size_t>(code)];
    }
  }
  return counts;
}

}  // namespace hexoria
