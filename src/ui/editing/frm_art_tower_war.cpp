// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/frm_art_tower_war.h"

#include <QGroupBox>
#include <QLabel>

#include "artwork/art_pictures.h"
#include "artwork/tower_pictures.h"
#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "editing/frm_art_all_war.h"
#include "editing/picker_controls.h"
#include "text/number_format.h"
#include "widgets/main_services.h"

namespace hexoria {

namespace {

constexpr int kWidth = 584;
// 40 px shorter than the tower window. OK and Cancel sit at kHeight − 40 = 300, below the three
// boxes, which end at 286.
constexpr int kHeight = 340;
// Used only for the race and religion captions.
const QColor kCaptionColour(189, 186, 156);

// The first row of a panel: one caption over the whole width.
QLabel* NewPanelCaption(QWidget* panel, const QString& name, const QColor& colour) {
  auto* label = new QLabel(panel);
  label->setObjectName(name);
  label->setGeometry(6, 4, panel->width() - 12, 20);
  StyleSlotLabel(label, colour);
  QFont font = label->font();
  font.setPixelSize(12);
  label->setFont(font);
  label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  return label;
}

}  // namespace

// Same base as the tower window, but with kWarTowerSlots slots over doc.TowerArrayWar.
TfrmArtTowerWar::TfrmArtTowerWar(TSotaCollection& doc, MainServices* services, QWidget* parent)
    : TowerWindow(doc, services, kWarTowerSlots, doc.TowerArrayWar, parent) {
  setObjectName("frmArtTowerWar");
  setWindowTitle("Военные артефакты");
  setFixedSize(kWidth, kHeight);

  BuildSlotBox(78, 0);
  // Hidden, like the tower window's. It only supplies the empty-slot pixmap for non-war codes.
  ImageEmpty = NewPicture(this, "ImageEmpty", QRect(0, 0, kSlotPictureSize, kSlotPictureSize), EmptySlotPicture());
  ImageEmpty->hide();

  BuildCommands(90);

  // Three 184-wide boxes at x = 8, 200 and 392. The last ends at 576, which is kWidth − 8.
  auto* box = new QGroupBox(" Бонус артефактов ", this);
  box->setObjectName("GroupBox2");
  box->setGeometry(8, 126, 184, 160);
  QWidget* panel = NewBlackPanel(box, QRect(6, 22, 172, 130));
  // One row per war class 1 .. 4, with the row argument starting at 0 because this panel has no
  // caption. lblS[v − 1] gets the class's percentage in ShowTotals.
  for (int v = 1; v <= 4; ++v)
    lblS[static_cast<size_t>(v - 1)] =
        NewTotalsRow(panel, QString("lblClass%1").arg(v), QString::fromStdString(WarClassName(v)),
                     QString("lblS%1").arg(v), WarClassColor(v), v - 1);

  box = new QGroupBox(" Бонус расы ", this);
  box->setObjectName("GroupBox3");
  box->setGeometry(200, 126, 184, 160);
  panel = NewBlackPanel(box, QRect(6, 22, 172, 130));
  // The caption takes the panel's first row, so the race rows below pass row arguments 1 and 2.
  lblRasa = NewPanelCaption(panel, "lblRasa", kCaptionColour);
  // The lblK labels are filled from the player's race in OpenExtras, never from the slots.
  lblK[0] = NewTotalsRow(panel, "lblRace1", "Атака", "lblK1", WarClassColor(1), 1);
  lblK[1] = NewTotalsRow(panel, "lblRace2", "Защиты", "lblK2", WarClassColor(2), 2);

  box = new QGroupBox(" Бонус религии ", this);
  box->setObjectName("GroupBox4");
  box->setGeometry(392, 126, 184, 160);
  panel = NewBlackPanel(box, QRect(6, 22, 172, 130));
  // As in the race box, the caption takes the first row and the four religion rows use row
  // arguments 1 .. 4.
  lblReligion = NewPanelCaption(panel, "lblReligion", kCaptionColour);
  for (int v = 1; v <= 4; ++v)
    lblA[static_cast<size_t>(v - 1)] =
        NewTotalsRow(panel, QString("lblReligionClass%1").arg(v), QString::fromStdString(WarClassName(v)),
                     QString("lblA%1").arg(v), WarClassColor(v), v);

  BuildOkCancel(kHeight - 40, kWidth - 8);
  RestoreSettings();
}

TfrmArtTowerWar::~TfrmArtTowerWar() = default;

// Counts the rows of the settlement named by doc_.SotaIndex.
WarVector TfrmArtTowerWar::GetDohod(const Variant& towerArray) const {
  return WarTowerDohod(towerArray, doc_.SotaIndex);
}

const Variant& TfrmArtTowerWar::DocumentArray() const { return doc_.TowerArrayWar; }

void TfrmArtTowerWar::CreatePicker() {
  if (picker_ == nullptr) picker_ = new TfrmArtAllWar(this);
}

void TfrmArtTowerWar::DestroyPicker() {
  delete picker_;
  picker_ = nullptr;
}

// Dereferences picker_, so CreatePicker must have run first.
QPixmap TfrmArtTowerWar::SlotPicture(const TowerSlot& slot) const {
  const int c = slot.code;
  // Codes outside the war range, such as 0, show the empty picture.
  if (!IsWarCode(c)) return ImageEmpty->pixmap();
  // The strip comes from the slot's war class. The tile is (c − 1) % 9 and the size overlay is (c
  // − 1) / 9, so code 12 gives tile 2 and overlay 1.
  return ComposeSlotPicture(CutStripTile(picker_->StockKindStrip(SlotWarClass(slot.value)), (c - 1) % 9),
                            picker_->SizeOverlays()[static_cast<size_t>((c - 1) / 9)], PlainSlotFrame());
}

QString TfrmArtTowerWar::SlotText(const TowerSlot& slot) const {
  return QString::fromStdString(WarSlotText(slot, LocaleDecimalSeparator()));
}

QColor TfrmArtTowerWar::SlotColour(const TowerSlot& slot) const { return WarClassColor(SlotWarClass(slot.value)); }

// Seeds the picker with the slot and runs it modally. It returns nothing on cancel, otherwise the
// picker's code and value.
std::optional<TowerSlot> TfrmArtTowerWar::Choose(const TowerSlot& slot) {
  picker_->code = slot.code;
  picker_->value = slot.value;
  picker_->exec();
  if (picker_->cancelled) return std::nullopt;
  return TowerSlot{picker_->code, picker_->value};
}

void TfrmArtTowerWar::SortSlots(std::vector<TowerSlot>& towerSlots) const { SortWarSlots(towerSlots); }

// Only the artifact box depends on the slots and is recomputed here, from the working copy work_.
// A class whose sum is exactly zero is hidden. The race and religion boxes are left to OpenExtras.
void TfrmArtTowerWar::ShowTotals() {
  const WarVector sums = GetDohod(work_);
  const std::string separator = LocaleDecimalSeparator();
  for (int v = 1; v <= 4; ++v) {
    QLabel* label = lblS[static_cast<size_t>(v - 1)];
    const double sum = sums[static_cast<size_t>(v)];
    label->setText(QString::fromStdString(FormatNumber(sum, separator)) + "%");
    label->setVisible(sum != 0.0);
  }
}

// Fills the race and religion boxes from the player's race and religion in the document,
// independent of any slot. The values lists must hold at least 2 and 4 texts, because they are
// indexed up to the label counts.
void TfrmArtTowerWar::OpenExtras() {
  const RaceBox race = RaceBoxTexts(doc_.RasaPlayer);
  lblRasa->setText(QString::fromStdString(race.caption));
  for (size_t i = 0; i < lblK.size(); ++i) lblK[i]->setText(QString::fromStdString(race.values[i]));
  const ReligionBox religion = ReligionBoxTexts(doc_.ReligionPlayer);
  lblReligion->setText(QString::fromStdString(religion.caption));
  for (size_t i = 0; i < lblA.size(); ++i) lblA[i]->setText(QString::fromStdString(religion.values[i]));
}

// Only settlement_'s kWarTowerSlots rows are replaced. MarkModified is skipped without services.
void TfrmArtTowerWar::WriteBack(const std::vector<TowerSlot>& towerSlots) {
  doc_.TowerArrayWar = WithTowerSlots(doc_.TowerArrayWar, settlement_, kWarTowerSlots, towerSlots);
  if (services_ != nullptr) services_->MarkModified(QStringLiteral("Военные артефакты"));
}

}  // namespace hexoria
