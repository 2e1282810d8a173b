// SPDX-License-Identifier: GPL-3.0-or-later
// Finding one's way on the map: cell hints, the search commands, the fill display, quick-fill mode,
// the quick view and the legend.
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "artwork/cell_templates.h"
#include "artwork/lazy_icon.h"
#include "document/cell_hint.h"
#include "document/cell_search.h"
#include "main/cool_hint_window.h"
#include "main/frm_auto_set.h"
#include "main/frm_auto_set_warning.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "persistence/ini_file.h"
#include "persistence/settings_table.h"
#include "stats/frm_quick_view.h"
#include "stats/frm_show_type.h"
#include "widgets/message_service.h"

namespace hexoria {

namespace {

struct SearchCommand {
  const char* name;
  int resource;
  CellSearch mode;
  const char* caption;
};

// The fifteen search commands by submenu. The names are those the menus have always had, the
// third minimum search's included.
const SearchCommand kSearchCommands[] = {
    {"cmdFindMin1", 1, CellSearch::Minimum, "по кадериуму"},
    {"cmdFindMin2", 2, CellSearch::Minimum, "по нанокристалам"},
    {"cmfFindMin3", 3, CellSearch::Minimum, "по энергии"},
    {"cmdFindMin4", 4, CellSearch::Minimum, "по еде"},
    {"cmdFindMin5", 5, CellSearch::Minimum, "по продиуму"},
    {"cmdFindMax1", 1, CellSearch::Maximum, "по кадериуму"},
    {"cmdFindMax2", 2, CellSearch::Maximum, "по нанокристалам"},
    {"cmdFindMax3", 3, CellSearch::Maximum, "по энергии"},
    {"cmdFindMax4", 4, CellSearch::Maximum, "по еде"},
    {"cmdFindMax5", 5, CellSearch::Maximum, "по продиуму"},
    {"cmdFindEmpty1", 1, CellSearch::EmptyPlace, "по кадериуму"},
    {"cmdFindEmpty2", 2, CellSearch::EmptyPlace, "по нанокристаллам"},
    {"cmdFindEmpty3", 3, CellSearch::EmptyPlace, "по энергии"},
    {"cmdFindEmpty4", 4, CellSearch::EmptyPlace, "по еде"},
    {"cmdFindEmpty5", 5, CellSearch::EmptyPlace, "по продиуму"},
};

const char* SubmenuOf(CellSearch mode) {
  switch (mode) {
    case CellSearch::Minimum:
      return "cmdFind";
    case CellSearch::Maximum:
      return "cmdFind1";
    case CellSearch::EmptyPlace:
      return "cmdFind2";
  }
  return "cmdFind";
}

// Field 1 .. 3 of a cell index and the picture's place within that field.
int FieldOfIndex(int cellIndex) { return cellIndex < kHomeCells ? 1 : cellIndex < kHomeCells + kNeutralCells ? 2 : 3; }
int FirstIndexOfField(int field) { return field == 1 ? 0 : field == 2 ? kHomeCells : kHomeCells + kNeutralCells; }

std::string SystemDecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

// The picture of the fill display: a caderium cell with a fill text on it.
QIcon FillLabelIcon() {
  return DeferredIcon([] {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 3, 20, 14), CellTemplate(1));
    QFont font = painter.font();
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 3, 20, 14), Qt::AlignCenter, QStringLiteral("2/3"));
    painter.end();
    return QIcon(pixmap);
  });
}

}  // namespace

