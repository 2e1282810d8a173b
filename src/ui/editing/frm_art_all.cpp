// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/frm_art_all.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "artwork/art_pictures.h"
#include "artwork/tower_pictures.h"
#include "document/artifact_catalog.h"
#include "document/tower_slots.h"
#include "editing/frm_art.h"
#include "editing/picker_controls.h"
#include "persistence/settings_table.h"
#include "text/number_format.h"
#include "widgets/option_button.h"

namespace hexoria {

namespace {

using namespace artifact_grid;

// Tall layout, which includes the silver and gold box; Refresh switches between this and
// kShortHeight.
constexpr int kWidth = 640;
constexpr int kTallHeight = 529;
constexpr int kShortHeight = 480;
constexpr int kKinds = 7;
// Captions of the three tier options, in tier order.
const char* const kTierNames[3] = {"Сотовые артефакты", "Комплексные артефакты", "Альянсные артефакты"};

// Tier of a tower code: 1 for the silver and gold artifacts.
int TierOfCode(int code) { return code >= kTowerSilver ? 1 : (code - 1) / kTowerCodesPerTier + 1; }

// Set of the silver and gold pictures that goes with a resource: 1, 2, else 3 (prodium's).
int SilverGoldSet(int resource) { return resource == 1 ? 1 : resource == 2 ? 2 : 3; }

// Resources 1, 2 and 5 are the only ones whose silver and gold box is shown.
bool HasSilverGold(int resource) { return resource == 1 || resource == 2 || resource == 5; }

}  // namespace

TfrmArtAll::TfrmArtAll(QWidget* parent) : QDialog(parent) {
  setObjectName("frmArtAll");
  setWindowTitle("Выбор артефакта");
  // A minimize button is offered, but setFixedSize still keeps the size under program control.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  NewHiddenCancel(this);

  auto* GroupBox1 = new QGroupBox(" Ресурс ", this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(4, 2, kWidth - 8, 44);
  // Each option is as wide as its caption, so that no resource name is cut; the spare width goes
  // between them.
  int used = 0;
  // First pass: give each option its natural width and add up the space used, counting 20 px for
  // the icon and its spacing.
  for (int r = 1; r <= 5; ++r) {
    auto* option = new OptionButton(QString::fromStdString(ResourceName(r)), GroupBox1);
    option->setObjectName(QString("radRes%1").arg(r));
    option->resize(option->sizeHint().width(), 20);
    used += 20 + option->width();
    connect(option, &QRadioButton::clicked, this, [this, r] { radResClick(r); });
    radRes[static_cast<size_t>(r - 1)] = option;
  }
  // Four gaps share the spare width between five options, after 16 px of margins, and never fall
  // below 4 px. For example, a 632 px box with 400 px used gives (632 − 16 − 400) / 4 = 54.
  const int gap = std::max(4, (GroupBox1->width() - 16 - used) / 4);
  // Second pass: place each icon at x and its option 20 px to the right, then move on by the
  // option width plus the gap.
  for (int r = 1, x = 8; r <= 5; ++r) {
    NewPicture(GroupBox1, QString("Image%1").arg(21 + r), QRect(x, 20, 16, 16), PurposeIcon(r, 16));
    OptionButton* option = radRes[static_cast<size_t>(r - 1)];
    option->move(x + 20, 18);
    x += 20 + option->width() + gap;
  }
  auto* GroupBox2 = new QGroupBox(" Тип артефактов ", this);
  GroupBox2->setObjectName("GroupBox2");
  GroupBox2->setGeometry(4, 48, kWidth - 8, 44);
  for (int t = 1; t <= 3; ++t) {
    auto* option = new OptionButton(kTierNames[t - 1], GroupBox2);
    option->setObjectName(QString("radType%1").arg(t));
    option->setGeometry(10 + 205 * (t - 1), 18, 200, 20);
    connect(option, &QRadioButton::clicked, this, [this, t] { radTypeClick(t); });
    radType[static_cast<size_t>(t - 1)] = option;
  }

  GroupBox = new QGroupBox(this);
  GroupBox->setObjectName("GroupBox");
  GroupBox->setGeometry(4, 94, kWidth - 8, 344);
  GroupBox->setAutoFillBackground(true);
  ImageLeft = NewLabel(GroupBox, "ImageLeft", QRect(8, kGridTop, kStripWidth, kStripHeight));
  for (int j = 0; j < kSizes; ++j) {
    const int x = kFirstColumn + kColumnStep * j;
    // These labels start empty, because the overlays differ by tier; Refresh fills them from
    // overlays_.
    imgTop[static_cast<size_t>(j)] =
        NewLabel(GroupBox, QString("imgTop%1").arg(j + 1),
                 QRect(x + (kButtonWidth - kSizePictureSize) / 2, 10, kSizePictureSize, kSizePictureSize));
    QLabel* word = NewLabel(GroupBox, QString("Label%1").arg(j + 1), QRect(x - 6, 50, kButtonWidth + 12, 18),
                            QString::fromStdString(ArtSizeName(kKinds * j + 1)).trimmed());
    word->setAlignment(Qt::AlignCenter);
  }
  for (int i = 0; i < kKinds; ++i) {
    const int top = kGridTop + kStripTileTop + kStripTileStep * i;
    lblTitle[static_cast<size_t>(i)] =
        NewLabel(GroupBox, QString("lblTitle%1").arg(i + 1), QRect(50, top, 136, kStripTileSize));
    lblTitle[static_cast<size_t>(i)]->setWordWrap(true);
    for (int j = 0; j < kSizes; ++j) {
      // Same column-wise numbering as the local picker. The number is the code within a tier, and
      // buttons_ is indexed by it minus one.
      const int n = kKinds * j + i + 1;
      QPushButton* button =
          NewArtButton(GroupBox, QString("Button%1").arg(n),
                       QRect(kFirstColumn + kColumnStep * j, top + (kStripTileSize - kButtonHeight) / 2, kButtonWidth,
                             kButtonHeight));
      connect(button, &QPushButton::clicked, this, [this, button] { Button1Click(button); });
      buttons_[static_cast<size_t>(n - 1)] = button;
    }
  }

  GroupBox3 = new QGroupBox(this);
  GroupBox3->setObjectName("GroupBox3");
  GroupBox3->setGeometry(4, 442, kWidth - 8, 82);
  const char* const names[2] = {"Серебрянный сотовый артефакт", "Золотой сотовый артефакт"};
  for (int k = 0; k < 2; ++k) {
    const int x = 10 + 312 * k;
    imgZoloto[static_cast<size_t>(k)] =
        NewLabel(GroupBox3, QString("imgZoloto%1").arg(k + 1), QRect(x, 16, kSilverGoldSize, kSilverGoldSize));
    // The fixed captions of the two columns are named Label7 and Label10.
    NewLabel(GroupBox3, QString("Label%1").arg(k == 0 ? 7 : 10), QRect(x + 44, 8, 254, 18), names[k]);
    lblZoloto[static_cast<size_t>(k)] =
        NewLabel(GroupBox3, QString("lblZoloto%1").arg(k + 1), QRect(x + 44, 26, 180, 18));
    QPushButton* button =
        NewArtButton(GroupBox3, QString("Button%1").arg(300 + k), QRect(x + 44, 48, kButtonWidth + 10, kButtonHeight));
    connect(button, &QPushButton::clicked, this, [this, button] { Button300Click(button); });
    // Index 0 is silver and index 1 is gold, matching code − kTowerSilver in FormShow.
    silverGold_[static_cast<size_t>(k)] = button;
  }

  // The stock: the kind strips of every tier and resource, the silver and gold pictures of the three
  // resources that have them, the size overlays of each tier.
  for (int t = 1; t <= 3; ++t) {
    // Fifteen hidden strip labels, named ImageLeft<tier>_<resource>, which StockKindStrip looks
    // up.
    for (int r = 1; r <= 5; ++r)
      NewPicture(this, QString("ImageLeft%1_%2").arg(t).arg(r), QRect(0, 0, kStripWidth, kStripHeight),
                 TowerKindStrip(t, r))
          ->hide();
    // Overlays are kept as pixmaps, not labels, so SizeOverlays can return them by reference.
    for (int j = 0; j < kSizes; ++j) overlays_[static_cast<size_t>(t - 1)].push_back(TowerSizeOverlay(t, j));
  }
  // Silver and gold sets 1, 2 and 3 belong to resources 1, 2 and 5, the order SilverGoldSet maps
  // to.
  const int setResources[3] = {1, 2, 5};
  for (int set = 1; set <= 3; ++set)
    for (int k = 1; k <= 2; ++k)
      NewPicture(this, QString("imgZolot%1_%2").arg(set).arg(k), QRect(0, 0, kSilverGoldSize, kSilverGoldSize),
                 SilverGoldPicture(setResources[set - 1], k == 2))
          ->hide();

  setFixedSize(kWidth, kTallHeight);
}

QPixmap TfrmArtAll::StockKindStrip(int tier, int resource) const {
  // A tier outside 1 to 3 gives a null pixmap, but a bad resource falls back to resource 1.
  if (tier < 1 || tier > 3) return {};
  if (resource < 1 || resource > 5) resource = 1;
  auto* picture = findChild<QLabel*>(QString("ImageLeft%1_%2").arg(tier).arg(resource), Qt::FindDirectChildrenOnly);
  return picture ? picture->pixmap() : QPixmap();
}

QPixmap TfrmArtAll::StockSilverGold(int resource, int code) const {
  // Any code other than gold selects the silver picture.
  const int k = code == kTowerGold ? 2 : 1;
  auto* picture =
      findChild<QLabel*>(QString("imgZolot%1_%2").arg(SilverGoldSet(resource)).arg(k), Qt::FindDirectChildrenOnly);
  return picture ? picture->pixmap() : QPixmap();
}

const std::vector<QPixmap>& TfrmArtAll::SizeOverlays(int tier) const {
  // The tier is clamped, so tier 0 gives tier 1's overlays and tier 7 gives tier 3's.
  return overlays_[static_cast<size_t>(std::clamp(tier, 1, 3) - 1)];
}

void TfrmArtAll::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TfrmArtAll::FormShow() {
  // Code 0 means a new artifact is being chosen. Only in that mode are the tier and resource read
  // from and written to the settings.
  addMode_ = code == 0;
  target_ = nullptr;
  const bool known = IsTowerCode(code);
  if (!addMode_ && known)
    target_ = code >= kTowerSilver ? silverGold_[static_cast<size_t>(code - kTowerSilver)]
                                   : buttons_[static_cast<size_t>((code - 1) % kTowerCodesPerTier)];
  if (addMode_) {
    resource_ = ReadStoredChoice(kIniAllArtLastRes);
    tier_ = ReadStoredChoice(kIniAllArtLastType);
  } else {
    resource_ = value;
    // A code the catalogue does not know starts on the honeycomb tier with nothing highlighted.
    tier_ = known ? TierOfCode(code) : 1;
  }
  if (resource_ < 1 || resource_ > 5) resource_ = 1;
  // A stored tier outside 1 .. 3 would leave the picker on a tier without pictures or bonuses.
  if (tier_ < 1 || tier_ > 3) tier_ = 1;
  // Tier 0 matches no real tier, so Refresh never highlights a button for an unknown code.
  incomingTier_ = known ? TierOfCode(code) : 0;
  // The highlight follows the resource the picker opened on, so switching resource and coming back
  // restores it.
  incomingResource_ = resource_;
  Refresh();
  // Reset on every showing; only the two artifact click handlers clear it.
  cancelled = true;
  OptionButton* option = radRes[static_cast<size_t>(std::min(resource_, 5) - 1)];
  // setChecked does not emit clicked, so setting the options here does not call radResClick or
  // radTypeClick again.
  option->setChecked(true);
  option->setFocus();
  radType[static_cast<size_t>(tier_ - 1)]->setChecked(true);
}

void TfrmArtAll::Refresh() {
  const int r = resource_;
  const int t = tier_;
  for (int i = 0; i < kKinds; ++i)
    lblTitle[static_cast<size_t>(i)]->setText(QString::fromStdString(ArtKindName(r, i + 1)));
  // Resources without silver and gold get an empty word; their box is hidden anyway.
  const QString zoloto = r == 1 ? "сила прогресса" : r == 2 ? "сила магии" : r == 5 ? "путь геккона" : "";
  for (QLabel* label : lblZoloto) label->setText(zoloto);

  ImageLeft->setPixmap(StockKindStrip(t, r));
  // For other resources the old pixmaps stay in the labels, but the box is hidden by the tall
  // check below.
  if (HasSilverGold(r))
    for (int k = 0; k < 2; ++k) imgZoloto[static_cast<size_t>(k)]->setPixmap(StockSilverGold(r, kTowerSilver + k));
  for (int j = 0; j < kSizes; ++j) imgTop[static_cast<size_t>(j)]->setPixmap(SizeOverlays(t)[static_cast<size_t>(j)]);

  // Each caption is the bonus of the global code n + kTowerCodesPerTier × (t − 1), rounded with
  // RoundDigits before formatting.
  for (int n = 1; n <= kTowerCodesPerTier; ++n)
    buttons_[static_cast<size_t>(n - 1)]->setText(
        BonusCaption(RoundDigits(TowerPercent(r, n + kTowerCodesPerTier * (t - 1)), -5)));
  // Silver and gold captions are refreshed only on tier 1, the only tier that shows them.
  if (t == 1)
    for (int k = 0; k < 2; ++k)
      silverGold_[static_cast<size_t>(k)]->setText(BonusCaption(RoundDigits(TowerPercent(r, kTowerSilver + k), -5)));

  // The incoming button is highlighted only while both the current tier and the current resource
  // match those the picker opened with. Any other view shows it as normal.
  if (target_ != nullptr) SetArtButtonLook(target_, incomingTier_ == t && incomingResource_ == r);

  // The window shrinks to the short height when the silver and gold box is hidden.
  const bool tall = t == 1 && HasSilverGold(r);
  GroupBox3->setVisible(tall);
  setFixedSize(kWidth, tall ? kTallHeight : kShortHeight);
}

void TfrmArtAll::radResClick(int resource) {
  resource_ = resource;
  Refresh();
}

void TfrmArtAll::radTypeClick(int tier) {
  tier_ = tier;
  Refresh();
}

int TfrmArtAll::SelectedOption(const std::array<OptionButton*, 5>& options) const {
  // Returns the first checked option as a 1-based index, and 1 if none is checked. Null entries,
  // such as the unused slots of radType, are skipped.
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i] != nullptr && options[i]->isChecked()) return static_cast<int>(i) + 1;
  return 1;
}

void TfrmArtAll::StoreChoiceInAddMode() {
  // The stored choice is read from the checked options at the moment of the click.
  if (!addMode_) return;
  WriteStoredChoice(kIniAllArtLastRes, SelectedOption(radRes));
  WriteStoredChoice(kIniAllArtLastType, SelectedOption(radType));
}

void TfrmArtAll::Button1Click(QPushButton* button) {
  const int n = NameNumber(button->objectName());
  StoreChoiceInAddMode();
  // Turns the button number into a global code. For example, Button5 on tier 2 gives 5 +
  // kTowerCodesPerTier.
  code = n + kTowerCodesPerTier * tier_ - kTowerCodesPerTier;
  value = resource_;
  cancelled = false;
  accept();
}

void TfrmArtAll::Button300Click(QPushButton* button) {
  StoreChoiceInAddMode();
  // The button name gives the code directly (300 or 301), whatever the tier.
  code = NameNumber(button->objectName());
  value = resource_;
  cancelled = false;
  accept();
}

void TfrmArtAll::done(int result) {
  // The reused picker starts clean next time.
  if (target_ != nullptr) SetArtButtonLook(target_, false);
  QDialog::done(result);
}

}  // namespace hexoria
