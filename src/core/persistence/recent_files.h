// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hexoria {

// The separator of folders in the paths the menu shows. Paths are passed in the system's native form
// (QDir::toNativeSeparators on the window side).
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Width of a text in the menu font, in pixels.
using TextWidthFunction = std::function<int(const std::string&)>;
// Whether a file of that name exists.
using FileExistsFunction = std::function<bool(const std::string&)>;

// The widest menu text, in pixels, before a path is shortened.
inline constexpr int kHistoryMenuWidth = 170;

// `path` shortened to fit `maxWidth`: the part up to and including the second separator, "..." and a
// separator, then as many trailing components as fit. A path that fits, or has no separator, is
// returned whole.
std::string ShortenPath(const std::string& path, const TextWidthFunction& textWidth, int maxWidth = kHistoryMenuWidth,
                        char separator = kPathSeparator);

// True when `path` names an existing file that is not a folder.
bool RegularFileExists(const std::string& path);

// The recent-files history: up to ten full paths, most recent first, kept in section "History" of
// the options file ("HowHistory" = count, "History1" .. = paths), and the menu built from it.
class RecentFiles {
 public:
  static constexpr int kMaxEntries = 10;

  struct MenuEntry {
    std::string text;  // shortened for the menu
    std::string path;  // the full path the entry opens
  };

  // `iniPath`: the options file.
  explicit RecentFiles(std::string iniPath, TextWidthFunction textWidth = {},
                       FileExistsFunction fileExists = RegularFileExists);

  // Reads the stored list, dropping missing files and `openPath`; then, for a loaded document,
  // pushes `openPath`; in both cases rebuilds the menu without the first entry.
  void Load(const std::string& openPath, bool untitled);
  // Puts `path` at the front (removing an equal entry) and writes the list. False when the options
  // file could not be written; the list in memory is updated all the same.
  bool Push(const std::string& path);
  // Push, then rebuild the menu without the first entry.
  bool PushAndRebuild(const std::string& path);
  // Rebuilds the menu from the list: all entries, or all but the first.
  void Rebuild(bool showAll);

  const std::vector<std::string>& Entries() const { return entries_; }
  const std::vector<MenuEntry>& Menu() const { return menu_; }
  // The full path of menu entry `index`, or empty when out of range.
  std::string MenuPath(int index) const;

  void SetTextWidth(TextWidthFunction textWidth) { textWidth_ = std::move(textWidth); }
  const std::string& IniPath() const { return iniPath_; }

 private:
  bool Write() const;

  std::string iniPath_;
  TextWidthFunction textWidth_;
  FileExistsFunction fileExists_;
  std::vector<std::string> entries_;
  std::vector<MenuEntry> menu_;
};

}  // namespace hexoria