void TfrmMain::ConnectNavigationCommands() {
  // hints: the cells carry markers, the hint window turns them into texts when it shows them
  TCoolHintWindow::Install()->SetCellHintSource(this, [this](int cellIndex) {
    const TSotaCollectionItem* cell = doc_.CellByIndex(cellIndex);
    return cell != nullptr ? QString::fromStdString(CellHintText(*cell, SystemDecimalSeparator())) : QString();
  });
  QAction* a = Act("cmdViewHint");
  a->setEnabled(true);
  connect(a, &QAction::triggered, this, [this] { ApplyHintSetting(); });

  for (const SearchCommand& command : kSearchCommands) {
    QMenu* sub = findChild<QMenu*>(QLatin1String(SubmenuOf(command.mode)));
    QAction* item = sub->addAction(QString::fromUtf8(command.caption));
    item->setObjectName(QLatin1String(command.name));
    connect(item, &QAction::triggered, this,
            [this, resource = command.resource, mode = command.mode] { FindCellCommand(resource, mode); });
    sub->setEnabled(true);
    sub->menuAction()->setEnabled(true);
  }
  // a search may show the hidden neutral page; it goes again when the user leaves it
  connect(pageControl_, &QTabWidget::currentChanged, this, [this](int page) {
    if (page != 1 && Act("cmdViewNetral")->isChecked() && pageControl_->isTabVisible(1)) ApplyNeutralPage();
  });

  a = Act("cmdFillLabel1");
  a->setEnabled(true);
  a->setIcon(FillLabelIcon());
  if (auto* button = qobject_cast<QToolButton*>(toolbars_[1]->widgetForAction(a)))
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  connect(a, &QAction::triggered, this, [this] { ApplyFillDisplay(); });

  for (int f = 1; f <= 3; ++f)
    connect(Field(f), &HoneycombField::cellHovered, this, [this, f](int i) { CellHover(f, i); });

  // quick-fill: its window and the indicator at the end of the "Вид" toolbar while it is on
  auto* warning = new QLabel(QStringLiteral("  Внимание! Режим быстрого заполнения!  "));
  warning->setObjectName(QStringLiteral("lblAutoSet"));
  warning->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 11px;"));
  auto* holder = new QWidgetAction(this);
  holder->setObjectName(QStringLiteral("lblAutoSetBar"));
  holder->setDefaultWidget(warning);
  holder->setVisible(false);
  lblAutoSetBar_ = holder;
  a = Act("cmdAutoSet");
  a->setEnabled(true);
  connect(a, &QAction::triggered, this, [this] { cmdAutoSetClick(); });

  a = Act("cmdViewQuick");
  a->setEnabled(true);
  connect(a, &QAction::triggered, this, [this](bool on) {
    if (initializing_) return;
    if (on)
      ShowToolWindow(QuickViewWindow());
    else if (quickView_ != nullptr && quickView_->isVisible())
      quickView_->close();
  });
  a = Act("cmdViewMetrica");
  a->setEnabled(true);
  connect(a, &QAction::triggered, this, [this](bool on) {
    if (initializing_) return;
    if (on) {
      ShowTypeWindow()->SetMode(viewByGeography_ ? 1 : 0);
      ShowToolWindow(showType_);
    } else if (showType_ != nullptr && showType_->isVisible()) {
      showType_->close();
    }
  });
}

TfrmQuickView* TfrmMain::QuickViewWindow() {
  if (quickView_ == nullptr) {
    quickView_ = new TfrmQuickView(this);
    connect(quickView_, &TfrmQuickView::closed, this, [this] { Act("cmdViewQuick")->setChecked(false); });
  }
  return quickView_;
}

TfrmAutoSet* TfrmMain::AutoSetWindow() {
  if (autoSet_ == nullptr) {
    autoSet_ = new TfrmAutoSet(this);
    connect(autoSet_, &TfrmAutoSet::shown, this, [this] { AutoSetShown(); });
    connect(autoSet_, &TfrmAutoSet::closed, this, [this] { AutoSetClosed(); });
  }
  return autoSet_;
}

TfrmShowType* TfrmMain::ShowTypeWindow() {
  if (showType_ == nullptr) {
    showType_ = new TfrmShowType(this);
    showType_->SetMode(viewByGeography_ ? 1 : 0, false);
    connect(showType_, &TfrmShowType::closed, this, [this] { Act("cmdViewMetrica")->setChecked(false); });
  }
  return showType_;
}

// ---------------------------------------------------------------- hints

void TfrmMain::ApplyHintSetting() {
  const bool show = Act("cmdViewHint")->isChecked();
  for (HoneycombField* field : fields_)
    for (int i = 0; i < field->Count(); ++i)
      field->SetCellHint(i, QStringLiteral("RunHint%1").arg(field->CellAt(i).cellIndex), show);
}

void TfrmMain::CellHover(int f, int index) {
  if (quickView_ == nullptr || !quickView_->isVisible()) return;
  HoneycombField* field = Field(f);
  if (field == nullptr || index < 0 || index >= field->Count()) return;
  const QString key = field->CellAt(index).name.mid(3);
  if (quickView_->HasCell() && key == quickView_->Key()) return;
  const TSotaCollectionItem* cell = doc_.CellByKey(key.toStdString());
  if (cell == nullptr) return;
  quickView_->SetCell(*cell, key);
  quickView_->Refresh();
}

void TfrmMain::RefreshQuickView() {
  if (quickView_ == nullptr || !quickView_->isVisible() || !quickView_->HasCell()) return;
  const TSotaCollectionItem* cell = doc_.CellByKey(quickView_->Key().toStdString());
  if (cell == nullptr) return;
  quickView_->SetCell(*cell, quickView_->Key());
  quickView_->Refresh();
}

// ---------------------------------------------------------------- search

