// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/default_geography.h"
#include "document/sota_collection.h"

namespace hexoria {
namespace {

// Checks the document model that NewDocument builds, and the helpers around it. A new document
// holds ten settlements of 462 cells each, 4620 in all, stored one settlement after another.
// Within a settlement the cell keys run "1_1" to "1_217", "2_1" to "2_217" and "3_1" to "3_28".
// CellByKey and CellByIndex find a cell at SotaIndex times 462 plus its position, so they depend
// on SotaIndex being set first. CellIndexOfKey and CellKeyOfIndex convert between a key and that
// position, and the property tables give named get and set access to the collection's fields and
// each cell's fields in a fixed order.
class NewDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { doc.NewDocument(); }
  TSotaCollection doc;
};

// A settlement's block begins at 462 times its number. Offsets 216, 217, 434 and 461 from that
// start are the last "1_" key, the first "2_" key, the first "3_" key and the last cell.
TEST_F(NewDocumentTest, HoldsTenSettlementsOfCellsInKeyOrder) {
  // 4620 is 10 settlements times 462 cells, which is 217 + 217 + 28.
  ASSERT_EQ(doc.Count(), 4620u);
  for (size_t s = 0; s < 10; ++s) {
    EXPECT_EQ(doc.ItemAt(462 * s).N, "1_1");
    EXPECT_EQ(doc.ItemAt(462 * s + 216).N, "1_217");
    EXPECT_EQ(doc.ItemAt(462 * s + 217).N, "2_1");
    EXPECT_EQ(doc.ItemAt(462 * s + 434).N, "3_1");
    EXPECT_EQ(doc.ItemAt(462 * s + 461).N, "3_28");
  }
  for (size_t i = 0; i < doc.Count(); ++i) {
    const TSotaCollectionItem& cell = doc.ItemAt(i);
    // i % 462 is the cell's position within its settlement, so every settlement repeats the same
    // key sequence and the same DefaultGeography.
    ASSERT_EQ(cell.N, CellKeyOfIndex(static_cast<int>(i % 462)));
    ASSERT_EQ(cell.TypeR, 6);
    ASSERT_EQ(cell.MaxArt, 1);
    ASSERT_EQ(cell.Art, (std::array<int32_t, 4>{0, 0, 0, 0}));
    ASSERT_EQ(cell.TypeZ, DefaultGeography(static_cast<int>(i % 462)));
    // This also proves that DefaultGeography is nonzero at every one of the 462 positions.
    ASSERT_NE(cell.TypeZ, 0);
  }
}

// The arrays are checked by their bounds, one lower and upper index pair per dimension.
TEST_F(NewDocumentTest, PropertiesHaveTheirNewFileValues) {
  EXPECT_EQ(doc.FileVersion, "1.18");
  EXPECT_EQ(doc.PlayerName, "Имя Игрока");
  EXPECT_EQ(doc.WorldName, "Сфера Ориона");
  EXPECT_EQ(doc.SotaNames[0], "Главная сота");
  EXPECT_EQ(doc.SotaNames[4], "Четвертая колония");
  EXPECT_EQ(doc.SotaNames[9], "Девятая колония");
  for (const std::string& a : doc.Adresses) EXPECT_EQ(a, "1.1.1");
  EXPECT_EQ(doc.SotaIndex, 0);
  EXPECT_EQ(doc.HowSotas, 3);
  EXPECT_EQ(doc.RasaPlayer, 0);
  EXPECT_EQ(doc.ReligionPlayer, 0);
  EXPECT_EQ(doc.TowerArray.type, 8195);
  EXPECT_EQ(doc.TowerArray.bounds, (std::vector<VarBound>{{1, 200}, {1, 2}}));
  EXPECT_EQ(doc.TowerArrayWar.bounds, (std::vector<VarBound>{{1, 100}, {1, 2}}));
  EXPECT_EQ(doc.PrihodArray.bounds, (std::vector<VarBound>{{1, 10}, {1, 5}, {1, 2}}));
  EXPECT_EQ(doc.NaukaLevel.ints, (std::vector<int64_t>{1, 1, 1, 1, 1}));
  // SpisokArt's first dimension runs from 0 to 0, which is one index, so one by three gives three
  // elements even while SpisokArtCount is 0.
  EXPECT_EQ(doc.SpisokArt.bounds, (std::vector<VarBound>{{0, 0}, {1, 3}}));
  EXPECT_EQ(doc.SpisokArt.ints.size(), 3u);
  EXPECT_EQ(doc.SpisokArtCount, 0);
}

// After scalars, an array element and a cell are changed, a second NewDocument must equal a
// document that was never touched. So it resets everything, not just what is empty.
TEST_F(NewDocumentTest, NewDocumentAgainDiscardsEverything) {
  doc.PlayerName = "x";
  doc.SotaIndex = 7;
  doc.TowerArray.Set({5, 1}, 12);
  doc.ItemAt(3).TypeR = 1;
  doc.NewDocument();
  TSotaCollection fresh;
  fresh.NewDocument();
  EXPECT_TRUE(doc == fresh);
}

// With SotaIndex 3 the settlement starts at 3 * 462 = 1386, and "2_1" is position 217, giving
// 1603. With SotaIndex 9, "3_28" is 9 * 462 + 461 = 4619, the last cell.
TEST_F(NewDocumentTest, LookupsAddressTheCurrentSettlement) {
  doc.SotaIndex = 3;
  EXPECT_EQ(doc.CellByKey("2_1"), &doc.ItemAt(1603));
  EXPECT_EQ(doc.CellByIndex(0), &doc.ItemAt(1386));
  EXPECT_EQ(doc.CellByIndex(461), &doc.ItemAt(1386 + 461));
  doc.SotaIndex = 9;
  EXPECT_EQ(doc.CellByKey("3_28"), &doc.ItemAt(4619));
}

// Keys must match exactly. A number past a group's end, group 4, a leading zero, surrounding
// spaces, another separator and the empty key all find nothing.
TEST_F(NewDocumentTest, CellByKeyFindsOnlyExactKeys) {
  for (const char* key : {"1_218", "3_29", "4_1", "1_01", "", " 1_1", "1_1 ", "2-1"})
    EXPECT_EQ(doc.CellByKey(key), nullptr) << "key '" << key << "'";
}

// SotaIndex 10 would start at 4620, one past the end, and -1 before the start, so both lookups
// return nullptr.
TEST_F(NewDocumentTest, LookupsOutsideTheCollectionFindNothing) {
  doc.SotaIndex = 10;
  EXPECT_EQ(doc.CellByIndex(0), nullptr);
  EXPECT_EQ(doc.CellByKey("1_1"), nullptr);
  doc.SotaIndex = -1;
  EXPECT_EQ(doc.CellByIndex(0), nullptr);
  doc.SotaIndex = 0;
  // CellByIndex limits its index only by the collection's size, not by 462, so from settlement 0
  // index 462 reaches settlement 1.
  EXPECT_EQ(doc.CellByIndex(462), &doc.ItemAt(462));  // the next settlement's first cell
  EXPECT_EQ(doc.CellByIndex(-1), nullptr);
  // A collection on which NewDocument was never called finds no cell by key.
  TSotaCollection empty;
  EXPECT_EQ(empty.CellByKey("1_1"), nullptr);
}

// Lowering HowSotas and raising it again does not reset cells: settlement 5's changed cell keeps
// its TypeR and Art.
TEST_F(NewDocumentTest, HowSotasHidesButKeepsCells) {
  doc.HowSotas = 10;
  doc.ItemAt(462 * 5 + 10).TypeR = 2;
  doc.ItemAt(462 * 5 + 10).Art[0] = 7;
  doc.HowSotas = 1;
  doc.HowSotas = 10;
  EXPECT_EQ(doc.ItemAt(462 * 5 + 10).TypeR, 2);
  EXPECT_EQ(doc.ItemAt(462 * 5 + 10).Art[0], 7);
}

// Groups 1 and 2 hold 217 cells and group 3 holds 28, so "2_217" is 217 + 216 = 433 and "3_1" is
// 434.
TEST(CellKeys, ConvertBetweenKeyAndIndex) {
  struct Case {
    const char* key;
    int index;
  };
  for (Case c : {Case{"1_1", 0}, Case{"1_217", 216}, Case{"2_1", 217}, Case{"2_217", 433}, Case{"3_1", 434},
                 Case{"3_28", 461}}) {
    EXPECT_EQ(CellIndexOfKey(c.key), c.index) << c.key;
    EXPECT_EQ(CellKeyOfIndex(c.index), c.key);
  }
  // These give -1: a number of 0 or past its group's end, an unknown group, a leading zero, an
  // empty part, trailing characters, and a number too long for an int.
  for (const char* bad : {"1_0", "1_218", "3_29", "4_1", "1_01", "", "1_", "_1", "1_1x", "1_99999999999"})
    EXPECT_EQ(CellIndexOfKey(bad), -1) << bad;
  // Positions outside 0 to 461 give the empty key.
  EXPECT_EQ(CellKeyOfIndex(-1), "");
  EXPECT_EQ(CellKeyOfIndex(462), "");
}

TEST(Cells, AddCellAndCopyCell) {
  TSotaCollection doc;
  // The last four numbers become Art, and TypeZ stays 0 until it is set.
  TSotaCollectionItem& a = doc.AddCell("1_5", 1, 3, 1, 8, 101, 0);
  EXPECT_EQ(a.TypeZ, 0);
  EXPECT_EQ(a.Art, (std::array<int32_t, 4>{1, 8, 101, 0}));
  a.TypeZ = 2;
  TSotaCollectionItem b;
  // The copy compares equal, so CopyCell also carries the TypeZ that was set after AddCell.
  CopyCell(a, b);
  EXPECT_TRUE(a == b);
}

TEST(Properties, TablesListEveryPublishedPropertyInDeclarationOrder) {
  TSotaCollection doc;
  std::vector<std::string> names;
  for (const auto& p : doc.Properties()) names.push_back(p.name);
  // 33 names: FileVersion, then a SotaName and AdressSota pair for each of ten settlements (no
  // suffix for the first, 1 to 9 after), then twelve more.
  ASSERT_EQ(names.size(), 33u);
  EXPECT_EQ(names[0], "FileVersion");
  EXPECT_EQ(names[1], "SotaName");
  EXPECT_EQ(names[2], "AdressSota");
  EXPECT_EQ(names[3], "SotaName1");
  EXPECT_EQ(names[4], "AdressSota1");
  EXPECT_EQ(names[20], "AdressSota9");
  EXPECT_EQ((std::vector<std::string>(names.begin() + 21, names.end())),
            (std::vector<std::string>{"PlayerName", "WorldName", "SotaIndex", "TowerArray", "TowerArrayWar",
                                      "RasaPlayer", "ReligionPlayer", "HowSotas", "NaukaLevel", "PrihodArray",
                                      "SpisokArt", "SpisokArtCount"}));
  TSotaCollectionItem cell;
  names.clear();
  for (const auto& p : cell.Properties()) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"N", "TypeR", "TypeZ", "MaxArt", "Art1", "Art2", "Art3", "Art4"}));
}

