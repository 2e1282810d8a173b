// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/frm_spisok_art.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "editing/archive_grid.h"
#include "editing/frm_art.h"
#include "editing/frm_art_all.h"
#include "editing/frm_art_all_war.h"
#include "editing/frm_spisok_art_res.h"
#include "editing/picker_controls.h"
#include "widgets/main_services.h"
#include "widgets/option_button.h"

namespace hexoria {

namespace {

constexpr int kWidth = 676;
constexpr int kHeight = 448;
constexpr int kRowHeight = 42;
// The design's grid width is 494: picture 42, name 236, bonus 196, plus 20. The window grows by
// however much the measured columns exceed it.
constexpr int kGridWidth = 42 + 236 + 196 + 20;
// The tab numbers 1 .. 3 used throughout follow this order, and tab 3 is the war tab.
const char* const kTabCaptions[3] = {"Локальные", "Сотовые, альянсовые", "Военные"};

// Widths of the name and bonus columns: those of the design, or more where the user's font needs it
// for the longest texts an archive row can show.
std::pair<int, int> TextColumnWidths(const QFont& gridFont) {
  QFont bold = gridFont;
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int names = 236, bonuses = 196;
  auto measure = [&](const ArchiveEntry& e) {
    const ArchiveTexts t = ArchiveRowTexts(e, LocaleDecimalSeparator());
    names = std::max({names, 5 + metrics.horizontalAdvance(QString::fromStdString(t.line1)) + 6,
                      5 + metrics.horizontalAdvance(QString::fromStdString(t.line2)) + 6});
    bonuses = std::max(bonuses, 5 + metrics.horizontalAdvance(QString::fromStdString(t.bonus)) + 6);
  };
  for (int v = 1; v <= 5; ++v) {
    // Local codes are sampled from this fixed set for each of the five resources.
    for (int c : {1, 7, 8, 14, 15, 21, 22, 28, 29, 35, 36, 42, 101, 102, 103}) measure({c, v, kArchiveLocal});
    // Tower codes cover every tier's codes plus silver and gold, for each of the five resources.
    // War codes cover all classes 1 .. 4.
    for (int c = 1; c <= 3 * kTowerCodesPerTier; ++c) measure({c, v, kArchiveTower});
    for (int c : {kTowerSilver, kTowerGold}) measure({c, v, kArchiveTower});
  }
  for (int v = 1; v <= 4; ++v)
    for (int c = 1; c <= kWarCodes; ++c) measure({c, v, kArchiveWar});
  return {names, bonuses};
}

// Option 1 is "Все". The next options are the five resources, or the four war classes on tab 3.
// Option p passes key p − 1 to ArchiveView, so key 0 stands for all.
QStringList FilterCaptions(int tab) {
  QStringList captions{"Все"};
  for (int k = 1; k <= (tab == 3 ? 4 : 5); ++k)
    captions << QString::fromStdString(tab == 3 ? WarClassName(k) : ResourceName(k));
  return captions;
}

}  // namespace

TfrmSpisokArt::TfrmSpisokArt(TSotaCollection& doc, MainServices* services, QWidget* parent)
    : QDialog(parent), doc_(doc), services_(services) {
  setObjectName("frmSpisokArt");
  setWindowTitle("Список артефактов");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  // The pickers exist from the start, so that the grids can draw from their stock; they are
  // destroyed when the window closes.
  art_ = new TfrmArt(this);
  tower_ = new TfrmArtAll(this);
  war_ = new TfrmArtAllWar(this);
  // One delegate paints all three grids, drawing pictures from the three pickers.
  delegate_ = new ArchiveDelegate(entries_, *art_, *tower_, *war_, this);

  // Measured once per process with the font of the first window that is built. Later windows reuse
  // the widths.
  static const std::pair<int, int> columns = TextColumnWidths(font());
  const int gridWidth = 42 + columns.first + columns.second + 20;
  // For example, a name column measured at 250 gives a grid width of 508 and a window width of 676
  // − 494 + 508 = 690.
  const int width = kWidth - kGridWidth + gridWidth;
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(8, 8, width - 16, kHeight - 56);
  for (int tab = 1; tab <= 3; ++tab) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QString("TabSheet%1").arg(tab));
    auto* grid = new ArchiveGrid(sheet);
    grid->setObjectName(QString("Grid%1").arg(tab));
    grid->setGeometry(6, 6, gridWidth, kHeight - 56 - 44);
    // Each model shows its tab's view, a list of indices into entries_. A view is replaced only
    // through BuildView, Append or cmdDelClick, each followed by Reset.
    auto* model = new ArchiveModel(entries_, views_[static_cast<size_t>(tab - 1)], grid);
    grid->setModel(model);
    grid->setItemDelegate(delegate_);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->horizontalHeader()->setMinimumSectionSize(10);
    grid->setColumnWidth(0, 42);
    grid->setColumnWidth(1, columns.first);
    grid->setColumnWidth(2, tab == 1 ? columns.second - 1 : columns.second);
    grid->setShowGrid(false);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, Qt::black);
    grid->setPalette(palette);
    // Keys move into the picture column only to be sent on to the row's text.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid,
            [grid](const QModelIndex& current, const QModelIndex& previous) {
              if (!current.isValid() || current.column() != 0) return;
              // Keeps the column of the text cell the user came from, otherwise the name column.
              // The move is deferred to the event loop so the current index is not changed again
              // while currentChanged is still being emitted.
              const int column = previous.isValid() && previous.column() > 0 ? previous.column() : 1;
              QTimer::singleShot(0, grid, [grid, row = current.row(), column] {
                grid->setCurrentIndex(grid->model()->index(row, column));
              });
            });
    connect(grid, &QTableView::doubleClicked, this, [this, tab] { cmdEditClick(tab); });
    models_[static_cast<size_t>(tab - 1)] = model;
    grids_[static_cast<size_t>(tab - 1)] = grid;

    // Buttons and filter options sit to the right of the grid. The buttons are 32 px apart from y
    // = 6, and the options 26 px apart from y = 116.
    const int x = gridWidth + 16;
    const char* const commands[3][2] = {{"cmdAdd", "Добавить"}, {"cmdEdit", "Изменить"}, {"cmdDel", "Удалить"}};
    for (int i = 0; i < 3; ++i) {
      auto* button = new QPushButton(commands[i][1], sheet);
      button->setObjectName(QString("%1%2").arg(commands[i][0]).arg(tab));
      button->setGeometry(x, 6 + 32 * i, 140, 28);
      button->setAutoDefault(false);
      // The lambda captures the tab and the button's position, so one handler dispatches Add (0),
      // Edit (1) and Delete (2) for each tab.
      connect(button, &QPushButton::clicked, this, [this, tab, i] {
        if (i == 0) cmdAddClick(tab);
        if (i == 1) cmdEditClick(tab);
        if (i == 2) cmdDelClick(tab);
      });
    }
    const QStringList captions = FilterCaptions(tab);
    for (int p = 1; p <= captions.size(); ++p) {
      auto* option = new OptionButton(captions[p - 1], sheet);
      option->setObjectName(QString("rad%1_%2").arg(tab).arg(p));
      option->setGeometry(x, 116 + 26 * (p - 1), 150, 24);
      option->setChecked(p == 1);
      connect(option, &QRadioButton::clicked, this, [this, tab, p] { BuildView(tab, p - 1); });
      filters_[static_cast<size_t>(tab - 1)].push_back(option);
    }
    PageControl1->addTab(sheet, kTabCaptions[tab - 1]);
  }

  auto* cmdOK = new QPushButton("ОК", this);
  cmdOK->setObjectName("cmdOK");
  // Right-aligned: Cancel starts 108 px from the right edge and OK 108 px before it.
  cmdOK->setGeometry(width - 216, kHeight - 40, 100, 28);
  cmdOK->setAutoDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  auto* cmdCancel = new QPushButton("Отмена", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setGeometry(width - 108, kHeight - 40, 100, 28);
  cmdCancel->setAutoDefault(false);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  setFixedSize(width, kHeight);
}

