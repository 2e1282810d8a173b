// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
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

// Writes the copy; throws EXMLException on failure (the previous copy then stays as it was).
void WriteRecoveryCopy(const std::string& folder, const std::string& id, const TSotaCollection& doc,
                       const RecoveryInfo& info);
// The ids of every described copy in `folder`, in no particular order.
std::vector<std::string> RecoveryIds(const std::string& folder);
RecoveryInfo ReadRecoveryInfo(const std::string& folder, const std::string& id);
// Removes both files of the copy (what is missing is no error).
void RemoveRecoveryCopy(const std::string& folder, const std::string& id);

}  // namespace hexoria
