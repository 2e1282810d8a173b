// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/orma_prop_storage.h"
#include "widgets/window_placement.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "persistence/ini_file.h"
#include "persistence/window_placement.h"
#include "text/number_format.h"
#include "widgets/settings_folder.h"

namespace hexoria {
namespace {

// Day numbers count from 30 December 1899; the fraction is the time of day.
const QDate kDayZero(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
// Far beyond any date an edit accepts, small enough to convert safely.
constexpr double kMaxDayNumber = 3.0e6;

std::optional<int> ParseInt(const QString& text) {
  bool ok = false;
  int value = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// A number written with the system's decimal separator; a point or comma written under another
// locale is accepted too, so that a changed system setting does not lose the value.
std::optional<double> ParseNumber(const QString& text) {
  QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  double value = QLocale::c().toDouble(t, &ok);
  if (!ok || !std::isfinite(value) || std::fabs(value) > kMaxDayNumber) return std::nullopt;
  return value;
}

QString FormatDayNumber(double value) {
  return QString::fromStdString(FormatNumber(value, QLocale::system().decimalPoint().toStdString()));
}

std::optional<bool> ParseBool(const QString& text) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

QString BoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// One listed property of one component: how its value is read as text and set from text.
struct Binding {
  enum class Kind { kChecked, kText, kComboText, kDate, kTime, kTag, kBool, kInt, kString };
  QObject* object = nullptr;
  Kind kind = Kind::kString;
  QByteArray qtProperty;  // for the kinds read through the meta-object
};

std::optional<Binding> GenericBinding(QObject* object, const QString& name) {
  const QMetaObject* meta = object->metaObject();
  QString lowered = name;
  if (!lowered.isEmpty()) lowered[0] = lowered[0].toLower();
  for (const QString& candidate : {name, lowered}) {
    int index = meta->indexOfProperty(candidate.toLatin1().constData());
    if (index < 0) continue;
    QMetaProperty prop = meta->property(index);
    if (!prop.isReadable() || !prop.isWritable()) return std::nullopt;
    Binding b{object, Binding::Kind::kString, QByteArray(prop.name())};
    switch (prop.metaType().id()) {
      case QMetaType::Bool:
        b.kind = Binding::Kind::kBool;
        return b;
      case QMetaType::Int:
        b.kind = Binding::Kind::kInt;
        return b;
      case QMetaType::QString:
        b.kind = Binding::Kind::kString;
        return b;
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

// Maps a property name of the stored list onto the Qt property of `object` that plays its role;
// nullopt when the component has nothing of the kind.
std::optional<Binding> BindingFor(QObject* object, const QString& name) {
  using Kind = Binding::Kind;
  if (name == QLatin1String("Down") || name == QLatin1String("Checked")) {
    if (object->metaObject()->indexOfProperty("checked") < 0) return std::nullopt;
    return Binding{object, Kind::kChecked, "checked"};
  }
  if (name == QLatin1String("Text")) {
    if (qobject_cast<QComboBox*>(object)) return Binding{object, Kind::kComboText, {}};
    if (qobject_cast<QPlainTextEdit*>(object)) return Binding{object, Kind::kString, "plainText"};
    if (qobject_cast<QLineEdit*>(object) || qobject_cast<QLabel*>(object) || qobject_cast<QAbstractButton*>(object) ||
        qobject_cast<QAction*>(object))
      return Binding{object, Kind::kString, "text"};
    return GenericBinding(object, name);
  }
  if (name == QLatin1String("Caption")) {
    if (qobject_cast<QGroupBox*>(object)) return Binding{object, Kind::kString, "title"};
    if (qobject_cast<QWidget*>(object) && qobject_cast<QWidget*>(object)->isWindow())
      return Binding{object, Kind::kString, "windowTitle"};
    if (object->metaObject()->indexOfProperty("text") >= 0) return Binding{object, Kind::kString, "text"};
    return std::nullopt;
  }
  if (name == QLatin1String("Date") || name == QLatin1String("Time")) {
    if (!qobject_cast<QDateTimeEdit*>(object)) return std::nullopt;
    return Binding{object, name == QLatin1String("Date") ? Kind::kDate : Kind::kTime, {}};
  }
  if (name == QLatin1String("Tag")) return Binding{object, Kind::kTag, "Tag"};
  return GenericBinding(object, name);
}

QString CurrentText(const Binding& b) {
  using Kind = Binding::Kind;
  switch (b.kind) {
    case Kind::kChecked:
    case Kind::kBool:
      return BoolText(b.object->property(b.qtProperty.constData()).toBool());
    case Kind::kComboText:
      return static_cast<QComboBox*>(b.object)->currentText();
    case Kind::kDate: {
      QDate date = static_cast<QDateTimeEdit*>(b.object)->date();
      return FormatDayNumber(static_cast<double>(kDayZero.daysTo(date)));
    }
    case Kind::kTime: {
      QTime time = static_cast<QDateTimeEdit*>(b.object)->time();
      return FormatDayNumber(time.msecsSinceStartOfDay() / kMsPerDay);
    }
    case Kind::kTag:
    case Kind::kInt:
      return QString::number(b.object->property(b.qtProperty.constData()).toInt());
    case Kind::kText:
    case Kind::kString:
      return b.object->property(b.qtProperty.constData()).toString();
  }
  return {};
}

// Sets the property from stored text; text that does not fit the property's type is ignored.
void ApplyText(const Binding& b, const QString& text) {
  using Kind = Binding::Kind;
  // A restored value is a state, not a user action: no handler runs for it.
  QSignalBlocker block(b.object);
  switch (b.kind) {
    case Kind::kChecked:
    case Kind::kBool:
      if (auto v = ParseBool(text)) b.object->setProperty(b.qtProperty.constData(), *v);
      return;
    case Kind::kComboText: {
      auto* combo = static_cast<QComboBox*>(b.object);
      if (combo->isEditable()) {
        combo->setEditText(text);
      } else if (int index = combo->findText(text); index >= 0) {
        combo->setCurrentIndex(index);
      }
      return;
    }
    case Kind::kDate:
      if (auto v = ParseNumber(text)) {
        QDate date = kDayZero.addDays(static_cast<qint64>(std::floor(*v)));
        if (date.isValid()) static_cast<QDateTimeEdit*>(b.object)->setDate(date);
      }
      return;
    case Kind::kTime:
      if (auto v = ParseNumber(text)) {
        double fraction = *v - std::floor(*v);
        int ms = static_cast<int>(std::lround(fraction * kMsPerDay)) % static_cast<int>(kMsPerDay);
        static_cast<QDateTimeEdit*>(b.object)->setTime(QTime::fromMSecsSinceStartOfDay(ms));
      }
      return;
    case Kind::kTag:
    case Kind::kInt:
      if (auto v = ParseInt(text)) b.object->setProperty(b.qtProperty.constData(), *v);
      return;
    case Kind::kText:
    case Kind::kString:
      b.object->setProperty(b.qtProperty.constData(), text);
      return;
  }
}

// "component.Property" split at the first point; nullopt for a line without a property name.
std::optional<std::pair<QString, QString>> SplitLine(const QString& line) {
  int point = line.indexOf(QLatin1Char('.'));
  if (point < 0) return std::nullopt;
  return std::make_pair(line.left(point), line.mid(point + 1));
}

bool IsMaximized(const QWidget* w) { return w->windowState() & Qt::WindowMaximized; }
bool IsMinimized(const QWidget* w) { return w->windowState() & Qt::WindowMinimized; }

// The available areas of the screens, for placing a window within reach.
std::vector<PixelRect> ScreenRects() {
  std::vector<PixelRect> rects;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect r = screen->availableGeometry();
    rects.push_back({r.x(), r.y(), r.width(), r.height()});
  }
  return rects;
}

}  // namespace

namespace {

// The readings kept while a read-ahead lives, by file (nullopt: missing or unreadable).
struct ReadAhead {
  int depth = 0;
  std::map<std::string, std::optional<std::string>> files;
};

ReadAhead& Readings() {
  static ReadAhead readings;
  return readings;
}

}  // namespace

TOrmaPropStorageReadAhead::TOrmaPropStorageReadAhead() { ++Readings().depth; }

TOrmaPropStorageReadAhead::~TOrmaPropStorageReadAhead() {
  if (--Readings().depth == 0) Readings().files.clear();
}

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

QString TOrmaPropStorage::StateText() const {
  if (IsMaximized(owner_)) return QStringLiteral("1");
  if (IsMinimized(owner_) && (options_ & ormaSaveStateMinimized)) return QStringLiteral("2");
  return QStringLiteral("0");
}

// Reads the key; a missing key ("-1") is filled with the current value. Returns the value to apply.
std::optional<int> TOrmaPropStorage::RestoreNumber(const QString& suffix, int current) {
  const QString key = owner_->objectName() + suffix;
  QString stored = ReadValue(key, QStringLiteral("-1"));
  if (stored == QLatin1String("-1")) {
    WriteValue(key, QString::number(current));
    return std::nullopt;
  }
  return ParseInt(stored);
}

void TOrmaPropStorage::Restore() {
  if (!Active()) return;
  if (options_ & ormaSize) {
    std::optional<int> width = RestoreNumber(QStringLiteral("_Width"), owner_->width());
    std::optional<int> height = RestoreNumber(QStringLiteral("_Height"), owner_->height());
    // A size of nothing would leave a window nobody can see or grab.
    QSize size = owner_->size();
    if (width && *width > 0) size.setWidth(*width);
    if (height && *height > 0) size.setHeight(*height);
    // No larger than the largest screen, before Qt adds anything to it.
    const PixelRect limited = PlaceWindow({0, 0, size.width(), size.height()}, ScreenRects());
    owner_->resize(static_cast<int>(limited.width), static_cast<int>(limited.height));
  }
  if (options_ & ormaPosition) {
    std::optional<int> left = RestoreNumber(QStringLiteral("_Left"), owner_->x());
    std::optional<int> top = RestoreNumber(QStringLiteral("_Top"), owner_->y());
    // A stored position from which the window cannot be reached (a screen that is gone, numbers
    // that no screen has) is not restored; the window opens where it would by design, which is
    // itself brought within reach. Everything is summed in 64 bits: stored numbers may be extreme.
    // nothing stored yet: the window opens where the program places it the first time
    SetPositionRestored(owner_, left.has_value() || top.has_value());
    const QSize frame = owner_->frameGeometry().size();
    const std::vector<PixelRect> screens = ScreenRects();
    const PixelRect stored{left.value_or(owner_->x()), top.value_or(owner_->y()), frame.width(), frame.height()};
    PixelRect placed = PlaceWindow(stored, screens);
    if (placed.left != stored.left || placed.top != stored.top) {
      placed = PlaceWindow({owner_->x(), owner_->y(), frame.width(), frame.height()}, screens);
    }
    if (PositionRestored(owner_)) owner_->move(static_cast<int>(placed.left), static_cast<int>(placed.top));
  }
  if (options_ & ormaState) {
    const QString key = owner_->objectName() + QStringLiteral("_State");
    QString state = ReadValue(key, QStringLiteral("-1"));
    if (state == QLatin1String("-1")) {
      state = StateText();
      WriteValue(key, state);
    }
    Qt::WindowStates flags = owner_->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    if (state == QLatin1String("1")) {
      flags |= Qt::WindowMaximized;
    } else if (state != QLatin1String("0") && (options_ & ormaSaveStateMinimized)) {
      // Without ormaSaveStateMinimized no window is ever restored minimised.
      flags |= Qt::WindowMinimized;
    }
    owner_->setWindowState(flags);
  }
  for (const QString& line : stringProperties_) {
    auto parts = SplitLine(line);
    if (!parts) continue;
    QObject* component = owner_->findChild<QObject*>(parts->first);
    if (!component) continue;
    auto binding = BindingFor(component, parts->second);
    if (!binding) continue;
    const QString key = parts->first + QLatin1Char('_') + parts->second;
    const QString stored = ReadValue(key, QString());
    if (stored.isEmpty()) {
      WriteValue(key, CurrentText(*binding));
    } else {
      ApplyText(*binding, stored);
    }
  }
}

void TOrmaPropStorage::Save() {
  if (!Active()) return;
  const QString owner = owner_->objectName();
  const bool normal = !IsMaximized(owner_) && !IsMinimized(owner_) && !owner_->isFullScreen();
  // every value in one replacement of the file: a window closing waits for the disk once
  std::vector<std::pair<QString, QString>> values;
  auto add = [&values](const QString& key, const QString& value) { values.emplace_back(key, value); };
  if ((options_ & ormaSize) && normal) {
    add(owner + QStringLiteral("_Width"), QString::number(owner_->width()));
    add(owner + QStringLiteral("_Height"), QString::number(owner_->height()));
  }
  if ((options_ & ormaPosition) && normal) {
    add(owner + QStringLiteral("_Left"), QString::number(owner_->x()));
    add(owner + QStringLiteral("_Top"), QString::number(owner_->y()));
  }
  if (options_ & ormaState) add(owner + QStringLiteral("_State"), StateText());
  for (const QString& line : stringProperties_) {
    auto parts = SplitLine(line);
    if (!parts) continue;
    QObject* component = owner_->findChild<QObject*>(parts->first);
    if (!component) continue;
    if (auto binding = BindingFor(component, parts->second))
      add(parts->first + QLatin1Char('_') + parts->second, CurrentText(*binding));
  }
  if (!values.empty()) WriteValues(values);
}

QString TOrmaPropStorage::ReadValue(const QString& key, const QString& defaultValue) const {
  if (!Active()) return defaultValue;
  if (Readings().depth > 0) {
    const std::string path = iniFileName_.toStdString();
    auto file = Readings().files.find(path);
    if (file == Readings().files.end()) file = Readings().files.emplace(path, ReadIniText(path)).first;
    if (!file->second) return defaultValue;
    return QString::fromStdString(
        IniValueInText(*file->second, iniSection_.toStdString(), key.toStdString(), defaultValue.toStdString()));
  }
  return QString::fromStdString(ReadIniValue(iniFileName_.toStdString(), iniSection_.toStdString(), key.toStdString(),
                                             defaultValue.toStdString()));
}

bool TOrmaPropStorage::WriteValue(const QString& key, const QString& value) { return WriteValues({{key, value}}); }

bool TOrmaPropStorage::WriteValues(const std::vector<std::pair<QString, QString>>& values, bool ownerOnly) {
  if (!Active()) return false;
  Readings().files.erase(iniFileName_.toStdString());
  std::vector<std::pair<std::string, std::string>> stdValues;
  for (const auto& [key, value] : values) stdValues.emplace_back(key.toStdString(), value.toStdString());
  return WriteIniValues(iniFileName_.toStdString(), iniSection_.toStdString(), stdValues, ownerOnly);
}

}  // namespace hexoria