void TfrmMain::FindCellCommand(int resource, CellSearch mode) {
  const int cellIndex = FindCell(doc_, resource, mode);
  ClearFoundCells();
  if (cellIndex < 0) {
    MessageService::Instance().Show(this, QString::fromStdString(CellSearchNotFoundText(mode)),
                                    QString::fromUtf8(kProductTitle), MessageService::Ok, MessageService::Icon::None);
    return;
  }
  const int f = FieldOfIndex(cellIndex);
  // the neutral page is shown for the search even while the user hides it
  if (f == 2) pageControl_->setTabVisible(1, true);
  pageControl_->setCurrentIndex(f - 1);
  HoneycombField* field = Field(f);
  const int index = field->IndexOf(FindCellImage(field, QString::fromStdString(CellKeyOfIndex(cellIndex))));
  if (index < 0) return;
  CellClick(f, index);  // exactly as a click: selection, and quick-fill when it is on
  // and framed, in view, so that the player sees at once where it is
  ShowFoundCell(f, index);
}

// ---------------------------------------------------------------- fill display

void TfrmMain::RefreshFillLabels(int cellIndex) {
  for (HoneycombField* field : fields_) field->SetFillLabelsShown(fillDisplayOn_);
  if (!fillDisplayOn_) return;
  auto refresh = [this](int i) {
    const int f = FieldOfIndex(i);
    HoneycombField* field = Field(f);
    const int index = i - FirstIndexOfField(f);
    if (index < 0 || index >= field->Count()) return;
    const TSotaCollectionItem* cell = doc_.CellByIndex(i);
    field->SetFillText(index,
                       cell != nullptr ? QString::fromStdString(FillLabelText(*cell, viewByGeography_)) : QString());
  };
  if (cellIndex > 0 && cellIndex < kCellsPerSettlement) {
    refresh(cellIndex);
    return;
  }
  for (int i = 0; i < kCellsPerSettlement; ++i) refresh(i);
}

// ---------------------------------------------------------------- quick-fill

void TfrmMain::cmdAutoSetClick() {
  if (initializing_) return;
  QAction* command = Act("cmdAutoSet");
  if (!command->isChecked()) {
    if (autoSet_ != nullptr && autoSet_->isVisible()) autoSet_->close();
    return;
  }
  const IniKey& key = kIniShowWarningAutoSet;
  const std::string show = ReadIniValue(optionsIni_.toStdString(), std::string(key.section), std::string(key.key),
                                        std::string(key.defaultValue));
  if (show == "1") {
    bool cancelled = true;
    {
      TfrmAutoSetWarning warning(this);
      warning.exec();
      cancelled = warning.Cancelled();
    }
    if (cancelled) {
      command->setChecked(false);
      return;
    }
  }
  ShowToolWindow(AutoSetWindow());
}

void TfrmMain::AutoSetShown() {
  autoSetMode_ = true;
  // the "Вид" toolbar takes a row of its own while it carries the indicator, so that the warning is
  // never folded away for lack of width
  autoSetBreak_ = toolBarArea(toolbars_[1]) == Qt::TopToolBarArea && !toolBarBreak(toolbars_[1]);
  if (autoSetBreak_) insertToolBarBreak(toolbars_[1]);
  toolbars_[1]->addAction(lblAutoSetBar_);
  lblAutoSetBar_->setVisible(true);
}

void TfrmMain::AutoSetClosed() {
  autoSetMode_ = false;
  toolbars_[1]->removeAction(lblAutoSetBar_);
  lblAutoSetBar_->setVisible(false);
  if (autoSetBreak_) removeToolBarBreak(toolbars_[1]);
  autoSetBreak_ = false;
  Act("cmdAutoSet")->setChecked(false);
}

void TfrmMain::ApplyAutoSet(TSotaCollectionItem& cell, int f, int index) {
  cell.MaxArt = AutoSetWindow()->Capacity();
  cell.TypeR = AutoSetWindow()->Purpose();
  cell.Art = {0, 0, 0, 0};
  HoneycombField* field = Field(f);
  DrawCellPicture(field, index, cell.TypeR, cell.TypeZ);
  RefreshFillLabels(field->CellAt(index).cellIndex);
  // one stamp is one change of the document
  MarkModified(QStringLiteral("Быстрое заполнение соты %1").arg(field->CellAt(index).key));
  RefreshQuickView();
}

// ---------------------------------------------------------------- the windows beside the main window

void TfrmMain::ShowNavigationWindows() {
  if (Act("cmdViewMetrica")->isChecked()) {
    ShowTypeWindow()->SetMode(viewByGeography_ ? 1 : 0, false);
    ShowToolWindow(showType_);
  }
  if (Act("cmdViewQuick")->isChecked()) ShowToolWindow(QuickViewWindow());
  ApplyHintSetting();
}

void TfrmMain::CloseNavigationWindows() {
  if (showType_ != nullptr && showType_->isVisible()) showType_->close();
  if (quickView_ != nullptr && quickView_->isVisible()) quickView_->close();
  if (autoSet_ != nullptr && autoSet_->isVisible()) autoSet_->close();
}

void TfrmMain::LegendFollowView() {
  if (showType_ != nullptr) showType_->SetMode(viewByGeography_ ? 1 : 0, !initializing_);
}

}  // namespace hexoria
