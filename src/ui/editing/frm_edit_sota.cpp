// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/frm_edit_sota.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTreeWidgetItem>
#include <algorithm>

#include "artwork/art_pictures.h"
#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "editing/frm_art.h"
#include "ui_frm_edit_sota.h"
#include "widgets/main_services.h"
#include "widgets/option_button.h"

namespace hexoria {

namespace {

// Purposes 1 .. 11 map to rad1 .. rad11. Capacities 1 .. 4 map to rad1_1 .. rad1_4 and to the four
// entries of cell_.Art.
constexpr int kPurposes = 11;
constexpr int kMaxCapacity = 4;
// The icons beside the purpose options sit on the options' rows, which are this far apart.
constexpr int kOptionRowStep = 22;
const QColor kSelectedRow(198, 215, 255);

// Names and bonuses of a row are always those of a resource: other purposes read as caderium.
int RowResource(int purpose) { return purpose >= 1 && purpose <= 5 ? purpose : 1; }

// A transparent strip of the five purpose icons firstPurpose .. firstPurpose + 4. Each icon is
// drawn 2 px below its option row's top, 22 px apart, for a height of 110.
QPixmap IconColumn(int firstPurpose) {
  QPixmap column(kArtIconSize, kOptionRowStep * 5);
  column.fill(Qt::transparent);
  QPainter painter(&column);
  for (int i = 0; i < 5; ++i)
    painter.drawPixmap(0, kOptionRowStep * i + 2, PurposeIcon(firstPurpose + i, kArtIconSize));
  return column;
}

}  // namespace

TfrmEditSota::TfrmEditSota(TSotaCollection& doc, TSotaCollectionItem& cell, const QString& cellKey, MainServices& main,
                           QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TfrmEditSota>()),
      doc_(doc),
      cell_(cell),
      cellKey_(cellKey),
      main_(main) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // Freezes the window at the size the designer form gave it.
  setFixedSize(size());

  ui->Image1->setPixmap(IconColumn(purpose::Caderium));
  ui->Image2->setPixmap(IconColumn(purpose::Builders));
  QFont bold = ui->lblSumma->font();
  bold.setBold(true);
  ui->lblSumma->setFont(bold);
  QPalette navy = ui->lblSumma->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  // Disabled, the total stays navy but lighter, so it reads as greyed like the rest of the slot
  // controls.
  navy.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 0, 128).lighter(250));
  ui->lblSumma->setPalette(navy);

  // The hidden column holds each row's artifact code in its display role. PurposeClick, ShowTotal,
  // cmdEditClick and cmdOKClick all read the code back from there.
  ui->ArtList->setColumnHidden(TreeListKodArt, true);
  // The name column holds the row's icon as well as the longest name ("Колосальная Сфера ...").
  ui->ArtList->setColumnWidth(TreeListText, 231 + kArtIconSize + 60);
  ui->ArtList->setColumnWidth(TreeListHow, 44);
  ui->ArtList->setIconSize(QSize(kArtIconSize, kArtIconSize));
  ui->ArtList->setSelectionMode(QAbstractItemView::SingleSelection);
  ui->ArtList->setEditTriggers(QAbstractItemView::NoEditTriggers);

  // The window starts in the state of purpose 2, which the opening relies on.
  ui->rad2->setChecked(true);
  // currentPurpose_ also starts at 2, so the controls and the field agree until FormShow runs.
  SetSlotControlsEnabled(true);

  // Each lambda captures its own number, so one handler serves all eleven purposes and all four
  // capacities.
  for (int n = 1; n <= kPurposes; ++n)
    connect(PurposeOption(n), &QAbstractButton::clicked, this, [this, n] { PurposeClick(n); });
  for (int n = 1; n <= kMaxCapacity; ++n)
    connect(CapacityOption(n), &QAbstractButton::clicked, this, [this, n] { CapacityClick(n); });
  connect(ui->cmdEdit, &QPushButton::clicked, this, &TfrmEditSota::cmdEditClick);
  // A double-click works on the current row, exactly like the Edit button.
  connect(ui->ArtList, &QTreeWidget::itemDoubleClicked, this, [this] { cmdEditClick(); });
  connect(ui->cmdDel, &QPushButton::clicked, this, &TfrmEditSota::cmdDelClick);
  connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmEditSota::cmdOKClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  // The window sees keys before its controls.
  installEventFilter(this);
  // Only the children that exist now are filtered, so every control built by setupUi is covered.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

TfrmEditSota::~TfrmEditSota() = default;

// Returns nullptr outside 1 .. 11. FocusOption and the loops dereference the result, so callers
// must stay in range.
OptionButton* TfrmEditSota::PurposeOption(int purpose) const {
  OptionButton* options[kPurposes] = {ui->rad1, ui->rad2, ui->rad3, ui->rad4,  ui->rad5, ui->rad6,
                                      ui->rad7, ui->rad8, ui->rad9, ui->rad10, ui->rad11};
  return purpose >= 1 && purpose <= kPurposes ? options[purpose - 1] : nullptr;
}