TfrmSpisokArt::~TfrmSpisokArt() {
  // The grids paint through the delegate, which reads the pickers: the grids go first.
  delete PageControl1;
  PageControl1 = nullptr;
}

// The document is read before the base class shows the window. opened_ keeps it from being read
// again until done() clears it.
void TfrmSpisokArt::showEvent(QShowEvent* event) {
  if (!opened_) {
    opened_ = true;
    FormShow();
  }
  QDialog::showEvent(event);
}

void TfrmSpisokArt::done(int result) {
  // Shown again, the window starts afresh from the document.
  opened_ = false;
  QDialog::done(result);
}

void TfrmSpisokArt::FormShow() {
  // Each opening starts on the first tab with every filter back at "Все" and the first row's name
  // cell current.
  PageControl1->setCurrentIndex(0);
  entries_ = ReadArchive(doc_);
  for (int tab = 1; tab <= 3; ++tab) {
    filters_[static_cast<size_t>(tab - 1)].front()->setChecked(true);
    BuildView(tab, 0);
    grids_[static_cast<size_t>(tab - 1)]->setCurrentIndex(models_[static_cast<size_t>(tab - 1)]->index(0, 1));
  }
}

// Rebuilds one tab's view from entries_ and resets its model. The name cell of row 0 becomes
// current, which is an invalid index when the view is empty.
void TfrmSpisokArt::BuildView(int tab, int key) {
  views_[static_cast<size_t>(tab - 1)] = ArchiveView(entries_, tab, key);
  models_[static_cast<size_t>(tab - 1)]->Reset();
  QTableView* grid = grids_[static_cast<size_t>(tab - 1)];
  grid->setCurrentIndex(grid->model()->index(0, 1));
}

