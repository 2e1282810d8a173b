// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "calculators/route_laying.h"

class QCheckBox;
class QDate;
class QDateEdit;
class QLabel;
class QPushButton;
class QTime;
class QTimeEdit;
class QToolButton;

namespace hexoria {

class OptionButton;
class TOrmaPropStorage;

// The short date and the long time without seconds of the user's locale, as the route results show them.
QString RouteDateText(const QDate& date);
QString RouteTimeText(const QTime& time);

// "Динамическая прокладка": dates, times and rounds against an attack for the rounds 2 to 11, moved
// together one round at a time with the arrows. Inputs, result texts and marks are kept in the
// settings from one run to the next.
class TfrmDinamo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDinamo(QWidget* parent = nullptr);

  void done(int result) override;

 private:
  void cmdOKClick();
  void cmdLeftClick();
  void cmdRightClick();
  void cmdClearClick();
  void ShowResults();

  RouteLaying route_;
  QDateEdit* DateEdit1 = nullptr;
  QTimeEdit* TimeEdit1 = nullptr;
  OptionButton* rad1_1 = nullptr;
  OptionButton* rad1_2 = nullptr;
  std::array<QLabel*, kRouteSlots> txtData_{};
  std::array<QLabel*, kRouteSlots> txtTime_{};
  std::array<QLabel*, kRouteSlots> txtRaund_{};
  std::array<QCheckBox*, kRouteSlots> chkOk_{};
  QPushButton* cmdOK = nullptr;
  QToolButton* cmdLeft = nullptr;
  QToolButton* cmdRight = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdCancel = nullptr;
  TOrmaPropStorage* OrmaPropStorage1 = nullptr;
};

}  // namespace hexoria
