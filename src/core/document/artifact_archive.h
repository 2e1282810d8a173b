// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hexoria {

class TSotaCollection;

// Archive categories: which of the three lists an entry belongs to.
constexpr int kArchiveLocal = 1;
constexpr int kArchiveTower = 2;
constexpr int kArchiveWar = 3;

// One artifact of the archive: its code, its resource (local and tower artifacts) or war class
// (war artifacts), and its category.
struct ArchiveEntry {
  int32_t code = 0;
  int32_t value = 0;
  int32_t category = 0;
  bool operator==(const ArchiveEntry&) const = default;
};

// The entries of the document's archive in list order. Only rows that exist are read, so an
// archive array shorter than its count yields the rows it has.
std::vector<ArchiveEntry> ReadArchive(const TSotaCollection& doc);
// Replaces the document's archive by `entries` (row 0 of the array stays zeros).
void WriteArchive(TSotaCollection& doc, const std::vector<ArchiveEntry>& entries);

// Positions in `entries`, in list order, of the entries of `category` whose resource or class is
// `key` (every entry of the category for key 0).
std::vector<int> ArchiveView(const std::vector<ArchiveEntry>& entries, int category, int key);

// What a row of the archive shows: two lines of name and the bonus.
struct ArchiveTexts {
  std::string line1;
  std::string line2;
  std::string bonus;
};
ArchiveTexts ArchiveRowTexts(const ArchiveEntry& entry, const std::string& decimalSeparator);

// The first letter of a UTF-8 text in lower case (Latin and Cyrillic capitals).
std::string LowerFirstLetter(const std::string& text);

}  // namespace hexoria
