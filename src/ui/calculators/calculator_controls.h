// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

#include "calculators/unit_counts.h"

class QBoxLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace hexoria {

// The count fields of the two army calculators: per race a group " Воранеры " with one row per unit
// (name, field "txtHow" + race + "_" + unit, "шт."). Transports get no row when `withTransports` is
// false; their field stays nullptr and counts 0.
class UnitCountFields {
 public:
  // Builds the three race groups "GroupBox1" .. "GroupBox3" as children of `parent`.
  void Build(QWidget* parent, bool withTransports);
  // The three groups side by side, tops aligned.
  void AddGroupsTo(QBoxLayout* layout) const;
  QGroupBox* Group(int race) const { return groups_[race - 1]; }
  // Counts of the fields: empty or invalid texts count 0.
  UnitCounts Counts() const;
  void ClearAll();

 private:
  std::array<QGroupBox*, kRaces> groups_{};
  std::array<std::array<QLineEdit*, kUnitsPerRace>, kRaces> fields_{};
};

// Lets a field take digits only: typed or pasted, every other character is refused.
void AcceptDigitsOnly(QLineEdit* field);

// A push button with its caption and component name.
QPushButton* NamedButton(QWidget* parent, const QString& caption, const QString& name);
// A read-only, right-aligned result field with its component name.
QLineEdit* ResultField(QWidget* parent, const QString& name);

}  // namespace hexoria
