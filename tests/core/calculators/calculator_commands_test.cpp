// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculator_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/document_json.h"

namespace hexoria::cli {
namespace {

struct Result {
  int code;
  Json json;
  std::string err;
};

Result RunCalc(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Result r{RunCalculatorCommand(args, out, err), Json(), err.str()};
  if (r.code == 0) r.json = Json::parse(out.str());
  return r;
}

TEST(CalculatorCommands, CostWithMarkup) {
  const Result r = RunCalc({"cost", "--markup", "25", "1_1=10"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.json.dump(), R"({"totals":[4500,3000,4400,0,600,10],"one_resource":[16250,8125,32500,3250,32500]})");
  EXPECT_EQ(RunCalc({"cost"}).json["totals"], Json::parse("[0,0,0,0,0,0]"));
}

TEST(CalculatorCommands, TransportInTheFixedOrder) {
  const Result r = RunCalc({"transport", "1_1=160", "2_1=10"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.json["capacity"], 151875);
  EXPECT_EQ(r.json["transports"].dump(),
            R"([{"race":1,"unit":6,"count":1},{"race":1,"unit":13,"count":1},{"race":2,"unit":6,"count":3},)"
            R"({"race":2,"unit":13,"count":1},{"race":3,"unit":6,"count":2},{"race":3,"unit":13,"count":1}])");
  EXPECT_NEAR(r.json["largest"].get<double>(), 2133.333333, 1e-6);
}

TEST(CalculatorCommands, RouteWithShifts) {
  Result r = RunCalc({"route", "--date", "2026-03-01", "--time", "00:40", "--round", "30", "--earlier", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.json["slots"][9].dump(), R"({"slot":10,"round":11,"date":"2026-02-28","time":"23:32","rounds":5})");
  EXPECT_EQ(r.json["slots"].size(), 10u);

  r = RunCalc({"route", "--date", "2026-03-01", "--time", "10:00", "--round", "60", "--later", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.json["slots"][2].dump(), R"({"slot":3,"round":2,"date":"2026-03-01","time":"09:10","rounds":1})");
}

TEST(CalculatorCommands, TravelAndItsErrors) {
  Result r = RunCalc({"travel", "5", "15", "--world", "ophiuchus", "--rings", "different", "--arrive", "12:00:00"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.json.dump(), R"({"hours":8,"minutes":45,"seconds":21,"departure":"03:14:39"})");
  EXPECT_EQ(RunCalc({"travel", "5", "15", "--arrive", "03:00:00"}).json["departure"], "23:29:17");

  r = RunCalc({"travel", "abc", "15"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Номер комплекса должен быть целым числом\n");
  EXPECT_EQ(RunCalc({"travel", "5", "1.5"}).code, 1);
}

TEST(CalculatorCommands, BadArgumentsAreUsageErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"cost", "1_1"},
      {"cost", "4_1=1"},
      {"cost", "1_19=1"},
      {"cost", "1_1=-5"},
      {"cost", "1_1=x"},
      {"cost", "1_1=1", "1_1=2"},
      {"cost", "--markup"},
      {"cost", "1_1=99999999999"},
      {"transport", "1_6=3"},
      {"route", "--date", "2026-02-30", "--time", "10:00", "--round", "60"},
      {"route", "--date", "2026-03-01", "--time", "10:00", "--round", "45"},
      {"route", "--date", "2026-03-01", "--time", "10:00"},
      {"route", "--date", "2026-03-01", "--time", "10:00", "--round", "60", "--earlier", "1", "--later", "1"},
      {"travel", "5", "15", "--world", "mars"},
      {"travel", "5", "15", "--arrive", "25:00:00"},
      {"travel", "5", "15", "--rings"},
  };
  for (const auto& args : bad) {
    const Result r = RunCalc(args);
    EXPECT_EQ(r.code, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(r.err.empty());
  }
  EXPECT_EQ(RunCalc({"units"}).code, -1);
}

}  // namespace
}  // namespace hexoria::cli
