// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/recent_files.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "persistence/ini_file.h"
#include "persistence/settings_table.h"
#include "persistence/utf8_path.h"

namespace hexoria {

// `status` follows links. An error gives false, and anything existing that is not a folder, a
// device included, counts as a file.
bool RegularFileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  auto st = std::filesystem::status(PathFromUtf8(path), ec);
  return !ec && std::filesystem::exists(st) && !std::filesystem::is_directory(st);
}

namespace {

// Without a measure from the window, a menu character is taken as six pixels wide.
int EstimatedWidth(const std::string& text) {
  // Only UTF-8 lead bytes are counted, because continuation bytes match 10xxxxxx. This counts
  // characters, not bytes: "Ёж" is four bytes, two characters, 12 pixels.
  int chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0u) != 0x80u) ++chars;
  return chars * 6;
}

int WidthOf(const TextWidthFunction& textWidth, const std::string& text) {
  return textWidth ? textWidth(text) : EstimatedWidth(text);
}

// Strict decimal integer (an optional sign, then digits only); anything else is nullopt.
std::optional<long long> ParseInteger(const std::string& text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed. Trailing characters or a value out of range for long long
  // give nullopt.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string HistoryKey(int n) { return std::string(kHistoryKeyPrefix) + std::to_string(n); }

}  // namespace

std::string ShortenPath(const std::string& path, const TextWidthFunction& textWidth, int maxWidth, char separator) {
  if (WidthOf(textWidth, path) <= maxWidth) return path;
  std::size_t first = path.find(separator);
  if (first == std::string::npos) return path;
  // The prefix is the drive (or root) and the first folder.
  std::size_t second = path.find(separator, first + 1);
  std::size_t cut = (second == std::string::npos) ? first + 1 : second + 1;
  std::string prefix = path.substr(0, cut);
  std::string rest = path.substr(cut);
  // The "..." marker is added only when there are components left to drop. That example's prefix
  // becomes "C:\Games\...\".
  if (rest.find(separator) != std::string::npos) prefix += std::string("...") + separator;
  std::size_t inner;
  // Leading components of the rest are dropped one at a time: "saves\a.xml", then "a.xml". The
  // loop stops at the file name even if that still does not fit, so the result can exceed
  // maxWidth.
  while (WidthOf(textWidth, rest) + WidthOf(textWidth, prefix) > maxWidth &&
         (inner = rest.find(separator)) != std::string::npos) {
    rest.erase(0, inner + 1);
  }
  return prefix + rest;
}

RecentFiles::RecentFiles(std::string iniPath, TextWidthFunction textWidth, FileExistsFunction fileExists)
    : iniPath_(std::move(iniPath)), textWidth_(std::move(textWidth)), fileExists_(std::move(fileExists)) {
  // An empty function, even one passed explicitly, falls back to RegularFileExists.
  if (!fileExists_) fileExists_ = RegularFileExists;
}

void RecentFiles::Load(const std::string& openPath, bool untitled) {
  const std::string section(kHistorySection);
  // A stored count that is not a number reads as 0. It is then clamped to 0 .. kMaxEntries.
  long long stored = ParseInteger(ReadIniValue(iniPath_, section, std::string(kIniHowHistory.key),
                                               std::string(kIniHowHistory.defaultValue)))
                         .value_or(0);
  int count = stored < 0 ? 0 : (stored > kMaxEntries ? kMaxEntries : static_cast<int>(stored));
  entries_.clear();
  for (int n = 1; n <= count; ++n) {
    std::string path = ReadIniValue(iniPath_, section, HistoryKey(n), "");
    // `openPath` is skipped here so that Push can put it back at the front without a duplicate.
    if (path != openPath && fileExists_(path)) entries_.push_back(std::move(path));
  }
  // Only a loaded document triggers a Push, and with it a write of the options file. An untitled
  // start writes nothing.
  if (!untitled) Push(openPath);
  Rebuild(false);
}

bool RecentFiles::Push(const std::string& path) {
  // An empty path changes nothing and reports success without writing.
  if (path.empty()) return true;
  std::vector<std::string> list{path};
  for (const std::string& entry : entries_) {
    // The new path plus at most kMaxEntries - 1 earlier ones are kept, with any equal entry
    // dropped.
    if (list.size() >= static_cast<std::size_t>(kMaxEntries)) break;
    if (entry != path) list.push_back(entry);
  }
  entries_ = std::move(list);
  return Write();
}

bool RecentFiles::PushAndRebuild(const std::string& path) {
  bool ok = Push(path);
  Rebuild(false);
  return ok;
}

void RecentFiles::Rebuild(bool showAll) {
  menu_.clear();
  // The front entry is left out of the menu (after Load, the open document).
  std::size_t skip = showAll ? 0 : 1;
  // With that skip, a list of one entry gives an empty menu.
  if (entries_.size() <= skip) return;
  for (std::size_t i = skip; i < entries_.size(); ++i)
    menu_.push_back({ShortenPath(entries_[i], textWidth_), entries_[i]});
}

std::string RecentFiles::MenuPath(int index) const {
  if (index < 0 || index >= static_cast<int>(menu_.size())) return {};
  return menu_[static_cast<std::size_t>(index)].path;
}

bool RecentFiles::Write() const {
  // the whole list with one replacement of the file
  std::vector<std::pair<std::string, std::string>> values;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    values.emplace_back(HistoryKey(static_cast<int>(i) + 1), entries_[i]);
  // Paths and count go out in one replacement of the file. Keys left over from a longer list are
  // not removed, but Load reads only up to the count.
  values.emplace_back(std::string(kIniHowHistory.key), std::to_string(entries_.size()));
  return WriteIniValues(iniPath_, std::string(kHistorySection), values);
}

}  // namespace hexoria
