// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "persistence/settings_table.h"

namespace hexoria {

// "Сохранять резервную копию": whether a save keeps the previous file as a backup ("1", the default,
// or "0").
inline constexpr IniKey kIniSaveBackup{kOptionsIni, "Options", "SaveBackup", "1"};

// The backup kept beside a document: the whole file name followed by ".bak" ("game.xml" keeps
// "game.xml.bak"), so that "game.xml" and "game.txt" never share one backup.
std::string BackupPath(const std::string& path);

// Keeps the file at `path`, as it is now, as its backup before a save replaces it. The backup stands
// beside the real file when `path` is a link, and gets the permissions of the file it copies. The backup itself
// is replaced atomically, so a crash leaves either the old or the new backup. Nothing happens when
// there is no file at `path` yet (the first save). Throws EXMLException with the user's message when
// the file cannot be read or the backup cannot be written; the save must not go on then.
void KeepBackup(const std::string& path);

}  // namespace hexoria
