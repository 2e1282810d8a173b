// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "../persistence/persistence_fixtures.h"
#include "cli/cli.h"
#include "run_cli.h"
#include "document/default_geography.h"
#include "persistence/document_file.h"

namespace hexoria {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;

using testing::CliOutput;
using testing::RunCli;

class ReportCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    TSotaCollection doc;
    doc.NewDocument();
    auto put = [&](int settlement, int slot, int code, int resource) {
      doc.TowerArray.Set({settlement * 20 + slot, 1}, code);
      doc.TowerArray.Set({settlement * 20 + slot, 2}, resource);
    };
    // the towers of the report's fixture
    put(0, 1, 85, 1);
    put(0, 2, 85, 1);
    put(0, 3, 94, 1);
    put(0, 4, 30, 1);
    put(0, 5, 300, 2);
    put(0, 6, 126, 3);
    put(1, 20, 105, 4);
    put(2, 1, 100, 0);
    put(2, 2, 44, 5);
    put(3, 1, 126, 5);
    doc.HowSotas = 3;
    doc.SotaNames[1] = "Восток";
    TSotaCollectionItem& cell = doc.ItemAt(kCellsPerSettlement + 7);
    cell.TypeR = 1;
    cell.MaxArt = 4;
    cell.Art = {1, 8, 101, 0};
    SaveDocumentFile(doc, dir.File("doc.xml"));
  }
  ScratchDir dir;
};

TEST_F(ReportCommands, ReportIsTheCopiedText) {
  CliOutput plain = RunCli({"report", dir.File("doc.xml"), "--date", "2026-12-13"});
  EXPECT_EQ(plain.code, 0) << plain.err;
  EXPECT_EQ(plain.out, ReadBytes(testing::DataFile("forum_report/plain.txt")));
  CliOutput bbcode = RunCli({"report", dir.File("doc.xml"), "--bbcode", "--settlements", "3", "--date", "2026-12-13"});
  EXPECT_EQ(bbcode.out, ReadBytes(testing::DataFile("forum_report/bbcode.txt")));
  // four settlements take in the prodium artifact of settlement 3
  CliOutput four = RunCli({"report", dir.File("doc.xml"), "--settlements", "4", "--date", "2026-01-02"});
  EXPECT_EQ(four.out.substr(0, four.out.find("\r\n")), "На сегодня (02.01.2026) установлено 7 артефактов:");
  EXPECT_NE(four.out.find("Продиум (1) - 0,42%\r\n"), std::string::npos) << four.out;
}

TEST_F(ReportCommands, BadArgumentsAndFiles) {
  const std::vector<std::vector<std::string>> bad = {
      {"report", dir.File("doc.xml"), "--settlements", "0"},
      {"report", dir.File("doc.xml"), "--settlements", "11"},
      {"report", dir.File("doc.xml"), "--date", "2026-02-30"},
      {"report", dir.File("doc.xml"), "--date", "13.12.2026"},
      {"report", dir.File("doc.xml"), "--colour"},
      {"import", dir.File("doc.xml"), dir.File("doc.xml"), "--from", "3", "--to", "0", "--out", dir.File("o.xml")},
      {"import", dir.File("doc.xml"), dir.File("doc.xml"), "--from", "0", "--to", "0"},
      {"properties", dir.File("doc.xml"), "--extra"}};
  for (const auto& args : bad) {
    CliOutput o = RunCli(args);
    EXPECT_EQ(o.code, 2) << args[0] << " " << args[2];
    EXPECT_FALSE(o.err.empty());
  }
  CliOutput missing = RunCli({"report", dir.File("missing.xml")});
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("missing.xml"), std::string::npos) << missing.err;
}

TEST_F(ReportCommands, ImportWritesTheResult) {
  TSotaCollection target;
  target.NewDocument();
  SaveDocumentFile(target, dir.File("target.xml"));
  CliOutput o = RunCli({"import", dir.File("doc.xml"), dir.File("target.xml"), "--from", "1", "--to", "2", "--out",
                     dir.File("out.xml")});
  ASSERT_EQ(o.code, 0) << o.err;
  TSotaCollection result;
  result.NewDocument();
  LoadDocumentFile(dir.File("out.xml"), result);
  EXPECT_EQ(result.SotaNames[2], "Восток");
  EXPECT_EQ(result.ItemAt(2 * kCellsPerSettlement + 7).Art[2], 101);
  EXPECT_EQ(result.TowerArray.At({60, 1}), 105);
  EXPECT_EQ(result.TowerArray.At({1, 1}), 0);
}

TEST_F(ReportCommands, ImportRefusesASourceAndLeavesTheOutputAlone) {
  TSotaCollection old;  // one settlement of an earlier release, without a tower
  old.FileVersion = "1.0";
  for (int i = 0; i < kCellsPerSettlement; ++i) old.AddCell(CellKeyOfIndex(i), 6, 1, 0, 0, 0, 0);
  SaveDocumentFile(old, dir.File("old.xml"));
  testing::WriteBytes(dir.File("out.xml"), "старое");
  for (const std::string& source : {dir.File("old.xml"), dir.File("missing.xml")}) {
    CliOutput o =
        RunCli({"import", source, dir.File("doc.xml"), "--from", "0", "--to", "0", "--out", dir.File("out.xml")});
    EXPECT_EQ(o.code, 1) << source;
    EXPECT_EQ(o.err.rfind("Ошибка открытия файла", 0), 0u) << o.err;
    EXPECT_EQ(ReadBytes(dir.File("out.xml")), "старое");
  }
}

TEST_F(ReportCommands, PropertiesJson) {
  CliOutput o = RunCli({"properties", dir.File("doc.xml")});
  ASSERT_EQ(o.code, 0) << o.err;
  const auto j = nlohmann::json::parse(o.out);
  ASSERT_EQ(j["settlements"].size(), 3u);
  const auto& east = j["settlements"][1];
  EXPECT_EQ(east["name"], "Восток");
  EXPECT_EQ(east["bonus"]["local_artifacts"][0], 431);
  EXPECT_EQ(east["artifacts"]["by_resource"][0]["by_size_class"], nlohmann::json::parse("[1,1,0,0,0,0,1,0,0]"));
  EXPECT_EQ(east["artifacts"]["by_resource"][0]["free_places"], 1);
  EXPECT_EQ(east["artifacts"]["all"], 3);
  EXPECT_NEAR(j["settlements"][0]["bonus"]["honeycomb_tower_percent"][0].get<double>(), 9.2, 1e-9);  // code 30
  EXPECT_DOUBLE_EQ(j["alliance_tower_percent"][2].get<double>(), 2.15);
  EXPECT_DOUBLE_EQ(j["prodium_equivalent_percent"].get<double>(), 0.96);
  EXPECT_EQ(j["race_texts"]["economy"][0], "Кадериум");
}

}  // namespace
}  // namespace hexoria
