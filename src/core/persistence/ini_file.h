// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hexoria {

// One value of a Windows-style ini file ("[Section]" lines and "key=value" lines, UTF-8 text).
// Sections and keys are matched without regard to letter case (ASCII and Cyrillic alike). Every call
// opens the file, does its work and closes it again; nothing is cached, so several windows may share
// one file and even one section.

// The value of `key` in `section` of the file at `iniPath`, or `defaultValue` when the file, the
// section or the key is missing or the file cannot be read. Surrounding blanks of the value are
// dropped; a value enclosed in a pair of matching quotes loses them.
std::string ReadIniValue(const std::string& iniPath, const std::string& section, const std::string& key,
                         const std::string& defaultValue);

// Writes `value` under `key` in `section`, creating the file and the section when needed. An
// existing key keeps its place; every other line of the file (comments, order, other sections) is
// kept byte for byte. The new file replaces the old one only once it was written completely. Never
// throws: returns false when the file could not be read or written (the old file then stays).
// A key or section name containing a line break, or a section name containing ']', or a key that
// is empty, starts with '[' or ';' or contains '=', cannot be stored and is refused (false); a line
// break in the value is refused too, since it would split the line.
bool WriteIniValue(const std::string& iniPath, const std::string& section, const std::string& key,
                   const std::string& value);

// Several values of one section written with one replacement of the file, each as WriteIniValue
// writes it, in the order given. A value that cannot be stored is left out and makes the result
// false; the others are written all the same.
// With `ownerOnly` (values such as credentials) the file is left readable by its owner alone, also
// when it existed with wider permissions.
bool WriteIniValues(const std::string& iniPath, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values, bool ownerOnly = false);

// The whole text of the file, for several lookups from one reading; nullopt when the file is missing
// or cannot be read (every value then is its default).
std::optional<std::string> ReadIniText(const std::string& iniPath);
// The value of `key` in `section` of a file's text, as ReadIniValue finds it.
std::string IniValueInText(const std::string& content, const std::string& section, const std::string& key,
                           const std::string& defaultValue);

}  // namespace hexoria
