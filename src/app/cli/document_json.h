// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "document/sota_collection.h"

namespace hexoria::cli {

using Json = nlohmann::ordered_json;

Json VariantJson(const Variant& v);
// The document as `show` prints it (without the closing line break), written straight as text.
std::string DocumentJsonText(const TSotaCollection& doc, bool upgraded);
// The same as a tree.
Json DocumentJson(const TSotaCollection& doc, bool upgraded);
Json StatsJson(const TSotaCollection& doc);
std::string CatalogJsonText();
Json UnitsJson();

}  // namespace hexoria::cli
