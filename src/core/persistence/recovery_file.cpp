// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/recovery_file.h"

#include <filesystem>
#include <system_error>

#include "persistence/ini_file.h"
#include "persistence/safe_file.h"
#include "persistence/utf8_path.h"
#include "persistence/xml_works.h"

namespace hexoria {

namespace {

constexpr const char* kSection = "Recovery";

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// One line of the description: line breaks in a file name would end the value early.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

std::string RecoveryDocumentPath(const std::string& folder, const std::string& id) { return Join(folder, id + ".xml"); }

std::string RecoveryInfoPath(const std::string& folder, const std::string& id) { return Join(folder, id + ".ini"); }

void WriteRecoveryCopy(const std::string& folder, const std::string& id, const TSotaCollection& doc,
                       const RecoveryInfo& info) {
  SafeWriteFile(RecoveryDocumentPath(folder, id), FileText(doc));
  const std::string text = std::string("[") + kSection + "]\r\nFileName=" + OneLine(info.fileName) +
                           "\r\nSavedAt=" + OneLine(info.savedAt) + "\r\n";
  SafeWriteFile(RecoveryInfoPath(folder, id), text);
}

std::vector<std::string> RecoveryIds(const std::string& folder) {
  std::vector<std::string> ids;
  std::error_code error;
  for (std::filesystem::directory_iterator it(PathFromUtf8(folder), error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (path.extension() == ".ini" && it->is_regular_file(error)) ids.push_back(Utf8FromPath(path.stem()));
  }
  return ids;
}

RecoveryInfo ReadRecoveryInfo(const std::string& folder, const std::string& id) {
  const std::string path = RecoveryInfoPath(folder, id);
  return {ReadIniValue(path, kSection, "FileName", ""), ReadIniValue(path, kSection, "SavedAt", "")};
}

void RemoveRecoveryCopy(const std::string& folder, const std::string& id) {
  std::error_code error;
  // the description first: a document without one is never offered
  std::filesystem::remove(PathFromUtf8(RecoveryInfoPath(folder, id)), error);
  std::filesystem::remove(PathFromUtf8(RecoveryDocumentPath(folder, id)), error);
}

}  // namespace hexoria
