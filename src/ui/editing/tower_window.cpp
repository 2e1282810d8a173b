// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/tower_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "document/sota_collection.h"
#include "editing/tower_slot_picture.h"
#include "widgets/main_services.h"
#include "widgets/orma_prop_storage.h"

namespace hexoria {

namespace {

// Horizontal distance between slots: slot k lies in column (k − 1) % perRow, so with ten to a row
// slot 12 sits at x = 8 + 56 × 1 = 64 in the second row.
constexpr int kSlotStep = 56;
constexpr int kSlotLeft = 8;
constexpr int kRowHeight = 20;

}  // namespace

QWidget* NewBlackPanel(QWidget* parent, const QRect& geometry) {
  auto* panel = new QWidget(parent);
  panel->setGeometry(geometry);
  // Without autoFillBackground the palette's black Window colour would not be painted.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, Qt::black);
  panel->setPalette(palette);
  return panel;
}

QColor PlainSlotFrame() { return QColor(72, 16, 90); }

void StyleSlotLabel(QLabel* label, const QColor& colour) {
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(11);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QLabel* NewTotalsRow(QWidget* panel, const QString& name, const QString& nameCaption, const QString& valueName,
                     const QColor& colour, int row) {
  constexpr int kValueWidth = 58;
  auto* caption = new QLabel(nameCaption, panel);
  caption->setObjectName(name);
  // The caption takes the panel's width less the 58 px value column and 12 px of margins; in a 200
  // px panel, row 2 puts the caption at (6, 44), 130 wide, and the value at x 136.
  caption->setGeometry(6, 4 + kRowHeight * row, panel->width() - 12 - kValueWidth, kRowHeight);
  auto* value = new QLabel(panel);
  value->setObjectName(valueName);
  value->setGeometry(panel->width() - 6 - kValueWidth, 4 + kRowHeight * row, kValueWidth, kRowHeight);
  for (QLabel* label : {caption, value}) {
    StyleSlotLabel(label, colour);
    // StyleSlotLabel centres the text, so the alignment is set again afterwards: captions on the
    // left, values on the right.
    label->setAlignment(Qt::AlignVCenter | (label == value ? Qt::AlignRight : Qt::AlignLeft));
  }
  // Only the value label is returned, so the caller can fill in the number later.
  return value;
}

TowerWindow::TowerWindow(TSotaCollection& doc, MainServices* services, int towerSlots, const Variant& documentArray,
                         QWidget* parent)
    : QDialog(parent), doc_(doc), services_(services), slots_(towerSlots) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The working copy has the document array's shape, all zeros until the settlement's rows are read.
  work_ = Variant::IntArray(documentArray.bounds.size() == 2 ? documentArray.bounds
                                                             : std::vector<VarBound>{{1, towerSlots * 10}, {1, 2}});
}

QWidget* TowerWindow::BuildSlotBox(int height, int rowStep) {
  auto* GroupBox = new QGroupBox(this);
  GroupBox->setObjectName("GroupBox");
  // The box spans the window's width less 8 px on each side, so the window's size must be set
  // before this builder runs.
  GroupBox->setGeometry(8, 4, width() - 16, height);
  auto* Label6 = new QLabel(GroupBox);
  Label6->setObjectName("Label6");
  // Label6 fills the box but for a 2 px border and paints the black background under the slots.
  Label6->setGeometry(2, 2, GroupBox->width() - 4, GroupBox->height() - 4);
  Label6->setAutoFillBackground(true);
  QPalette black = Label6->palette();
  black.setColor(QPalette::Window, Qt::black);
  Label6->setPalette(black);
  // The first row of slots starts 12 px below the box's top.
  BuildSlots(GroupBox, 12, rowStep, 10);
  return GroupBox;
}

void TowerWindow::BuildSlots(QWidget* box, int firstTop, int rowStep, int perRow) {
  for (int k = 1; k <= slots_; ++k) {
    const int x = kSlotLeft + kSlotStep * ((k - 1) % perRow);
    const int top = firstTop + rowStep * ((k - 1) / perRow);
    auto* picture = new TowerSlotPicture(box);
    picture->setObjectName(QString("img%1").arg(k));
    picture->move(x, top);
    // Each slot's lambda keeps its own k, so the click selects exactly that slot.
    connect(picture, &TowerSlotPicture::clicked, this, [this, k] { img1Click(k); });
    connect(picture, &TowerSlotPicture::doubleClicked, this, [this, k] {
      // A double-click selects the slot first, so the edit acts on it.
      img1Click(k);
      cmdEditClick();
    });
    auto* label = new QLabel(box);
    label->setObjectName(QString("lblimg%1").arg(k));
    // The caption sits 42 px below the picture's top, just under the 40 px picture, and is 4 px
    // wider than it.
    label->setGeometry(x - 2, top + 42, 44, 13);
    // Pictures and labels are stored in slot order, so index k − 1 is slot k everywhere else in
    // the window.
    pictures_.push_back(picture);
    labels_.push_back(label);
  }
}

void TowerWindow::BuildCommands(int top) {
  auto* cmdSort = new QPushButton("Сортировать", this);
  cmdSort->setObjectName("cmdSort");
  cmdSort->setGeometry(8, top, 110, 26);
  connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSortClick(); });
  chkText = new QCheckBox("Показывать подписи", this);
  chkText->setObjectName("chkText");
  chkText->setGeometry(128, top + 2, 200, 22);
  chkText->setChecked(true);
  connect(chkText, &QCheckBox::clicked, this, [this] { chkTextClick(); });
  auto* cmdEdit = new QPushButton("Изменить", this);
  cmdEdit->setObjectName("cmdEdit");
  // Edit and delete are placed from the right edge using width(), so the window's size must
  // already be set.
  cmdEdit->setGeometry(width() - 224, top, 104, 26);
  connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEditClick(); });
  auto* cmdDel = new QPushButton("Удалить", this);
  cmdDel->setObjectName("cmdDel");
  cmdDel->setGeometry(width() - 112, top, 104, 26);
  connect(cmdDel, &QPushButton::clicked, this, [this] { cmdDelClick(); });
  // With autoDefault off, Enter presses none of these buttons.
  for (QPushButton* b : {cmdSort, cmdEdit, cmdDel}) b->setAutoDefault(false);
}

