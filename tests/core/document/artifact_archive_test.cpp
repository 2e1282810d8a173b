// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/artifact_archive.h"

#include <gtest/gtest.h>

#include "document/sota_collection.h"

namespace hexoria {
namespace {

TEST(ArtifactArchive, RowTexts) {
  struct Case {
    ArchiveEntry entry;
    const char *line1, *line2, *bonus;
  };
  const Case cases[] = {
      {{15, 3, 1}, " Средний локальный артефакт", " Атома", "энергия +80"},
      {{1, 2, 1}, " Крохотный локальный артефакт", " Синтеза", "нанокристаллы +2,5"},
      {{103, 3, 1}, " Колосальная Сфера", " Энервитрума", "энергия +2000"},
      {{101, 9, 1}, " Могучая Сфера", " Саниториума", "кадериум +400"},
      {{50, 1, 2}, " Малый комплексный артефакт", " сварки", "кадериум +1,3%"},
      {{2, 1, 2}, " Крохотный сотовый артефакт", " кузнечного дела", "кадериум +0,8%"},
      {{126, 3, 2}, " Огромный альянсовый артефакт", " экологии", "энергия +2,15%"},
      {{300, 2, 2}, " Серебрянный сотовый артефакт", " магия кристалла", "нано-кристаллы +10%"},
      {{301, 1, 2}, " Золотой сотовый артефакт", " сила прогресса", "кадериум +20%"},
      {{300, 4, 2}, " Серебрянный сотовый артефакт", " путь геккона", "еда +0%"},
      {{302, 5, 2}, "", " путь геккона", "продиум +0%"},
      {{20, 3, 3}, " Средний военный артефакт", " Накала", "урон +4,8%"},
      {{54, 4, 3}, " Огромный военный артефакт", " Жизни", "броня +11,6%"},
      {{1, 0, 3}, " Крохотный военный артефакт", " Злобы", "нападение +1%"},
      {{0, 0, 1}, " не установлен локальный артефакт", " Сварки", "кадериум +0"},
      {{77, 1, 1}, " Крохотный локальный артефакт", " Закалки", "кадериум +0"},
  };
  for (const Case& c : cases) {
    const ArchiveTexts t = ArchiveRowTexts(c.entry, ",");
    const std::string what =
        std::to_string(c.entry.code) + "/" + std::to_string(c.entry.value) + "/" + std::to_string(c.entry.category);
    EXPECT_EQ(t.line1, c.line1) << what;
    EXPECT_EQ(t.line2, c.line2) << what;
    EXPECT_EQ(t.bonus, c.bonus) << what;
  }
}

TEST(ArtifactArchive, ExtremeCodesGiveTextsWithoutOverflow) {
  for (int category = 1; category <= 3; ++category)
    for (int code : {INT32_MIN, -1, 0, 104, 127, 299, 302, INT32_MAX}) {
      const ArchiveTexts t = ArchiveRowTexts({code, INT32_MIN, category}, ",");
      EXPECT_FALSE(t.bonus.empty()) << code << "/" << category;
      EXPECT_NE(t.bonus.find("+0"), std::string::npos) << code << "/" << category << " " << t.bonus;
    }
  EXPECT_EQ(ArchiveRowTexts({1, 1, 7}, ",").line1, "");  // an unknown category shows nothing
}

TEST(ArtifactArchive, ReadWriteInListOrder) {
  TSotaCollection doc;
  doc.NewDocument();
  EXPECT_TRUE(ReadArchive(doc).empty());
  WriteArchive(doc, {});
  EXPECT_EQ(doc.SpisokArtCount, 0);
  EXPECT_EQ(doc.SpisokArt.bounds, (std::vector<VarBound>{{0, 0}, {1, 3}}));

  const std::vector<ArchiveEntry> entries{{15, 3, 1}, {50, 1, 2}, {20, 3, 3}, {1, 1, 1}};
  WriteArchive(doc, entries);
  EXPECT_EQ(doc.SpisokArtCount, 4);
  EXPECT_EQ(doc.SpisokArt.bounds, (std::vector<VarBound>{{0, 4}, {1, 3}}));
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(doc.SpisokArt.At({0, j}), 0);
  EXPECT_EQ(doc.SpisokArt.At({2, 1}), 50);
  EXPECT_EQ(ReadArchive(doc), entries);

  // A count larger than the array reads the rows there are; a smaller one only the counted rows.
  doc.SpisokArtCount = 9;
  EXPECT_EQ(ReadArchive(doc), entries);
  doc.SpisokArtCount = 2;
  EXPECT_EQ(ReadArchive(doc).size(), 2u);
  doc.SpisokArt = Variant{};
  EXPECT_TRUE(ReadArchive(doc).empty());
}

TEST(ArtifactArchive, ViewsByCategoryAndFilter) {
  const std::vector<ArchiveEntry> entries{{15, 3, 1}, {1, 1, 1}, {50, 1, 2}, {20, 3, 3}, {7, 3, 1}, {2, 1, 3}};
  EXPECT_EQ(ArchiveView(entries, 1, 0), (std::vector<int>{0, 1, 4}));
  EXPECT_EQ(ArchiveView(entries, 1, 3), (std::vector<int>{0, 4}));
  EXPECT_EQ(ArchiveView(entries, 1, 5), (std::vector<int>{}));
  EXPECT_EQ(ArchiveView(entries, 2, 1), (std::vector<int>{2}));
  EXPECT_EQ(ArchiveView(entries, 3, 0), (std::vector<int>{3, 5}));
  EXPECT_EQ(ArchiveView(entries, 3, 1), (std::vector<int>{5}));
}

TEST(ArtifactArchive, LowerFirstLetter) {
  EXPECT_EQ(LowerFirstLetter("Сварки"), "сварки");
  EXPECT_EQ(LowerFirstLetter("Атома"), "атома");
  EXPECT_EQ(LowerFirstLetter("Ядерного деления"), "ядерного деления");
  EXPECT_EQ(LowerFirstLetter("Ёж"), "ёж");
  EXPECT_EQ(LowerFirstLetter("already"), "already");
  EXPECT_EQ(LowerFirstLetter(""), "");
}

}  // namespace
}  // namespace hexoria
