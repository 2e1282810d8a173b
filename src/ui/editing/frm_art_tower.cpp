// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/frm_art_tower.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include "artwork/art_pictures.h"
#include "artwork/tower_pictures.h"
#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "editing/frm_art_all.h"
#include "editing/picker_controls.h"
#include "text/number_format.h"
#include "widgets/main_services.h"

namespace hexoria {

namespace {

constexpr int kWidth = 584;
constexpr int kHeight = 387;

}  // namespace

TfrmArtTower::TfrmArtTower(TSotaCollection& doc, MainServices* services, QWidget* parent)
    : TowerWindow(doc, services, kTowerSlots, doc.TowerArray, parent) {
  setObjectName("frmArtTower");
  setWindowTitle("Башня артефактов");
  setFixedSize(kWidth, kHeight);

  BuildSlotBox(140, 64);
  // ImageEmpty stays hidden. It only holds the empty-slot pixmap that SlotPicture returns for any
  // code that is not a tower code.
  ImageEmpty = NewPicture(this, "ImageEmpty", QRect(0, 0, kSlotPictureSize, kSlotPictureSize), EmptySlotPicture());
  ImageEmpty->hide();

  BuildCommands(152);

  // One group box per tier t = 0 .. 2, placed at x = 8 + 190·t (8, 198, 388). Each is 188 wide, so
  // the last one ends at 576, which is kWidth − 8.
  const char* const boxes[3][2] = {
      {"GroupBox2", " Сотовый бонус "}, {"GroupBox3", " Комплексный бонус "}, {"GroupBox4", " Альянсовый бонус "}};
  const char* const prefixes[3] = {"lblS", "lblK", "lblA"};
  for (int t = 0; t < 3; ++t) {
    auto* box = new QGroupBox(boxes[t][1], this);
    box->setObjectName(boxes[t][0]);
    box->setGeometry(8 + 190 * t, 188, 188, 138);
    QWidget* panel = NewBlackPanel(box, QRect(6, 22, 176, 108));
    // Tier t gets five rows, one per resource 1 .. 5. totals_[t][r − 1] keeps the value label,
    // named with the tier's prefix plus r (for example lblK3 for the second tier's third
    // resource). ShowTotals later fills these labels.
    for (int r = 1; r <= 5; ++r)
      totals_[static_cast<size_t>(t)][static_cast<size_t>(r - 1)] =
          NewTotalsRow(panel, QString("lblName%1_%2").arg(t + 1).arg(r), QString::fromStdString(ResourceName(r)),
                       QString("%1%2").arg(prefixes[t]).arg(r), ResourceColor(r), r - 1);
  }
  BuildOkCancel(344, kWidth - 8);
  // Runs only after every control exists, as the last step of construction.
  RestoreSettings();
}

TfrmArtTower::~TfrmArtTower() = default;

// The rows that count belong to the settlement named by doc_.SotaIndex, not to settlement_.
ResourceVector TfrmArtTower::GetDohod(int tier, const Variant& towerArray) const {
  return TowerDohod(tier, towerArray, doc_.SotaIndex);
}

const Variant& TfrmArtTower::DocumentArray() const { return doc_.TowerArray; }

// Repeated calls keep the existing picker. DestroyPicker deletes it and nulls the pointer, so the
// next CreatePicker builds a fresh one.
void TfrmArtTower::CreatePicker() {
  if (picker_ == nullptr) picker_ = new TfrmArtAll(this);
}

void TfrmArtTower::DestroyPicker() {
  delete picker_;
  picker_ = nullptr;
}

// Dereferences picker_, so CreatePicker must have run before any slot is drawn.
QPixmap TfrmArtTower::SlotPicture(const TowerSlot& slot) const {
  const int c = slot.code;
  const int r = SlotResource(slot.value);
  // Silver and gold have no strip or size overlay. Their stock picture is scaled onto a black tile
  // of the strip tile size.
  if (c == kTowerSilver || c == kTowerGold) {
    QPixmap tile(kStripTileSize, kStripTileSize);
    tile.fill(Qt::black);
    {
      // The painter lives in its own block, so painting on the tile has ended before the tile is
      // composed.
      QPainter painter(&tile);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawPixmap(QRect(0, 0, kStripTileSize, kStripTileSize), picker_->StockSilverGold(r, c));
    }
    return ComposeSlotPicture(tile, QPixmap(), PlainSlotFrame());
  }
  // Any other code outside the tower range, such as 0 for an empty slot, shows the empty picture.
  if (!IsTowerCode(c)) return ImageEmpty->pixmap();
  const int tier = TowerTier(c);
  // The tile within the tier's strip is (c − 1) % 7, so code 10 gives tile 2, the third one. The
  // size overlay is picked by which group of seven the code falls in within its tier.
  return ComposeSlotPicture(CutStripTile(picker_->StockKindStrip(tier, r), (c - 1) % 7),
                            picker_->SizeOverlays(tier)[static_cast<size_t>(((c - 1) % kTowerCodesPerTier) / 7)],
                            PlainSlotFrame());
}

QString TfrmArtTower::SlotText(const TowerSlot& slot) const {
  return QString::fromStdString(TowerSlotText(slot, LocaleDecimalSeparator()));
}

QColor TfrmArtTower::SlotColour(const TowerSlot& slot) const { return ResourceColor(SlotResource(slot.value)); }

// Seeds the picker with the slot, runs it modally, and returns nothing on cancel. Otherwise it
// returns the picker's final code and value.
std::optional<TowerSlot> TfrmArtTower::Choose(const TowerSlot& slot) {
  picker_->code = slot.code;
  picker_->value = slot.value;
  picker_->exec();
  if (picker_->cancelled) return std::nullopt;
  return TowerSlot{picker_->code, picker_->value};
}

void TfrmArtTower::SortSlots(std::vector<TowerSlot>& towerSlots) const { SortTowerSlots(towerSlots); }

// Sums the working copy work_, not the document, so the totals follow unsaved edits. A resource
// whose sum is exactly zero has its label hidden. Index 0 of each sum vector is not shown.
void TfrmArtTower::ShowTotals() {
  const std::string separator = LocaleDecimalSeparator();
  for (int t = 1; t <= 3; ++t) {
    const ResourceVector sums = GetDohod(t, work_);
    for (int r = 1; r <= 5; ++r) {
      QLabel* label = totals_[static_cast<size_t>(t - 1)][static_cast<size_t>(r - 1)];
      const double sum = sums[static_cast<size_t>(r)];
      label->setText(QString::fromStdString(FormatNumber(sum, separator)) + "%");
      label->setVisible(sum != 0.0);
    }
  }
}

// Only settlement_'s kTowerSlots rows are replaced in the document's array. MarkModified is
// skipped when no services were given.
void TfrmArtTower::WriteBack(const std::vector<TowerSlot>& towerSlots) {
  doc_.TowerArray = WithTowerSlots(doc_.TowerArray, settlement_, kTowerSlots, towerSlots);
  if (services_ != nullptr) services_->MarkModified(QStringLiteral("Башня артефактов"));
}

}  // namespace hexoria