void TowerWindow::BuildOkCancel(int top, int right) {
  auto* cmdOK = new QPushButton("ОК", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(right - 200, top, 96, 28);
  cmdOK->setAutoDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  auto* cmdCancel = new QPushButton("Отмена", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setGeometry(right - 96, top, 96, 28);
  cmdCancel->setAutoDefault(false);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TowerWindow::RestoreSettings() {
  // CreateFor may give null; then nothing is restored here and nothing is saved in done.
  OrmaPropStorage1 = TOrmaPropStorage::CreateFor(this);
  if (OrmaPropStorage1 != nullptr) OrmaPropStorage1->Restore();
}

void TowerWindow::showEvent(QShowEvent* event) {
  // opened_ makes FormShow run once per opening, not again on each later show event; done clears
  // it.
  if (!opened_) {
    opened_ = true;
    FormShow();
  }
  QDialog::showEvent(event);
}

void TowerWindow::FormShow() {
  // The picker is made first, and the settlement is read from the document on every opening.
  CreatePicker();
  settlement_ = doc_.SotaIndex;
  // Only the current settlement's rows are copied from the document into the working copy.
  work_ = WithTowerSlots(work_, settlement_, slots_, ReadTowerSlots(DocumentArray(), settlement_, slots_));
  for (int k = 1; k <= slots_; ++k) ShowSlot(k);
  // Every frame is cleared, then slot 1 is selected; pictures_.front() needs at least one slot.
  for (TowerSlotPicture* picture : pictures_) picture->SetSelected(false);
  selected_ = 1;
  pictures_.front()->SetSelected(true);
  OpenExtras();
  ShowTotals();
  // Applies the labels option, possibly restored from settings, to the freshly filled labels.
  chkTextClick();
}

TowerSlot TowerWindow::SlotAt(int k) const {
  // Reads the settlement's whole row set and picks slot k (1-based).
  return ReadTowerSlots(work_, settlement_, slots_)[static_cast<size_t>(k - 1)];
}

void TowerWindow::PutSlot(int k, const TowerSlot& slot) {
  // The one slot is replaced by reading all the rows, changing one and writing the whole set back
  // into the working copy.
  std::vector<TowerSlot> all = ReadTowerSlots(work_, settlement_, slots_);
  all[static_cast<size_t>(k - 1)] = slot;
  work_ = WithTowerSlots(work_, settlement_, slots_, all);
}

std::vector<TowerSlot> TowerWindow::Slots() const { return ReadTowerSlots(work_, settlement_, slots_); }

void TowerWindow::ShowSlot(int k) {
  const TowerSlot slot = SlotAt(k);
  TowerSlotPicture* picture = pictures_[static_cast<size_t>(k - 1)];
  picture->SetBase(SlotPicture(slot));
  QLabel* label = labels_[static_cast<size_t>(k - 1)];
  label->setText(SlotText(slot));
  StyleSlotLabel(label, SlotColour(slot));
}

void TowerWindow::img1Click(int k) {
  // Clicking the selected slot again does nothing; otherwise the frame moves to slot k.
  if (k == selected_) return;
  pictures_[static_cast<size_t>(selected_ - 1)]->SetSelected(false);
  selected_ = k;
  pictures_[static_cast<size_t>(k - 1)]->SetSelected(true);
}

void TowerWindow::cmdEditClick() {
  const std::optional<TowerSlot> chosen = Choose(SlotAt(selected_));
  // A cancelled picker leaves the slot and the totals untouched.
  if (!chosen) return;
  PutSlot(selected_, *chosen);
  ShowSlot(selected_);
  ShowTotals();
}

void TowerWindow::cmdDelClick() {
  // Delete writes {0, 1} into the working copy only; the document changes only through "ОК".
  PutSlot(selected_, TowerSlot{0, 1});
  ShowSlot(selected_);
  ShowTotals();
}

void TowerWindow::cmdSortClick() {
  // The wait cursor covers both the sort and the redraw of every slot; it is restored only after
  // the last slot is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<TowerSlot> all = Slots();
  SortSlots(all);
  work_ = WithTowerSlots(work_, settlement_, slots_, all);
  for (int k = 1; k <= slots_; ++k) ShowSlot(k);
  QApplication::restoreOverrideCursor();
}

void TowerWindow::chkTextClick() {
  for (QLabel* label : labels_) label->setVisible(chkText->isChecked());
}

void TowerWindow::cmdOKClick() {
  // WriteBack runs before accept, so the document holds the edits when the dialog closes; "Отмена"
  // skips it and leaves the document as it was.
  WriteBack(Slots());
  accept();
}

void TowerWindow::done(int result) {
  // Shown again, the window starts afresh from the document.
  opened_ = false;
  // The picker is destroyed on every close, since FormShow makes a new one on the next opening.
  DestroyPicker();
  // Settings are saved on every close, confirmed or cancelled, before QDialog ends the dialog.
  if (OrmaPropStorage1 != nullptr) OrmaPropStorage1->Save();
  QDialog::done(result);
}

}  // namespace hexoria
