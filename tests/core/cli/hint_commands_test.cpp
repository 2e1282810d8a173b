// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "../settings/settings_temp_dir.h"
#include "cli/cli.h"
#include "run_cli.h"
#include "document/sota_collection.h"
#include "persistence/document_file.h"

namespace hexoria {
namespace {

using testing::CliOutput;
using testing::RunCli;

// A document whose main settlement has a nanocrystal cell 1_3 with two artifacts and whose first
// colony (settlement 1, the current one) has a caderium cell 2_5 with one.
class HintCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TSotaCollection doc;
    doc.NewDocument();
    TSotaCollectionItem* cell = doc.CellByKey("1_3");
    cell->TypeR = 2;
    cell->MaxArt = 2;
    cell->Art = {2, 0, 0, 101};
    doc.SotaIndex = 1;
    cell = doc.CellByKey("2_5");
    cell->TypeR = 1;
    cell->MaxArt = 1;
    cell->Art = {8, 0, 0, 0};
    SaveDocumentFile(doc, path_);
  }

  testing::TempDir dir_;
  std::string path_ = dir_.File("doc.xml");
};

TEST_F(HintCommandsTest, HintOfTheCurrentOrAGivenSettlement) {
  CliOutput o = RunCli({"hint", path_, "2_5"});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out,
            "{\"key\": \"2_5\", \"text\": \"Кадериум\\r\\n---------------------\\r\\n Малый Сварки  +26\\r\\n"
            "---------------------\\r\\nИтого:  +26\"}\n");
  o = RunCli({"hint", path_, "1_3", "--settlement", "0"});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out,
            "{\"key\": \"1_3\", \"text\": \"Нанокристаллы\\r\\n---------------------\\r\\n Крохотный Кристаллизации  "
            "+4,5\\r\\n не установлен\\r\\n---------------------\\r\\nИтого:  +204,5\"}\n");
  o = RunCli({"hint", path_, "1_3"});  // not a resource in the current settlement
  EXPECT_EQ(o.out, "{\"key\": \"1_3\", \"text\": \"не ресурс\"}\n");
}

TEST_F(HintCommandsTest, FindAsTheSearchCommands) {
  EXPECT_EQ(RunCli({"find", path_, "min", "1"}).out, "{\"key\": \"2_5\"}\n");
  EXPECT_EQ(RunCli({"find", path_, "max", "2", "--settlement", "0"}).out, "{\"key\": \"1_3\"}\n");
  EXPECT_EQ(RunCli({"find", path_, "empty", "2", "--settlement", "0"}).out, "{\"key\": \"1_3\"}\n");
  const CliOutput none = RunCli({"find", path_, "max", "2"});
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(none.out, "{\"key\": null, \"message\": \"Артефакт не найден\"}\n");
  EXPECT_EQ(RunCli({"find", path_, "empty", "1"}).out, "{\"key\": null, \"message\": \"Пустое место не найдено\"}\n");
}

TEST_F(HintCommandsTest, BadArgumentsAndFiles) {
  const std::vector<std::vector<std::string>> bad = {
      {"hint", path_},
      {"hint", path_, "4_1"},
      {"hint", path_, "1_218"},
      {"hint", path_, "1_1", "--settlement"},
      {"hint", path_, "1_1", "--settlement", "10"},
      {"hint", path_, "1_1", "--sota", "1"},
      {"find", path_, "least", "1"},
      {"find", path_, "min", "6"},
      {"find", path_, "min", "0"},
      {"find", path_, "min"},
  };
  for (const auto& args : bad) {
    const CliOutput o = RunCli(args);
    EXPECT_EQ(o.code, 2) << args[2];
    EXPECT_TRUE(o.out.empty());
    EXPECT_FALSE(o.err.empty());
  }
  const CliOutput missing = RunCli({"hint", dir_.File("missing.xml"), "1_1"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_FALSE(missing.err.empty());
  EXPECT_TRUE(missing.out.empty());
  testing::WriteText(dir_.File("broken.xml"), "not a document");
  EXPECT_EQ(RunCli({"find", dir_.File("broken.xml"), "min", "1"}).code, 1);
}

}  // namespace
}  // namespace hexoria
