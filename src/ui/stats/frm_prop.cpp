// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/frm_prop.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "document/artifact_catalog.h"
#include "document/income.h"
#include "document/sota_collection.h"
#include "document/tower_sums.h"
#include "persistence/ini_file.h"
#include "reports/alliance_science.h"
#include "reports/forum_report.h"
#include "reports/property_texts.h"
#include "stats/frm_prop_edit_name.h"
#include "stats/frm_prop_local_bonus.h"
#include "text/number_format.h"
#include "widgets/clock.h"
#include "widgets/cp1251_validator.h"
#include "widgets/list_width.h"
#include "widgets/option_button.h"

namespace hexoria {

namespace {

// Captions for the nine artifact classes, index 0 empty; they serve as the labels' first text and
// as the prefix to which SotaListBox2Click appends each count.
const char* const kClassLines[10] = {"",
                                     "- крохотные артефакты",
                                     "- малые артефакты",
                                     "- средние артефакты",
                                     "- крупные артефакты",
                                     "- большие артефакты",
                                     "- огромные артефакты",
                                     "- могучие сферы",
                                     "- великие сферы",
                                     "- колосальные сферы"};
// Per-resource prefixes of object names; resource 2, class 4 becomes "lblNano4".
const char* const kLinePrefix[6] = {"", "lblKad", "lblNano", "lblEn", "lblFood", "lblProd"};
const char* const kTotalNames[6] = {"", "lblAllKad", "lblAllNano", "lblAllEn", "lblAllFood", "lblAllProd"};
// Tables indexed by resource 1..5, with slot 0 unused: box titles, "places left" captions and the
// detail button captions of the artifacts page.
const char* const kBoxTitles[6] = {"", "по кадериуму", "по нанокристалам", "по энергии", "по еде", "по продиуму"};
const char* const kFreeLines[6] = {"",         "- по кадериуму", "- нанокристаллам", "- по энергии",
                                   "- по еде", "- по продиуму"};
const char* const kArtsButtons[6] = {"", "По кадериуму", "По нанокристаллам", "По энергии", "По еде", "По продиуму"};

// QString::fromStdString and toStdString convert through UTF-8, which is how every std::string in
// the document is shown and stored back here.
QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string Std(const QString& text) { return text.toStdString(); }

QLabel* NamedLabel(const QString& name, const QString& text = QString()) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  return label;
}

// Joins a prefix and a number into an object name, for example "lblW" and 2 give "lblW2".
QString Name(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// A box of rows "caption  value"; the value labels are named and returned through `values`.
QLabel* BoldLabel(const QString& name) {
  // The bold font is derived from the label's own font, so only the weight changes; it heads the
  // bonus boxes with the settlement name.
  QLabel* label = NamedLabel(name);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// A box of rows "caption  value" below a free first row; the value labels are named and returned
// through `values`.
QGroupBox* RowsBox(const QString& title, const QStringList& captions, const char* prefix, QLabel** values) {
  // Row 0 of the grid is left free for the caller; caption i goes to row i + 1. `values` must have
  // room for one label per caption, and those labels are named prefix1, prefix2 and so on.
  auto* box = new QGroupBox(title);
  auto* grid = new QGridLayout(box);
  for (int i = 0; i < captions.size(); ++i) {
    grid->addWidget(new QLabel(captions[i]), i + 1, 0);
    values[i] = NamedLabel(Name(prefix, i + 1));
    values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values[i]->setMinimumWidth(60);
    grid->addWidget(values[i], i + 1, 1);
  }
  // Captions take the spare width so the values stay packed against the right edge.
  grid->setColumnStretch(0, 1);
  return box;
}

// Captions come in resource order 1..5, so caption i matches value slot i - 1 in the callers.
QStringList ResourceCaptions() {
  QStringList captions;
  for (int r = 1; r <= 5; ++r) captions << Q(ResourceName(r));
  return captions;
}

// A value of exactly zero hides its label, so only resources and war figures with a bonus are
// shown. The text is still set either way.
QString VisiblePercent(QLabel* label, double value, const QString& text) {
  label->setText(text);
  label->setVisible(value != 0);
  return text;
}

}  // namespace

// All three pages are built before FormShow runs, because FormShow and the click handlers it calls
// write into widgets on every page.
TfrmProp::TfrmProp(TSotaCollection& doc, const QString& fileName, const QString& optionsIni, QWidget* parent)
    : QDialog(parent), doc_(doc), fileName_(fileName), optionsIni_(optionsIni) {
  setObjectName(QStringLiteral("frmProp"));
  setWindowTitle(QStringLiteral("Свойства файла"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget;
  pages_->setObjectName(QStringLiteral("PageControl1"));
  auto* general = new QWidget;
  general->setObjectName(QStringLiteral("TabSheet1"));
  auto* bonus = new QWidget;
  bonus->setObjectName(QStringLiteral("TabSheet2"));
  auto* artifacts = new QWidget;
  artifacts->setObjectName(QStringLiteral("TabSheet3"));
  BuildGeneralPage(general);
  BuildBonusPage(bonus);
  BuildArtifactsPage(artifacts);
  pages_->addTab(general, QStringLiteral("Общая"));
  pages_->addTab(bonus, QStringLiteral("Бонус"));
  pages_->addTab(artifacts, QStringLiteral("Артефакты"));
  layout->addWidget(pages_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("ОК"));
  ok->setObjectName(QStringLiteral("cmdClose"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Отмена"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { cmdClosePress(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  FormShow();
}

void TfrmProp::BuildGeneralPage(QWidget* page) {
  auto* columns = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  columns->addLayout(left, 3);

  auto* file = new QGridLayout;
  const char* captions[3] = {"Имя файла", "Папка", "Размер"};
  // Pointers to the members let one loop create all three value labels. Captions sit on even grid
  // rows and their values on the odd row below.
  QLabel** values[3] = {&txtFileName_, &txtFolder_, &txtSize_};
  const char* names[3] = {"txtFileName", "txtFolder", "txtSize"};
  for (int i = 0; i < 3; ++i) {
    auto* caption = new QLabel(QString::fromUtf8(captions[i]));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    file->addWidget(caption, i * 2, 0);
    *values[i] = NamedLabel(QString::fromLatin1(names[i]));
    (*values[i])->setTextInteractionFlags(Qt::TextSelectableByMouse);
    (*values[i])->setWordWrap(true);
    file->addWidget(*values[i], i * 2 + 1, 0);
  }
  left->addLayout(file);

  auto* names2 = new QGridLayout;
  names2->addWidget(new QLabel(QStringLiteral("Мир:")), 0, 0);
  txtWorld_ = new QLineEdit;
  txtWorld_->setObjectName(QStringLiteral("txtWorld"));
  names2->addWidget(txtWorld_, 0, 1);
  names2->addWidget(new QLabel(QStringLiteral("Игрок:")), 1, 0);
  txtPlayerName_ = new QLineEdit;
  txtPlayerName_->setObjectName(QStringLiteral("txtPlayerName"));
  txtWorld_->setValidator(new Cp1251Validator(txtWorld_));
  txtPlayerName_->setValidator(new Cp1251Validator(txtPlayerName_));
  names2->addWidget(txtPlayerName_, 1, 1);
  left->addLayout(names2);

  auto* groups = new QHBoxLayout;
  auto* race = new QGroupBox(QStringLiteral("Раса"));
  auto* raceLayout = new QVBoxLayout(race);
  const char* races[3] = {"Воранер", "Лиенсу", "Псолао"};
  // Buttons 1..3 match the document's RasaPlayer numbers; each click refreshes the bonus texts for
  // the race as chosen but not yet saved.
  for (int i = 1; i <= 3; ++i) {
    radRasa_[static_cast<size_t>(i)] = new OptionButton(QString::fromUtf8(races[i - 1]));
    radRasa_[static_cast<size_t>(i)]->setObjectName(Name("radRasa", i));
    raceLayout->addWidget(radRasa_[static_cast<size_t>(i)]);
    connect(radRasa_[static_cast<size_t>(i)], &QAbstractButton::clicked, this, [this] { ShowRaceAndReligion(); });
  }
  auto* religion = new QGroupBox(QStringLiteral("Религия"));
  auto* religionLayout = new QVBoxLayout(religion);
  const char* religions[3] = {"Нет религии", "Созерцатели облаков", "Штурмовики"};
  for (int i = 1; i <= 3; ++i) {
    radRel_[static_cast<size_t>(i)] = new OptionButton(QString::fromUtf8(religions[i - 1]));
    radRel_[static_cast<size_t>(i)]->setObjectName(Name("radRel", i));
    religionLayout->addWidget(radRel_[static_cast<size_t>(i)]);
    connect(radRel_[static_cast<size_t>(i)], &QAbstractButton::clicked, this, [this] { ShowRaceAndReligion(); });
  }
  groups->addWidget(race);
  groups->addWidget(religion);
  left->addLayout(groups);

  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("Общее кол-во колоний")));
  txtHowSota_ = new QComboBox;
  txtHowSota_->setObjectName(QStringLiteral("txtHowSota"));
  // Item i reads i + 1, so ChosenCount is the index plus one and ranges 1..kSettlements.
  for (int i = 1; i <= kSettlements; ++i) txtHowSota_->addItem(QString::number(i));
  count->addWidget(txtHowSota_);
  count->addStretch();
  left->addLayout(count);
  // Changes made while FormShow loads are ignored through loading_.
  connect(txtHowSota_, &QComboBox::currentIndexChanged, this, [this] { txtHowSotaChange(); });

  // The table is read-only; names and addresses change only through the dialog that cmdEditClick
  // opens.
  grid_ = new QTableWidget(0, 2);
  grid_->setObjectName(QStringLiteral("StringSotasName"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("  Сота"), QStringLiteral("  Адрес")});
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  grid_->horizontalHeader()->setMinimumSectionSize(90);
  grid_->verticalHeader()->setVisible(false);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setMinimumHeight(150);
  left->addWidget(grid_, 1);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { cmdEditClick(); });
  auto* edit = new QPushButton(QStringLiteral("Изменить"));
  edit->setObjectName(QStringLiteral("cmdEdit"));
  connect(edit, &QPushButton::clicked, this, [this] { cmdEditClick(); });
  auto* editRow = new QHBoxLayout;
  editRow->addStretch();
  editRow->addWidget(edit);
  left->addLayout(editRow);

  auto* right = new QVBoxLayout;
  columns->addLayout(right, 2);
  auto heading = [](const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
  };
  right->addWidget(heading("Невоенные \nбонусы расы"));
  // Eight lines for the race bonuses and three for the religion bonuses; ShowRaceAndReligion fills
  // them.
  for (int i = 1; i <= 8; ++i) {
    lblBonus_[static_cast<size_t>(i)] = NamedLabel(Name("lblBonus", i));
    right->addWidget(lblBonus_[static_cast<size_t>(i)]);
  }
  right->addSpacing(12);
  right->addWidget(heading("Невоенные \nбонусы религии"));
  for (int i = 1; i <= 3; ++i) {
    lblBonus1_[static_cast<size_t>(i)] = NamedLabel(QStringLiteral("lblBonus1_") + QString::number(i));
    right->addWidget(lblBonus1_[static_cast<size_t>(i)]);
  }
  right->addStretch();
}

void TfrmProp::BuildBonusPage(QWidget* page) {
  auto* columns = new QHBoxLayout(page);
  auto* choose = new QGroupBox(QStringLiteral(" Выбор колонии "));
  auto* chooseLayout = new QVBoxLayout(choose);
  list1_ = new QListWidget;
  list1_->setObjectName(QStringLiteral("SotaListBox1"));
  chooseLayout->addWidget(list1_);
  columns->addWidget(choose, 2);
  connect(list1_, &QListWidget::currentRowChanged, this, [this] { SotaListBox1Click(); });

  auto* middle = new QVBoxLayout;
  columns->addLayout(middle, 3);
  const QStringList resources = ResourceCaptions();
  // One scratch array serves the first two boxes; its slots 0..4 are copied into the 1-based
  // member arrays right after each RowsBox call.
  std::array<QLabel*, 5> values{};

  auto* local = RowsBox(QStringLiteral(" Общий бонус от локальных артефактов "), resources, "lblPrihod", values.data());
  for (int r = 1; r <= 5; ++r) lblPrihod_[static_cast<size_t>(r)] = values[static_cast<size_t>(r - 1)];
  lblSotaName_ = BoldLabel(QStringLiteral("lblSotaName"));
  // The settlement name takes the free row 0 across both columns of the box.
  static_cast<QGridLayout*>(local->layout())->addWidget(lblSotaName_, 0, 0, 1, 2);
  middle->addWidget(local);

  auto* honeycomb = RowsBox(QStringLiteral(" Общий бонус от сотовых артефактов "), resources, "lblS", values.data());
  for (int r = 1; r <= 5; ++r) lblS_[static_cast<size_t>(r)] = values[static_cast<size_t>(r - 1)];
  lblSotaNameS_ = BoldLabel(QStringLiteral("lblSotaNameS"));
  static_cast<QGridLayout*>(honeycomb->layout())->addWidget(lblSotaNameS_, 0, 0, 1, 2);
  middle->addWidget(honeycomb);

  // Six values: the five resources plus the prodium equivalent. RowsBox names the sixth "lblA6",
  // and it is renamed below.
  std::array<QLabel*, 6> allianceValues{};
  auto* alliance =
      RowsBox(QStringLiteral(" Общий бонус от альянсовых артефактов "),
              resources + QStringList{QStringLiteral("Продиумный эквивалент")}, "lblA", allianceValues.data());
  for (int r = 1; r <= 5; ++r) lblA_[static_cast<size_t>(r)] = allianceValues[static_cast<size_t>(r - 1)];
  lblAA_ = allianceValues[5];
  lblAA_->setObjectName(QStringLiteral("lblAA"));
  auto* copyRow = new QHBoxLayout;
  auto* copy = new QPushButton(QStringLiteral("Скопировать"));
  copy->setObjectName(QStringLiteral("cmdCopy"));
  connect(copy, &QPushButton::clicked, this, [this] { cmdCopyClick(); });
  chkBBCode_ = new QCheckBox(QStringLiteral("Использовать BBCode"));
  chkBBCode_->setObjectName(QStringLiteral("chkBBCode"));
  copyRow->addWidget(copy);
  copyRow->addWidget(chkBBCode_);
  copyRow->addStretch();
  // Row 7 is the first grid row below the six value rows 1..6.
  static_cast<QGridLayout*>(alliance->layout())->addLayout(copyRow, 7, 0, 1, 2);
  middle->addWidget(alliance);
  middle->addStretch();

  auto* right = new QVBoxLayout;
  columns->addLayout(right, 2);
  const QStringList war{QStringLiteral("Нападение"), QStringLiteral("Защита"), QStringLiteral("Урон"),
                        QStringLiteral("Броня")};
  // Passing data() + 1 fills slots 1..4 of lblW_ and lblRel_, and slots 1..2 of lblR_, leaving
  // slot 0 of each unused.
  right->addWidget(RowsBox(QStringLiteral(" Бонус артефактов "), war, "lblW", lblW_.data() + 1));
  right->addWidget(RowsBox(QStringLiteral(" Бонус расы "), {QStringLiteral("Атака"), QStringLiteral("Защиты")}, "lblR",
                           lblR_.data() + 1));
  right->addWidget(RowsBox(QStringLiteral(" Бонус религии "), war, "lblRel", lblRel_.data() + 1));
  right->addStretch();
}

void TfrmProp::BuildArtifactsPage(QWidget* page) {
  auto* columns = new QHBoxLayout(page);
  list2_ = new QListWidget;
  list2_->setObjectName(QStringLiteral("SotaListBox2"));
  columns->addWidget(list2_);
  connect(list2_, &QListWidget::currentRowChanged, this, [this] { SotaListBox2Click(); });

  auto* boxes = new QGridLayout;
  columns->addLayout(boxes, 1);
  // The five resource boxes fill a grid three boxes wide, (r - 1) / 3 and (r - 1) % 3. For
  // example, r = 5 lands at row 1, column 1, which leaves row 1, column 2 for the summary box.
  for (int r = 1; r <= 5; ++r) {
    auto* box = new QGroupBox;
    auto* v = new QVBoxLayout(box);
    auto* title = new QHBoxLayout;
    auto* caption = new QLabel(QString::fromUtf8(kBoxTitles[r]));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    title->addWidget(caption);
    resourceTotals_[static_cast<size_t>(r)] = NamedLabel(QString::fromLatin1(kTotalNames[r]));
    resourceTotals_[static_cast<size_t>(r)]->setFont(bold);
    title->addWidget(resourceTotals_[static_cast<size_t>(r)]);
    title->addStretch();
    v->addLayout(title);
    for (int c = 1; c <= 9; ++c) {
      QLabel* line = NamedLabel(Name(kLinePrefix[r], c), QString::fromUtf8(kClassLines[c]));
      classLines_[static_cast<size_t>(r)][static_cast<size_t>(c)] = line;
      v->addWidget(line);
    }
    v->addStretch();
    boxes->addWidget(box, (r - 1) / 3, (r - 1) % 3);
  }

  auto* summary = new QGroupBox;
  auto* s = new QVBoxLayout(summary);
  auto* all = new QHBoxLayout;
  all->addWidget(new QLabel(QStringLiteral("Всего артефактов")));
  lblAll_ = NamedLabel(QStringLiteral("lblAll"));
  all->addWidget(lblAll_);
  all->addStretch();
  s->addLayout(all);
  s->addWidget(new QLabel(QStringLiteral("Осталось мест")));
  for (int r = 1; r <= 5; ++r) {
    lblAllFree_[static_cast<size_t>(r)] = NamedLabel(Name("lblAll", r), QString::fromUtf8(kFreeLines[r]));
    s->addWidget(lblAllFree_[static_cast<size_t>(r)]);
  }
  s->addWidget(new QLabel(QStringLiteral("Подробная информация")));
  for (int r = 1; r <= 5; ++r) {
    auto* button = new QPushButton(QString::fromUtf8(kArtsButtons[r]));
    button->setObjectName(Name("cmdArts", r));
    // r is captured by value, so each button opens the details of its own resource.
    connect(button, &QPushButton::clicked, this, [this, r] { cmdArtsClick(r); });
    s->addWidget(button);
  }
  s->addStretch();
  boxes->addWidget(summary, 1, 2);
}

// Formats with the system decimal point, as the other statistics windows do.
QString TfrmProp::Number(double value) const {
  return Q(FormatNumber(value, Std(QString(QLocale::system().decimalPoint()))));
}

int TfrmProp::ChosenCount() const { return txtHowSota_->currentIndex() + 1; }

// Scans from 3 down and returns the highest checked button, or 0 when none is checked. A document
// whose RasaPlayer lies outside 1..3 therefore gets 0 back on OK; CheckedReligion behaves the
// same.
int TfrmProp::CheckedRace() const {
  for (int i = 3; i >= 1; --i)
    if (radRasa_[static_cast<size_t>(i)]->isChecked()) return i;
  return 0;
}

int TfrmProp::CheckedReligion() const {
  for (int i = 3; i >= 1; --i)
    if (radRel_[static_cast<size_t>(i)]->isChecked()) return i;
  return 0;
}

void TfrmProp::FormShow() {
  // loading_ silences the combo and list handlers while the fields are set. The two click handlers
  // are called once at the end, after the flag is cleared.
  loading_ = true;
  // HowSotas outside 1..kSettlements is clamped, so a value of 0 shows as one settlement.
  txtHowSota_->setCurrentIndex(std::clamp(doc_.HowSotas, 1, kSettlements) - 1);
  FillSettlementGrid(ChosenCount());
  txtPlayerName_->setText(Q(doc_.PlayerName));
  txtWorld_->setText(Q(doc_.WorldName));
  // The BBCode option reads "0" when the INI has no value; only a stored 1 ticks the box.
  chkBBCode_->setChecked(ReadDecimalInt(ReadIniValue(Std(optionsIni_), "Options", "UseBBCode", "0"), 0) == 1);
  // The list handlers overwrite doc_.SotaIndex while the user browses; done() puts back the value
  // saved here.
  rememberedSotaIndex_ = doc_.SotaIndex;

  // An empty file name stands for a document never saved, so folder and size stay blank.
  if (fileName_.isEmpty()) {
    txtFileName_->setText(QStringLiteral("новый"));
  } else {
    const QFileInfo info(fileName_);
    txtFileName_->setText(info.fileName());
    txtFolder_->setText(QDir::toNativeSeparators(info.absolutePath()));
    // A file moved or deleted since it was loaded has no size to show.
    if (info.isFile()) txtSize_->setText(Q(FileSizeText(static_cast<uint64_t>(info.size()))));
  }

  // The race and religion buttons are checked only for stored values 1..3; any other value leaves
  // the group unchecked.
  if (doc_.ReligionPlayer >= 1 && doc_.ReligionPlayer <= 3)
    radRel_[static_cast<size_t>(doc_.ReligionPlayer)]->setChecked(true);
  if (doc_.RasaPlayer >= 1 && doc_.RasaPlayer <= 3) radRasa_[static_cast<size_t>(doc_.RasaPlayer)]->setChecked(true);
  pages_->setCurrentIndex(0);
  loading_ = false;
  SotaListBox1Click();
  SotaListBox2Click();
}

void TfrmProp::FillSettlementGrid(int count) {
  // The table gets exactly `count` rows, filled from the document's names and addresses. Both
  // lists get the same names in the same order, so a row number means the same settlement in all
  // three.
  count = std::clamp(count, 1, kSettlements);
  grid_->setRowCount(count);
  QStringList names;
  for (int i = 0; i < count; ++i) {
    const QString name = Q(doc_.SotaNames[static_cast<size_t>(i)]);
    grid_->setItem(i, 0, new QTableWidgetItem(name));
    grid_->setItem(i, 1, new QTableWidgetItem(Q(doc_.Adresses[static_cast<size_t>(i)])));
    names << name;
  }
  // Row 0 is selected so that cmdEditClick has a row to work on right away.
  grid_->setCurrentCell(0, 0);
  for (QListWidget* list : {list1_, list2_}) {
    // The blocker keeps clear() and setCurrentRow() from running the click handlers halfway
    // through; callers run them afterwards.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(names);
    list->setCurrentRow(0);
    FitListWidth(list);
  }
}

// The settlement count feeds AllianceArtTotal and the lists, so both pages are refilled and
// recomputed after it changes.
void TfrmProp::txtHowSotaChange() {
  if (loading_) return;
  FillSettlementGrid(ChosenCount());
  SotaListBox1Click();
  SotaListBox2Click();
}

void TfrmProp::cmdEditClick() {
  const int row = grid_->currentRow();
  // currentRow is -1 when no row is selected; then nothing opens.
  if (row < 0) return;
  TfrmPropEditName dialog(grid_->item(row, 0)->text(), grid_->item(row, 1)->text(), this);
  // Cancelling the dialog changes nothing. Accepted values go into the table and lists only; the
  // document gets them in cmdClosePress.
  if (dialog.exec() != QDialog::Accepted) return;
  grid_->item(row, 0)->setText(dialog.SotaName());
  grid_->item(row, 1)->setText(dialog.SotaAdress());
  list1_->item(row)->setText(dialog.SotaName());
  list2_->item(row)->setText(dialog.SotaName());
  FitListWidth(list1_);
  FitListWidth(list2_);
  // The bonus page headings show the selected settlement, which may be the one just renamed.
  if (list1_->currentItem() != nullptr) {
    lblSotaName_->setText(list1_->currentItem()->text());
    lblSotaNameS_->setText(list1_->currentItem()->text());
  }
}

// Shows the bonus page for the selected settlement: local artifact sums per resource, tower
// bonuses, war bonuses and race and religion texts. It also shows the alliance totals, which
// depend on the chosen count of settlements rather than on the selection. doc_.SotaIndex is set to
// the row first; done() restores it.
void TfrmProp::SotaListBox1Click() {
  if (loading_) return;
  const int k = list1_->currentRow();
  if (k < 0) return;
  doc_.SotaIndex = k;
  const QString name = list1_->currentItem()->text();
  lblSotaName_->setText(name);
  for (int r = 1; r <= 5; ++r) lblPrihod_[static_cast<size_t>(r)]->setText(Number(SotaArtStats(doc_, k, r).bonusSum));
  lblSotaNameS_->setText(name);
  const ResourceVector a = AllianceArtTotal(doc_, ChosenCount());
  for (int r = 1; r <= 5; ++r)
    VisiblePercent(lblA_[static_cast<size_t>(r)], a[static_cast<size_t>(r)], Number(a[static_cast<size_t>(r)]) + "%");
  // Unlike the per-resource percentages, the prodium equivalent label is never hidden, so it shows
  // even when zero.
  lblAA_->setText(Number(ProdiumEquivalent(a)) + "%");
  const ResourceVector t = SotaTowerBonus(doc_, k, 1);
  for (int r = 1; r <= 5; ++r)
    VisiblePercent(lblS_[static_cast<size_t>(r)], t[static_cast<size_t>(r)], Number(t[static_cast<size_t>(r)]) + "%");
  ShowWarBonuses(k);
  ShowRaceAndReligion();
}

void TfrmProp::ShowWarBonuses(int settlement) {
  // The four war figures (attack, defence, damage, armour) fill slots 1..4; a zero hides its
  // label.
  const WarVector w = SotaWarBonus(doc_, settlement);
  for (int v = 1; v <= 4; ++v)
    VisiblePercent(lblW_[static_cast<size_t>(v)], w[static_cast<size_t>(v)], Number(w[static_cast<size_t>(v)]) + "%");
}

// Also runs on every race or religion click, so the war bonuses and texts follow the unsaved
// choice. The race gives 2 military and 8 other texts, the religion 4 and 3.
void TfrmProp::ShowRaceAndReligion() {
  if (list1_->currentRow() >= 0) ShowWarBonuses(list1_->currentRow());
  const RaceTexts race = RaceBonusTexts(CheckedRace());
  for (int i = 1; i <= 2; ++i) lblR_[static_cast<size_t>(i)]->setText(Q(race.military[static_cast<size_t>(i)]));
  for (int i = 1; i <= 8; ++i) lblBonus_[static_cast<size_t>(i)]->setText(Q(race.bonus[static_cast<size_t>(i)]));
  const ReligionTexts religion = ReligionBonusTexts(CheckedReligion());
  for (int i = 1; i <= 4; ++i) lblRel_[static_cast<size_t>(i)]->setText(Q(religion.military[static_cast<size_t>(i)]));
  for (int i = 1; i <= 3; ++i) lblBonus1_[static_cast<size_t>(i)]->setText(Q(religion.bonus[static_cast<size_t>(i)]));
}

// Fills the artifacts page for the selected settlement: counts per class, the total and the free
// places for each resource. The grand total is the sum of the five totals; for example, totals 3,
// 0, 2, 1 and 4 give 10.
void TfrmProp::SotaListBox2Click() {
  if (loading_) return;
  const int k = list2_->currentRow();
  if (k < 0) return;
  doc_.SotaIndex = k;
  int all = 0;
  for (int r = 1; r <= 5; ++r) {
    const SotaArtStatsRecord s = SotaArtStats(doc_, k, r);
    for (int c = 1; c <= 9; ++c) {
      classLines_[static_cast<size_t>(r)][static_cast<size_t>(c)]->setText(
          QString::fromUtf8(kClassLines[c]) + " " + QString::number(s.classCounts[static_cast<size_t>(c)]));
    }
    resourceTotals_[static_cast<size_t>(r)]->setText(QString::number(s.total));
    lblAllFree_[static_cast<size_t>(r)]->setText(QString::fromUtf8(kFreeLines[r]) + " " + QString::number(s.free));
    all += s.total;
  }
  lblAll_->setText(QString::number(all));
}

void TfrmProp::cmdArtsClick(int resource) {
  // With no row selected, the first settlement is used; the detail window is modal.
  const int k = std::max(list2_->currentRow(), 0);
  TfrmPropLocalBonus window(doc_, resource, k, this);
  window.exec();
}

// The report takes the alliance percentages and prodium equivalent as the labels hold them, "%"
// included. Hidden zero-valued labels still carry their text. The settlement count comes from the
// combo, not from the document.
void TfrmProp::cmdCopyClick() {
  ForumReportInput input;
  input.settlements = ChosenCount();
  input.bbcode = chkBBCode_->isChecked();
  input.date = Std(QLocale::system().toString(Clock::Today(), QLocale::ShortFormat));
  for (int r = 1; r <= 5; ++r)
    input.alliancePercent[static_cast<size_t>(r)] = Std(lblA_[static_cast<size_t>(r)]->text());
  input.prodiumEquivalent = Std(lblAA_->text());
  input.decimalSeparator = Std(QString(QLocale::system().decimalPoint()));
  QApplication::clipboard()->setText(Q(ForumReport(doc_, input)));
}

void TfrmProp::cmdClosePress() {
  doc_.HowSotas = ChosenCount();
  doc_.PlayerName = Std(txtPlayerName_->text());
  doc_.WorldName = Std(txtWorld_->text());
  // The table has ChosenCount rows, so settlements beyond that count keep the names and addresses
  // they already had in the document.
  for (int i = 0; i < grid_->rowCount() && i < kSettlements; ++i) {
    doc_.SotaNames[static_cast<size_t>(i)] = Std(grid_->item(i, 0)->text());
    doc_.Adresses[static_cast<size_t>(i)] = Std(grid_->item(i, 1)->text());
  }
  doc_.RasaPlayer = CheckedRace();
  doc_.ReligionPlayer = CheckedReligion();
  confirmed_ = true;
  accept();
}

// Runs once however the dialog ends. It restores SotaIndex and stores the BBCode choice in the
// options INI, even after Cancel.
void TfrmProp::done(int result) {
  if (!closed_) {
    closed_ = true;
    doc_.SotaIndex = rememberedSotaIndex_;
    WriteIniValue(Std(optionsIni_), "Options", "UseBBCode", chkBBCode_->isChecked() ? "1" : "0");
  }
  QDialog::done(result);
}

}  // namespace hexoria
