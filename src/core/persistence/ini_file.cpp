// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/ini_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "persistence/file_access.h"
#include "persistence/safe_file.h"
#include "persistence/utf8_path.h"

namespace hexoria {
namespace {

// A settings file is a few kilobytes; anything far larger is not ours and is left alone.
constexpr std::uintmax_t kMaxIniBytes = 16u * 1024u * 1024u;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Appends the case-folded form of a UTF-8 text: ASCII letters and the Cyrillic capitals (including
// Ё and the other U+0400 .. U+040F letters) become small; every other byte is kept as it is.
std::string Fold(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<char>(c + ('a' - 'A')));
    } else if ((c == 0xD0 || c == 0xD1) && i + 1 < s.size()) {
      unsigned char d = static_cast<unsigned char>(s[i + 1]);
      unsigned cp = ((c & 0x1Fu) << 6) | (d & 0x3Fu);
      if ((d & 0xC0u) != 0x80u) {
        out.push_back(static_cast<char>(c));
        continue;
      }
      if (cp >= 0x410 && cp <= 0x42F)
        cp += 0x20;
      else if (cp >= 0x400 && cp <= 0x40F)
        cp += 0x50;
      out.push_back(static_cast<char>(0xC0u | (cp >> 6)));
      out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
      ++i;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

bool SameName(std::string_view a, std::string_view b) { return Fold(a) == Fold(b); }

// One line of the file with its terminator, so that untouched lines are written back unchanged.
struct Line {
  std::string text;  // without terminator
  std::string end;   // "\r\n", "\n", "\r" or empty for a last line without one
};

struct IniText {
  std::string bom;
  std::vector<Line> lines;
};

IniText SplitLines(std::string_view content) {
  IniText ini;
  if (content.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    ini.bom = std::string(kUtf8Bom);
    content.remove_prefix(kUtf8Bom.size());
  }
  std::size_t pos = 0;
  while (pos < content.size()) {
    std::size_t stop = content.find_first_of("\r\n", pos);
    Line line;
    if (stop == std::string_view::npos) {
      line.text = std::string(content.substr(pos));
      pos = content.size();
    } else {
      line.text = std::string(content.substr(pos, stop - pos));
      if (content[stop] == '\r' && stop + 1 < content.size() && content[stop + 1] == '\n') {
        line.end = "\r\n";
        pos = stop + 2;
      } else {
        line.end = std::string(1, content[stop]);
        pos = stop + 1;
      }
    }
    ini.lines.push_back(std::move(line));
  }
  return ini;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
  std::string_view t = Trim(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  std::size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

struct KeyValue {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyValue> ParseKeyValue(std::string_view line) {
  std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyValue{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

std::string Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

// A value whose blanks or quotes the reader would strip is written inside quotes, so it reads back
// as it was written.
std::string QuoteIfNeeded(const std::string& value) {
  if (value.empty()) return value;
  bool blankEdge = IsBlank(value.front()) || IsBlank(value.back());
  bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
  return (blankEdge || quoted) ? "\"" + value + "\"" : value;
}

enum class ReadResult { kOk, kMissing, kFailed };

ReadResult ReadWholeFile(const std::string& path, std::string& content) {
  std::error_code ec;
  std::filesystem::file_status st = std::filesystem::status(PathFromUtf8(path), ec);
  if (ec || !std::filesystem::exists(st)) {
    // A path that cannot even be examined counts as missing for reading; writing then fails.
    return (ec && ec != std::errc::no_such_file_or_directory) ? ReadResult::kFailed : ReadResult::kMissing;
  }
  if (!std::filesystem::is_regular_file(st)) return ReadResult::kFailed;
  std::uintmax_t size = std::filesystem::file_size(PathFromUtf8(path), ec);
  if (ec || size > kMaxIniBytes) return ReadResult::kFailed;
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in) return ReadResult::kFailed;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return ReadResult::kFailed;
  content = buffer.str();
  if (content.size() > kMaxIniBytes) return ReadResult::kFailed;
  return ReadResult::kOk;
}

// Replaces the file through the document's safe save: a link stays a link, a failed write leaves the
// old bytes (also when the folder takes no new file and the file is rewritten in place), and no
// temporary file is left behind.
bool ReplaceFile(const std::string& path, const std::string& data, bool ownerOnly) {
  try {
    SafeWriteFile(path, data, ownerOnly ? std::optional<unsigned>(kOwnerOnlyFile) : std::nullopt);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool HasLineBreak(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

std::string ReadIniValue(const std::string& iniPath, const std::string& section, const std::string& key,
                         const std::string& defaultValue) {
  if (section.empty() || key.empty()) return defaultValue;
  std::string content;
  if (ReadWholeFile(iniPath, content) != ReadResult::kOk) return defaultValue;
  return IniValueInText(content, section, key, defaultValue);
}

std::optional<std::string> ReadIniText(const std::string& iniPath) {
  std::string content;
  if (ReadWholeFile(iniPath, content) != ReadResult::kOk) return std::nullopt;
  return content;
}

std::string IniValueInText(const std::string& content, const std::string& section, const std::string& key,
                           const std::string& defaultValue) {
  if (section.empty() || key.empty()) return defaultValue;
  IniText ini = SplitLines(content);
  const std::string wantSection = Fold(Trim(section));
  const std::string wantKey = Fold(Trim(key));
  bool inSection = false;
  bool seenSection = false;
  for (const Line& line : ini.lines) {
    if (auto name = SectionName(line.text)) {
      // Only the first section of a name counts, as with the system's profile functions.
      if (inSection) return defaultValue;
      inSection = !seenSection && Fold(*name) == wantSection;
      seenSection = seenSection || inSection;
      continue;
    }
    if (!inSection) continue;
    if (auto kv = ParseKeyValue(line.text); kv && Fold(kv->key) == wantKey) return Unquote(kv->value);
  }
  return defaultValue;
}

namespace {

bool CanStore(std::string_view sec, std::string_view k, const std::string& value) {
  if (sec.empty() || HasLineBreak(sec) || sec.find(']') != std::string_view::npos) return false;
  if (k.empty() || HasLineBreak(k) || k.find('=') != std::string_view::npos || k.front() == '[' || k.front() == ';')
    return false;
  return !HasLineBreak(value);
}

// Puts `key`=`value` into the lines of the file: in place of the key, else after the section's
// last line, else in a new section at the end.
void SetValue(IniText& ini, std::string_view sec, std::string_view k, const std::string& value) {
  // New lines follow the file's own line ending.
  std::string eol = "\n";
  for (const Line& line : ini.lines)
    if (!line.end.empty()) {
      eol = line.end;
      break;
    }
  const std::string newLine = std::string(k) + "=" + QuoteIfNeeded(value);

  std::optional<std::size_t> sectionLine;
  std::size_t insertAt = ini.lines.size();
  for (std::size_t i = 0; i < ini.lines.size(); ++i) {
    const std::string& text = ini.lines[i].text;
    if (auto name = SectionName(text)) {
      if (sectionLine) break;
      if (SameName(*name, sec)) {
        sectionLine = i;
        insertAt = i + 1;
      }
      continue;
    }
    if (!sectionLine) continue;
    if (auto kv = ParseKeyValue(text); kv && SameName(kv->key, k)) {
      ini.lines[i].text = std::string(kv->key) + "=" + QuoteIfNeeded(value);
      insertAt = ini.lines.size() + 1;  // replaced in place
      break;
    }
    if (!Trim(text).empty()) insertAt = i + 1;  // a new key goes after the section's last line
  }

  if (!sectionLine) {
    if (!ini.lines.empty() && ini.lines.back().end.empty()) ini.lines.back().end = eol;
    ini.lines.push_back({"[" + std::string(sec) + "]", eol});
    ini.lines.push_back({newLine, eol});
  } else if (insertAt <= ini.lines.size()) {
    if (insertAt > 0 && ini.lines[insertAt - 1].end.empty()) ini.lines[insertAt - 1].end = eol;
    ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{newLine, eol});
  }
}

}  // namespace

bool WriteIniValue(const std::string& iniPath, const std::string& section, const std::string& key,
                   const std::string& value) {
  return WriteIniValues(iniPath, section, {{key, value}});
}

bool WriteIniValues(const std::string& iniPath, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values, bool ownerOnly) {
  std::string_view sec = Trim(section);
  bool allStorable = true;
  std::vector<const std::pair<std::string, std::string>*> storable;
  for (const auto& entry : values) {
    if (CanStore(sec, Trim(entry.first), entry.second))
      storable.push_back(&entry);
    else
      allStorable = false;
  }
  if (storable.empty()) return false;

  std::string content;
  ReadResult read = ReadWholeFile(iniPath, content);
  if (read == ReadResult::kFailed) return false;
  IniText ini = SplitLines(content);
  for (const auto* entry : storable) SetValue(ini, sec, Trim(entry->first), entry->second);

  std::string out = ini.bom;
  for (const Line& line : ini.lines) out += line.text + line.end;
  return ReplaceFile(iniPath, out, ownerOnly) && allStorable;
}

}  // namespace hexoria