OptionButton* TfrmEditSota::CapacityOption(int capacity) const {
  OptionButton* options[kMaxCapacity] = {ui->rad1_1, ui->rad1_2, ui->rad1_3, ui->rad1_4};
  return capacity >= 1 && capacity <= kMaxCapacity ? options[capacity - 1] : nullptr;
}

// The base class handles the event first. FormShow then runs only on the first show, so showing
// the window again does not reload the cell over the user's edits.
void TfrmEditSota::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TfrmEditSota::FormShow() {
  // Set before the option is focused. When focusing falls back to a click, PurposeClick overwrites
  // it with the shown purpose.
  currentPurpose_ = cell_.TypeR;
  const int purposeShown = cell_.TypeR >= 1 && cell_.TypeR <= kPurposes ? cell_.TypeR : purpose::NotSet;

  // A stored capacity outside 1 .. 4 opens as the nearest capacity, so that the rows always match the
  // selected option and "ОК" keeps what the slots hold.
  const int capacity = std::clamp(cell_.MaxArt, 1, kMaxCapacity);
  // For example, a stored MaxArt of 0 opens as capacity 1 and 7 opens as 4.
  CapacityOption(capacity)->setChecked(true);

  FocusOption(PurposeOption(purposeShown));

  // The rows are built after the option is focused. They therefore always show the cell's stored
  // codes, whatever PurposeClick did to earlier rows.
  ui->ArtList->clear();
  for (int k = 1; k <= capacity; ++k) {
    auto* row = new QTreeWidgetItem(ui->ArtList);
    ShowRow(row, cell_.Art[k - 1], cell_.TypeR);
  }
  // Making the first row current gives Edit and Delete a target from the start.
  if (ui->ArtList->topLevelItemCount() > 0) ui->ArtList->setCurrentItem(ui->ArtList->topLevelItem(0));
  ShowTotal();
}

void TfrmEditSota::FocusOption(OptionButton* option) {
  option->setFocus(Qt::OtherFocusReason);
  // Focus reaches a window only while it is active; before that the option is selected directly,
  // with the same effect as the focus would have.
  if (!option->hasFocus()) option->click();
}

// The codes stay in the rows. Only their names, icons and bonuses are shown again under the new
// purpose. The slot controls are enabled only when the purpose is a resource.
void TfrmEditSota::PurposeClick(int purpose) {
  currentPurpose_ = purpose;
  SetSlotControlsEnabled(IsResource(purpose));
  for (int i = 0; i < ui->ArtList->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = ui->ArtList->topLevelItem(i);
    ShowRow(row, row->data(TreeListKodArt, Qt::DisplayRole).toInt(), purpose);
  }
  ShowTotal();
}

void TfrmEditSota::SetSlotControlsEnabled(bool enabled) {
  for (int n = 1; n <= kMaxCapacity; ++n) CapacityOption(n)->setEnabled(enabled);
  for (QWidget* control :
       {static_cast<QWidget*>(ui->Label2), static_cast<QWidget*>(ui->ArtList), static_cast<QWidget*>(ui->cmdEdit),
        static_cast<QWidget*>(ui->cmdDel), static_cast<QWidget*>(ui->Label4), static_cast<QWidget*>(ui->lblSumma)})
    control->setEnabled(enabled);

  // A greyed list paints its background and its selection in the button face, so it looks disabled
  // whatever the style does with disabled lists.
  const QPalette standard = QApplication::palette(ui->ArtList);
  QPalette palette = ui->ArtList->palette();
  const QColor face = standard.color(QPalette::Active, QPalette::Button);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // Enabled, the list uses the standard base with the light blue selection. Disabled, both base
    // and selection become the button face, so no selection shows. Row text is black in every
    // colour group.
    palette.setColor(group, QPalette::Base, enabled ? standard.color(QPalette::Active, QPalette::Base) : face);
    palette.setColor(group, QPalette::Highlight, enabled ? kSelectedRow : face);
    palette.setColor(group, QPalette::HighlightedText, Qt::black);
  }
  ui->ArtList->setPalette(palette);
}

void TfrmEditSota::ShowRow(QTreeWidgetItem* row, int code, int resource) {
  resource = RowResource(resource);
  // The code is stored before anything else, so later reads of the row see it even if the row has
  // no icon.
  row->setData(TreeListKodArt, Qt::DisplayRole, code);
  const int icon = ArtIconIndex(code);
  // Built once on the first call and shared by every row of every editor.
  static const std::vector<QPixmap> icons = ArtIconList();
  // An icon index outside 0 .. kArtIconCount − 1 leaves the row without an icon.
  row->setIcon(TreeListText, icon >= 0 && icon < kArtIconCount ? QIcon(icons[icon]) : QIcon());
  // Code 0 reads as the size name of 0 and gets an empty bonus column.
  const std::string name = code == 0 ? ArtSizeName(0) : LocalArtName(resource, code);
  row->setText(TreeListText, QString::fromStdString(name));
  row->setText(TreeListHow, code == 0 ? QString() : BonusCaption(LocalDohod(resource, code)));
}

