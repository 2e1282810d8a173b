// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "../settings/settings_temp_dir.h"
#include "cli/cli.h"
#include "run_cli.h"
#include "document/artifact_archive.h"
#include "document/sota_collection.h"
#include "persistence/document_file.h"

namespace hexoria {
namespace {

using testing::CliOutput;
using testing::RunCli;

class TowerCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.NewDocument();
    doc.SotaIndex = 2;
    // Settlement 2: a honeycomb caderium artifact, a gold prodium one, a silver for energy (no bonus).
    Put(doc.TowerArray, 2 * 20 + 1, 15, 1);
    Put(doc.TowerArray, 2 * 20 + 2, 301, 5);
    Put(doc.TowerArray, 2 * 20 + 3, 300, 3);
    Put(doc.TowerArray, 2 * 20 + 4, 2, 1);
    Put(doc.TowerArrayWar, 2 * 10 + 1, 54, 1);
    Put(doc.TowerArrayWar, 2 * 10 + 2, 6, 3);
    Put(doc.TowerArray, 0 * 20 + 1, 126, 3);  // settlement 0
    WriteArchive(doc, {{15, 3, 1}, {50, 1, 2}, {20, 3, 3}, {300, 4, 2}});
    path = dir.File("me.xml");
    SaveDocumentFile(doc, path);
  }
  static void Put(Variant& array, int row, int code, int value) {
    array.Set({row, 1}, code);
    array.Set({row, 2}, value);
  }
  testing::TempDir dir;
  TSotaCollection doc;
  std::string path;
};

TEST_F(TowerCommands, TowersOfTheCurrentAndOfAChosenSettlement) {
  CliOutput o = RunCli({"towers", path});
  ASSERT_EQ(o.code, 0) << o.err;
  auto j = nlohmann::json::parse(o.out);
  ASSERT_EQ(j["resource"].size(), 20u);
  ASSERT_EQ(j["war"].size(), 10u);
  EXPECT_EQ(j["resource"][0],
            nlohmann::json::parse(R"({"slot":1,"code":15,"resource":1,"percent":4.7,"text":"4,7%"})"));
  EXPECT_EQ(j["resource"][1]["text"], "10%");
  EXPECT_EQ(j["resource"][2]["text"], "%");
  EXPECT_EQ(j["resource"][2]["percent"], 0);
  EXPECT_EQ(j["resource"][3]["percent"], 0.8);
  EXPECT_EQ(j["resource"][19], nlohmann::json::parse(R"({"slot":20,"code":0,"resource":0,"percent":0,"text":""})"));
  EXPECT_EQ(j["war"][0], nlohmann::json::parse(R"({"slot":1,"code":54,"class":1,"percent":11.6,"text":"11,6%"})"));
  EXPECT_EQ(j["war"][1]["text"], "2,0%");

  o = RunCli({"towers", path, "--settlement", "0"});
  ASSERT_EQ(o.code, 0) << o.err;
  j = nlohmann::json::parse(o.out);
  EXPECT_EQ(j["resource"][0]["text"], "2,15%");
  EXPECT_EQ(j["war"][0]["code"], 0);
}

TEST_F(TowerCommands, ArchiveInDocumentOrder) {
  CliOutput o = RunCli({"archive", path});
  ASSERT_EQ(o.code, 0) << o.err;
  auto j = nlohmann::json::parse(o.out);
  ASSERT_EQ(j["entries"].size(), 4u);
  EXPECT_EQ(j["entries"][0],
            nlohmann::json::parse(
                R"({"kind":"local","code":15,"value":3,"text":"Средний локальный артефакт Атома, энергия +80"})"));
  EXPECT_EQ(j["entries"][1]["kind"], "tower");
  EXPECT_EQ(j["entries"][1]["text"], "Малый комплексный артефакт сварки, кадериум +1,3%");
  EXPECT_EQ(j["entries"][2]["kind"], "war");
  EXPECT_EQ(j["entries"][2]["text"], "Средний военный артефакт Накала, урон +4,8%");
  EXPECT_EQ(j["entries"][3]["text"], "Серебрянный сотовый артефакт путь геккона, еда +0%");
}

TEST_F(TowerCommands, Errors) {
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  const Case cases[] = {
      {{"towers", dir.File("missing.xml")}, 1},
      {{"archive", dir.File("missing.xml")}, 1},
      {{"towers", path, "--settlement", "10"}, 2},
      {{"towers", path, "--settlement", "-1"}, 2},
      {{"towers", path, "--settlement", "x"}, 2},
      {{"towers", path, "--settlement"}, 2},
      {{"towers"}, 2},
      {{"archive", path, "extra"}, 2},
  };
  for (const Case& c : cases) {
    const CliOutput o = RunCli(c.args);
    EXPECT_EQ(o.code, c.code) << c.args.size() << " " << c.args.back();
    EXPECT_FALSE(o.err.empty()) << c.args.back();
    EXPECT_TRUE(o.out.empty()) << c.args.back();
  }
}

}  // namespace
}  // namespace hexoria
