// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/file_dialog_memory.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "persistence/ini_file.h"
#include "widgets/settings_folder.h"

namespace hexoria {

namespace {

constexpr const char* kSection = "FileDialog";

std::string PosIni() { return SettingsFilePath(QStringLiteral("pos.ini")).toStdString(); }

// The toolkit's own dialog lists files in a tree view of four columns; a dialog of the desktop has
// none and keeps its own sizes.
QTreeView* DetailView(const QFileDialog& dialog) { return dialog.findChild<QTreeView*>(QStringLiteral("treeView")); }

// Column widths that hold the texts a folder of documents shows in size, type and date; the name
// takes the rest of the view's width.
void WidenColumns(QFileDialog& dialog) {
  QTreeView* view = DetailView(dialog);
  if (view == nullptr) return;
  QHeaderView* header = view->header();
  if (header->count() < 4) return;
  const QFontMetrics fm(view->font());
  const int padding = 3 * fm.averageCharWidth();
  const QString date = QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
  const int widths[3] = {fm.horizontalAdvance(QStringLiteral("1 023,99 КиБ")) + padding,
                         fm.averageCharWidth() * 24 + padding, fm.horizontalAdvance(date) + padding};
  int others = 0;
  for (int column = 1; column <= 3; ++column) {
    header->resizeSection(column, std::max(header->sectionSize(column), widths[column - 1]));
    others += header->sectionSize(column);
  }
  header->resizeSection(0, std::max(fm.averageCharWidth() * 30, view->viewport()->width() - others - 2));
}

}  // namespace

void RestoreFileDialog(QFileDialog& dialog) {
  const std::string ini = PosIni();
  const QByteArray state = QByteArray::fromBase64(QByteArray::fromStdString(ReadIniValue(ini, kSection, "State", "")));
  const int width = QString::fromStdString(ReadIniValue(ini, kSection, "Width", "")).toInt();
  const int height = QString::fromStdString(ReadIniValue(ini, kSection, "Height", "")).toInt();
  const QFontMetrics fm(dialog.font());
  QSize size(std::max(fm.averageCharWidth() * 125, 860), std::max(fm.height() * 34, 520));
  if (width > 0 && height > 0) size = QSize(width, height);
  // never larger than the screen the dialog opens on
  if (const QScreen* screen = dialog.screen()) size = size.boundedTo(screen->availableSize());
  const QString folder = dialog.directory().absolutePath();
  const bool restored = !state.isEmpty() && dialog.restoreState(state);
  // the folder is the one the caller chose, not the one of the last time
  dialog.setDirectory(folder);
  dialog.resize(size);
  // the first time, the columns are set once the dialog is laid out at its size
  if (!restored) QTimer::singleShot(0, &dialog, [&dialog] { WidenColumns(dialog); });
}

void RememberFileDialog(const QFileDialog& dialog) {
  const std::string ini = PosIni();
  WriteIniValue(ini, kSection, "Width", std::to_string(dialog.width()));
  WriteIniValue(ini, kSection, "Height", std::to_string(dialog.height()));
  WriteIniValue(ini, kSection, "State", dialog.saveState().toBase64().toStdString());
}

}  // namespace hexoria
