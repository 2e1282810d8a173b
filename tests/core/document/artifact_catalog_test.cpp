// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/artifact_catalog.h"
#include "text/number_format.h"

namespace hexoria {
namespace {

struct LocalCase {
  int resource;
  int code;
  const char* name;
  float bonus;
};

class LocalArtifacts : public ::testing::TestWithParam<LocalCase> {};

TEST_P(LocalArtifacts, NameAndBonus) {
  const LocalCase& c = GetParam();
  EXPECT_EQ(LocalArtName(c.resource, c.code), c.name);
  EXPECT_EQ(LocalDohod(c.resource, c.code), c.bonus);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, LocalArtifacts,
    ::testing::Values(LocalCase{1, 1, " Крохотный Сварки", 5}, LocalCase{1, 7, " Крохотный Закалки", 23},
                      LocalCase{1, 8, " Малый Сварки", 26}, LocalCase{1, 42, " Огромный Закалки", 128},
                      LocalCase{2, 1, " Крохотный Синтеза", 2.5f}, LocalCase{2, 42, " Огромный Радиолиза", 84.5f},
                      LocalCase{3, 15, " Средний Атома", 80}, LocalCase{4, 42, " Огромный Клонирования", 215},
                      LocalCase{5, 42, " Огромный Термодинамики", 42},
                      LocalCase{1, 101, " Могучая Сфера Саниториума", 400},
                      LocalCase{2, 101, " Могучая Сфера Неомортана", 200},
                      LocalCase{3, 103, " Колосальная Сфера Энервитрума", 2000},
                      LocalCase{4, 102, " Великая Сфера Виталое", 1200},
                      LocalCase{5, 103, " Колосальная Сфера Терминуса", 200},
                      LocalCase{4, 0, " не установлен", 0}, LocalCase{6, 5, " Крохотный ", 0},
                      LocalCase{1, 100, " не установлен", 0}, LocalCase{1, 104, " не установлен", 0},
                      LocalCase{1, -3, " не установлен", 0}));

TEST(Catalogue, NanocrystalBonusesAreNeverWhole) {
  for (int c = 1; c <= 42; ++c) {
    float bonus = ArtDohod(2, c);
    EXPECT_EQ(bonus, 2.0f * c + 0.5f);
    EXPECT_NE(bonus, static_cast<float>(static_cast<int>(bonus)));
  }
}

TEST(Catalogue, SizesClassesAndIcons) {
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(ArtSizeClass(c), 1);
  for (int c = 36; c <= 42; ++c) EXPECT_EQ(ArtSizeClass(c), 6);
  EXPECT_EQ(ArtSizeClass(101), 7);
  EXPECT_EQ(ArtSizeClass(102), 8);
  EXPECT_EQ(ArtSizeClass(103), 9);
  struct Icon {
    int code, index;
  };
  for (Icon i : {Icon{0, -1}, Icon{1, 0}, Icon{42, 5}, Icon{101, 6}, Icon{103, 8}, Icon{104, -1}, Icon{-5, -1}})
    EXPECT_EQ(ArtIconIndex(i.code), i.index) << i.code;
  EXPECT_EQ(ArtSizeName(0), " не установлен");
  EXPECT_EQ(ArtSizeName(50), " Крохотный");  // beyond the six sizes
  EXPECT_EQ(ArtSizeName(36), " Огромный");
  EXPECT_EQ(ArtKindIndex(9), 1);
}

TEST(Catalogue, KindNamesFallBackForOddNumbers) {
  EXPECT_EQ(ArtKindName(1, 0), "Сварки");
  EXPECT_EQ(ArtKindName(1, 8), "Сварки");
  EXPECT_EQ(ArtKindName(3, 7), "Экологии");
  EXPECT_EQ(ArtKindName(6, 1), "");
  EXPECT_EQ(ArtKindName(0, 1), "");
  EXPECT_EQ(SphereName(0), "");
  EXPECT_EQ(SphereName(6), "");
  EXPECT_EQ(WarArtName(4, 10), "Прочности");
  EXPECT_EQ(WarArtName(2, 9), "Маскировки");
  EXPECT_EQ(WarArtName(5, 1), "");
  EXPECT_EQ(WarArtName(0, 1), "");
  EXPECT_EQ(DigitsOnly("Button17"), "17");
  EXPECT_EQ(DigitsOnly("lblimg12"), "12");
  EXPECT_EQ(DigitsOnly("btnSphere2"), "2");
  EXPECT_EQ(DigitsOnly("нет"), "");
}

struct TowerCase {
  int resource;
  int code;
  double percent;  // after rounding to 4 decimals
};

class TowerPercents : public ::testing::TestWithParam<TowerCase> {};

TEST_P(TowerPercents, RoundedToFourDecimals) {
  const TowerCase& c = GetParam();
  EXPECT_DOUBLE_EQ(RoundDigits(TowerPercent(c.resource, c.code), -4), c.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, TowerPercents,
    ::testing::Values(TowerCase{1, 1, 0.5}, TowerCase{1, 43, 0.25}, TowerCase{1, 85, 0.05}, TowerCase{1, 2, 0.8},
                      TowerCase{1, 42, 12.8}, TowerCase{1, 84, 6.4}, TowerCase{1, 126, 1.28},
                      TowerCase{3, 42, 21.5}, TowerCase{3, 84, 10.75}, TowerCase{3, 126, 2.15},
                      TowerCase{2, 1, 0.25}, TowerCase{5, 85, 0.01}, TowerCase{5, 126, 0.42},
                      TowerCase{1, 300, 15}, TowerCase{1, 301, 20}, TowerCase{2, 300, 10}, TowerCase{2, 301, 15},
                      TowerCase{3, 300, 0}, TowerCase{4, 301, 0}, TowerCase{5, 300, 7}, TowerCase{5, 301, 10},
                      TowerCase{1, 0, 0}, TowerCase{1, 127, 0}, TowerCase{1, 299, 0}, TowerCase{1, 302, 0},
                      TowerCase{0, 1, 0}, TowerCase{6, 1, 0}, TowerCase{1, -1, 0}));

TEST(Catalogue, TowerPercentsAreSinglePrecision) {
  EXPECT_EQ(static_cast<double>(TowerPercent(1, 2)), static_cast<double>(0.8f));
  EXPECT_NE(static_cast<double>(TowerPercent(1, 2)), 0.8);
  EXPECT_EQ(TowerTier(1), 1);
  EXPECT_EQ(TowerTier(43), 2);
  EXPECT_EQ(TowerTier(126), 3);
  EXPECT_EQ(TowerTier(300), 1);
  EXPECT_EQ(TowerTier(127), 0);
  EXPECT_EQ(TowerKindName(1, 50), "Сварки");
  EXPECT_EQ(TowerKindName(1, 51), "Кузнечного дела");
  EXPECT_EQ(TowerKindName(2, 300), "Серебрянный сотовый артефакт");
}

TEST(Catalogue, WarPercents) {
  EXPECT_EQ(WarPercent(0), 0.0f);
  EXPECT_EQ(WarPercent(1), 1.0f);
  EXPECT_DOUBLE_EQ(RoundDigits(WarPercent(20), -1), 4.8);
  EXPECT_DOUBLE_EQ(RoundDigits(WarPercent(54), -1), 11.6);
  EXPECT_EQ(WarPercent(55), 0.0f);
  EXPECT_EQ(WarPercent(-1), 0.0f);
  EXPECT_EQ(WarKindNumber(1), 1);
  EXPECT_EQ(WarKindNumber(9), 9);
  EXPECT_EQ(WarKindNumber(10), 1);
}

}  // namespace
}  // namespace hexoria
