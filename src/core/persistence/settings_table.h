// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hexoria {

// The names of the three settings files; they live in the settings folder.
inline constexpr std::string_view kOptionsIni = "options.ini";
inline constexpr std::string_view kPosIni = "pos.ini";
inline constexpr std::string_view kPosMenuIni = "posmenu.ini";

// What a window's property storage keeps besides its listed properties (bit flags).
enum TOrmaPropStorageOption : unsigned {
  ormaState = 1u << 0,               // "_State": normal, maximised or minimised
  ormaPosition = 1u << 1,            // "_Left" and "_Top"
  ormaSaveStateMinimized = 1u << 2,  // a minimised state may be stored and restored
  ormaSize = 1u << 3,                // "_Width" and "_Height"
};
using TOrmaPropStorageOptions = unsigned;
inline constexpr TOrmaPropStorageOptions kDefaultStorageOptions = ormaState | ormaSize;

// A key a window reads and writes itself through its storage (ReadValue / WriteValue).
struct FreeKey {
  std::string key;
  std::string defaultValue;
};

// How one window's property storage is configured.
struct StorageInstance {
  std::string owner;    // the window's objectName, the prefix of its position keys
  std::string section;  // the section every key of the window lives in
  std::string iniFile;  // file name inside the settings folder
  TOrmaPropStorageOptions options = 0;
  std::vector<std::string> properties;  // "component.Property", restored and saved in this order
  std::vector<FreeKey> freeKeys;
};

// Every window that keeps settings, in a fixed order.
const std::vector<StorageInstance>& StorageInstances();
// The instance of the window named `owner` (exact match), or nullptr.
const StorageInstance* FindStorageInstance(std::string_view owner);
// The default of a free key of the window `owner`; empty when either is unknown.
std::string FreeKeyDefault(std::string_view owner, std::string_view key);

// One value read and written through ReadIniValue / WriteIniValue.
struct IniKey {
  std::string_view file;
  std::string_view section;
  std::string_view key;
  std::string_view defaultValue;
};

inline constexpr IniKey kIniLastFile{kOptionsIni, "General", "LastFile", ""};
inline constexpr IniKey kIniHowHistory{kOptionsIni, "History", "HowHistory", "0"};
// The entries themselves are "History1" .. "History10" in the same section.
inline constexpr std::string_view kHistorySection = "History";
inline constexpr std::string_view kHistoryKeyPrefix = "History";
inline constexpr IniKey kIniShowDonate{kOptionsIni, "Options", "ShowDonate", "1"};
inline constexpr IniKey kIniUseBBCode{kOptionsIni, "Options", "UseBBCode", "0"};
// The section is named after the setting and the key is "Options".
inline constexpr IniKey kIniShowWarningAutoSet{kOptionsIni, "ShowWarningAutoSet", "Options", "1"};
inline constexpr IniKey kIniAllArtLastRes{kOptionsIni, "AllArt", "LastRes", "1"};
inline constexpr IniKey kIniAllArtLastType{kOptionsIni, "AllArt", "LastType", "1"};
inline constexpr IniKey kIniAllWarArtLastRes{kOptionsIni, "AllWarArt", "LastRes", "1"};
inline constexpr IniKey kIniMenuVersionFile{kPosMenuIni, "Version", "VersionFile", "1.0"};
// The toolbar layout is loaded only when VersionFile reads this, and it is written at exit.
inline constexpr std::string_view kMenuLayoutVersion = "1.18";

// Reads / writes `key` in the file of that name inside `folder` (a folder path, with or without a
// trailing separator).
std::string ReadSetting(const std::string& folder, const IniKey& key);
bool WriteSetting(const std::string& folder, const IniKey& key, const std::string& value);
// `folder` joined with `fileName`.
std::string SettingsPathIn(const std::string& folder, std::string_view fileName);

}  // namespace hexoria