// Adds up every row's bonus under currentPurpose_, empty rows included. The total follows both
// purpose changes and row edits.
void TfrmEditSota::ShowTotal() {
  double sum = 0.0;
  for (int i = 0; i < ui->ArtList->topLevelItemCount(); ++i)
    sum += LocalDohod(currentPurpose_, ui->ArtList->topLevelItem(i)->data(TreeListKodArt, Qt::DisplayRole).toInt());
  ui->lblSumma->setText(BonusCaption(sum));
}

// Shrinking deletes rows from the end: going from 4 to 2 deletes indices 3 and then 2. Growing
// appends empty rows with code 0 and no icon or bonus, so the codes in the remaining rows survive.
void TfrmEditSota::CapacityClick(int capacity) {
  QTreeWidget* list = ui->ArtList;
  const int rows = list->topLevelItemCount();
  if (capacity == rows) return;
  if (capacity < rows) {
    for (int i = rows - 1; i >= capacity; --i) delete list->takeTopLevelItem(i);
  } else {
    for (int i = rows; i < capacity; ++i) {
      auto* row = new QTreeWidgetItem(list);
      row->setData(TreeListKodArt, Qt::DisplayRole, 0);
      // A new row reads "не установлен" without the leading blank of the catalogue's text.
      row->setText(TreeListText, QString::fromStdString(ArtSizeName(0)).trimmed());
    }
  }
  // If the current row was among those deleted, the first row becomes current again.
  if (!list->currentItem() && list->topLevelItemCount() > 0) list->setCurrentItem(list->topLevelItem(0));
  ShowTotal();
}

void TfrmEditSota::cmdEditClick() {
  QTreeWidgetItem* row = ui->ArtList->currentItem();
  // Ignored when there is no current row or when the list is disabled for a non-resource purpose,
  // as double-clicks and keys can still get here.
  if (!row || !ui->ArtList->isEnabled()) return;
  TfrmArt picker(this);
  picker.resource = currentPurpose_;
  picker.code = row->data(TreeListKodArt, Qt::DisplayRole).toInt();
  // The row takes whatever code the picker holds when it closes, seeded with the row's current
  // code.
  picker.exec();
  const int chosen = picker.code;
  ShowRow(row, chosen, currentPurpose_);
  ShowTotal();
}

void TfrmEditSota::cmdDelClick() {
  QTreeWidgetItem* row = ui->ArtList->currentItem();
  if (!row || !ui->ArtList->isEnabled()) return;
  // The row stays in place and only becomes empty (code 0). The capacity is unchanged.
  ShowRow(row, 0, currentPurpose_);
  ShowTotal();
}

// Reads the purpose and capacity from the checked options, with the last checked option winning.
// With none checked, the purpose stays NotSet and the capacity stays 0.
void TfrmEditSota::cmdOKClick() {
  int purposeChosen = purpose::NotSet;
  for (int n = 1; n <= kPurposes; ++n)
    if (PurposeOption(n)->isChecked()) purposeChosen = n;
  int capacity = 0;
  for (int n = 1; n <= kMaxCapacity; ++n)
    if (CapacityOption(n)->isChecked()) capacity = n;

  cell_.MaxArt = capacity;
  cell_.TypeR = purposeChosen;
  cell_.Art = {0, 0, 0, 0};
  const int rows = ui->ArtList->topLevelItemCount();
  // Copies at most capacity rows into the slots. The rest of Art stays 0 from the reset above.
  for (int k = 1; k <= capacity && k <= rows; ++k)
    cell_.Art[k - 1] = ui->ArtList->topLevelItem(k - 1)->data(TreeListKodArt, Qt::DisplayRole).toInt();
  // Purposes at or past NotSet keep no artifacts: the capacity drops to 1 and every slot is
  // cleared.
  if (purposeChosen >= purpose::NotSet) {
    cell_.MaxArt = 1;
    cell_.Art = {0, 0, 0, 0};
  }

  // The main window is updated only after the cell holds the new values: redrawn, kept
  // highlighted, marked modified and its fill label refreshed. Only then is the dialog accepted.
  main_.DrawCellPicture(cellKey_, purposeChosen, cell_.TypeZ);
  main_.HighlightCell(cellKey_, purposeChosen, true);
  main_.MarkModified(QStringLiteral("Изменение соты %1").arg(cellKey_));
  main_.RefreshFillLabel(cellKey_);
  accept();
}

// Key presses reach here from the window and each filtered control. A key that FormKeyDown handles
// goes no further.
bool TfrmEditSota::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (FormKeyDown(key->key(), key->modifiers())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Alt+1 .. Alt+6 on the main keys choose purposes 1 .. 6. Alt+3, for example, gives Key_3 − Key_1
// + 1 = 3. Keypad digits, other keys and keys without Alt are passed on.
bool TfrmEditSota::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::KeypadModifier)) return false;
  if (key < Qt::Key_1 || key > Qt::Key_6) return false;
  FocusOption(PurposeOption(key - Qt::Key_1 + 1));
  return true;
}

}  // namespace hexoria
