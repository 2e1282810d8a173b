// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/frm_auto_set.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>
#include <QVBoxLayout>

#include "artwork/cell_templates.h"
#include "document/artifact_catalog.h"
#include "widgets/option_button.h"
#include "widgets/orma_prop_storage.h"

namespace hexoria {

TfrmAutoSet::TfrmAutoSet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAutoSet"));
  setWindowTitle(QStringLiteral("Режим быстрого заполнения"));
  // These flags give the dialog a title and a close button and keep it above other windows, so it
  // stays in sight while the user clicks cells in the main window.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setModal(false);

  auto* purposes = new QGroupBox(this);
  purposes->setObjectName(QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(purposes);
  auto* label1 = new QLabel(QStringLiteral("Тип ресурсов"), purposes);
  label1->setObjectName(QStringLiteral("Label1"));
  auto* label3 = new QLabel(QStringLiteral("Тип зданий"), purposes);
  label3->setObjectName(QStringLiteral("Label3"));
  grid->addWidget(label1, 0, 1);
  grid->addWidget(label3, 0, 3);
  auto* image1 = new QLabel(purposes);
  image1->setObjectName(QStringLiteral("Image1"));
  // Both pictures are drawn at the screen's device pixel ratio, so they stay sharp on high-density
  // screens.
  image1->setPixmap(QPixmap::fromImage(CellTemplate(1, devicePixelRatioF())));
  auto* image2 = new QLabel(purposes);
  image2->setObjectName(QStringLiteral("Image2"));
  image2->setPixmap(QPixmap::fromImage(CellTemplate(7, devicePixelRatioF())));
  // Image1 spans rows 1 to 6, beside the six buttons of column 1, and Image2 spans rows 1 to 5,
  // beside the five buttons of column 3.
  grid->addWidget(image1, 1, 0, 6, 1, Qt::AlignTop);
  grid->addWidget(image2, 1, 2, 5, 1, Qt::AlignTop);
  grid->setColumnMinimumWidth(2, 60);

  auto* purposeGroup = new QButtonGroup(this);
  // Purposes run from 1 to 11, and each button's group id is its purpose. Purpose 9, for example,
  // goes to row 9 − 6 = 3 of column 3 and is stored at purposeButtons_[8]. Each lambda captures
  // its own copy of `p`, so every button reports its own purpose.
  for (int p = 1; p <= 11; ++p) {
    auto* button = new OptionButton(QString::fromStdString(PurposeName(p)), purposes);
    button->setObjectName(QStringLiteral("rad%1").arg(p));
    purposeGroup->addButton(button, p);
    // resources and "not set" in the first column, buildings in the second
    if (p <= 6)
      grid->addWidget(button, p, 1);
    else
      grid->addWidget(button, p - 6, 3);
    connect(button, &QAbstractButton::clicked, this, [this, p] { PurposeClick(p); });
    purposeButtons_[static_cast<size_t>(p - 1)] = button;
  }

  auto* capacities = new QGroupBox(this);
  capacities->setObjectName(QStringLiteral("GroupBox2"));
  auto* capacityLayout = new QGridLayout(capacities);
  label2_ = new QLabel(QStringLiteral("Максиальное количество возможных артефактов"), capacities);
  label2_->setObjectName(QStringLiteral("Label2"));
  capacityLayout->addWidget(label2_, 0, 0, 1, 4);
  auto* capacityGroup = new QButtonGroup(this);
  const char* const captions[4] = {"1 артефакт", "2 артефакта", "3 артефакта", "4 артефакта"};
  // The four capacities sit in row 1, columns 0 to 3, under the caption that spans all four
  // columns.
  for (int c = 1; c <= 4; ++c) {
    auto* button = new OptionButton(QString::fromUtf8(captions[c - 1]), capacities);
    button->setObjectName(QStringLiteral("rad1_%1").arg(c));
    capacityGroup->addButton(button, c);
    capacityLayout->addWidget(button, 1, c - 1);
    connect(button, &QAbstractButton::clicked, this, [this, c] { CapacityClick(c); });
    capacityButtons_[static_cast<size_t>(c - 1)] = button;
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(purposes);
  layout->addWidget(capacities);
  // SetFixedSize holds the dialog at its layout's size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The storage can be null, and showEvent and hideEvent check for that before using it.
  storage_ = TOrmaPropStorage::CreateFor(this);
}

void TfrmAutoSet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show made by the program resets the choices; a spontaneous one comes from the window
  // system.
  if (event->spontaneous()) return;  // back from minimised: nothing starts again
  // The position is restored before `shown` is emitted, so receivers already see the window where
  // it will stay.
  if (storage_ != nullptr) storage_->Restore();
  emit shown();
  capacity_ = 1;
  capacityButtons_[0]->setChecked(true);
  // Index 5 is purpose 6, and since 6 is not below 6, UpdateCapacityChoice disables the capacity
  // choice again.
  purpose_ = 6;
  purposeButtons_[5]->setChecked(true);
  purposeButtons_[5]->setFocus();
  UpdateCapacityChoice();
}

// The close button, Esc and the main window all end up here.
void TfrmAutoSet::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // A spontaneous hide, such as minimising, neither saves the position nor reports the window as
  // closed.
  if (event->spontaneous()) return;
  if (storage_ != nullptr) storage_->Save();
  emit closed();
}

void TfrmAutoSet::PurposeClick(int purpose) {
  purpose_ = purpose;
  UpdateCapacityChoice();
}

// Only the value is kept. The capacity buttons are disabled for purposes 6 to 11, so a click
// arrives here only for purposes 1 to 5.
void TfrmAutoSet::CapacityClick(int capacity) { capacity_ = capacity; }

void TfrmAutoSet::UpdateCapacityChoice() {
  // only the resources have a choice of capacity; every other purpose offers one place
  const bool resource = purpose_ < 6;
  label2_->setEnabled(resource);
  for (OptionButton* button : capacityButtons_) button->setEnabled(resource);
  // Purpose 3, for example, enables the capacity row. Purpose 9 disables it and forces capacity 1,
  // and it checks the first button so the shown choice matches capacity_.
  if (!resource) {
    capacity_ = 1;
    capacityButtons_[0]->setChecked(true);
  }
}

}  // namespace hexoria
