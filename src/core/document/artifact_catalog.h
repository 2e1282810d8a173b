// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace hexoria {

// Local artifact codes: 1 .. 42 ordinary (7 × size index + kind index + 1), 101 .. 103 spheres.
constexpr int kLocalCodes = 42;
constexpr int kSphereMighty = 101;
constexpr int kSphereGreat = 102;
constexpr int kSphereColossal = 103;
// Tower artifact codes: 1 .. 126 in three tiers of 42, plus silver and gold honeycomb artifacts.
constexpr int kTowerCodesPerTier = 42;
constexpr int kTowerSilver = 300;
constexpr int kTowerGold = 301;
// War artifact codes 1 .. 54: 9 × size index + kind index + 1.
constexpr int kWarCodes = 54;

std::string ArtSizeName(int code);
int ArtKindIndex(int code);
std::string ArtKindName(int resource, int kindNumber);
std::string SphereName(int resource);
int ArtIconIndex(int code);
int ArtSizeClass(int code);
float ArtDohod(int resource, int code);
float SphereDohod(int resource, int code);
float LocalDohod(int resource, int code);
std::string LocalArtName(int resource, int code);

// Tier 1 .. 3 of a tower code (300 and 301 count as tier 1), 0 for an empty or unknown code.
int TowerTier(int code);
float TowerPercent(int resource, int code);
// Name of a tower artifact's kind: the kind name of its resource, or the silver/gold artifact's name.
std::string TowerKindName(int resource, int code);

float WarPercent(int code);
std::string WarArtName(int warClass, int kindNumber);
// Kind number 1 .. 9 of a war code 1 .. 54.
int WarKindNumber(int code);

// Captions of the resources, purposes, geographies and war classes.
std::string ResourceName(int resource);
std::string PurposeName(int typeR);
std::string GeographyName(int typeZ);
std::string WarClassName(int warClass);

std::string DigitsOnly(const std::string& text);

}  // namespace hexoria