TEST(Properties, GettersAndSettersReachTheFields) {
  TSotaCollection doc;
  doc.NewDocument();
  for (const auto& p : doc.Properties()) {
    if (p.name == "SotaName5") p.set(doc, std::string("Пятая"));
    if (p.name == "AdressSota5") p.set(doc, std::string("2.3.4"));
    if (p.name == "HowSotas") p.set(doc, int64_t{7});
    if (p.name == "NaukaLevel") p.set(doc, Variant::IntArray({{1, 5}}, 4));
  }
  EXPECT_EQ(doc.SotaNames[5], "Пятая");
  EXPECT_EQ(doc.Adresses[5], "2.3.4");
  EXPECT_EQ(doc.HowSotas, 7);
  EXPECT_EQ(doc.NaukaLevel.At({3}), 4);
  TSotaCollectionItem cell;
  for (const auto& p : cell.Properties())
    if (p.name == "Art3") p.set(cell, int64_t{42});
  EXPECT_EQ(cell.Art[2], 42);
  for (const auto& p : cell.Properties()) {
    if (p.name == "Art3") {
      EXPECT_EQ(std::get<int64_t>(p.get(cell)), 42);
    }
  }
}

// The straight integer accessors the reader and writer use reach the same field as the variant ones,
// for every integer property of both tables (a wrong member or slot would move a value silently).
TEST(Properties, StraightIntegerAccessorsAgreeWithGetAndSet) {
  TSotaCollection doc;
  doc.NewDocument();
  TSotaCollectionItem cell;
  // The straight int32 getter and setter must exist exactly for Integer properties, and must agree
  // with get and set in both directions.
  auto check = [](TPersistent& object) {
    // Values start just above the int32 minimum and step by 1000003. Even after 33 steps,
    // -2147483647 + 33000099 is still inside int32, so every property gets its own value.
    int32_t value = -2147483647;
    for (const auto& p : object.Properties()) {
      ASSERT_EQ(p.getInt32 != nullptr, p.kind == PropertyKind::Integer) << p.name;
      ASSERT_EQ(p.setInt32 != nullptr, p.getInt32 != nullptr) << p.name;
      if (!p.getInt32) continue;
      value += 1000003;
      p.set(object, int64_t{value});
      EXPECT_EQ(p.getInt32(object), value) << p.name;
      p.setInt32(object, value + 1);
      EXPECT_EQ(std::get<int64_t>(p.get(object)), value + 1) << p.name;
    }
    // Every field kept its own value: none wrote over another.
    value = -2147483647;
    for (const auto& p : object.Properties()) {
      if (!p.getInt32) continue;
      value += 1000003;
      EXPECT_EQ(p.getInt32(object), value + 1) << p.name;
    }
  };
  check(doc);
  check(cell);
}

}  // namespace
}  // namespace hexoria
