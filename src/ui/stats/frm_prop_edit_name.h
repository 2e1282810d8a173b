// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace hexoria {

// Name and address of one settlement, as typed; nothing is checked.
class TfrmPropEditName : public QDialog {
  Q_OBJECT
 public:
  TfrmPropEditName(const QString& name, const QString& adress, QWidget* parent = nullptr);
  QString SotaName() const;
  QString SotaAdress() const;

 private:
  QLineEdit* txtSotaNameEdit_;
  QLineEdit* txtSotaAdressEdit_;
};

}  // namespace hexoria
