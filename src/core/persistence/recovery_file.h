// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/sota_collection.h"
#include "persistence/settings_table.h"

namespace hexoria {

// Seconds between two recovery copies of a modified document; the copy after a pause in editing
// comes sooner when this is shorter than the pause.
inline constexpr IniKey kIniRecoveryInterval{kOptionsIni, "Options", "RecoveryInterval", "60"};
inline constexpr int kMinRecoveryIntervalSeconds = 1;
inline constexpr int kMaxRecoveryIntervalSeconds = 24 * 60 * 60;

// The interval a stored text asks for: a whole number of seconds put into the range above (so that
// no value, however large, turns the copies off), the default for anything that is no number.
int RecoveryIntervalSeconds(const std::string& stored);

// What a recovery copy says about itself.
struct RecoveryInfo {
  std::string fileName;  // the document's file, empty for an untitled document
  std::string savedAt;   // when the copy was written, local time as "yyyy-MM-ddTHH:mm:ss"
};

// A recovery copy is two files in the recovery folder, named by the id of the planner that wrote
// them: "<id>.xml", the document as a save writes it, and "<id>.ini", its description. Both are
// replaced atomically and the description is written last, so a description always names a whole
// document.
std::string RecoveryDocumentPath(const std::string& folder, const std::string& id);
std::string RecoveryInfoPath(const std::string& folder, const std::string& id);

// The description's text as WriteRecoveryCopy writes it.
std::string RecoveryInfoText(const RecoveryInfo& info);

// Writes the copy; throws EXMLException on failure (the previous copy then stays as it was).
void WriteRecoveryCopy(const std::string& folder, const std::string& id, const TSotaCollection& doc,
                       const RecoveryInfo& info);
// The ids of every described copy in `folder` whose name is one this program gives
// ("planner-<process>-<time>"), in no particular order.
std::vector<std::string> RecoveryIds(const std::string& folder);
bool IsRecoveryId(const std::string& id);
RecoveryInfo ReadRecoveryInfo(const std::string& folder, const std::string& id);

// The description as this program writes it, or nullopt for anything else: a "[Recovery]" section
// with "FileName" (empty, or a full path on one line without control characters) and "SavedAt"
// (a valid "yyyy-MM-ddTHH:mm:ss"), at most a few kilobytes in all.
std::optional<RecoveryInfo> ParseRecoveryInfo(std::string_view text);
// ParseRecoveryInfo of the description of copy `id`; nullopt when it is missing, no regular file
// or not one this program wrote.
std::optional<RecoveryInfo> ReadValidRecoveryInfo(const std::string& folder, const std::string& id);
// True when the copy's document reads as a planner document.
bool RecoveryCopyReads(const std::string& folder, const std::string& id);
// True when a recovered document may be saved under `fileName` without asking: there is no file
// there yet, or the file there reads as a planner document.
bool MayReplaceWithDocument(const std::string& fileName);
// Removes both files of the copy (what is missing is no error).
void RemoveRecoveryCopy(const std::string& folder, const std::string& id);

}  // namespace hexoria
