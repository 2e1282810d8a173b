// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace hexoria {

class OptionButton;

// "Поддержка программы Orma Гексория": the appeal to support the program, the choice of currency
// and amount, and the payment page of the maker's site.
class TfrmDonate : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDonate(QWidget* parent = nullptr);

  void rad1Click();
  void rad2Click();
  void cmdPayClick();

  // Closing stores "ShowDonate" from "Не показывать при старте".
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  QString OptionsIni() const;

  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Image1 = nullptr;
  OptionButton* rad1 = nullptr;
  OptionButton* rad2 = nullptr;
  QComboBox* txtSummaUE = nullptr;
  QComboBox* txtSummaRub = nullptr;
  QPushButton* cmdPay = nullptr;
  QPushButton* cmdCancel = nullptr;
  QCheckBox* chkShow = nullptr;
  bool shownOnce_ = false;
};

}  // namespace hexoria
