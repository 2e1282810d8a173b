// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/document_delta.h"
#include "document/sota_collection.h"

namespace hexoria {
namespace {

TSotaCollection NewDoc() {
  TSotaCollection doc;
  doc.NewDocument();
  return doc;
}

// Every kind of change a window makes, with what must come back on undo.
TEST(DocumentDeltaTest, UndoAndRedoRestoreEveryKindOfChange) {
  struct Case {
    const char* name;
    void (*change)(TSotaCollection&);
    size_t cells;
  };
  const Case cases[] = {
      {"one cell of the current settlement",
       [](TSotaCollection& d) {
         TSotaCollectionItem* c = d.CellByKey("1_15");
         c->TypeR = 1, c->MaxArt = 3, c->Art = {5, 17, 0, 101};
       },
       1},
      {"a cell of another settlement", [](TSotaCollection& d) { d.ItemAt(462 * 7 + 400).TypeZ = 2; }, 1},
      {"towers and science",
       [](TSotaCollection& d) {
         d.TowerArray.Set({3, 1}, 42);
         d.TowerArrayWar.Set({1, 2}, 7);
         d.NaukaLevel.Set({2}, 9);
       },
       0},
      {"archive grown",
       [](TSotaCollection& d) {
         d.SpisokArt = Variant::IntArray({{0, 5}, {1, 3}}, 4);
         d.SpisokArtCount = 5;
       },
       0},
      {"names, race and settlements",
       [](TSotaCollection& d) {
         d.PlayerName = "Новый игрок";
         d.SotaNames[9] = "Десятая";
         d.RasaPlayer = 2;
         d.HowSotas = 10;
       },
       0},
      {"an import of a whole settlement",
       [](TSotaCollection& d) {
         for (int i = 0; i < 462; ++i) d.ItemAt(462 * 2 + i).TypeR = 1 + i % 11;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TSotaCollection before = NewDoc();
    TSotaCollection after = before;
    c.change(after);
    const DocumentDelta delta = DocumentDelta::Between(before, after);
    ASSERT_FALSE(delta.Empty());
    if (c.cells > 0) {
      EXPECT_EQ(delta.ChangedCells(), c.cells);
    }
    TSotaCollection doc = after;
    delta.Undo(doc);
    EXPECT_TRUE(doc == before);
    delta.Redo(doc);
    EXPECT_TRUE(doc == after);
  }
}

TEST(DocumentDeltaTest, CurrentSettlementIsNoChangeAndStaysWhereTheUserIs) {
  const TSotaCollection before = NewDoc();
  TSotaCollection after = before;
  after.SotaIndex = 4;
  EXPECT_TRUE(DocumentDelta::Between(before, after).Empty());
  after.CellByKey("2_3")->TypeR = 2;  // cell 2_3 of settlement 4
  const DocumentDelta delta = DocumentDelta::Between(before, after);
  EXPECT_EQ(delta.ChangedCells(), 1u);
  TSotaCollection doc = after;
  doc.SotaIndex = 1;
  delta.Undo(doc);
  EXPECT_EQ(doc.SotaIndex, 1);
  EXPECT_EQ(doc.CellOf(4, 217 + 2)->TypeR, 6);
}

TEST(DocumentDeltaTest, DocumentsWithOtherCellsAreKeptWhole) {
  const TSotaCollection before = NewDoc();
  TSotaCollection after;  // what a failed read would leave: no cells
  after.PlayerName = "x";
  const DocumentDelta delta = DocumentDelta::Between(before, after);
  EXPECT_EQ(delta.ChangedCells(), 4620u);
  TSotaCollection doc = after;
  delta.Undo(doc);
  EXPECT_TRUE(doc == before);
  delta.Redo(doc);
  EXPECT_EQ(doc.Count(), 0u);
}

TEST(DocumentDeltaTest, MemoryFollowsTheSizeOfTheChange) {
  const TSotaCollection before = NewDoc();
  TSotaCollection one = before;
  one.CellByKey("1_1")->TypeR = 1;
  TSotaCollection all = before;
  for (size_t i = 0; i < all.Count(); ++i) all.ItemAt(i).TypeR = 1;
  const size_t small = DocumentDelta::Between(before, one).MemoryBytes();
  const size_t large = DocumentDelta::Between(before, all).MemoryBytes();
  EXPECT_LT(small, 1024u);
  // even a change of every cell stays well below a third of a megabyte, so a hundred stay below 64 MB
  EXPECT_LT(large, 320u * 1024u);
  EXPECT_GT(large, 4620u * 2u * 28u);
}

}  // namespace
}  // namespace hexoria
