// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/variant.h"

namespace hexoria {
namespace {

// Checks Variant's integer arrays. Elements are stored with the first index varying fastest.
// Indices out of bounds or of the wrong count read 0 and write nothing. A dimension whose upper
// bound is below its lower bound has no elements.
TEST(VariantArrays, StorageOrderPutsTheFirstIndexFastest) {
  Variant tower = Variant::IntArray({{1, 200}, {1, 2}});
  EXPECT_EQ(tower.StorageIndex({3, 1}), 2);
  EXPECT_EQ(tower.StorageIndex({3, 2}), 202);
  EXPECT_EQ(tower.StorageIndex({200, 2}), 399);
  Variant prihod = Variant::IntArray({{1, 10}, {1, 5}, {1, 2}});
  // Each dimension's size multiplies the next: (2 - 1) + 10 * (3 - 1) + 10 * 5 * (2 - 1).
  EXPECT_EQ(prihod.StorageIndex({2, 3, 2}), 1 + 10 * 2 + 50 * 1);
  Variant archive = Variant::IntArray({{0, 4}, {1, 3}});
  EXPECT_EQ(archive.StorageIndex({4, 3}), 4 + 5 * 2);
}

TEST(VariantArrays, IndicesOutsideTheBoundsNeitherReadNorWrite) {
  Variant v = Variant::IntArray({{1, 5}}, 1);
  v.Set({0}, 9);
  v.Set({6}, 9);
  v.Set({1, 1}, 9);
  EXPECT_EQ(v.ints, (std::vector<int64_t>{1, 1, 1, 1, 1}));
  EXPECT_EQ(v.At({6}), 0);
  EXPECT_EQ(v.At({-2147483647 - 1}), 0);
  Variant empty;
  EXPECT_EQ(empty.At({1, 1}), 0);
  EXPECT_EQ(empty.ElementCount(), 0);
}

TEST(VariantArrays, EmptyDimensionMeansNoElements) {
  Variant v = Variant::IntArray({{1, 0}, {1, 3}});
  EXPECT_EQ(v.ElementCount(), 0);
  EXPECT_TRUE(v.ints.empty());
}

}  // namespace
}  // namespace hexoria
