#pragma once

#include <string>

#include "document/sota_collection.h"
#include "persistence/xml_exception.h"

namespace hexoria {

// Reads `path` into a copy of `doc` (so properties the file lacks keep doc's values), upgrades the
// copy, checks its structure and only then swaps it into `doc`. Returns true when the upgrade ran.
// On any failure throws EXMLException whose what() is the message for the user; `doc` is then
// unchanged.
bool LoadDocumentFile(const std::string& path, TSotaCollection& doc);

// Writes `doc` through a temporary file in the target folder that replaces `path` only when every
// byte was written, flushed and synced. Throws EXMLException naming the file on failure; the old
// file stays.
void SaveDocumentFile(const TSotaCollection& doc, const std::string& path);

}  // namespace hexoria
