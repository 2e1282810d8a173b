// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/settings_table.h"

#include "persistence/ini_file.h"

namespace hexoria {
namespace {

// Builds prefix + i + suffix for i from 1 to count. For example ("chkOk", ".Checked", 3) gives
// "chkOk1.Checked", "chkOk2.Checked" and "chkOk3.Checked". A count below 1 gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, const std::string& suffix, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(prefix + std::to_string(i) + suffix);
  return lines;
}

// The list order is the restore and save order. It holds the four fixed entries, then ten
// ".Caption" entries for each of txtData, txtRaund and txtTime in that order, then chkOk1 to
// chkOk10, 44 entries in all.
std::vector<std::string> DinamoProperties() {
  std::vector<std::string> lines{"DateEdit1.Date", "rad1_1.Checked", "rad1_2.Checked", "TimeEdit1.Time"};
  for (const char* prefix : {"txtData", "txtRaund", "txtTime"}) {
    auto block = Numbered(prefix, ".Caption", 10);
    lines.insert(lines.end(), block.begin(), block.end());
  }
  auto checks = Numbered("chkOk", ".Checked", 10);
  lines.insert(lines.end(), checks.begin(), checks.end());
  return lines;
}

std::vector<StorageInstance> BuildInstances() {
  // The position file name is built once and copied into every instance that keeps its keys there.
  // Only frmUnitsCost uses the options file instead.
  const std::string pos(kPosIni);
  return {
      {"frmMain",
       "FMain",
       pos,
       ormaPosition,
       {"cmdViewMetrica.Down", "cmdView1.Down", "cmdView2.Down", "cmdViewQuick.Down", "cmdViewHint.Down",
        "cmdViewNetral.Down", "cmdFillLabel1.Down"},
       {{"LastUpdateVersion", "1"}, {"SpisokArtRes", "1"}}},
      {"frmAutoSet", "FAutoSet", pos, ormaPosition, {}, {}},
      // The two towers share their section, so the text switch is one setting for both.
      {"frmArtTower", "ArtTower", pos, ormaPosition, {"chkText.Checked"}, {}},
      {"frmArtTowerWar", "ArtTower", pos, ormaPosition, {"chkText.Checked"}, {}},
      {"frmShowType", "FShowType", pos, ormaPosition, {"cmdOnTop.Down", "cmdPos.Tag"}, {}},
      {"frmQuickView",
       "FQuickView",
       pos,
       ormaPosition,
       {"cmdViewMetrica.Down", "cmdView1.Down", "cmdView2.Down", "cmdViewHint.Down"},
       {}},
      {"frmNauka", "FNauka", pos, 0, {"chkBBCode.Checked"}, {}},
      {"frmUnitsCost", "UnitCost", std::string(kOptionsIni), ormaState, {"chkTriada.Checked"}, {{"TriadaItem", "0"}}},
      {"frmDinamo", "Dinamo", pos, 0, DinamoProperties(), {}},
      {"frmSotaTime",
       "SotaTime",
       pos,
       0,
       {"txtSota1.Text", "txtSota2.Text", "rad1_1.Checked", "rad1_2.Checked", "rad1_3.Checked", "txtTime1.Text",
        "txtTime2.Text", "txtTimes1.Time", "txtTimes2.Time", "txtTime3.Text"},
       {{"RingIndex", "0"}}},
      {"frmUpdate",
       "UpdateForm",
       pos,
       0,
       {"chkProxy.Checked", "txtPort.Text", "txtProxy.Text"},
       {{"ProxyName", ""}, {"ProxyPass", ""}}},
  };
}

}  // namespace

const std::vector<StorageInstance>& StorageInstances() {
  // The table is built on the first call only and lives until the program exits. References to it,
  // and the pointers FindStorageInstance returns, therefore stay valid.
  static const std::vector<StorageInstance> instances = BuildInstances();
  return instances;
}

// Searches linearly in table order and returns the first exact match. The owners in the table are
// all distinct.
const StorageInstance* FindStorageInstance(std::string_view owner) {
  for (const StorageInstance& instance : StorageInstances())
    if (instance.owner == owner) return &instance;
  return nullptr;
}

// An unknown owner, a known owner without that key, and a key whose default is empty (such as
// ProxyName) all give an empty string.
std::string FreeKeyDefault(std::string_view owner, std::string_view key) {
  if (const StorageInstance* instance = FindStorageInstance(owner))
    for (const FreeKey& free : instance->freeKeys)
      if (free.key == key) return free.defaultValue;
  return {};
}

std::string SettingsPathIn(const std::string& folder, std::string_view fileName) {
  if (folder.empty()) return std::string(fileName);
  std::string path = folder;
  // A separator is added only when the folder lacks one. So "cfg" and "cfg/" both give
  // "cfg/pos.ini", while "cfg\" gives "cfg\pos.ini".
  if (path.back() != '/' && path.back() != '\\') path.push_back('/');
  return path + std::string(fileName);
}

std::string ReadSetting(const std::string& folder, const IniKey& key) {
  // The views are copied into strings, and key.defaultValue is passed as the default argument.
  return ReadIniValue(SettingsPathIn(folder, key.file), std::string(key.section), std::string(key.key),
                      std::string(key.defaultValue));
}

// Returns whatever WriteIniValue reports. The file is located the same way as in ReadSetting.
bool WriteSetting(const std::string& folder, const IniKey& key, const std::string& value) {
  return WriteIniValue(SettingsPathIn(folder, key.file), std::string(key.section), std::string(key.key), value);
}

}  // namespace hexoria
