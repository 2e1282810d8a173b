// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/variant.h"

namespace hexoria {

int64_t Variant::ElementCount() const {
  if (bounds.empty()) return 0;
  int64_t count = 1;
  for (const VarBound& b : bounds) count *= b.Count();
  return count;
}

Variant Variant::IntArray(std::vector<VarBound> bounds, int64_t fill) {
  Variant v;
  v.type = vt::Int32Array;
  v.bounds = std::move(bounds);
  v.ints.assign(static_cast<size_t>(v.ElementCount()), fill);
  return v;
}

int64_t Variant::StorageIndex(std::initializer_list<int32_t> indices) const {
  if (indices.size() != bounds.size()) return -1;
  int64_t k = 0;
  int64_t stride = 1;
  size_t d = 0;
  for (int32_t index : indices) {
    const VarBound& b = bounds[d++];
    if (index < b.low || index > b.high) return -1;
    k += (int64_t(index) - b.low) * stride;
    stride *= b.Count();
  }
  return k;
}

int64_t Variant::At(std::initializer_list<int32_t> indices) const {
  int64_t k = StorageIndex(indices);
  if (k < 0 || k >= static_cast<int64_t>(ints.size())) return 0;
  return ints[static_cast<size_t>(k)];
}

void Variant::Set(std::initializer_list<int32_t> indices, int64_t value) {
  int64_t k = StorageIndex(indices);
  if (k < 0 || k >= static_cast<int64_t>(ints.size())) return;
  ints[static_cast<size_t>(k)] = value;
}

int32_t Variant::HighBound(size_t dimension) const {
  if (dimension < 1 || dimension > bounds.size()) return -1;
  return bounds[dimension - 1].high;
}

}  // namespace hexoria
