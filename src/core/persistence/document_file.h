// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "document/sota_collection.h"
#include "persistence/xml_exception.h"

namespace hexoria {

// Reads `path` into a copy of `doc` (so properties the file lacks keep doc's values), upgrades the
// copy, checks its structure and only then swaps it into `doc`. Returns true when the upgrade ran
// (or a repair of CheckDocumentStructure changed the document): the window then marks it modified.
// On any failure throws EXMLException whose what() is the message for the user; `doc` is then
// unchanged.
// When `warning` is given, it receives what the user should know about a document that did open
// (a newer format version, elements this version keeps without knowing them, values outside the
// data model), or stays empty.
bool LoadDocumentFile(const std::string& path, TSotaCollection& doc, std::string* warning = nullptr);

// Writes `doc` through a temporary file in the target folder that replaces `path` only when every
// byte was written, flushed and synced. Throws EXMLException naming the file on failure; the old
// file stays.
void SaveDocumentFile(const TSotaCollection& doc, const std::string& path);

// LoadDocumentFile on a text already read; `fileName` names the file in messages. The text ends
// at its first NUL byte.
bool LoadDocumentText(std::string_view text, const std::string& fileName, TSotaCollection& doc,
                      std::string* warning = nullptr);

// A reading keeps the cells the replaced document gave up, to refill them at the next reading on the
// same thread. A thread that reads documents and then ends gives them back with this first (the
// main thread's stay until the program ends).
void ReleaseReadingCells();

// True when `version` is a format version ("1.19", "9.99") later than the one this program writes.
bool IsNewerFileVersion(const std::string& version);

// Checks that a document has the full structure (4620 cells with their keys in order, arrays of
// the documented shapes). Repairs what can be repaired without losing anything (a current
// settlement or settlement count out of range, an archive count that disagrees with the archive)
// and returns true when it did; throws EXMLException naming `fileName` otherwise.
bool CheckDocumentStructure(TSotaCollection& doc, const std::string& fileName);

}  // namespace hexoria
