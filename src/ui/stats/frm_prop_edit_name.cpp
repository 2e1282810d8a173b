// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/frm_prop_edit_name.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/cp1251_validator.h"

namespace hexoria {

// The two line edits start with the given name and address. The caller reads them back through
// SotaName and SotaAdress after exec returns, and nothing here compares or checks them.
TfrmPropEditName::TfrmPropEditName(const QString& name, const QString& adress, QWidget* parent)
    : QDialog(parent), txtSotaNameEdit_(new QLineEdit(name)), txtSotaAdressEdit_(new QLineEdit(adress)) {
  setObjectName(QStringLiteral("frmPropEditName"));
  setWindowTitle(QStringLiteral("Изменение наименование колонии"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  txtSotaNameEdit_->setObjectName(QStringLiteral("txtSotaNameEdit"));
  txtSotaAdressEdit_->setObjectName(QStringLiteral("txtSotaAdressEdit"));
  txtSotaNameEdit_->setMinimumWidth(260);
  // Each edit gets its own Cp1251Validator, parented to that edit so it is deleted with it. What
  // the validator accepts is decided in that class.
  txtSotaNameEdit_->setValidator(new Cp1251Validator(txtSotaNameEdit_));
  txtSotaAdressEdit_->setValidator(new Cp1251Validator(txtSotaAdressEdit_));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Наименованеие соты:")), 0, 0);
  grid->addWidget(txtSotaNameEdit_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Адрес соты:")), 1, 0);
  grid->addWidget(txtSotaAdressEdit_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("ОК"));
  ok->setObjectName(QStringLiteral("cmdClose"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Отмена"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 2, 0, 1, 2);
  // "ОК" accepts and "Отмена" rejects. The dialog keeps no result beyond the text in the edits, so
  // a caller tells the two apart only by exec's return value.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // SetFixedSize gives the window the layout's size hint and keeps the user from resizing it.
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

// Returns the current text, so reading it after "Отмена" still gives the edited text; callers must
// check exec's result first.
QString TfrmPropEditName::SotaName() const { return txtSotaNameEdit_->text(); }
QString TfrmPropEditName::SotaAdress() const { return txtSotaAdressEdit_->text(); }

}  // namespace hexoria
