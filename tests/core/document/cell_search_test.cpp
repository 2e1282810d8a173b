// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/cell_search.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "document/sota_collection.h"

namespace hexoria {
namespace {

// One cell to set up in a new document: cell index, purpose, capacity and slots.
struct CellSetup {
  int index;
  int typeR;
  int maxArt;
  std::array<int32_t, 4> art;
};

struct SearchCase {
  const char* name;
  std::vector<CellSetup> cells;
  int resource;
  CellSearch mode;
  int expected;
};

std::ostream& operator<<(std::ostream& out, const SearchCase& c) { return out << c.name; }

class FindCellTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(FindCellTest, FindsTheFirstBestCell) {
  TSotaCollection doc;
  doc.NewDocument();
  doc.SotaIndex = 2;  // the search looks at the current settlement only
  for (const CellSetup& s : GetParam().cells) {
    TSotaCollectionItem* cell = doc.CellByIndex(s.index);
    cell->TypeR = s.typeR;
    cell->MaxArt = s.maxArt;
    cell->Art = s.art;
  }
  EXPECT_EQ(FindCell(doc, GetParam().resource, GetParam().mode), GetParam().expected) << GetParam().name;
}

using M = CellSearch;

INSTANTIATE_TEST_SUITE_P(
    Searches, FindCellTest,
    ::testing::Values(
        SearchCase{"no cell of the resource", {{5, 2, 1, {3, 0, 0, 0}}}, 1, M::Minimum, -1},
        SearchCase{"no cell of the resource, empty place", {{5, 2, 1, {0, 0, 0, 0}}}, 1, M::EmptyPlace, -1},
        SearchCase{"resource cells without artifacts", {{5, 1, 2, {0, 0, 0, 0}}}, 1, M::Maximum, -1},
        SearchCase{"smallest code wins", {{3, 1, 2, {20, 0, 0, 0}}, {300, 1, 2, {0, 7, 0, 0}}}, 1, M::Minimum, 300},
        SearchCase{"same smallest code: the home cell before the neutral one",
                   {{250, 1, 1, {4, 0, 0, 0}}, {100, 1, 1, {4, 0, 0, 0}}},
                   1,
                   M::Minimum,
                   100},
        SearchCase{"slots beyond the capacity are searched",
                   {{3, 3, 1, {10, 0, 0, 2}}, {4, 3, 1, {5, 0, 0, 0}}},
                   3,
                   M::Minimum,
                   3},
        SearchCase{"codes of 1000 and more are never the smallest", {{3, 1, 1, {1000, 0, 0, 0}}}, 1, M::Minimum, -1},
        SearchCase{"largest code, spheres above artifacts",
                   {{10, 2, 2, {42, 0, 0, 0}}, {440, 2, 1, {101, 0, 0, 0}}, {450, 2, 1, {101, 0, 0, 0}}},
                   2,
                   M::Maximum,
                   440},
        SearchCase{
            "only the asked resource counts", {{1, 4, 1, {1, 0, 0, 0}}, {2, 5, 1, {2, 0, 0, 0}}}, 5, M::Maximum, 2},
        SearchCase{"full offered slots are no empty place",
                   {{0, 1, 2, {3, 4, 0, 0}}, {9, 1, 3, {3, 4, 0, 0}}},
                   1,
                   M::EmptyPlace,
                   9},
        SearchCase{"an empty place in the first slot", {{7, 4, 1, {0, 0, 0, 0}}}, 4, M::EmptyPlace, 7},
        SearchCase{"the central field is searched too", {{461, 5, 4, {1, 2, 3, 0}}}, 5, M::EmptyPlace, 461}));

TEST(CellSearchNotFoundText, NamesWhatWasSought) {
  EXPECT_EQ(CellSearchNotFoundText(CellSearch::Minimum), "Артефакт не найден");
  EXPECT_EQ(CellSearchNotFoundText(CellSearch::Maximum), "Артефакт не найден");
  EXPECT_EQ(CellSearchNotFoundText(CellSearch::EmptyPlace), "Пустое место не найдено");
}

}  // namespace
}  // namespace hexoria
