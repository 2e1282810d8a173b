// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli/json_text_writer.h"
#include "document/sota_collection.h"
#include "document/tower_sums.h"

namespace hexoria::cli {

using Json = nlohmann::ordered_json;

Json VariantJson(const Variant& v);
// The document as `show` prints it (without the closing line break), written straight as text.
std::string DocumentJsonText(const TSotaCollection& doc, bool upgraded);
// The same as a tree.
Json DocumentJson(const TSotaCollection& doc, bool upgraded);
// The statistics of the ten settlements as `stats` prints them (without the closing line break).
std::string StatsJsonText(const TSotaCollection& doc);
std::string CatalogJsonText();
// Arrays of numbers, and resources 1 .. 5 of a vector indexed by resource.
void WriteDoubles(JsonTextWriter& w, const double* first, const double* last);
void WriteInts(JsonTextWriter& w, const int32_t* first, const int32_t* last);
void WriteFive(JsonTextWriter& w, const ResourceVector& v);
Json UnitsJson();

}  // namespace hexoria::cli
