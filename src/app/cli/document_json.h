#pragma once

#include <nlohmann/json.hpp>

#include "document/sota_collection.h"

namespace hexoria::cli {

using Json = nlohmann::ordered_json;

Json VariantJson(const Variant& v);
Json DocumentJson(const TSotaCollection& doc, bool upgraded);
Json StatsJson(const TSotaCollection& doc);
Json CatalogJson();
Json UnitsJson();

}  // namespace hexoria::cli
