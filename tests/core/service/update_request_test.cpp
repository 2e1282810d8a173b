// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/update_request.h"

#include <gtest/gtest.h>

#include "../settings/settings_temp_dir.h"
#include "document/sota_collection.h"
#include "persistence/cp1251.h"
#include "persistence/ini_file.h"
#include "service/service_addresses.h"

namespace hexoria {
namespace {

TEST(UpdateRequest, NewDocument) {
  TSotaCollection doc;
  doc.NewDocument();
  EXPECT_EQ(UpdateRequestText(doc), Utf8ToCp1251("1~1.18~Имя Игрока~Главная сота~1.1.1~Сфера Ориона"));
  const std::string value = UpdateQueryValue(doc);
  EXPECT_EQ(value, "MX4xLjE4fsjs/yDI4/Du6uB+w+vg4u3g/yDx7vLgfjEuMS4xftH05fDgIM7w6O7t4A==");
  // the value goes into the address unencoded
  EXPECT_EQ(UpdateAddress("http://127.0.0.1:8080", value),
            "http://127.0.0.1:8080/program/newversion.php?value=" + value);
}

TEST(UpdateRequest, FieldsOfTheMainHoneycomb) {
  TSotaCollection doc;
  doc.NewDocument();
  doc.PlayerName = "Игрок";
  doc.SotaNames[0] = "Первая";
  doc.SotaNames[1] = "Вторая";
  doc.Adresses[0] = "5:6:7";
  doc.Adresses[1] = "8:9:10";
  doc.WorldName = "Мир";
  doc.SotaIndex = 1;  // the current settlement does not matter
  EXPECT_EQ(Cp1251ToUtf8(UpdateRequestText(doc)), "1~1.18~Игрок~Первая~5:6:7~Мир");
}

TEST(UpdateRequest, ReplyText) {
  struct Case {
    std::string body, charset, text;
  };
  const Case cases[] = {
      {"first~second", "", "first\r\nsecond"},
      {"~~", "", "\r\n\r\n"},
      {"Новая версия~1.19", "", "Новая версия\r\n1.19"},                // UTF-8 recognised
      {Utf8ToCp1251("Новая версия~1.19"), "", "Новая версия\r\n1.19"},  // anything else is Windows-1251
      {Utf8ToCp1251("Есть"), "Windows-1251", "Есть"},
      {"\xd0\x95", "windows-1251", "Р•"},  // the charset named wins
      {"", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UpdateReplyText(c.body, c.charset), c.text) << c.body;
}

TEST(ServiceAddresses, FollowTheSiteKey) {
  testing::TempDir dir;
  const std::string ini = dir.File("options.ini");
  EXPECT_EQ(SiteRoot(ini), BuiltInSiteRoot());
  EXPECT_NE(BuiltInSiteRoot().back(), '/');
  WriteIniValue(ini, "Service", "Site", " http://127.0.0.1:8080/ ");
  const std::string root = SiteRoot(ini);
  EXPECT_EQ(root, "http://127.0.0.1:8080");
  EXPECT_EQ(DownloadAddress(root), "http://127.0.0.1:8080/program/hxdownload.php");
  EXPECT_EQ(PaymentAddress(root, "WMR", "25"),
            "http://127.0.0.1:8080/program/oplatadonate.php?code=1&method=WMR&cena=25");
  WriteIniValue(ini, "Service", "Site", "");
  EXPECT_EQ(SiteRoot(ini), BuiltInSiteRoot());
}

TEST(ServiceAddresses, MailTexts) {
  EXPECT_EQ(FeedbackMailText(1).subject, "\"Orma Гексория\" - предложение");
  EXPECT_EQ(FeedbackMailText(1).body,
            "У меня установлена программа \"Orma Гексория\" v1.18 и хочу сделать предложение:");
  EXPECT_EQ(FeedbackMailText(2).subject, "\"Orma Гексория\" - найдена ошибка");
  EXPECT_EQ(FeedbackMailText(2).body,
            "У меня установлена программа \"Orma Гексория\" v1.18 и хочу сообщить о найденной ошибке:");
  EXPECT_EQ(FeedbackMailText(3).subject, "\"Orma Гексория\" - вопрос");
  EXPECT_EQ(FeedbackMailText(3).body, "У меня установлена программа \"Orma Гексория\" v1.18 и я хочу задать вопрос:");
}

}  // namespace
}  // namespace hexoria
