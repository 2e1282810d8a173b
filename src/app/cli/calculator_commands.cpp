// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculator_commands.h"

#include <cstdlib>
#include <ostream>

#include "calculators/army_cost.h"
#include "calculators/route_laying.h"
#include "calculators/transport.h"
#include "calculators/travel_time.h"
#include "cli/document_json.h"

namespace hexoria::cli {

namespace {

// A bad argument: the message for standard error.
struct ArgumentError {
  std::string message;
};

bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A count or a number of presses: digits only, within 32 bits.
int32_t NonNegative(const std::string& text, const std::string& what) {
  const auto value = ParseInt32(text);
  if (!AllDigits(text) || !value)
    throw ArgumentError{what + ": ожидается целое неотрицательное число, получено «" + text + "»"};
  return *value;
}

// "R_N=COUNT" arguments into unit counts; transports may be refused.
UnitCounts ReadCounts(const std::vector<std::string>& args, size_t from, bool refuseTransports) {
  UnitCounts counts{};
  std::array<std::array<bool, kUnitsPerRace>, kRaces> seen{};
  for (size_t i = from; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const size_t underscore = arg.find('_'), equals = arg.find('=');
    if (underscore == std::string::npos || equals == std::string::npos || equals < underscore)
      throw ArgumentError{"Неверный аргумент «" + arg + "»: ожидается РАСА_ЮНИТ=КОЛИЧЕСТВО, например 1_1=10"};
    const std::string raceText = arg.substr(0, underscore);
    const std::string unitText = arg.substr(underscore + 1, equals - underscore - 1);
    const auto race = AllDigits(raceText) ? ParseInt32(raceText) : std::nullopt;
    const auto unit = AllDigits(unitText) ? ParseInt32(unitText) : std::nullopt;
    if (!race || !unit || *race < 1 || *race > kRaces || *unit < 1 || *unit > kUnitsPerRace)
      throw ArgumentError{"Неверный аргумент «" + arg + "»: раса 1 .. 3, юнит 1 .. 18"};
    if (refuseTransports && IsTransport(*unit))
      throw ArgumentError{"Юнит " + raceText + "_" + unitText + " — транспорт, его количество не вводится"};
    if (seen[*race - 1][*unit - 1]) throw ArgumentError{"Юнит " + raceText + "_" + unitText + " указан дважды"};
    seen[*race - 1][*unit - 1] = true;
    counts[*race - 1][*unit - 1] = NonNegative(arg.substr(equals + 1), "Количество в «" + arg + "»");
  }
  return counts;
}

Json WholeJson(long double x) {
  if (x >= -9.2e18L && x <= 9.2e18L) return static_cast<int64_t>(x);
  return static_cast<double>(x);
}

Json Cost(const std::vector<std::string>& args) {
  size_t next = 1;
  int32_t markup = 0;
  if (args.size() > 1 && args[1] == "--markup") {
    if (args.size() < 3) throw ArgumentError{"После --markup нужна наценка в процентах"};
    markup = NonNegative(args[2], "Наценка");
    next = 3;
  }
  const ArmyCost cost = ComputeArmyCost(ReadCounts(args, next, false), markup);
  Json oneResource = Json::array();
  for (long double v : cost.oneResource) oneResource.push_back(WholeJson(v));
  return Json{{"totals", cost.totals}, {"one_resource", oneResource}};
}

Json Transport(const std::vector<std::string>& args) {
  const TransportNeed need = ComputeTransport(ReadCounts(args, 1, true));
  Json transports = Json::array();
  for (int t = 0; t < kTransportUnits; ++t)
    transports.push_back(
        Json{{"race", Transports()[t].race}, {"unit", Transports()[t].unit}, {"count", need.transports[t]}});
  return Json{{"largest", static_cast<double>(need.largest)}, {"transports", transports}, {"capacity", need.capacity}};
}

// Options "--name value" after the positional arguments; each at most once.
std::vector<std::pair<std::string, std::string>> Options(const std::vector<std::string>& args, size_t from,
                                                         const std::vector<std::string>& known) {
  std::vector<std::pair<std::string, std::string>> options;
  for (size_t i = from; i < args.size(); i += 2) {
    bool isKnown = false;
    for (const std::string& k : known) isKnown = isKnown || args[i] == k;
    if (!isKnown) throw ArgumentError{"Неизвестный аргумент «" + args[i] + "»"};
    if (i + 1 >= args.size()) throw ArgumentError{"После " + args[i] + " нужно значение"};
    for (const auto& o : options)
      if (o.first == args[i]) throw ArgumentError{args[i] + " указан дважды"};
    options.emplace_back(args[i], args[i + 1]);
  }
  return options;
}

std::string IsoDate(int64_t dayNumber) {
  const CivilDate d = DateOfDayNumber(dayNumber);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buffer;
}

Json Route(const std::vector<std::string>& args) {
  std::optional<CivilDate> date;
  std::optional<int> time;
  int round = 0, earlier = -1, later = -1;
  for (const auto& [name, value] : Options(args, 1, {"--date", "--time", "--round", "--earlier", "--later"})) {
    if (name == "--date") {
      date = ParseIsoDate(value);
      if (!date) throw ArgumentError{"Неверная дата «" + value + "»: ожидается ГГГГ-ММ-ДД"};
    } else if (name == "--time") {
      time = ParseHourMinute(value);
      if (!time) throw ArgumentError{"Неверное время «" + value + "»: ожидается ЧЧ:ММ"};
    } else if (name == "--round") {
      if (value != "60" && value != "30") throw ArgumentError{"Длительность раунда — 60 или 30 минут"};
      round = std::atoi(value.c_str());
    } else if (name == "--earlier") {
      earlier = NonNegative(value, "--earlier");
    } else {
      later = NonNegative(value, "--later");
    }
  }
  if (!date || !time || round == 0) throw ArgumentError{"Нужны --date, --time и --round"};
  if (earlier >= 0 && later >= 0) throw ArgumentError{"Укажите только одно из --earlier и --later"};
  RouteLaying route;
  route.Compute(DayNumberOfDate(*date), *time, round);
  // As with the window's arrows: results never move later than where the computation put them.
  for (int i = 0; i < earlier; ++i) route.ShiftEarlier();
  for (int i = 0; i < later; ++i) route.ShiftLater();
  Json slots = Json::array();
  for (int s = 0; s < kRouteSlots; ++s) {
    const RouteLaying::Slot& slot = route.Slots()[s];
    char hm[16];
    std::snprintf(hm, sizeof hm, "%02d:%02d", slot.minutes / 60, slot.minutes % 60);
    slots.push_back(Json{{"slot", s + 1},
                         {"round", RouteSlotSpecs()[s].targetRound},
                         {"date", IsoDate(slot.day)},
                         {"time", hm},
                         {"rounds", slot.rounds}});
  }
  return Json{{"slots", slots}};
}

Json Travel(const std::vector<std::string>& args) {
  if (args.size() < 3) throw ArgumentError{"Введите номер комплекса"};
  std::optional<int32_t> complexes[2];
  for (int i = 0; i < 2; ++i) {
    if (args[1 + i].empty()) throw ArgumentError{"Введите номер комплекса"};
    complexes[i] = ParseInt32(args[1 + i]);
    if (!complexes[i]) throw ArgumentError{"Номер комплекса должен быть целым числом"};
  }
  TravelWorld world = TravelWorld::Orion;
  bool different = false;
  int64_t arrive = 0;
  for (const auto& [name, value] : Options(args, 3, {"--world", "--rings", "--arrive"})) {
    if (name == "--world") {
      if (value == "orion")
        world = TravelWorld::Orion;
      else if (value == "ophiuchus")
        world = TravelWorld::Ophiuchus;
      else if (value == "pegasus")
        world = TravelWorld::Pegasus;
      else
        throw ArgumentError{"Мир — orion, ophiuchus или pegasus"};
    } else if (name == "--rings") {
      if (value != "same" && value != "different") throw ArgumentError{"Кольца — same или different"};
      different = value == "different";
    } else {
      const auto seconds = ParseHourMinuteSecond(value);
      if (!seconds) throw ArgumentError{"Неверное время прибытия «" + value + "»: ожидается ЧЧ:ММ:СС"};
      arrive = *seconds;
    }
  }
  const TravelTime t = ComputeTravelTime(*complexes[0], *complexes[1], world, different);
  return Json{{"hours", t.hours},
              {"minutes", t.minutes},
              {"seconds", t.seconds},
              {"departure", FormatHourMinuteSecond(DepartureSeconds(arrive, t))}};
}

}  // namespace

int RunCalculatorCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return -1;
  const std::string& command = args[0];
  Json (*handler)(const std::vector<std::string>&) = nullptr;
  if (command == "cost")
    handler = &Cost;
  else if (command == "transport")
    handler = &Transport;
  else if (command == "route")
    handler = &Route;
  else if (command == "travel")
    handler = &Travel;
  else
    return -1;
  try {
    out << handler(args).dump(1) << "\n";
    return 0;
  } catch (const ArgumentError& e) {
    err << e.message << "\n";
    // A complex number that is not a number is the window's error; every other one is a usage error.
    return command == "travel" &&
                   (e.message == "Номер комплекса должен быть целым числом" || e.message == "Введите номер комплекса")
               ? 1
               : 2;
  }
}

}  // namespace hexoria::cli