// Returns −1 for an empty view. An invalid current row (−1) is clamped to row 0, so some entry is
// always picked when one exists.
int TfrmSpisokArt::SelectedEntry(int tab) const {
  const std::vector<int>& view = views_[static_cast<size_t>(tab - 1)];
  if (view.empty()) return -1;
  const int row =
      std::clamp(grids_[static_cast<size_t>(tab - 1)]->currentIndex().row(), 0, static_cast<int>(view.size()) - 1);
  return view[static_cast<size_t>(row)];
}

void TfrmSpisokArt::Append(int tab, const ArchiveEntry& entry) {
  std::vector<int>& view = views_[static_cast<size_t>(tab - 1)];
  QTableView* grid = grids_[static_cast<size_t>(tab - 1)];
  const bool wasEmpty = view.empty();
  const QModelIndex current = grid->currentIndex();
  entries_.push_back(entry);
  // The new entry shows at the end of the tab, whether or not it passes the filter.
  view.push_back(static_cast<int>(entries_.size()) - 1);
  models_[static_cast<size_t>(tab - 1)]->Reset();
  // The current row and column are kept, with the picture column replaced by the name column. A
  // tab that was empty selects its new first row.
  const int column = wasEmpty || !current.isValid() || current.column() == 0 ? 1 : current.column();
  grid->setCurrentIndex(grid->model()->index(wasEmpty ? 0 : std::max(0, current.row()), column));
}

void TfrmSpisokArt::cmdAddClick(int tab) {
  // The local tab asks for a resource first, then opens the picker with code 0. A code still 0
  // afterwards means nothing was chosen, and nothing is added.
  if (tab == 1) {
    TfrmSpisokArtRes chooser(this);
    chooser.exec();
    if (chooser.cancelled) return;
    art_->resource = chooser.resource;
    art_->code = 0;
    art_->exec();
    if (art_->code == 0) return;
    Append(tab, {art_->code, art_->resource, kArchiveLocal});
  } else if (tab == 2) {
    tower_->code = 0;
    tower_->value = 0;
    tower_->exec();
    if (tower_->cancelled) return;
    Append(tab, {tower_->code, tower_->value, kArchiveTower});
  } else {
    war_->code = 0;
    war_->value = 0;
    war_->exec();
    if (war_->cancelled) return;
    Append(tab, {war_->code, war_->value, kArchiveWar});
  }
}

void TfrmSpisokArt::cmdEditClick(int tab) {
  const int index = SelectedEntry(tab);
  if (index < 0) return;
  // The entry is changed in place, and the views are left as they are. An edited entry therefore
  // stays on its tab even if it no longer passes the filter, and only a repaint is needed.
  ArchiveEntry& e = entries_[static_cast<size_t>(index)];
  if (tab == 1) {
    art_->resource = e.value;
    art_->code = e.code;
    // Closed without a choice, the picker leaves the entry as it was (even one it could not show).
    if (art_->exec() != QDialog::Accepted) return;
    e.code = art_->code;
    e.value = art_->resource;
  } else if (tab == 2) {
    tower_->code = e.code;
    tower_->value = e.value;
    tower_->exec();
    if (tower_->cancelled) return;
    e.code = tower_->code;
    e.value = tower_->value;
  } else {
    war_->code = e.code;
    war_->value = e.value;
    war_->exec();
    if (war_->cancelled) return;
    e.code = war_->code;
    e.value = war_->value;
  }
  grids_[static_cast<size_t>(tab - 1)]->viewport()->update();
}

void TfrmSpisokArt::cmdDelClick(int tab) {
  const int index = SelectedEntry(tab);
  if (index < 0) return;
  QTableView* grid = grids_[static_cast<size_t>(tab - 1)];
  const QModelIndex current = grid->currentIndex();
  // Removes the entry from every tab's view, not only this one. For example, deleting entry 3
  // turns a view [1, 3, 5] into [1, 4].
  entries_.erase(entries_.begin() + index);
  // Every row keeps referring to the entry it showed: later entries move up by one.
  for (std::vector<int>& view : views_) {
    std::erase(view, index);
    for (int& position : view)
      if (position > index) --position;
  }
  models_[static_cast<size_t>(tab - 1)]->Reset();
  const int rows = grid->model()->rowCount();
  // The same row stays current, clamped to the last remaining row. When no rows remain, the index
  // is invalid.
  grid->setCurrentIndex(grid->model()->index(std::min(std::max(0, current.row()), rows - 1),
                                             current.isValid() && current.column() > 0 ? current.column() : 1));
}

void TfrmSpisokArt::cmdOKClick() {
  // The whole list from all three tabs replaces the document's archive. accept() then ends in
  // done(), so the next opening reads the document afresh.
  WriteArchive(doc_, entries_);
  if (services_ != nullptr) services_->MarkModified(QStringLiteral("Архив артефактов"));
  accept();
}

}  // namespace hexoria
