// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;

namespace hexoria {

// The warning before quick-fill mode starts: quick-fill overwrites cells without asking. "ОК"
// accepts (and, with "Больше не показывать" ticked, skips the warning from then on); "Отмена", Esc
// or the close button decline.
class TfrmAutoSetWarning : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAutoSetWarning(QWidget* parent = nullptr);
  bool Cancelled() const { return cancelled_; }
  // The warning's lines, joined by line breaks.
  static QString WarningText();

  void cmdOKClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool cancelled_ = true;
  QCheckBox* chkShow_ = nullptr;
};

}  // namespace hexoria
