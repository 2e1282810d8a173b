// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/recovery_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "persistence/file_access.h"
#include "persistence/ini_file.h"
#include "persistence/safe_file.h"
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

int RecoveryIntervalSeconds(const std::string& stored) {
  size_t i = 0;
  while (i < stored.size() && (stored[i] == ' ' || stored[i] == '\t')) ++i;
  const bool negative = i < stored.size() && stored[i] == '-';
  if (i < stored.size() && (stored[i] == '-' || stored[i] == '+')) ++i;
  const size_t digits = i;
  long long value = 0;
  for (; i < stored.size() && stored[i] >= '0' && stored[i] <= '9'; ++i) {
    value = std::min<long long>(value * 10 + (stored[i] - '0'), kMaxRecoveryIntervalSeconds + 1LL);
  }
  const bool anyDigit = i > digits;
  while (i < stored.size() && (stored[i] == ' ' || stored[i] == '\t')) ++i;
  if (!anyDigit || i != stored.size()) return std::stoi(std::string(kIniRecoveryInterval.defaultValue));
  if (negative) return kMinRecoveryIntervalSeconds;
  return static_cast<int>(std::clamp<long long>(value, kMinRecoveryIntervalSeconds, kMaxRecoveryIntervalSeconds));
}

std::string RecoveryDocumentPath(const std::string& folder, const std::string& id) { return Join(folder, id + ".xml"); }

std::string RecoveryInfoPath(const std::string& folder, const std::string& id) { return Join(folder, id + ".ini"); }

void WriteRecoveryCopy(const std::string& folder, const std::string& id, const TSotaCollection& doc,
                       const RecoveryInfo& info) {
  // the copies hold the player's work and the description his document's path: no other account
  // may read them, whatever the umask
  if (const std::string why = MakePrivateFolder(folder); !why.empty()) {
    throw EXMLException("Cannot create file \"" + folder + "\". " + why);
  }
  SafeWriteFile(RecoveryDocumentPath(folder, id), FileText(doc), kOwnerOnlyFile);
  const std::string text = std::string("[") + kSection + "]\r\nFileName=" + OneLine(info.fileName) +
                           "\r\nSavedAt=" + OneLine(info.savedAt) + "\r\n";
  SafeWriteFile(RecoveryInfoPath(folder, id), text, kOwnerOnlyFile);
}

std::vector<std::string> RecoveryIds(const std::string& folder) {
  std::vector<std::string> ids;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (path.extension() == ".ini" && it->is_regular_file(error)) ids.push_back(path.stem().string());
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
  std::filesystem::remove(RecoveryInfoPath(folder, id), error);
  std::filesystem::remove(RecoveryDocumentPath(folder, id), error);
}

}  // namespace hexoria
