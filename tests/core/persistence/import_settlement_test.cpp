// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/default_geography.h"
#include "persistence/document_file.h"
#include "persistence/import_settlement.h"
#include "persistence_fixtures.h"

namespace hexoria {
namespace {

using testing::ScratchDir;
using testing::WriteBytes;

// A document of an earlier release: one settlement of 462 cells, a tower whose first rows are set.
TSotaCollection OneSettlement(bool withTower) {
  // Only the version string and one settlement's worth of cells are set, so after loading,
  // FileVersion stays "1.4" and ImportSourceSettlements counts exactly one settlement.
  TSotaCollection doc;
  doc.FileVersion = "1.4";
  doc.SotaNames[0] = "Старая сота";
  doc.Adresses[0] = "5.6.7";
  // Cells are added in index order with the keys CellKeyOfIndex gives, so ImportSourceProblem
  // finds every key where its position expects it.
  for (int i = 0; i < kCellsPerSettlement; ++i) {
    TSotaCollectionItem& cell = doc.AddCell(CellKeyOfIndex(i), purpose::Energy, 2, 3, 0, 0, 0);
    cell.TypeZ = 4;
  }
  // Without a tower the file still loads, but importing from it is refused, as
  // RefusedSourcesLeaveEverythingAsItWas checks.
  if (withTower) {
    ResetTowerArray(doc);
    // Each settlement owns 20 tower rows, so rows 1..20 belong to settlement 0; row 1 gets 85 and
    // row 20 gets 104, and an import into colony 2 must move them to rows 41..60.
    for (int slot = 1; slot <= 20; ++slot) {
      doc.TowerArray.Set({slot, 1}, 84 + slot);
      doc.TowerArray.Set({slot, 2}, 3);
    }
  }
  return doc;
}

class ImportTest : public ::testing::Test {
 protected:
  // The source is saved to full.xml after its settlement-1 cell and tower rows are set, so the
  // tests see them only as LoadImportSource reads them back from the file.
  void SetUp() override {
    target.NewDocument();
    source.NewDocument();
    source.SotaNames[1] = "Колония из файла";
    source.Adresses[1] = "9.9.9";
    source.PlayerName = "Другой игрок";
    source.RasaPlayer = 2;
    // Index kCellsPerSettlement + 10 is cell 10 of settlement 1, the settlement the first test
    // imports.
    TSotaCollectionItem& cell = source.ItemAt(kCellsPerSettlement + 10);
    cell.TypeR = purpose::Caderium;
    cell.MaxArt = 3;
    cell.Art = {8, 101, 0, 0};
    // Row 21 is the first tower row of settlement 1 (rows 21..40); row 1 and the war-tower row lie
    // outside it and show that nothing beyond those rows travels.
    source.TowerArray.Set({21, 1}, 126);
    source.TowerArray.Set({21, 2}, 5);
    source.TowerArray.Set({1, 1}, 42);  // settlement 0 of the source: not taken
    source.TowerArrayWar.Set({11, 1}, 5);
    SaveDocumentFile(source, dir.File("full.xml"));
  }
  ScratchDir dir;
  TSotaCollection target;
  TSotaCollection source;
};

TEST_F(ImportTest, CopiesCellsNameAddressAndTowerRowsOnly) {
  TSotaCollection read;
  LoadImportSource(dir.File("full.xml"), read);
  ASSERT_EQ(ImportSourceSettlements(read), kSettlements);
  TSotaCollection before = target;
  // Settlement 1 of the source goes to slot 2: source cells 462..923 land on 924..1385, and tower
  // row 21 lands on row 41, that is 2 * 20 + 1.
  ImportSettlement(read, 1, target, 2);
  EXPECT_EQ(target.SotaNames[2], "Колония из файла");
  EXPECT_EQ(target.Adresses[2], "9.9.9");
  for (int i = 0; i < kCellsPerSettlement; ++i) {
    ASSERT_EQ(target.ItemAt(2 * kCellsPerSettlement + i), source.ItemAt(kCellsPerSettlement + i)) << i;
  }
  EXPECT_EQ(target.TowerArray.At({41, 1}), 126);
  EXPECT_EQ(target.TowerArray.At({41, 2}), 5);
  // Everything else stays: other settlements, the war tower, player, race, other tower rows.
  for (int i = 0; i < 2 * kCellsPerSettlement; ++i) ASSERT_EQ(target.ItemAt(i), before.ItemAt(i)) << i;
  // Row 1 held 42 in the source, but it belongs to the source's settlement 0, so the target keeps
  // 0 there.
  EXPECT_EQ(target.TowerArray.At({1, 1}), 0);
  EXPECT_EQ(target.TowerArrayWar, before.TowerArrayWar);
  EXPECT_EQ(target.PlayerName, before.PlayerName);
  EXPECT_EQ(target.RasaPlayer, before.RasaPlayer);
  EXPECT_EQ(target.SotaNames[1], before.SotaNames[1]);
}

TEST_F(ImportTest, OneSettlementSourceIsNotUpgraded) {
  SaveDocumentFile(OneSettlement(true), dir.File("old.xml"));
  TSotaCollection read;
  LoadImportSource(dir.File("old.xml"), read);
  EXPECT_EQ(read.FileVersion, "1.4");
  EXPECT_EQ(ImportSourceSettlements(read), 1);
  EXPECT_EQ(ImportSourceProblem(read, 0), "");
  EXPECT_NE(ImportSourceProblem(read, 1), "");
  // The main honeycomb of the old file into the second colony: cells 924 .. 1385, rows 41 .. 60.
  ImportSettlement(read, 0, target, 2);
  EXPECT_EQ(target.SotaNames[2], "Старая сота");
  EXPECT_EQ(target.Adresses[2], "5.6.7");
  // Cells 923 and 1386 sit just outside colony 2 and show that the copy neither starts early nor
  // runs over.
  EXPECT_EQ(target.ItemAt(923).TypeR, purpose::NotSet);
  for (int i = 924; i <= 1385; ++i) {
    ASSERT_EQ(target.ItemAt(i).TypeR, purpose::Energy) << i;
    ASSERT_EQ(target.ItemAt(i).TypeZ, 4) << i;
  }
  EXPECT_EQ(target.ItemAt(1386).TypeR, purpose::NotSet);
  // Target row 41 carries source row 1 (84 + 1 = 85); row 61 starts colony 3 and stays empty.
  for (int row = 41; row <= 60; ++row) EXPECT_EQ(target.TowerArray.At({row, 1}), 84 + row - 40) << row;
  EXPECT_EQ(target.TowerArray.At({61, 1}), 0);
}

TEST_F(ImportTest, RefusedSourcesLeaveEverythingAsItWas) {
  SaveDocumentFile(OneSettlement(false), dir.File("no_tower.xml"));
  WriteBytes(dir.File("empty.xml"), "");
  WriteBytes(dir.File("text.xml"), "просто текст");
  WriteBytes(dir.File("no_cells.xml"), "<Sota-list><PlayerName>x</PlayerName></Sota-list>");
  // A missing, empty, non-XML or cell-less file throws and leaves the destination equal to what it
  // held before, so a failed load never half-fills it.
  for (const char* name : {"missing.xml", "empty.xml", "text.xml", "no_cells.xml"}) {
    TSotaCollection kept = source;
    EXPECT_THROW(LoadImportSource(dir.File(name), kept), EXMLException) << name;
    EXPECT_EQ(kept, source) << name;
  }
  WriteBytes(dir.File("bad_value.xml"), "<Sota-list><Sota><N>1_1</N><TypeR>abc</TypeR></Sota></Sota-list>");
  // A value that is not a number is reported through an exception whose text names the problem,
  // instead of being read as zero.
  try {
    TSotaCollection kept;
    LoadImportSource(dir.File("bad_value.xml"), kept);
    ADD_FAILURE() << "a value that is no number was read";
  } catch (const EXMLException& e) {
    EXPECT_NE(std::string(e.what()).find("не является целым числом"), std::string::npos) << e.what();
  }
  TSotaCollection noTower;
  LoadImportSource(dir.File("no_tower.xml"), noTower);
  EXPECT_EQ(ImportSourceProblem(noTower, 0), "В файле нет башни артефактов выбранной соты.");
  const TSotaCollection before = target;
  // Slot 0 exists but has no tower, and slot 1 does not exist in a one-settlement file; both calls
  // throw before the target changes.
  EXPECT_THROW(ImportSettlement(noTower, 0, target, 0), EXMLException);
  EXPECT_THROW(ImportSettlement(noTower, 1, target, 0), EXMLException);
  EXPECT_EQ(target, before);
}

TEST_F(ImportTest, MisplacedCellKeysAreRefused) {
  TSotaCollection shuffled = source;
  // Swapping the keys of cells 3 and 4 of settlement 1 keeps every cell present but out of place;
  // settlement 0 is still accepted, and the message for settlement 1 counts cells from one and
  // names both the key found and the key expected.
  std::swap(shuffled.ItemAt(kCellsPerSettlement + 3).N, shuffled.ItemAt(kCellsPerSettlement + 4).N);
  EXPECT_EQ(ImportSourceProblem(shuffled, 0), "");
  EXPECT_EQ(ImportSourceProblem(shuffled, 1), "Ячейка 4 выбранной соты имеет ключ \"1_5\" вместо \"1_4\".");
}

}  // namespace
}  // namespace hexoria
