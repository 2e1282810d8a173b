// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/recovery_file.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <system_error>

#include "persistence/document_file.h"
#include "persistence/file_access.h"
#include "persistence/ini_file.h"
#include "persistence/safe_file.h"
#include "persistence/utf8_path.h"
#include "persistence/xml_works.h"

namespace hexoria {

namespace {

// The section name is shared by RecoveryInfoText, which writes it, and by the readers below.
constexpr const char* kSection = "Recovery";

std::string Join(const std::string& folder, const std::string& name) {
  // An empty folder yields the bare name, and a trailing '/' is not doubled.
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// One line of the description: line breaks in a file name would end the value early.
std::string OneLine(std::string text) {
  // Breaks become blanks so that the value stays on its ini line.
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

// The parse is by hand: blanks, an optional sign, digits, blanks. Any other shape falls back to
// the default.
int RecoveryIntervalSeconds(const std::string& stored) {
  size_t i = 0;
  while (i < stored.size() && (stored[i] == ' ' || stored[i] == '\t')) ++i;
  const bool negative = i < stored.size() && stored[i] == '-';
  if (i < stored.size() && (stored[i] == '-' || stored[i] == '+')) ++i;
  const size_t digits = i;
  long long value = 0;
  for (; i < stored.size() && stored[i] >= '0' && stored[i] <= '9'; ++i) {
    // Each step is capped at max + 1, so a long run of digits cannot overflow. The clamp below
    // then turns that into the maximum.
    value = std::min<long long>(value * 10 + (stored[i] - '0'), kMaxRecoveryIntervalSeconds + 1LL);
  }
  const bool anyDigit = i > digits;
  while (i < stored.size() && (stored[i] == ' ' || stored[i] == '\t')) ++i;
  // No digits at all, or text after the trailing blanks, gives the settings table's default.
  if (!anyDigit || i != stored.size()) return std::stoi(std::string(kIniRecoveryInterval.defaultValue));
  // Any negative value, "-0" included, gives the minimum.
  if (negative) return kMinRecoveryIntervalSeconds;
  return static_cast<int>(std::clamp<long long>(value, kMinRecoveryIntervalSeconds, kMaxRecoveryIntervalSeconds));
}

namespace {
// Declared here because WriteRecoveryCopy uses it before its definition further down.
bool IsFullDocumentPath(const std::string& path);
}  // namespace

std::string RecoveryDocumentPath(const std::string& folder, const std::string& id) { return Join(folder, id + ".xml"); }

std::string RecoveryInfoPath(const std::string& folder, const std::string& id) { return Join(folder, id + ".ini"); }

std::string RecoveryInfoText(const RecoveryInfo& info) {
  // The result is CRLF lines: "[Recovery]", "FileName=...", "SavedAt=...".
  return std::string("[") + kSection + "]\r\nFileName=" + OneLine(info.fileName) + "\r\nSavedAt=" +
         OneLine(info.savedAt) + "\r\n";
}

void WriteRecoveryCopy(const std::string& folder, const std::string& id, const TSotaCollection& doc,
                       const RecoveryInfo& info) {
  // the copies hold the player's work and the description his document's path: no other account
  // may read them, whatever the umask
  if (const std::string why = MakePrivateFolder(folder); !why.empty()) {
    // The throw comes before any file is written.
    throw EXMLException("Cannot create file \"" + folder + "\". " + why);
  }
  // The document is written before its description. If the first write throws, no .ini exists, and
  // RecoveryIds lists copies only by their .ini.
  SafeWriteFile(RecoveryDocumentPath(folder, id), FileText(doc), kOwnerOnlyFile);
  // the description names the document by its full path, whatever folder the planner runs in
  RecoveryInfo described = info;
  std::error_code error;
  // A relative name is made absolute against the current folder. If that fails, `absolute` yields
  // an empty path and the name becomes empty.
  if (!described.fileName.empty() && !IsFullDocumentPath(described.fileName))
    described.fileName = Utf8FromPath(std::filesystem::absolute(PathFromUtf8(described.fileName), error));
  SafeWriteFile(RecoveryInfoPath(folder, id), RecoveryInfoText(described), kOwnerOnlyFile);
}

bool IsRecoveryId(const std::string& id) {
  // "planner-" + the process id + "-" + the start time in milliseconds
  static constexpr std::string_view kPrefix = "planner-";
  // The length cap and the prefix are checked before the rest is split.
  if (id.size() > 64 || id.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  const std::string_view rest = std::string_view(id).substr(kPrefix.size());
  const size_t dash = rest.find('-');
  // At least one character is needed on each side of the first dash. "planner-1234-1700000000000"
  // passes, while "planner--5" and "planner-12-" fail. A second dash fails the digit check.
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
  auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
  return digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

std::vector<std::string> RecoveryIds(const std::string& folder) {
  std::vector<std::string> ids;
  std::error_code error;
  // Iteration ends silently at the first error, and the ids gathered so far are returned. A folder
  // that cannot be opened gives none.
  for (std::filesystem::directory_iterator it(PathFromUtf8(folder), error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (path.extension() != ".ini") continue;
    const std::string id = Utf8FromPath(path.stem());
    // Only a regular .ini file with a valid id counts. Whether the matching .xml exists is not
    // checked here.
    if (IsRecoveryId(id) && it->is_regular_file(error)) ids.push_back(id);
  }
  return ids;
}

namespace {

constexpr size_t kMaxDescriptionBytes = 8 * 1024;
constexpr size_t kMaxPathBytes = 4096;

// A time as the planner writes it: "2026-12-13T10:34:58".
bool IsRecoverySavedAt(const std::string& text) {
  // Every position must hold a digit except the separators at 4, 7, 10, 13 and 16. The day may be
  // up to 31 in any month.
  if (text.size() != 19) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char expected = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : '0';
    if (expected == '0' ? (c < '0' || c > '9') : c != expected) return false;
  }
  auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
  const int month = number(5, 2), day = number(8, 2);
  return number(0, 4) >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && number(11, 2) < 24 &&
         number(14, 2) < 60 && number(17, 2) < 60;
}

// A document's full path on Linux ("/...") or Windows ("C:\...", "C:/...", "\\server\...").
bool IsFullDocumentPath(const std::string& path) {
  // Control characters and over-long paths are refused before the form is checked.
  if (path.empty() || path.size() > kMaxPathBytes) return false;
  for (const char c : path)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  if (path[0] == '/') return true;
  if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
      (path[2] == '\\' || path[2] == '/'))
    return true;
  // A UNC path starts with two backslashes.
  return path.rfind("\\\\", 0) == 0;
}

}  // namespace

std::optional<RecoveryInfo> ParseRecoveryInfo(std::string_view text) {
  // Size and NUL bytes are checked before any parsing.
  if (text.size() > kMaxDescriptionBytes || text.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string content(text);
  // a key that is missing reads as this value, which no written description holds
  static const std::string kMissing = "\x01";
  RecoveryInfo info{IniValueInText(content, kSection, "FileName", kMissing),
                    IniValueInText(content, kSection, "SavedAt", kMissing)};
  if (info.fileName == kMissing || !IsRecoverySavedAt(info.savedAt)) return std::nullopt;
  // A non-empty name must be a full path; the planner's writer makes it one.
  if (!info.fileName.empty() && !IsFullDocumentPath(info.fileName)) return std::nullopt;
  return info;
}

std::optional<RecoveryInfo> ReadValidRecoveryInfo(const std::string& folder, const std::string& id) {
  const std::string path = RecoveryInfoPath(folder, id);
  std::error_code error;
  // `symlink_status` does not follow links, so a link is never read. The size cap is applied
  // before reading.
  const auto status = std::filesystem::symlink_status(PathFromUtf8(path), error);
  if (error || !std::filesystem::is_regular_file(status)) return std::nullopt;
  const auto size = std::filesystem::file_size(PathFromUtf8(path), error);
  if (error || size > kMaxDescriptionBytes) return std::nullopt;
  const std::optional<std::string> text = ReadIniText(path);
  if (!text) return std::nullopt;
  return ParseRecoveryInfo(*text);
}

bool RecoveryCopyReads(const std::string& folder, const std::string& id) {
  std::error_code error;
  // The same link refusal applies to the copy. A full load then decides, and any exception means
  // the copy does not read.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(PathFromUtf8(RecoveryDocumentPath(folder, id)), error)))
    return false;
  try {
    TSotaCollection doc;
    doc.NewDocument();
    LoadDocumentFile(RecoveryDocumentPath(folder, id), doc);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool MayReplaceWithDocument(const std::string& fileName) {
  std::error_code error;
  const auto status = std::filesystem::status(PathFromUtf8(fileName), error);
  // A missing file may be created. This is checked before `error`, because a missing path also
  // sets the error code.
  if (status.type() == std::filesystem::file_type::not_found) return true;
  // An existing file may be replaced only if it is regular and loads as a document.
  if (error || !std::filesystem::is_regular_file(status)) return false;
  try {
    TSotaCollection doc;
    doc.NewDocument();
    LoadDocumentFile(fileName, doc);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

RecoveryInfo ReadRecoveryInfo(const std::string& folder, const std::string& id) {
  const std::string path = RecoveryInfoPath(folder, id);
  // Unlike ReadValidRecoveryInfo, nothing is checked here. Missing values read as empty.
  return {ReadIniValue(path, kSection, "FileName", ""), ReadIniValue(path, kSection, "SavedAt", "")};
}

void RemoveRecoveryCopy(const std::string& folder, const std::string& id) {
  std::error_code error;
  // the description first: a document without one is never offered
  std::filesystem::remove(PathFromUtf8(RecoveryInfoPath(folder, id)), error);
  std::filesystem::remove(PathFromUtf8(RecoveryDocumentPath(folder, id)), error);
}

}  // namespace hexoria
