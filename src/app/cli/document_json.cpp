#include "cli/document_json.h"

#include "document/army_units.h"
#include "document/artifact_catalog.h"
#include "document/income.h"
#include "document/tower_sums.h"

namespace hexoria::cli {

namespace {

Json PropertyJson(const PropertyValue& value) {
  if (auto i = std::get_if<int64_t>(&value)) return *i;
  if (auto d = std::get_if<double>(&value)) return *d;
  if (auto s = std::get_if<std::string>(&value)) return *s;
  if (auto v = std::get_if<Variant>(&value)) return VariantJson(*v);
  return nullptr;
}

}  // namespace

Json VariantJson(const Variant& v) {
  Json j;
  j["type"] = v.type;
  Json bounds = Json::array();
  for (const VarBound& b : v.bounds) bounds.push_back({b.low, b.high});
  j["bounds"] = bounds;
  j["elements"] = v.ints;
  return j;
}

Json DocumentJson(const TSotaCollection& doc, bool upgraded) {
  Json j;
  j["upgraded"] = upgraded;
  Json properties = Json::object();
  for (const PublishedProperty& p : doc.Properties()) properties[p.name] = PropertyJson(p.get(doc));
  j["properties"] = properties;
  Json cells = Json::array();
  for (size_t i = 0; i < doc.Count(); ++i) {
    const auto& cell = static_cast<const TSotaCollectionItem&>(doc.ItemAt(i));
    cells.push_back(Json{{"N", cell.N},
                         {"TypeR", cell.TypeR},
                         {"TypeZ", cell.TypeZ},
                         {"MaxArt", cell.MaxArt},
                         {"Art1", cell.Art[0]},
                         {"Art2", cell.Art[1]},
                         {"Art3", cell.Art[2]},
                         {"Art4", cell.Art[3]}});
  }
  j["cells"] = cells;
  return j;
}

Json StatsJson(const TSotaCollection& doc) {
  Json settlements = Json::array();
  for (int k = 0; k < kSettlements; ++k) {
    Json resources = Json::array();
    for (int r = 1; r <= 5; ++r) {
      SotaArtStatsRecord s = SotaArtStats(doc, k, r);
      resources.push_back(Json{{"resource", r},
                               {"classes", std::vector<int32_t>(s.classCounts.begin() + 1, s.classCounts.end())},
                               {"total", s.total},
                               {"free", s.free},
                               {"bonus", s.bonusSum}});
    }
    auto five = [](const ResourceVector& v) { return std::vector<double>(v.begin() + 1, v.end()); };
    WarVector war = SotaWarBonus(doc, k);
    settlements.push_back(Json{{"index", k},
                               {"name", doc.SotaNames[static_cast<size_t>(k)]},
                               {"resources", resources},
                               {"tower",
                                Json{{"honeycomb", five(SotaTowerBonus(doc, k, 1))},
                                     {"complex", five(SotaTowerBonus(doc, k, 2))},
                                     {"alliance", five(SotaTowerBonus(doc, k, 3))}}},
                               {"war", std::vector<double>(war.begin() + 1, war.end())}});
  }
  int used = doc.HowSotas;
  if (used < 1) used = 1;
  if (used > kSettlements) used = kSettlements;
  ResourceVector alliance = AllianceArtTotal(doc, used);
  Json j;
  j["settlements"] = settlements;
  j["alliance_total"] = std::vector<double>(alliance.begin() + 1, alliance.end());
  j["prodium_equivalent"] = ProdiumEquivalent(alliance);
  return j;
}

Json CatalogJson() {
  Json local = Json::array();
  for (int r = 1; r <= 5; ++r) {
    auto add = [&](int c) {
      local.push_back(Json{{"resource", r}, {"code", c}, {"name", LocalArtName(r, c)}, {"bonus", double(LocalDohod(r, c))}});
    };
    for (int c = 0; c <= kLocalCodes; ++c) add(c);
    for (int c = kSphereMighty; c <= kSphereColossal; ++c) add(c);
  }
  Json tower = Json::array();
  for (int r = 1; r <= 5; ++r) {
    auto add = [&](int c) {
      tower.push_back(Json{{"resource", r},
                           {"code", c},
                           {"tier", TowerTier(c)},
                           {"kind", TowerKindName(r, c)},
                           {"percent", double(TowerPercent(r, c))}});
    };
    for (int c = 1; c <= 3 * kTowerCodesPerTier; ++c) add(c);
    add(kTowerSilver);
    add(kTowerGold);
  }
  Json war = Json::array();
  for (int v = 1; v <= 4; ++v)
    for (int c = 1; c <= kWarCodes; ++c)
      war.push_back(Json{{"class", v}, {"code", c}, {"kind", WarArtName(v, WarKindNumber(c))}, {"percent", double(WarPercent(c))}});
  return Json{{"local", local}, {"tower", tower}, {"war", war}};
}

Json UnitsJson() {
  Json units = Json::array();
  for (int r = 1; r <= kRaces; ++r)
    for (int n = 1; n <= kUnitsPerRace; ++n) {
      UnitFigure f = UnitFigures(r, n);
      units.push_back(Json{{"race", r},
                           {"unit", n},
                           {"name", UnitName(r, n)},
                           {"price", UnitPrice(r, n)},
                           {"figure", f.figure},
                           {"percentage", f.percentage}});
    }
  Json transports = Json::array();
  for (int i = 0; i < kTransportUnits; ++i) {
    const TransportCargo& t = Transports()[i];
    transports.push_back(Json{{"race", t.race}, {"unit", t.unit}, {"cargo", t.cargo}});
  }
  return Json{{"units", units}, {"transports", transports}};
}

}  // namespace hexoria::cli
