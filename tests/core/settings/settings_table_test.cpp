// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/settings_table.h"

#include <gtest/gtest.h>

#include "persistence/ini_file.h"
#include "settings_temp_dir.h"

namespace hexoria {
namespace {

// FindStorageInstance matches owner names exactly and returns null for an unknown one. Two windows
// can point to the same section, and FreeKeyDefault gives "" for a key that has no default.
TEST(SettingsTable, InstancesMatchTheirWindows) {
  const StorageInstance* main = FindStorageInstance("frmMain");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->section, "FMain");
  EXPECT_EQ(main->options, ormaPosition);
  EXPECT_EQ(main->properties.size(), 7u);
  EXPECT_EQ(FreeKeyDefault("frmMain", "LastUpdateVersion"), "1");

  const StorageInstance* cost = FindStorageInstance("frmUnitsCost");
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->iniFile, "options.ini") << "the army cost window keeps its settings with the options";
  EXPECT_EQ(cost->options, ormaState);

  ASSERT_NE(FindStorageInstance("frmArtTowerWar"), nullptr);
  EXPECT_EQ(FindStorageInstance("frmArtTower")->section, FindStorageInstance("frmArtTowerWar")->section);

  const StorageInstance* dinamo = FindStorageInstance("frmDinamo");
  ASSERT_NE(dinamo, nullptr);
  ASSERT_EQ(dinamo->properties.size(), 44u);
  EXPECT_EQ(dinamo->properties[4], "txtData1.Caption");
  EXPECT_EQ(dinamo->properties.back(), "chkOk10.Checked");

  EXPECT_EQ(FindStorageInstance("frmmain"), nullptr) << "owner names match exactly";
  EXPECT_EQ(FreeKeyDefault("frmSotaTime", "Nothing"), "");
}

// Without an options file, ReadSetting returns each key's default. WriteSetting accepts the folder
// with or without a trailing slash. The reads show where each key lands: kIniShowWarningAutoSet
// goes to options.ini under section "ShowWarningAutoSet" with key "Options", and
// kIniMenuVersionFile goes to posmenu.ini.
TEST(SettingsTable, HelperKeysReadTheirDefaultsAndRoundTrip) {
  testing::TempDir dir;
  const std::string folder = dir.Path().string();
  EXPECT_EQ(ReadSetting(folder, kIniShowDonate), "1");
  EXPECT_EQ(ReadSetting(folder, kIniMenuVersionFile), "1.0");
  ASSERT_TRUE(WriteSetting(folder, kIniShowWarningAutoSet, "0"));
  EXPECT_EQ(ReadIniValue(dir.File("options.ini"), "ShowWarningAutoSet", "Options", ""), "0");
  ASSERT_TRUE(WriteSetting(folder + "/", kIniMenuVersionFile, std::string(kMenuLayoutVersion)));
  EXPECT_EQ(ReadIniValue(dir.File("posmenu.ini"), "Version", "VersionFile", ""), "1.18");
}

}  // namespace
}  // namespace hexoria
