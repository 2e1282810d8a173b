// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "calculators/army_cost.h"
#include "calculators/calculator_controls.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace hexoria {

class TOrmaPropStorage;

// "Стоимость армии": the price of an army in every resource and in one resource with a markup.
// The last computed price outlives the window for the whole run, so a reopened window shows it again.
class TfrmUnitsCost : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmUnitsCost(QWidget* parent = nullptr);

  // The price of the last "Рассчитать" of this run (all zero before the first).
  static ArmyCost& LastCost();

  void done(int result) override;

 private:
  void cmdOKClick();
  void cmdClearClick();
  void ShowResults();

  UnitCountFields fields_;
  std::array<QLineEdit*, 6> lblRes1_{};  // caderium, nanocrystals, energy, food, prodium, workers
  std::array<QLineEdit*, 5> lblRes2_{};  // caderium, nanocrystals, energy, food, prodium
  QComboBox* txtNacenka = nullptr;
  QCheckBox* chkTriada = nullptr;
  QComboBox* txtTriada = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdCancel = nullptr;
  TOrmaPropStorage* OrmaPropStorage1 = nullptr;
};

}  // namespace hexoria
