// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/sota_collection.h"

namespace hexoria {

// What one change did to a document, small enough to keep a long history of changes: the cells
// that changed with their values before and after, and the other properties that changed. The
// current settlement (`SotaIndex`) says where the user is looking, not what he planned, and is never
// part of a change.
class DocumentDelta {
 public:
  // The difference that turns `before` into `after`.
  static DocumentDelta Between(const TSotaCollection& before, const TSotaCollection& after);

  bool Empty() const { return cells_.empty() && properties_.empty() && !wholeAfter_; }
  // Turns a document equal to `before` into `after`; `Undo` turns it back. The current settlement
  // of `doc` stays as it is.
  void Redo(TSotaCollection& doc) const { Apply(doc, true); }
  void Undo(TSotaCollection& doc) const { Apply(doc, false); }
  // Number of cells whose values differ.
  size_t ChangedCells() const;
  // Bytes this change keeps in memory, its own object included.
  size_t MemoryBytes() const;

 private:
  struct CellValues {
    int32_t typeR = 0;
    int32_t typeZ = 0;
    int32_t maxArt = 0;
    std::array<int32_t, 4> art{};
    bool operator==(const CellValues&) const = default;
  };
  struct CellChange {
    uint32_t item = 0;
    CellValues before, after;
  };
  struct PropertyChange {
    uint16_t property = 0;
    PropertyValue before, after;
  };

  static CellValues ValuesOf(const TSotaCollectionItem& cell);
  static void Put(const CellValues& values, TSotaCollectionItem& cell);
  void Apply(TSotaCollection& doc, bool forward) const;

  std::vector<CellChange> cells_;
  std::vector<PropertyChange> properties_;
  // Only when the cells themselves differ (another number of cells, other keys), which a checked
  // document never shows: both whole documents.
  std::shared_ptr<const TSotaCollection> wholeBefore_, wholeAfter_;
};

}  // namespace hexoria
