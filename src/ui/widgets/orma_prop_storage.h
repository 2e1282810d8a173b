// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "persistence/settings_table.h"

class QWidget;

namespace hexoria {

// While one lives, the storages read each settings file at most once and look every value up in
// that reading: the start of the program restores several windows key by key from one file. A
// write through a storage drops the reading of its file, so that the next value is read afresh.
class TOrmaPropStorageReadAhead {
 public:
  TOrmaPropStorageReadAhead();
  ~TOrmaPropStorageReadAhead();
  TOrmaPropStorageReadAhead(const TOrmaPropStorageReadAhead&) = delete;
  TOrmaPropStorageReadAhead& operator=(const TOrmaPropStorageReadAhead&) = delete;
};

// Keeps a window's size, position and state and a list of its controls' properties in one section
// of an ini file. Created as a child of the window it serves, with the objectName
// "OrmaPropStorage1"; the window's objectName prefixes the position keys. Each listed line
// "component.Property" is stored under "component_Property"; the component is found by objectName
// among the window's descendants and the property is mapped onto the Qt property that plays its role
// (Down and Checked: checked; Text: the text of an edit or editable combo box; Caption: a label's or
// button's text; Date and Time: a date or time edit's value as a day number; Tag: the "Tag" property).
// Every operation reads or writes the file at once and does nothing while the file name or the
// section is empty.
class TOrmaPropStorage : public QObject {
  Q_OBJECT
 public:
  explicit TOrmaPropStorage(QWidget* owner);
  // A storage configured from the settings table entry of `owner`'s objectName, its file in the
  // settings folder; nullptr when the table has no entry for the window.
  static TOrmaPropStorage* CreateFor(QWidget* owner);

  // A bare file name ("pos.ini") is taken from the settings folder; a path is used as it is.
  void SetIniFileName(const QString& fileName);
  QString IniFileName() const { return iniFileName_; }
  void SetIniSection(const QString& section) { iniSection_ = section; }
  QString IniSection() const { return iniSection_; }
  QString Version() const { return QStringLiteral("1.0"); }
  void SetOptions(TOrmaPropStorageOptions options) { options_ = options; }
  TOrmaPropStorageOptions Options() const { return options_; }
  void SetStringProperties(const QStringList& lines) { stringProperties_ = lines; }
  QStringList StringProperties() const { return stringProperties_; }
  // Applies section, options, list and file of a table entry.
  void Configure(const StorageInstance& instance);

  // Applies the stored values to the window and its controls; keys still missing are written with
  // the window's current (design) values. The controls' signals are blocked while a value is set,
  // so no handler runs (neither clicked() nor toggled() nor textChanged()): the window applies the
  // restored states itself after Restore(). A stored value that does not fit the property (not a
  // number, not "True"/"False", not a day number) is ignored and the design value stays; a size of
  // zero or less and a position that lies on no screen are ignored too.
  void Restore();
  // Stores the current values; size and position only while the window is in the normal state.
  void Save();
  QString ReadValue(const QString& key, const QString& defaultValue) const;
  // False when the file could not be written.
  bool WriteValue(const QString& key, const QString& value);
  // Several values in one replacement of the file; with `ownerOnly` (credentials) it is left
  // readable by its owner alone.
  bool WriteValues(const std::vector<std::pair<QString, QString>>& values, bool ownerOnly = false);
  bool WritePrivateValues(const std::vector<std::pair<QString, QString>>& values) { return WriteValues(values, true); }

 private:
  bool Active() const;
  QString StateText() const;
  std::optional<int> RestoreNumber(const QString& suffix, int current);
  QWidget* owner_;
  QString iniFileName_;
  QString iniSection_;
  TOrmaPropStorageOptions options_ = kDefaultStorageOptions;
  QStringList stringProperties_;
};

}  // namespace hexoria
