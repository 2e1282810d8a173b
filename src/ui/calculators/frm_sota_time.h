// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "document/sota_collection.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;

namespace hexoria {

class OptionButton;
class TOrmaPropStorage;

// "Путь до соты": the flight time between two complexes and the departure for an exact arrival.
// The document only offers the player's own complex numbers; nothing in it changes.
class TfrmSotaTime : public QDialog {
  Q_OBJECT
 public:
  TfrmSotaTime(TSotaCollection& doc, QWidget* parent = nullptr);

  void done(int result) override;

 private:
  void FormShow();
  void cmdOKClick();
  // The complex number of a field, or nothing after the field's message was shown.
  bool ReadComplex(QComboBox* field, int32_t& value);

  TSotaCollection& doc_;
  QComboBox* txtSota1 = nullptr;
  QComboBox* txtSota2 = nullptr;
  QComboBox* txtRing = nullptr;
  OptionButton* rad1_1 = nullptr;
  OptionButton* rad1_2 = nullptr;
  OptionButton* rad1_3 = nullptr;
  QTabWidget* pages_ = nullptr;
  QLineEdit* txtTime1 = nullptr;
  QLineEdit* txtTime2 = nullptr;
  QLineEdit* txtTime3 = nullptr;
  QTimeEdit* txtTimes1 = nullptr;
  QTimeEdit* txtTimes2 = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  TOrmaPropStorage* OrmaPropStorage1 = nullptr;
};

}  // namespace hexoria
