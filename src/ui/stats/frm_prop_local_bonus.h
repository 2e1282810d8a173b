// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace hexoria {

class TSotaCollection;

// Every local artifact of one resource with its bonus and how many of them one settlement holds.
// It only reads the document.
class TfrmPropLocalBonus : public QDialog {
  Q_OBJECT
 public:
  TfrmPropLocalBonus(TSotaCollection& doc, int resource, int settlement, QWidget* parent = nullptr);
  void done(int result) override;

 private:
  TSotaCollection& doc_;
  int rememberedSotaIndex_;
};

}  // namespace hexoria
