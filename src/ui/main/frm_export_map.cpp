// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/frm_export_map.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "artwork/map_picture.h"

namespace hexoria {

namespace {

// Captions of field pages 1 to 3, looked up by field number minus one.
const std::array<const char*, 3> kFieldNames = {"домашняя сота", "нейтральная сота", "центральная сота"};

QRadioButton* Option(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

TfrmExportMap::TfrmExportMap(int currentField, QWidget* parent)
    : QDialog(parent), currentField_(currentField >= 1 && currentField <= 3 ? currentField : 1) {
  setObjectName(QStringLiteral("frmExportMap"));
  setWindowTitle(QStringLiteral("Экспорт карты"));

  auto* pages = new QGroupBox(QStringLiteral("Что показать"), this);
  pages->setObjectName(QStringLiteral("grpPage"));
  radPageAll_ = Option("radPageAll", QStringLiteral("Все три поля поселения рядом"), pages);
  radPageCurrent_ =
      Option("radPageCurrent",
             QStringLiteral("Только текущее поле (%1)").arg(QString::fromUtf8(kFieldNames[currentField_ - 1])), pages);
  // The defaults are all three fields at scale 1.
  radPageAll_->setChecked(true);
  auto* pageLayout = new QVBoxLayout(pages);
  pageLayout->addWidget(radPageAll_);
  pageLayout->addWidget(radPageCurrent_);

  auto* scales = new QGroupBox(QStringLiteral("Масштаб"), this);
  scales->setObjectName(QStringLiteral("grpScale"));
  radScale1_ = Option("radScale1", QStringLiteral("1× — как в окне программы"), scales);
  radScale2_ = Option("radScale2", QStringLiteral("2× — вдвое крупнее, для экранов высокой четкости"), scales);
  radScale1_->setChecked(true);
  auto* scaleLayout = new QVBoxLayout(scales);
  scaleLayout->addWidget(radScale1_);
  scaleLayout->addWidget(radScale2_);

  lblSize_ = new QLabel(this);
  lblSize_->setObjectName(QStringLiteral("lblSize"));

  auto* buttons = new QDialogButtonBox(this);
  // The AcceptRole button makes the box emit `accepted`, which is connected to accept below, and
  // the RejectRole button does the same for `rejected`.
  QPushButton* ok = buttons->addButton(QStringLiteral("Сохранить..."), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(scales);
  layout->addWidget(lblSize_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // A click toggles both the option turned off and the one turned on, so ShowSize can run twice
  // per click, setting the same text each time.
  for (QRadioButton* option : {radPageAll_, radPageCurrent_, radScale1_, radScale2_})
    connect(option, &QAbstractButton::toggled, this, [this] { ShowSize(); });
  // This first call fills the size label before any option has been touched.
  ShowSize();
}

// 0 stands for all three fields side by side, and otherwise the result is the current field, 1 to
// 3.
int TfrmExportMap::Page() const { return radPageCurrent_->isChecked() ? currentField_ : 0; }

int TfrmExportMap::Scale() const { return radScale2_->isChecked() ? 2 : 1; }

void TfrmExportMap::ShowSize() {
  // Multiplying the QSize by Scale() scales both sides, so at 2× a picture of w × h points is
  // reported as 2w × 2h.
  const QSize size = MapPictureSize(Page()) * Scale();
  lblSize_->setText(QStringLiteral("Размер картинки: %1 × %2 точек").arg(size.width()).arg(size.height()));
}

}  // namespace hexoria
