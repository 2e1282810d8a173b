// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/cell_hint.h"

#include <gtest/gtest.h>

#include <ostream>

#include "document/sota_collection.h"

namespace hexoria {
namespace {

TSotaCollectionItem Cell(int typeR, int maxArt, std::array<int32_t, 4> art) {
  TSotaCollectionItem cell;
  cell.N = "1_1";
  cell.TypeR = typeR;
  cell.TypeZ = 2;
  cell.MaxArt = maxArt;
  cell.Art = art;
  return cell;
}

struct HintCase {
  const char* name;
  TSotaCollectionItem cell;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const HintCase& c) { return out << c.name; }

class CellHintTextTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(CellHintTextTest, ReadsAsThePlayerSeesIt) {
  EXPECT_EQ(CellHintText(GetParam().cell, ","), GetParam().expected) << GetParam().name;
}

const std::string kSep = "---------------------";

INSTANTIATE_TEST_SUITE_P(
    Cells, CellHintTextTest,
    ::testing::Values(
        HintCase{"caderium with one small artifact of two places", Cell(1, 2, {8, 0, 0, 0}),
                 "Кадериум\r\n" + kSep + "\r\n Малый Сварки  +26\r\n не установлен\r\n" + kSep + "\r\nИтого:  +26"},
        HintCase{"builders are no resource", Cell(7, 3, {5, 6, 7, 0}), "не ресурс"},
        HintCase{"unset purpose", Cell(6, 1, {0, 0, 0, 0}), "не ресурс"},
        HintCase{"a purpose below the resources", Cell(0, 1, {1, 0, 0, 0}), "не ресурс"},
        // slots beyond the capacity are not listed, but their yields count
        HintCase{"capacity 1 with codes in other slots", Cell(1, 1, {1, 2, 0, 101}),
                 "Кадериум\r\n" + kSep + "\r\n Крохотный Сварки  +5\r\n" + kSep + "\r\nИтого:  +413"},
        HintCase{
            "all slots empty", Cell(4, 3, {0, 0, 0, 0}),
            "Еда\r\n" + kSep + "\r\n не установлен\r\n не установлен\r\n не установлен\r\n" + kSep + "\r\nИтого:  +0"},
        HintCase{"decimal comma and spheres", Cell(2, 4, {2, 9, 102, 103}),
                 "Нанокристаллы\r\n" + kSep +
                     "\r\n Крохотный Кристаллизации  +4,5\r\n Малый Кристаллизации  +18,5\r\n" +
                     " Великая Сфера Неомортана  +300\r\n Колосальная Сфера Неомортана  +500\r\n" + kSep +
                     "\r\nИтого:  +823"},
        HintCase{"prodium's largest artifact", Cell(5, 1, {42, 0, 0, 0}),
                 "Продиум\r\n" + kSep + "\r\n Огромный Термодинамики  +42\r\n" + kSep + "\r\nИтого:  +42"}));

TEST(CellHintText, SeparatorFollowsTheSystem) {
  EXPECT_EQ(CellHintText(Cell(2, 1, {2, 0, 0, 0}), "."),
            "Нанокристаллы\r\n" + kSep + "\r\n Крохотный Кристаллизации  +4.5\r\n" + kSep + "\r\nИтого:  +4.5");
}

TEST(FillLabelText, ByPurposeAndView) {
  struct Case {
    int typeR;
    int maxArt;
    std::array<int32_t, 4> art;
    const char* byPurpose;
    const char* byGeography;
  };
  const Case cases[] = {
      {1, 3, {5, 0, 9, 0}, "2/3", "2/3"},
      {2, 2, {1, 2, 0, 0}, "2/2", "2/2"},
      {3, 1, {0, 0, 0, 0}, "0/1", "0/1"},
      // every slot counts as filled, whatever the capacity
      {5, 1, {0, 3, 3, 3}, "3/1", "3/1"},
      {6, 1, {1, 0, 0, 0}, "", ""},
      {7, 1, {0, 0, 0, 0}, "", "Раб"},
      {8, 1, {0, 0, 0, 0}, "", "Ученые"},
      {9, 1, {0, 0, 0, 0}, "", "Архи"},
      {10, 1, {0, 0, 0, 0}, "", "Война"},
      {11, 1, {0, 0, 0, 0}, "", "Unique"},
      {0, 1, {0, 0, 0, 0}, "", ""},
  };
  for (const Case& c : cases) {
    const TSotaCollectionItem cell = Cell(c.typeR, c.maxArt, c.art);
    EXPECT_EQ(FillLabelText(cell, false), c.byPurpose) << "purpose " << c.typeR;
    EXPECT_EQ(FillLabelText(cell, true), c.byGeography) << "purpose " << c.typeR;
  }
}

}  // namespace
}  // namespace hexoria
