// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../persistence/persistence_fixtures.h"
#include "persistence/document_file.h"
#include "run_cli.h"

namespace hexoria {
namespace {

using testing::RunCli;
using testing::ScratchDir;
using testing::WriteBytes;

class AllianceCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    TSotaCollection doc;
    doc.NewDocument();
    doc.PlayerName = "Альфа";
    doc.WorldName = "Орион";
    doc.HowSotas = 2;
    doc.TowerArray.Set({1, 1}, 85);  // caderium n = 1: 0.05 %
    doc.TowerArray.Set({1, 2}, 1);
    doc.TowerArray.Set({21, 1}, 15);  // honeycomb caderium in settlement 1: 4.7 %
    doc.TowerArray.Set({21, 2}, 1);
    SaveDocumentFile(doc, dir.File("a.xml"));
    doc.PlayerName = "Бета";
    doc.TowerArray.Set({22, 1}, 126);  // energy n = 42: 2.15 %
    doc.TowerArray.Set({22, 2}, 3);
    SaveDocumentFile(doc, dir.File("b.xml"));
    WriteBytes(dir.File("c.xml"), "<Sota-list>");
  }
  ScratchDir dir;
};

TEST_F(AllianceCommand, JsonShape) {
  const auto r = RunCli({"alliance", dir.Path().string(), "--jobs", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::ordered_json::parse(r.out);
  auto keys = [](const nlohmann::ordered_json& o) {
    std::vector<std::string> k;
    for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
    return k;
  };
  using Keys = std::vector<std::string>;
  EXPECT_EQ(keys(j), (Keys{"members", "totals", "unreadable"}));
  ASSERT_EQ(j["members"].size(), 2u);
  const auto& a = j["members"][0];
  EXPECT_EQ(keys(a), (Keys{"file", "player", "world", "settlements", "alliance", "honeycomb", "complex"}));
  EXPECT_EQ(keys(a["alliance"]), (Keys{"count", "by_size", "by_resource", "percent", "prodium_equivalent"}));
  EXPECT_EQ(a["file"], dir.File("a.xml"));
  EXPECT_EQ(a["player"], "Альфа");
  EXPECT_EQ(a["world"], "Орион");
  EXPECT_EQ(a["settlements"], 2);
  EXPECT_EQ(a["alliance"]["by_size"], nlohmann::ordered_json::parse("[1,0,0,0,0,0]"));
  EXPECT_EQ(a["alliance"]["by_resource"], nlohmann::ordered_json::parse("[1,0,0,0,0]"));
  EXPECT_EQ(a["alliance"]["percent"], nlohmann::ordered_json::parse("[0.05,0,0,0,0]"));
  EXPECT_EQ(a["alliance"]["prodium_equivalent"], 0.02);
  EXPECT_EQ(a["honeycomb"], nlohmann::ordered_json::parse("[4.7,0,0,0,0]"));
  EXPECT_EQ(a["complex"], nlohmann::ordered_json::parse("[0,0,0,0,0]"));
  const auto& t = j["totals"];
  // the totals have a member's fields; the world is the one all members share
  EXPECT_EQ(keys(t), keys(a));
  EXPECT_TRUE(t["file"].is_null());
  EXPECT_TRUE(t["player"].is_null());
  EXPECT_EQ(t["world"], "Орион");
  EXPECT_EQ(t["settlements"], 4);
  EXPECT_EQ(t["alliance"]["count"], 3);
  EXPECT_EQ(t["alliance"]["percent"], nlohmann::ordered_json::parse("[0.1,0,2.15,0,0]"));
  EXPECT_EQ(t["alliance"]["prodium_equivalent"], 0.46);  // 0.0333 + 0.43
  ASSERT_EQ(j["unreadable"].size(), 1u);
  EXPECT_EQ(keys(j["unreadable"][0]), (Keys{"file", "message"}));
  EXPECT_EQ(j["unreadable"][0]["file"], dir.File("c.xml"));
}

TEST_F(AllianceCommand, TotalsOfMembersOfSeveralWorldsNameNoWorld) {
  TSotaCollection doc;
  doc.NewDocument();
  doc.WorldName = "Вега";
  ScratchDir other;
  SaveDocumentFile(doc, other.File("d.xml"));
  const auto r = RunCli({"alliance", dir.File("a.xml"), other.File("d.xml")});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::ordered_json::parse(r.out);
  ASSERT_EQ(j["members"].size(), 2u);
  EXPECT_TRUE(j["totals"]["world"].is_null());
}

TEST_F(AllianceCommand, CsvShape) {
  const auto r = RunCli({"alliance", dir.File("b.xml"), "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(r.out.rfind("\xEF\xBB\xBF" "Файл;Игрок;Мир;Дата файла;Колоний;", 0), 0u) << r.out;
  const size_t second = r.out.find("\r\n") + 2;
  const std::string row = r.out.substr(second, r.out.find("\r\n", second) - second);
  EXPECT_EQ(row.rfind(dir.File("b.xml") + ";Бета;Орион;", 0), 0u) << row;
  EXPECT_NE(row.find(";2;2;1;0;0;0;0;1;1;0;1;0;0;0,05;0;2,15;0;0;0,45;"), std::string::npos) << row;
  EXPECT_NE(r.out.find("\r\nИтого;;;;2;2;"), std::string::npos) << r.out;
}

TEST_F(AllianceCommand, ExitCodes) {
  const struct {
    std::vector<std::string> args;
    int code;
  } cases[] = {
      {{"alliance", "A"}, 0},                       // one document read
      {{"alliance", "C", "M"}, 1},                  // none: a damaged document and a missing file
      {{"alliance"}, 2},                            // no path
      {{"alliance", "A", "--json", "--csv"}, 2},
      {{"alliance", "A", "--jobs", "0"}, 2},
      {{"alliance", "A", "--jobs", "x"}, 2},
      {{"alliance", "A", "--jobs"}, 2},
      {{"alliance", "A", "--fast"}, 2},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args;
    std::string shown;
    for (const auto& a : c.args) {
      args.push_back(a == "A" ? dir.File("a.xml") : a == "C" ? dir.File("c.xml") : a == "M" ? dir.File("m.xml") : a);
      shown += a + " ";
    }
    const auto r = RunCli(args);
    EXPECT_EQ(r.code, c.code) << shown << r.err;
    if (c.code == 2) EXPECT_FALSE(r.err.empty()) << shown;
  }
}

TEST_F(AllianceCommand, SeveralFilesForTheDocumentCommands) {
  for (const std::string command : {"show", "stats", "properties"}) {
    const auto r = RunCli({command, dir.File("a.xml"), dir.File("c.xml"), dir.File("b.xml")});
    EXPECT_EQ(r.code, 1) << command;
    EXPECT_NE(r.err.find("c.xml"), std::string::npos) << command << r.err;
    const auto j = nlohmann::json::parse(r.out);
    ASSERT_TRUE(j.is_array()) << command;
    ASSERT_EQ(j.size(), 3u) << command;
    EXPECT_TRUE(j[1].is_null()) << command;
    EXPECT_TRUE(j[0].is_object() && j[2].is_object()) << command;
  }
  const auto props = RunCli({"properties", dir.File("a.xml"), dir.File("b.xml")});
  ASSERT_EQ(props.code, 0) << props.err;
  const auto j = nlohmann::json::parse(props.out);
  EXPECT_EQ(j[0]["player"], "Альфа");
  EXPECT_EQ(j[1]["player"], "Бета");
  // One file keeps its single object.
  EXPECT_TRUE(nlohmann::json::parse(RunCli({"stats", dir.File("a.xml")}).out).is_object());

  const auto one = RunCli({"report", dir.File("a.xml"), "--date", "2026-12-13"});
  const auto two = RunCli({"report", dir.File("a.xml"), dir.File("a.xml"), "--date", "2026-12-13"});
  ASSERT_EQ(two.code, 0) << two.err;
  const std::string header = dir.File("a.xml") + "\r\n";
  EXPECT_EQ(two.out, header + one.out + header + one.out);
}

}  // namespace
}  // namespace hexoria
