// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/picker_controls.h"

#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "calculators/unit_counts.h"
#include "document/artifact_catalog.h"
#include "editing/frm_art.h"
#include "persistence/ini_file.h"
#include "persistence/settings_table.h"
#include "widgets/settings_folder.h"

namespace hexoria {

// The parent owns the label; the caller only keeps the pointer.
QLabel* NewLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

QLabel* NewPicture(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& pixmap) {
  // The label starts with no text, then the pixmap is set on it.
  QLabel* picture = NewLabel(parent, name, geometry);
  picture->setPixmap(pixmap);
  return picture;
}

QPushButton* NewArtButton(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setFlat(true);
  button->setAutoFillBackground(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(false);
  // The button starts with the look SetArtButtonLook gives for false.
  SetArtButtonLook(button, false);
  return button;
}

QPushButton* NewHiddenCancel(QDialog* dialog) {
  auto* cmdCancel = new QPushButton("cmdCancel", dialog);
  cmdCancel->setObjectName("cmdCancel");
  // Placed where the picker's frames cover it, so the mouse never reaches it.
  cmdCancel->setGeometry(20, 200, 75, 25);
  // NoFocus keeps Tab from landing on it.
  cmdCancel->setFocusPolicy(Qt::NoFocus);
  cmdCancel->setAutoDefault(false);
  // Clicking it rejects the dialog, the same outcome as Esc in a QDialog.
  QObject::connect(cmdCancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return cmdCancel;
}

int NameNumber(const QString& name) {
  const std::string digits = DigitsOnly(name.toStdString());
  // More than six digits gives -1, which keeps std::stoi within int range; "Button17" gives 17, a
  // name with no digits gives -1.
  if (digits.empty() || digits.size() > 6) return -1;
  return std::stoi(digits);
}

int ReadStoredChoice(const IniKey& key) {
  const std::string path = SettingsFilePath(QString::fromUtf8(key.file.data(), key.file.size())).toStdString();
  const std::string text =
      ReadIniValue(path, std::string(key.section), std::string(key.key), std::string(key.defaultValue));
  // The default text is used when the key is missing; any text that is not a whole number, a bad
  // default included, gives 1.
  return ParseInt32(text).value_or(1);
}

void WriteStoredChoice(const IniKey& key, int value) {
  const std::string path = SettingsFilePath(QString::fromUtf8(key.file.data(), key.file.size())).toStdString();
  // The path is built as in ReadStoredChoice, so a written value is read back from the same file
  // and key.
  WriteIniValue(path, std::string(key.section), std::string(key.key), std::to_string(value));
}

// Wrapping decimalPoint in a QString turns it into one-character text for the core.
std::string LocaleDecimalSeparator() { return QString(QLocale().decimalPoint()).toStdString(); }

}  // namespace hexoria
