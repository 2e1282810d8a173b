// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/frm_art_all_war.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "artwork/art_pictures.h"
#include "artwork/tower_pictures.h"
#include "document/artifact_catalog.h"
#include "document/tower_slots.h"
#include "editing/frm_art.h"
#include "editing/picker_controls.h"
#include "persistence/settings_table.h"
#include "widgets/option_button.h"

namespace hexoria {

namespace {

using namespace artifact_grid;

// Window size; the single group box fills it minus a 4 px margin.
constexpr int kWidth = 640;
constexpr int kHeight = 439;
// Nine kind rows; with the size columns this gives the 54 buttons.
constexpr int kKinds = 9;

}  // namespace

TfrmArtAllWar::TfrmArtAllWar(QWidget* parent) : QDialog(parent) {
  setObjectName("frmArtAllWar");
  setWindowTitle("Выбор артефакта");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  NewHiddenCancel(this);

  GroupBox = new QGroupBox(this);
  GroupBox->setObjectName("GroupBox");
  GroupBox->setGeometry(4, 4, kWidth - 8, kHeight - 8);
  GroupBox->setAutoFillBackground(true);
  // The class options fill the corner above the kind names.
  for (int v = 1; v <= 4; ++v) {
    auto* option = new OptionButton(QString::fromStdString(WarClassName(v)), GroupBox);
    option->setObjectName(QString("radRes%1").arg(v));
    // The four class options form a 2 × 2 grid in the top-left corner. Class 1 is at (8, 12),
    // class 2 at (100, 12), class 3 at (8, 38) and class 4 at (100, 38).
    option->setGeometry(8 + 92 * ((v - 1) % 2), 12 + 26 * ((v - 1) / 2), 92, 22);
    connect(option, &QRadioButton::clicked, this, [this, v] { radResClick(v); });
    radRes[static_cast<size_t>(v - 1)] = option;
  }
  ImageLeft = NewLabel(GroupBox, "ImageLeft", QRect(8, kGridTop, kStripWidth, kWarStripHeight));
  for (int j = 0; j < kSizes; ++j) {
    const int x = kFirstColumn + kColumnStep * j;
    // Unlike the tower picker, one set of overlays serves every class, so the pictures are set
    // once here.
    NewPicture(GroupBox, QString("imgTop%1").arg(j + 1),
               QRect(x + (kButtonWidth - kSizePictureSize) / 2, 10, kSizePictureSize, kSizePictureSize),
               WarSizeOverlay(j));
    QLabel* word = NewLabel(GroupBox, QString("Label%1").arg(j + 1), QRect(x - 6, 50, kButtonWidth + 12, 18),
                            QString::fromStdString(ArtSizeName(7 * j + 1)).trimmed());
    word->setAlignment(Qt::AlignCenter);
  }
  for (int i = 0; i < kKinds; ++i) {
    const int top = kGridTop + kStripTileTop + kStripTileStep * i;
    lblTitle[static_cast<size_t>(i)] =
        NewLabel(GroupBox, QString("lblTitle%1").arg(i + 1), QRect(50, top, 136, kStripTileSize));
    for (int j = 0; j < kSizes; ++j) {
      // Codes run down each column of nine. For example, row 2 in column 1 gives 9 + 2 + 1 = 12.
      const int n = kKinds * j + i + 1;
      QPushButton* button =
          NewArtButton(GroupBox, QString("Button%1").arg(n),
                       QRect(kFirstColumn + kColumnStep * j, top + (kStripTileSize - kButtonHeight) / 2, kButtonWidth,
                             kButtonHeight));
      connect(button, &QPushButton::clicked, this, [this, button] { Button1Click(button); });
      buttons_[static_cast<size_t>(n - 1)] = button;
    }
  }
  // One hidden strip per class, named ImageLeft1_<class>, which StockKindStrip looks up.
  for (int v = 1; v <= 4; ++v)
    NewPicture(this, QString("ImageLeft1_%1").arg(v), QRect(0, 0, kStripWidth, kWarStripHeight), WarKindStrip(v))
        ->hide();
  for (int j = 0; j < kSizes; ++j) overlays_.push_back(WarSizeOverlay(j));

  setFixedSize(kWidth, kHeight);
}

QPixmap TfrmArtAllWar::StockKindStrip(int warClass) const {
  // A class outside 1 to 4 falls back to class 1's strip.
  if (warClass < 1 || warClass > 4) warClass = 1;
  auto* picture = findChild<QLabel*>(QString("ImageLeft1_%1").arg(warClass), Qt::FindDirectChildrenOnly);
  return picture ? picture->pixmap() : QPixmap();
}

void TfrmArtAllWar::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TfrmArtAllWar::FormShow() {
  addMode_ = code == 0;
  // For a code from 1 to kWarCodes, the button index is code − 1. The code does not depend on the
  // class, so the same button is the target under every class.
  target_ = !addMode_ && IsWarCode(code) ? buttons_[static_cast<size_t>((code - 1) % kWarCodes)] : nullptr;
  class_ = addMode_ ? ReadStoredChoice(kIniAllWarArtLastRes) : value;
  // A stored or incoming class outside 1 to 4 becomes 1.
  if (class_ < 1 || class_ > 4) class_ = 1;
  // The class the picker opened on; Refresh highlights the target only while this class is shown.
  incomingClass_ = class_;
  Refresh();
  // Reset on every showing; only Button1Click clears it.
  cancelled = true;
  OptionButton* option = radRes[static_cast<size_t>(class_ - 1)];
  // setChecked does not emit clicked, so radResClick is not called from here.
  option->setChecked(true);
  option->setFocus();
}

void TfrmArtAllWar::Refresh() {
  for (int i = 0; i < kKinds; ++i)
    lblTitle[static_cast<size_t>(i)]->setText(QString::fromStdString(WarArtName(class_, i + 1)));
  ImageLeft->setPixmap(StockKindStrip(class_));
  // Every class has the same bonuses.
  const std::string separator = LocaleDecimalSeparator();
  for (int n = 1; n <= kWarCodes; ++n)
    buttons_[static_cast<size_t>(n - 1)]->setText("+" + QString::fromStdString(WarButtonText(n, separator)));
  // Switching to another class shows the incoming button as normal, and switching back highlights
  // it again.
  if (target_ != nullptr) SetArtButtonLook(target_, incomingClass_ == class_);
}

void TfrmArtAllWar::radResClick(int warClass) {
  class_ = warClass;
  Refresh();
}

void TfrmArtAllWar::Button1Click(QPushButton* button) {
  // In add mode the checked class is stored for the next new artifact. The last checked option
  // wins, with 1 as the fallback.
  if (addMode_) {
    int selected = 1;
    for (size_t i = 0; i < radRes.size(); ++i)
      if (radRes[i]->isChecked()) selected = static_cast<int>(i) + 1;
    WriteStoredChoice(kIniAllWarArtLastRes, selected);
  }
  // Unlike the tower picker, the button number is the code itself, and the class is returned
  // separately in value.
  code = NameNumber(button->objectName());
  value = class_;
  cancelled = false;
  accept();
}

void TfrmArtAllWar::done(int result) {
  // Clears the highlight before closing, because the next FormShow may pick a different target and
  // would leave this one styled.
  if (target_ != nullptr) SetArtButtonLook(target_, false);
  QDialog::done(result);
}

}  // namespace hexoria
