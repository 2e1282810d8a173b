// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "document/variant.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace hexoria {

class TOrmaPropStorage;
class TSotaCollection;

// The alliance bonus solved from the production figures the game shows. The figures typed for each
// settlement live in a working copy of PrihodArray until "ОК"; the science levels are the
// document's, one per resource.
class TfrmNauka : public QDialog {
  Q_OBJECT
 public:
  TfrmNauka(TSotaCollection& doc, QWidget* parent = nullptr);

  bool Confirmed() const { return confirmed_; }
  const Variant& WorkingCopy() const { return prihod_; }

  void SotaNameClick();
  void Compute();
  void cmdCopyClick();
  void cmdClosePress();
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TSotaCollection& doc_;
  Variant prihod_;
  int shown_ = 0;  // settlement number + 1 whose figures the fields show, 0 before the first
  int rememberedSotaIndex_ = 0;
  bool confirmed_ = false;
  bool closed_ = false;
  TOrmaPropStorage* storage_ = nullptr;

  QListWidget* list_ = nullptr;
  std::array<QLineEdit*, 6> txtNauka_{}, txtBasa_{}, txtBonus_{};
  std::array<QLabel*, 6> lblNauka_{}, lblS_{};
  QCheckBox* chkBBCode_ = nullptr;
};

}  // namespace hexoria
