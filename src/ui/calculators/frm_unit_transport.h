// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "calculators/calculator_controls.h"
#include "document/army_units.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hexoria {

// "Расчет транспорта": how many transports of each kind carry the army's largest stack, and their
// total cargo capacity.
class TfrmUnitTransport : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmUnitTransport(QWidget* parent = nullptr);

 private:
  void cmdOKClick();
  void cmdClearClick();

  UnitCountFields fields_;
  // Result fields in the order of Transports(): (1,6), (1,13), (2,6), (2,13), (3,6), (3,13).
  std::array<QLineEdit*, kTransportUnits> results_{};
  QLabel* lblGrus = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace hexoria
