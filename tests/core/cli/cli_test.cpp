// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "run_cli.h"

namespace hexoria {
namespace {

using testing::CliOutput;
using testing::RunCli;

nlohmann::json Json(const std::vector<std::string>& args) {
  CliOutput o = RunCli(args);
  EXPECT_EQ(o.code, 0) << o.err;
  return nlohmann::json::parse(o.out);
}

TEST(Cli, ShowPrintsTheNewDocument) {
  auto j = Json({"show"});
  EXPECT_EQ(j["upgraded"], false);
  EXPECT_EQ(j["properties"]["FileVersion"], "1.18");
  EXPECT_EQ(j["properties"]["SotaName"], "Главная сота");
  EXPECT_EQ(j["properties"]["HowSotas"], 3);
  EXPECT_EQ(j["properties"]["NaukaLevel"]["type"], 8195);
  EXPECT_EQ(j["properties"]["NaukaLevel"]["bounds"], nlohmann::json::parse("[[1,5]]"));
  EXPECT_EQ(j["properties"]["NaukaLevel"]["elements"], nlohmann::json::parse("[1,1,1,1,1]"));
  EXPECT_EQ(j["properties"]["TowerArray"]["elements"].size(), 400u);
  EXPECT_EQ(j["properties"].size(), 33u);
  ASSERT_EQ(j["cells"].size(), 4620u);
  EXPECT_EQ(j["cells"][0], nlohmann::json::parse(
                               R"({"N":"1_1","TypeR":6,"TypeZ":4,"MaxArt":1,"Art1":0,"Art2":0,"Art3":0,"Art4":0})"));
  EXPECT_EQ(j["cells"][4619]["N"], "3_28");
}

TEST(Cli, StatsCoverEverySettlement) {
  auto j = Json({"stats"});
  ASSERT_EQ(j["settlements"].size(), 10u);
  auto& first = j["settlements"][0];
  EXPECT_EQ(first["index"], 0);
  EXPECT_EQ(first["name"], "Главная сота");
  ASSERT_EQ(first["resources"].size(), 5u);
  EXPECT_EQ(first["resources"][4]["resource"], 5);
  EXPECT_EQ(first["resources"][0]["classes"].size(), 9u);
  EXPECT_EQ(first["tower"]["complex"].size(), 5u);
  EXPECT_EQ(first["war"].size(), 4u);
  EXPECT_EQ(j["alliance_total"].size(), 5u);
  EXPECT_EQ(j["prodium_equivalent"], 0);
}

TEST(Cli, CatalogListsEveryCode) {
  auto j = Json({"catalog"});
  EXPECT_EQ(j["local"].size(), 5u * 46);
  EXPECT_EQ(j["tower"].size(), 5u * 128);
  EXPECT_EQ(j["war"].size(), 4u * 54);
  EXPECT_EQ(j["local"][1], nlohmann::json::parse(R"({"resource":1,"code":1,"name":" Крохотный Сварки","bonus":5.0})"));
  EXPECT_EQ(j["tower"][1]["percent"].get<double>(), static_cast<double>(0.8f));
  EXPECT_EQ(j["tower"][1]["tier"], 1);
  EXPECT_EQ(j["tower"][1]["kind"], "Кузнечного дела");
  EXPECT_EQ(j["war"][0]["kind"], "Злобы");
  // The single-precision value is printed as the double it widens to, in its shortest form.
  EXPECT_NE(RunCli({"catalog"}).out.find("0.800000011920929"), std::string::npos);
}

TEST(Cli, UnitsListEveryUnitAndTransport) {
  auto j = Json({"units"});
  ASSERT_EQ(j["units"].size(), 54u);
  EXPECT_EQ(j["units"][17]["name"], "Крейсер");
  EXPECT_EQ(j["units"][17]["price"], nlohmann::json::parse("[15000,13000,17000,6000,6000,100]"));
  EXPECT_EQ(j["units"][5]["figure"], 400);
  EXPECT_EQ(j["transports"].size(), 6u);
  EXPECT_EQ(j["transports"][5]["cargo"], 26625);
}

TEST(Cli, UsageAndErrors) {
  CliOutput help = RunCli({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("catalog"), std::string::npos);
  for (auto args : {std::vector<std::string>{}, {"bogus"}, {"catalog", "extra"}, {"--frobnicate"}}) {
    CliOutput o = RunCli(args);
    EXPECT_EQ(o.code, 2);
    EXPECT_TRUE(o.out.empty());
    EXPECT_NE(o.err.find("orma-hexoria-cli"), std::string::npos);
  }
}

}  // namespace
}  // namespace hexoria
