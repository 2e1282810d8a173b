// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/calculator_controls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "document/army_units.h"

namespace hexoria {

void AcceptDigitsOnly(QLineEdit* field) {
  // The validator is parented to the field, so it is destroyed with it. "[0-9]*" also accepts an
  // empty text.
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
}

QPushButton* NamedButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QLineEdit* ResultField(QWidget* parent, const QString& name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setAlignment(Qt::AlignRight);
  return field;
}

void UnitCountFields::AddGroupsTo(QBoxLayout* layout) const {
  // Build must run first; until then every entry of groups_ is nullptr.
  for (QGroupBox* group : groups_) layout->addWidget(group, 0, Qt::AlignTop);
}

void UnitCountFields::Build(QWidget* parent, bool withTransports) {
  // Races and units are numbered from 1, while the arrays are indexed from 0, hence the race − 1
  // and unit − 1 below.
  for (int race = 1; race <= kRaces; ++race) {
    auto* group = new QGroupBox(QStringLiteral(" %1 ").arg(QString::fromStdString(RaceName(race))), parent);
    group->setObjectName(QStringLiteral("GroupBox%1").arg(race));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    int row = 0;
    for (int unit = 1; unit <= kUnitsPerRace; ++unit) {
      // A skipped transport leaves its fields_ entry nullptr. Counts and ClearAll pass over such
      // entries.
      if (!withTransports && IsTransport(unit)) continue;
      auto* name = new QLabel(QString::fromStdString(UnitName(race, unit)), group);
      auto* field = new QLineEdit(group);
      field->setObjectName(QStringLiteral("txtHow%1_%2").arg(race).arg(unit));
      // The width fits ten digits plus 12 pixels for the frame and margins.
      field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10 + 12);
      field->setAlignment(Qt::AlignRight);
      AcceptDigitsOnly(field);
      // The buddy lets the label's shortcut put focus on the field.
      name->setBuddy(field);
      grid->addWidget(name, row, 0);
      grid->addWidget(field, row, 1);
      grid->addWidget(new QLabel(QStringLiteral("шт."), group), row, 2);
      fields_[race - 1][unit - 1] = field;
      // `row` advances only for rows actually placed, so skipped transports leave no gap in the
      // grid.
      ++row;
    }
    groups_[race - 1] = group;
  }
}

UnitCounts UnitCountFields::Counts() const {
  // Value-initialised, so every unit without a field counts 0.
  UnitCounts counts{};
  for (int r = 0; r < kRaces; ++r)
    for (int u = 0; u < kUnitsPerRace; ++u)
      if (fields_[r][u]) counts[r][u] = CountOfText(fields_[r][u]->text().toStdString());
  return counts;
}

void UnitCountFields::ClearAll() {
  for (auto& race : fields_)
    for (QLineEdit* field : race)
      if (field) field->clear();
}

}  // namespace hexoria
