// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/tower_sums.h"

namespace hexoria {

class TSotaCollection;

// The alliance figures of one member's document, or their sum over the alliance: what the
// properties window shows on its page "Бонус" for all settlements in use, and the alliance
// artifacts its forum report counts.
struct AllianceFigures {
  int settlements = 0;               // settlements in use (the document's own count)
  int count = 0;                     // alliance artifacts (tower codes 85 .. 126)
  std::array<int, 6> bySize{};       // крохотные .. огромные
  std::array<int, 6> byResource{};   // resources 1 .. 5; element 0 unused
  ResourceVector percent{};          // alliance percentages per resource
  double prodiumEquivalent = 0;      // of `percent`
  ResourceVector honeycomb{};        // honeycomb tower percentages summed over the settlements in use
  ResourceVector complex{};          // complex tower percentages likewise
};

struct AllianceMember {
  std::string file;
  std::string player;
  std::string world;
  int64_t modified = -1;  // the file's modification time, seconds since 1970 (UTC); -1 unknown
  AllianceFigures figures;
};

// A file that was meant to be read as a member's document and could not be, with the reason.
struct AllianceUnreadable {
  std::string file;
  std::string message;
};

struct AllianceSummary {
  std::vector<AllianceMember> members;        // in the order of the paths, folders sorted by name
  std::vector<AllianceUnreadable> unreadable;
  bool stopped = false;                       // the reading was stopped before every file was read
};

// The figures of one loaded document over its own settlement count.
AllianceFigures SummariseDocument(const TSotaCollection& doc);

// The sum of the members' figures; percentages are summed and the prodium equivalent is that of
// the summed percentages.
AllianceFigures AllianceTotals(const std::vector<const AllianceMember*>& members);
AllianceFigures AllianceTotals(const std::vector<AllianceMember>& members);

// True when the text's root element is the planner's document element ("Sota-list"): what a
// folder is searched for, whatever the files are called.
bool IsPlannerDocumentText(std::string_view text);

// A file to read: named by the user (read whatever it holds) or found in a folder (read only when
// it is a planner document).
struct AllianceSource {
  std::string file;
  bool named = true;
};

// The files that `paths` name: files as given, folders searched with their subfolders for files
// ending in ".xml" (any letter case), sorted by name. A file reached twice (named twice, or through
// a link) is listed once. A path that does not exist or a folder that cannot be listed goes to
// `unreadable`.
std::vector<AllianceSource> ListAllianceSources(const std::vector<std::string>& paths,
                                                std::vector<AllianceUnreadable>& unreadable);

struct AllianceReadOptions {
  int jobs = 0;  // threads reading documents; 0 for one per processor
  // Called from the reading threads after each file with the number of files done and in all.
  std::function<void(size_t done, size_t total)> progress;
  const std::atomic<bool>* stop = nullptr;  // when it becomes true, no further file is started
};

// Reads every member's document that `paths` name, summarises it and lets it go: however many
// files there are, only one document per thread is held at a time.
AllianceSummary ReadAlliance(const std::vector<std::string>& paths, const AllianceReadOptions& options = {});

// The alliance summary for the forum, every line followed by CR LF: the totals as the member's
// report writes them, then one line per member. With `bbcode` the size counts carry the colour tags
// of the member's report and the totals are set in bold. `date` is today's date as the user writes
// it; numbers use `decimalSeparator`.
std::string AllianceForumText(const std::vector<const AllianceMember*>& members, const AllianceFigures& totals,
                              bool bbcode, const std::string& date, const std::string& decimalSeparator);

// The table for spreadsheets: UTF-8 with a byte order mark, fields separated by ";", numbers with
// `decimalSeparator`, lines ending in CR LF. One line per member, a totals line ("Итого"), then one
// line per unreadable file with its reason. `dateText` writes a modification time.
std::string AllianceCsv(const std::vector<const AllianceMember*>& members, const AllianceFigures& totals,
                        const std::vector<AllianceUnreadable>& unreadable, const std::string& decimalSeparator,
                        const std::function<std::string(int64_t)>& dateText);

// Column titles of the alliance table, shared by the window and the CSV: the size words, the
// resource names and the like.
const char* AllianceSizeTitle(int size);  // "Крохотные" .. "Огромные"

}  // namespace hexoria
