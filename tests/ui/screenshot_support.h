// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace hexoria::test {

// Saves a picture of `window` as NAME.png into the folder named by HEXORIA_SCREENSHOT_DIR, when that
// variable is set (for looking at a window by eye; nothing is compared).
inline void SaveScreenshot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("HEXORIA_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace hexoria::test
