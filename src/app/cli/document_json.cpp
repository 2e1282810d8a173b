// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/document_json.h"

#include <iterator>
#include <string_view>

#include "cli/json_text_writer.h"

#include "document/army_units.h"
#include "document/artifact_catalog.h"
#include "document/income.h"
#include "document/tower_sums.h"

namespace hexoria::cli {

namespace {

void WriteVariant(JsonTextWriter& w, const Variant& v) {
  w.BeginObject();
  w.Key("type");
  w.Int(v.type);
  w.Key("bounds");
  w.BeginArray();
  for (const VarBound& b : v.bounds) {
    w.BeginArray();
    w.Int(b.low);
    w.Int(b.high);
    w.EndArray();
  }
  w.EndArray();
  w.Key("elements");
  w.BeginArray();
  for (const int64_t element : v.ints) w.Int(element);
  w.EndArray();
  w.EndObject();
}

void WriteProperty(JsonTextWriter& w, const PropertyValue& value) {
  if (auto i = std::get_if<int64_t>(&value)) return w.Int(*i);
  if (auto d = std::get_if<double>(&value)) return w.Double(*d);
  if (auto s = std::get_if<std::string>(&value)) return w.String(*s);
  if (auto v = std::get_if<Variant>(&value)) return WriteVariant(w, *v);
  w.Null();
}

}  // namespace

Json VariantJson(const Variant& v) {
  std::string text;
  JsonTextWriter w(text);
  WriteVariant(w, v);
  return Json::parse(text);
}

std::string DocumentJsonText(const TSotaCollection& doc, bool upgraded) {
  std::string text;
  // about 150 bytes a cell
  text.reserve(doc.Count() * 160 + 16384);
  JsonTextWriter w(text);
  w.BeginObject();
  w.Key("upgraded");
  w.Bool(upgraded);
  w.Key("properties");
  w.BeginObject();
  for (const PublishedProperty& p : doc.Properties()) {
    w.Key(p.name);
    WriteProperty(w, p.get(doc));
  }
  w.EndObject();
  w.Key("cells");
  w.BeginArray();
  for (const TSotaCollectionItem& cell : doc.AllCells()) {
    w.BeginObject();
    w.Key("N");
    w.String(cell.N);
    static constexpr std::string_view kNames[] = {"TypeR", "TypeZ", "MaxArt", "Art1", "Art2", "Art3", "Art4"};
    const int64_t values[] = {cell.TypeR, cell.TypeZ, cell.MaxArt, cell.Art[0], cell.Art[1], cell.Art[2], cell.Art[3]};
    w.IntMembers(kNames, values, std::size(values));
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
  return text;
}

Json DocumentJson(const TSotaCollection& doc, bool upgraded) { return Json::parse(DocumentJsonText(doc, upgraded)); }

void WriteDoubles(JsonTextWriter& w, const double* first, const double* last) {
  w.BeginArray();
  for (; first != last; ++first) w.Double(*first);
  w.EndArray();
}

void WriteInts(JsonTextWriter& w, const int32_t* first, const int32_t* last) {
  w.BeginArray();
  for (; first != last; ++first) w.Int(*first);
  w.EndArray();
}

// Resources 1 .. 5 of a vector indexed by resource.
void WriteFive(JsonTextWriter& w, const ResourceVector& v) { WriteDoubles(w, v.data() + 1, v.data() + v.size()); }

std::string StatsJsonText(const TSotaCollection& doc) {
  std::string text;
  text.reserve(64 * 1024);
  JsonTextWriter w(text);
  w.BeginObject();
  w.Key("settlements");
  w.BeginArray();
  for (int k = 0; k < kSettlements; ++k) {
    w.BeginObject();
    w.Key("index");
    w.Int(k);
    w.Key("name");
    w.String(doc.SotaNames[static_cast<size_t>(k)]);
    w.Key("resources");
    w.BeginArray();
    const auto stats = SotaArtStatsOfResources(doc, k);
    for (int r = 1; r <= 5; ++r) {
      const SotaArtStatsRecord& s = stats[static_cast<size_t>(r)];
      w.BeginObject();
      w.Key("resource");
      w.Int(r);
      w.Key("classes");
      WriteInts(w, s.classCounts.data() + 1, s.classCounts.data() + s.classCounts.size());
      w.Key("total");
      w.Int(s.total);
      w.Key("free");
      w.Int(s.free);
      w.Key("bonus");
      w.Double(s.bonusSum);
      w.EndObject();
    }
    w.EndArray();
    w.Key("tower");
    w.BeginObject();
    w.Key("honeycomb");
    WriteFive(w, SotaTowerBonus(doc, k, 1));
    w.Key("complex");
    WriteFive(w, SotaTowerBonus(doc, k, 2));
    w.Key("alliance");
    WriteFive(w, SotaTowerBonus(doc, k, 3));
    w.EndObject();
    w.Key("war");
    const WarVector war = SotaWarBonus(doc, k);
    WriteDoubles(w, war.data() + 1, war.data() + war.size());
    w.EndObject();
  }
  w.EndArray();
  int used = doc.HowSotas;
  if (used < 1) used = 1;
  if (used > kSettlements) used = kSettlements;
  const ResourceVector alliance = AllianceArtTotal(doc, used);
  w.Key("alliance_total");
  WriteFive(w, alliance);
  w.Key("prodium_equivalent");
  w.Double(ProdiumEquivalent(alliance));
  w.EndObject();
  return text;
}

// Written straight into one text, as the document is: the catalogue is the longest of the tables.
std::string CatalogJsonText() {
  std::string text;
  text.reserve(96 * 1024);
  JsonTextWriter w(text);
  w.BeginObject();
  w.Key("local");
  w.BeginArray();
  for (int r = 1; r <= 5; ++r) {
    auto add = [&](int c) {
      w.BeginObject();
      w.Key("resource");
      w.Int(r);
      w.Key("code");
      w.Int(c);
      w.Key("name");
      w.String(LocalArtName(r, c));
      w.Key("bonus");
      w.Double(double(LocalDohod(r, c)));
      w.EndObject();
    };
    for (int c = 0; c <= kLocalCodes; ++c) add(c);
    for (int c = kSphereMighty; c <= kSphereColossal; ++c) add(c);
  }
  w.EndArray();
  w.Key("tower");
  w.BeginArray();
  for (int r = 1; r <= 5; ++r) {
    auto add = [&](int c) {
      w.BeginObject();
      w.Key("resource");
      w.Int(r);
      w.Key("code");
      w.Int(c);
      w.Key("tier");
      w.Int(TowerTier(c));
      w.Key("kind");
      w.String(TowerKindName(r, c));
      w.Key("percent");
      w.Double(double(TowerPercent(r, c)));
      w.EndObject();
    };
    for (int c = 1; c <= 3 * kTowerCodesPerTier; ++c) add(c);
    add(kTowerSilver);
    add(kTowerGold);
  }
  w.EndArray();
  w.Key("war");
  w.BeginArray();
  for (int v = 1; v <= 4; ++v)
    for (int c = 1; c <= kWarCodes; ++c) {
      w.BeginObject();
      w.Key("class");
      w.Int(v);
      w.Key("code");
      w.Int(c);
      w.Key("kind");
      w.String(WarArtName(v, WarKindNumber(c)));
      w.Key("percent");
      w.Double(double(WarPercent(c)));
      w.EndObject();
    }
  w.EndArray();
  w.EndObject();
  return text;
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
