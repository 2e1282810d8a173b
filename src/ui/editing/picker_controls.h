#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

namespace hexoria {

struct IniKey;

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
