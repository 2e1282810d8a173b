#include "widgets/orma_prop_storage.h"

#include <QWidget>

#include "persistence/ini_file.h"
#include "widgets/settings_folder.h"

namespace hexoria {

TOrmaPropStorage::TOrmaPropStorage(QWidget* owner) : QObject(owner), owner_(owner) {
  setObjectName(QStringLiteral("OrmaPropStorage1"));
}

TOrmaPropStorage* TOrmaPropStorage::CreateFor(QWidget* owner) {
  if (!owner) return nullptr;
  const StorageInstance* instance = FindStorageInstance(owner->objectName().toStdString());
  if (!instance) return nullptr;
  auto* storage = new TOrmaPropStorage(owner);
  storage->Configure(*instance);
  return storage;
}

void TOrmaPropStorage::SetIniFileName(const QString& fileName) {
  iniFileName_ = (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
                     ? fileName
                     : SettingsFilePath(fileName);
}

void TOrmaPropStorage::Configure(const StorageInstance& instance) {
  iniSection_ = QString::fromStdString(instance.section);
  options_ = instance.options;
  stringProperties_.clear();
  for (const std::string& line : instance.properties) stringProperties_ << QString::fromStdString(line);
  SetIniFileName(QString::fromStdString(instance.iniFile));
}

bool TOrmaPropStorage::Active() const { return owner_ && !iniFileName_.isEmpty() && !iniSection_.isEmpty(); }

void TOrmaPropStorage::Restore() {}

void TOrmaPropStorage::Save() {}

QString TOrmaPropStorage::ReadValue(const QString& key, const QString& defaultValue) const {
  if (!Active()) return defaultValue;
  return QString::fromStdString(ReadIniValue(iniFileName_.toStdString(), iniSection_.toStdString(),
                                             key.toStdString(), defaultValue.toStdString()));
}

bool TOrmaPropStorage::WriteValue(const QString& key, const QString& value) {
  if (!Active()) return false;
  return WriteIniValue(iniFileName_.toStdString(), iniSection_.toStdString(), key.toStdString(),
                       value.toStdString());
}

}  // namespace hexoria
