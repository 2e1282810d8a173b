// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/document_delta.h"

#include <algorithm>
#include <string>
#include <variant>

namespace hexoria {

namespace {

const std::string kCurrentSettlement = "SotaIndex";

size_t VariantBytes(const Variant& v) {
  size_t bytes = v.text.capacity() + v.bounds.capacity() * sizeof(VarBound) + v.ints.capacity() * sizeof(int64_t) +
                 v.items.capacity() * sizeof(Variant);
  for (const Variant& item : v.items) bytes += VariantBytes(item);
  return bytes;
}

size_t ValueBytes(const PropertyValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return text->capacity();
  if (const auto* variant = std::get_if<Variant>(&value)) return VariantBytes(*variant);
  return 0;
}

bool SameCells(const TSotaCollection& a, const TSotaCollection& b) {
  if (a.Count() != b.Count()) return false;
  for (size_t i = 0; i < a.Count(); ++i)
    if (static_cast<const TSotaCollectionItem&>(a.ItemAt(i)).N !=
        static_cast<const TSotaCollectionItem&>(b.ItemAt(i)).N)
      return false;
  return true;
}

}  // namespace

DocumentDelta::CellValues DocumentDelta::ValuesOf(const TSotaCollectionItem& cell) {
  return {cell.TypeR, cell.TypeZ, cell.MaxArt, cell.Art};
}

void DocumentDelta::Put(const CellValues& values, TSotaCollectionItem& cell) {
  cell.TypeR = values.typeR;
  cell.TypeZ = values.typeZ;
  cell.MaxArt = values.maxArt;
  cell.Art = values.art;
}

DocumentDelta DocumentDelta::Between(const TSotaCollection& before, const TSotaCollection& after) {
  DocumentDelta delta;
  const PropertyTable& table = before.Properties();
  for (size_t p = 0; p < table.size(); ++p) {
    if (table[p].name == kCurrentSettlement || !table[p].set) continue;
    PropertyValue was = table[p].get(before);
    PropertyValue is = table[p].get(after);
    if (was != is) delta.properties_.push_back({static_cast<uint16_t>(p), std::move(was), std::move(is)});
  }
  if (!SameCells(before, after)) {
    delta.wholeBefore_ = std::make_shared<const TSotaCollection>(before);
    delta.wholeAfter_ = std::make_shared<const TSotaCollection>(after);
    return delta;
  }
  for (size_t i = 0; i < before.Count(); ++i) {
    const CellValues was = ValuesOf(static_cast<const TSotaCollectionItem&>(before.ItemAt(i)));
    const CellValues is = ValuesOf(static_cast<const TSotaCollectionItem&>(after.ItemAt(i)));
    if (!(was == is)) delta.cells_.push_back({static_cast<uint32_t>(i), was, is});
  }
  delta.cells_.shrink_to_fit();
  delta.properties_.shrink_to_fit();
  return delta;
}

void DocumentDelta::Apply(TSotaCollection& doc, bool forward) const {
  const int32_t current = doc.SotaIndex;
  if (wholeAfter_) {
    doc = forward ? *wholeAfter_ : *wholeBefore_;
    doc.SotaIndex = current;
    return;
  }
  for (const CellChange& change : cells_)
    if (change.item < doc.Count())
      Put(forward ? change.after : change.before, static_cast<TSotaCollectionItem&>(doc.ItemAt(change.item)));
  const PropertyTable& table = doc.Properties();
  for (const PropertyChange& change : properties_)
    table[change.property].set(doc, forward ? change.after : change.before);
  doc.SotaIndex = current;
}

size_t DocumentDelta::ChangedCells() const {
  if (!wholeAfter_) return cells_.size();
  size_t changed = 0;
  const size_t count = std::min(wholeBefore_->Count(), wholeAfter_->Count());
  for (size_t i = 0; i < count; ++i)
    if (!(static_cast<const TSotaCollectionItem&>(wholeBefore_->ItemAt(i)) ==
          static_cast<const TSotaCollectionItem&>(wholeAfter_->ItemAt(i))))
      ++changed;
  return changed + std::max(wholeBefore_->Count(), wholeAfter_->Count()) - count;
}

size_t DocumentDelta::MemoryBytes() const {
  size_t bytes =
      sizeof(*this) + cells_.capacity() * sizeof(CellChange) + properties_.capacity() * sizeof(PropertyChange);
  for (const PropertyChange& change : properties_) bytes += ValueBytes(change.before) + ValueBytes(change.after);
  for (const auto* whole : {wholeBefore_.get(), wholeAfter_.get()}) {
    if (whole == nullptr) continue;
    // a cell is an object with a short key; the document's own arrays come on top
    bytes += sizeof(TSotaCollection) + whole->Count() * (sizeof(TSotaCollectionItem) + 16);
    for (const PublishedProperty& property : whole->Properties()) bytes += ValueBytes(property.get(*whole));
  }
  return bytes;
}

}  // namespace hexoria
