// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <string_view>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace hexoria {

struct IniKey;

// The grid of artifact buttons the artifact window and the tower and war pickers share: kind rows
// from the top of the grid, size columns right of the kind names.
namespace artifact_grid {
constexpr int kSizes = 6;
constexpr int kGridTop = 72;
constexpr int kFirstColumn = 190;
constexpr int kColumnStep = 72;
constexpr int kButtonWidth = 57;
constexpr int kButtonHeight = 25;
}  // namespace artifact_grid

// The pickers' "cmdCancel": it lies under their frames, so Esc presses it while the mouse and Tab
// never reach it.
QPushButton* NewHiddenCancel(QDialog* dialog);

// Small builders shared by the tower and war pickers, the towers and the archive.
QLabel* NewLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = {});
QLabel* NewPicture(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& pixmap);
// A flat link-style artifact button in its normal look.
QPushButton* NewArtButton(QWidget* parent, const QString& name, const QRect& geometry);
// The number a control's name holds ("Button17" → 17), -1 when it holds none.
int NameNumber(const QString& name);

// A stored choice of "options.ini": its number, or 1 when the text is not a whole number.
int ReadStoredChoice(const IniKey& key);
void WriteStoredChoice(const IniKey& key, int value);

// The decimal separator of the user's locale, for the core's number formats.
std::string LocaleDecimalSeparator();

}  // namespace hexoria
