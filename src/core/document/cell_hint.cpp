// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/cell_hint.h"

#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "text/number_format.h"

namespace hexoria {

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kSeparator = "---------------------";

}  // namespace

std::string CellHintText(const TSotaCollectionItem& cell, const std::string& decimalSeparator) {
  const int p = cell.TypeR;
  if (!IsResource(p)) return "не ресурс";
  std::string text = ResourceName(p) + kLineBreak + kSeparator + kLineBreak;
  double total = 0.0;
  for (int k = 1; k <= 4; ++k) {
    const int c = cell.Art[static_cast<size_t>(k - 1)];
    std::string line;
    double yield = 0.0;
    if (c >= 100) {
      yield = SphereDohod(p, c);
      line = ArtSizeName(c) + " " + SphereName(p) + "  +" + FormatNumber(yield, decimalSeparator);
    } else if (c >= 1) {
      yield = ArtDohod(p, c);
      line = ArtSizeName(c) + " " + ArtKindName(p, (c - 1) % 7 + 1) + "  +" + FormatNumber(yield, decimalSeparator);
    } else {
      line = ArtSizeName(0);  // an empty slot has no yield to show
    }
    total += yield;
    // slots beyond the capacity are not listed, but what they hold still counts in the total
    if (k <= cell.MaxArt) text += line + kLineBreak;
  }
  return text + kSeparator + kLineBreak + "Итого:  +" + FormatNumber(total, decimalSeparator);
}

std::string FillLabelText(const TSotaCollectionItem& cell, bool byGeography) {
  if (IsResource(cell.TypeR)) {
    int filled = 0;
    for (int32_t code : cell.Art)
      if (code != 0) ++filled;
    return std::to_string(filled) + "/" + std::to_string(cell.MaxArt);
  }
  if (!byGeography) return {};
  switch (cell.TypeR) {
    case purpose::Builders:
      return "Раб";
    case purpose::Scientists:
      return "Ученые";
    case purpose::Archaeologists:
      return "Архи";
    case purpose::Military:
      return "Война";
    case purpose::Unique:
      return "Unique";
    default:
      return {};
  }
}

}  // namespace hexoria
