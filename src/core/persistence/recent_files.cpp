#include "persistence/recent_files.h"

#include <filesystem>
#include <system_error>

#include "persistence/ini_file.h"

namespace hexoria {

bool RegularFileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  auto st = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(st) && !std::filesystem::is_directory(st);
}

std::string ShortenPath(const std::string& path, const TextWidthFunction& textWidth, int maxWidth, char separator) {
  (void)textWidth;
  (void)maxWidth;
  (void)separator;
  return path;
}

RecentFiles::RecentFiles(std::string iniPath, TextWidthFunction textWidth, FileExistsFunction fileExists)
    : iniPath_(std::move(iniPath)), textWidth_(std::move(textWidth)), fileExists_(std::move(fileExists)) {}

void RecentFiles::Load(const std::string& openPath, bool untitled) {
  (void)openPath;
  (void)untitled;
}

bool RecentFiles::Push(const std::string& path) {
  (void)path;
  return true;
}

bool RecentFiles::PushAndRebuild(const std::string& path) {
  bool ok = Push(path);
  Rebuild(false);
  return ok;
}

void RecentFiles::Rebuild(bool showAll) { (void)showAll; }

std::string RecentFiles::MenuPath(int index) const {
  if (index < 0 || index >= static_cast<int>(menu_.size())) return {};
  return menu_[static_cast<std::size_t>(index)].path;
}

bool RecentFiles::Write() const { return true; }

}  // namespace hexoria
