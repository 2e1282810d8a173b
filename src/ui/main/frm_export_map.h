// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace hexoria {

// "Экспорт карты": asks what to put on the picture of the current settlement's map (the three fields
// side by side or the current field only) and at which scale. The main window then asks for the
// file and writes it.
class TfrmExportMap : public QDialog {
  Q_OBJECT
 public:
  // currentField: the field of the page shown in the main window (1 .. 3).
  TfrmExportMap(int currentField, QWidget* parent = nullptr);

  // 0 for the three fields, else the current field 1 .. 3.
  int Page() const;
  // 1 or 2.
  int Scale() const;

 private:
  void ShowSize();

  int currentField_;
  QRadioButton* radPageAll_ = nullptr;
  QRadioButton* radPageCurrent_ = nullptr;
  QRadioButton* radScale1_ = nullptr;
  QRadioButton* radScale2_ = nullptr;
  QLabel* lblSize_ = nullptr;
};

}  // namespace hexoria
