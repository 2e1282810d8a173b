// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QSysInfo>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "text/shown_text.h"
#include "artwork/cell_templates.h"
#include "editing/frm_edit_sota.h"
#include "main/document_label_panels.h"
#include "main/field_page.h"
#include "main/honeycomb_field.h"
#include "main/recovery_keeper.h"
#include "main/settlement_tabs.h"
#include "persistence/ini_file.h"
#include "persistence/settings_table.h"
#include "widgets/message_service.h"
#include "widgets/orma_prop_storage.h"
#include "widgets/settings_folder.h"
#include "widgets/window_placement.h"

namespace hexoria {

namespace {

// Margins of the area under the toolbars around the field pages, the settlement tabs and the
// player labels.
constexpr int kClientMargin = 4;
constexpr int kPageTop = 3;
constexpr int kRowGap = 5;

std::string Std(const QString& text) { return text.toStdString(); }

int FieldOfKey(const QString& key) {
  if (key.startsWith(QLatin1String("1_"))) return 1;
  if (key.startsWith(QLatin1String("2_"))) return 2;
  if (key.startsWith(QLatin1String("3_"))) return 3;
  return 0;
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : TfrmMain(QString(), parent) {}

TfrmMain::TfrmMain(const QString& startFile, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  // "[*]" shows unsaved changes the way the desktop marks them
  setWindowTitle(QString::fromUtf8(kProductTitle) + QStringLiteral("[*]"));

  initializing_ = true;
  autoSetMode_ = false;

  optionsIni_ = IniPath(kOptionsIni.data());
  posIni_ = IniPath(kPosIni.data());
  posMenuIni_ = IniPath(kPosMenuIni.data());

  CreateActions();
  CreateMenus();
  CreateToolbars();
  CreateCentral();
  CreateStatusBar();
  ConnectNavigationCommands();
  ConnectHistoryCommands();
  ConnectRecoveryCommands();
  ConnectServiceCommands();
  ConnectTowerCommands();
  ConnectPropertiesCommands();
  ConnectExportCommands();
  ConnectZoomCommands();
  LoadToolbarLayout();

  storage_ = TOrmaPropStorage::CreateFor(this);
  if (storage_ != nullptr) storage_->Restore();
  RestoreWindowPlacement();

  const QFontMetrics menuFont(menuBar()->font());
  history_ = std::make_unique<RecentFiles>(Std(optionsIni_), [menuFont](const std::string& text) {
    return menuFont.horizontalAdvance(QString::fromStdString(text));
  });

  doc_.NewDocument();
  newFile_ = true;
  fileName_.clear();
  StartNewHistory();
  ShowFileNamePanel();
  statusPanels_[5]->setText(SystemVersionText(QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                                              QSysInfo::productType(), QSysInfo::productVersion()));

  if (startFile.isEmpty())
    FormCreateLoadLastFile();
  else
    FormCreateLoadStartFile(startFile);

  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TfrmMain::FocusWindowChanged);
}

TfrmMain::~TfrmMain() = default;

QString TfrmMain::IniPath(const char* fileName) const { return SettingsFilePath(QString::fromUtf8(fileName)); }

// ---------------------------------------------------------------- construction of the controls

void TfrmMain::CreateCentral() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(central);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(kClientMargin, kPageTop, kClientMargin, kClientMargin);
  column->setSpacing(kRowGap);

  // the pages take whatever room the window has; the tabs and the labels keep their heights
  pageControl_ = new QTabWidget(central);
  pageControl_->setObjectName(QStringLiteral("PageControl1"));
  const QString captions[3] = {QStringLiteral("Домашняя сота"), QStringLiteral("Нейтральная сота"),
                               QStringLiteral("Центральная сота")};
  for (int f = 1; f <= 3; ++f) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet%1").arg(f));
    auto* field = new HoneycombField(f);
    auto* page = new FieldPage(field, sheet);
    page->setObjectName(QStringLiteral("FieldPage%1").arg(f));
    auto* fill = new QVBoxLayout(sheet);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(page);
    connect(field, &HoneycombField::cellClicked, this, [this, f](int i) {
      ClearFoundCells();  // the frame of a found cell stays until the player's next click
      CellClick(f, i);
    });
    connect(field, &HoneycombField::cellDoubleClicked, this, [this, f](int i) { CellDblClick(f, i); });
    pageControl_->addTab(sheet, captions[f - 1]);
    tabSheets_[static_cast<size_t>(f - 1)] = sheet;
    fields_[static_cast<size_t>(f - 1)] = field;
    pages_[static_cast<size_t>(f - 1)] = page;
  }
  column->addWidget(pageControl_, 1);

  tabControl_ = new SettlementTabs(central);
  tabControl_->setObjectName(QStringLiteral("TabControl1"));
  tabControl_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  tabControl_->setFixedHeight(tabControl_->HeightForWidth(0));
  connect(tabControl_, &SettlementTabs::tabChanged, this, [this](int index) { TabControl1Change(index); });
  connect(tabControl_, &SettlementTabs::heightNeededChanged, this, [this] { FitTabStrip(); });
  column->addWidget(tabControl_);

  labelPanels_ = new DocumentLabelPanels(central);
  column->addWidget(labelPanels_);
  lblPlayerName_ = labelPanels_->PlayerName();
  lblSotaName_ = labelPanels_->SotaName();
  lblAdress_ = labelPanels_->Adress();
  lblWorld_ = labelPanels_->World();
}

// Long settlement names take a second row of tabs (never a third); the pages give up that row.
void TfrmMain::FitTabStrip() {
  if (tabControl_ == nullptr) return;
  const int height = tabControl_->HeightForWidth(tabControl_->width());
  if (tabControl_->height() != height) tabControl_->setFixedHeight(height);
}

void TfrmMain::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  const int widths[6] = {350, 80, 80, 80, 130, 50};
  for (int i = 0; i < 6; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    // the file name's panel gives up width first on a narrow screen
    panel->setMinimumWidth(i == 0 ? widths[i] / 2 : widths[i]);
    if (i < 5) panel->setMaximumWidth(widths[i]);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(panel, i == 5 ? 1 : 0);
    statusPanels_[static_cast<size_t>(i)] = panel;
  }
}

QString TfrmMain::SystemVersionText(const QString& kernelType, const QString& kernelVersion, const QString& productType,
                                    const QString& productVersion) {
  auto majorMinor = [](const QString& version) {
    const QStringList parts = version.split(QLatin1Char('.'));
    auto number = [](const QString& part) {
      QString digits;
      for (QChar c : part) {
        if (!c.isDigit()) break;
        digits += c;
      }
      return digits.isEmpty() ? QStringLiteral("0") : digits;
    };
    return number(parts.value(0)) + QLatin1Char('.') + number(parts.value(1));
  };
  if (productType == QLatin1String("windows") || kernelType == QLatin1String("winnt"))
    return QStringLiteral("Windows v") + majorMinor(kernelVersion);
  if (productType == QLatin1String("macos") || productType == QLatin1String("osx"))
    return QStringLiteral("macOS v") + majorMinor(productVersion);
  QString name = kernelType.isEmpty() ? productType : kernelType;
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name + QStringLiteral(" v") + majorMinor(kernelVersion.isEmpty() ? productVersion : kernelVersion);
}

// ---------------------------------------------------------------- start, show, activation, closing

void TfrmMain::FormCreateLoadLastFile() {
  const QString last =
      QString::fromStdString(ReadIniValue(Std(optionsIni_), std::string(kIniLastFile.section),
                                          std::string(kIniLastFile.key), std::string(kIniLastFile.defaultValue)));
  if (last.isEmpty() || !QFileInfo(last).isFile()) return;  // a vanished last file is ignored
  bool upgraded = false;
  if (!TryLoadFile(last, upgraded, startMessage_)) {
    // The new document stays. The file is reported once, when the window is on the screen, and not
    // tried again at the next start; it stays in the recent files while it exists.
    WriteIniValue(Std(optionsIni_), std::string(kIniLastFile.section), std::string(kIniLastFile.key), "");
    return;
  }
  startMessageIsWarning_ = !startMessage_.isEmpty();  // the file opened, with something to tell
  SetLoadedState(last);
  StartNewHistory();
  if (upgraded) MarkModified();
}

// A file named on the command line takes the place of the last file, so that the window never shows
// another document first. Its name joins the recent files when the window is shown.
void TfrmMain::FormCreateLoadStartFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    startMessage_ = QStringLiteral("Файл ") + QDir::toNativeSeparators(path) + QStringLiteral(" не найден");
    startMessageIsNotice_ = true;
    return;
  }
  bool upgraded = false;
  if (!TryLoadFile(path, upgraded, startMessage_)) return;  // the new document stays
  startMessageIsWarning_ = !startMessage_.isEmpty();
  SetLoadedState(path);
  StartNewHistory();
  if (upgraded) MarkModified();
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!firstShowDone_) {
    firstShowDone_ = true;
    FormShow();
    // the desktop's frame is known now: the whole frame goes inside the screen
    QTimer::singleShot(0, this, [this] {
      if (!isMaximized() && !isFullScreen()) KeepOnScreen(this);
    });
  }
}

void TfrmMain::FormShow() {
  viewByGeography_ = !Act("cmdView1")->isChecked();
  Act("cmdView2")->setChecked(viewByGeography_);
  pageControl_->setCurrentIndex(0);
  RebuildTabs();
  tabControl_->SetCurrentIndex(doc_.SotaIndex);
  ApplyFillDisplay();
  RedrawAll();
  ShowNavigationWindows();
  setWindowTitle(QString::fromUtf8(kProductTitle) + QStringLiteral(" v") + QLatin1String(kProgramVersion) +
                 QStringLiteral("[*]"));
  history_->Load(Std(fileName_), newFile_);
  RebuildHistoryMenu();
  ApplyNeutralPage();
  initializing_ = false;
  ApplyZoom();
  if (!startMessage_.isEmpty()) {
    QTimer::singleShot(0, this, [this] {
      const QString message = std::exchange(startMessage_, QString());
      const MessageService::Icon icon = startMessageIsWarning_  ? MessageService::Icon::Warning
                                        : startMessageIsNotice_ ? MessageService::Icon::Information
                                                                : MessageService::Icon::Error;
      MessageService::Instance().Show(
          this, message, startMessageIsWarning_ ? QStringLiteral("Предупреждение") : QStringLiteral("Ошибка"),
          MessageService::Ok, icon);
    });
  }
}

void TfrmMain::FocusWindowChanged(QWindow* window) {
  QWindow* previous = lastFocusWindow_;
  lastFocusWindow_ = window;
  if (window == nullptr || window != windowHandle()) return;
  // coming back from another program does not count; coming back from one of our windows does
  if (everActivated_ && previous == nullptr) return;
  everActivated_ = true;
  FormActivate();
}

void TfrmMain::FormActivate() {
  if (inActivation_) return;
  if (skipNextActivation_) {
    // the activation caused by the donation window itself closing
    skipNextActivation_ = false;
    return;
  }
  const std::string show = ReadIniValue(Std(optionsIni_), std::string(kIniShowDonate.section),
                                        std::string(kIniShowDonate.key), std::string(kIniShowDonate.defaultValue));
  if (show != "1" || !onDonationDue) return;
  inActivation_ = true;
  onDonationDue(*this);
  inActivation_ = false;
  skipNextActivation_ = true;
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) { return QMainWindow::eventFilter(watched, event); }

void TfrmMain::LoadToolbarLayout() {
  const std::string version = ReadIniValue(Std(posMenuIni_), "Version", "VersionFile", "1.0");
  if (version != kProgramVersion) return;  // a layout of another version keeps the design layout
  const std::string state = ReadIniValue(Std(posMenuIni_), "Layout", "State", "");
  if (!state.empty()) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
}

void TfrmMain::SaveToolbarLayout() {
  WriteIniValue(Std(posMenuIni_), "Layout", "State", saveState().toBase64().toStdString());
  WriteIniValue(Std(posMenuIni_), "Version", "VersionFile", kProgramVersion);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (!ConfirmDiscardOrSave()) {
    event->ignore();
    return;
  }
  recovery_->Discard();  // saved, or the user chose not to keep the changes
  if (storage_ != nullptr) storage_->Save();
  SaveWindowPlacement();
  SaveZoom();
  SaveToolbarLayout();
  CloseNavigationWindows();
  if (!newFile_)
    WriteIniValue(Std(optionsIni_), std::string(kIniLastFile.section), std::string(kIniLastFile.key), Std(fileName_));
  event->accept();
}

// ---------------------------------------------------------------- drawing and selection

HoneycombField* TfrmMain::Field(int field) const {
  return field >= 1 && field <= 3 ? fields_[static_cast<size_t>(field - 1)] : nullptr;
}

CellPicture* TfrmMain::FindCellImage(HoneycombField* groupBox, const QString& key) {
  return groupBox != nullptr ? groupBox->FindByKey(key) : nullptr;
}

void TfrmMain::DrawCellPicture(HoneycombField* groupBox, int index, int typeR, int typeZ) {
  if (groupBox == nullptr || index < 0 || index >= groupBox->Count()) return;
  // drawn at the page's zoom and the screen's pixel ratio, so that the cells are as sharp as the
  // text around them
  groupBox->SetPicture(index, CellTemplate(CellTemplateId(typeR, typeZ, viewByGeography_), groupBox->PictureScale()));
}

void TfrmMain::HighlightCell(HoneycombField* groupBox, int index, int typeR, bool on) {
  if (groupBox == nullptr || index < 0 || index >= groupBox->Count()) return;
  HighlightCellImage(groupBox->CellAt(index).picture, typeR, viewByGeography_, on);
  groupBox->UpdateCell(index);
}

void TfrmMain::DrawCellPicture(const QString& key, int typeR, int typeZ) {
  HoneycombField* field = Field(FieldOfKey(key));
  if (field == nullptr) return;
  const int index = field->IndexOf(FindCellImage(field, key));
  if (index < 0) return;
  DrawCellPicture(field, index, typeR, typeZ);
  // the fresh copy carries no highlight, so it is no longer the lit selection of its page
  int& selected = selected_[static_cast<size_t>(field->Field() - 1)];
  if (selected == index) selected = -1;
}

void TfrmMain::HighlightCell(const QString& key, int typeR, bool on) {
  HoneycombField* field = Field(FieldOfKey(key));
  if (field == nullptr) return;
  const int index = field->IndexOf(FindCellImage(field, key));
  if (index < 0) return;
  // other windows light the cell they changed; it becomes its page's one selection, so a picture is
  // never lit twice or darkened without having been lit
  int& selected = selected_[static_cast<size_t>(field->Field() - 1)];
  if (!on) {
    if (selected != index) return;
    HighlightCell(field, index, typeR, false);
    selected = -1;
    return;
  }
  if (selected == index) return;
  if (selected >= 0) {
    const TSotaCollectionItem* old = doc_.CellByKey(Std(field->CellAt(selected).name.mid(3)));
    HighlightCell(field, selected, old != nullptr ? old->TypeR : purpose::NotSet, false);
  }
  HighlightCell(field, index, typeR, true);
  selected = index;
}

void TfrmMain::RefreshFillLabel(const QString& key) {
  const int cellIndex = CellIndexOfKey(Std(key));
  if (cellIndex >= 0) RefreshFillLabels(cellIndex);
}

void TfrmMain::RedrawAll() {
  for (int cellIndex = 0; cellIndex < kCellsPerSettlement; ++cellIndex) {
    const int f = cellIndex < kHomeCells ? 1 : cellIndex < kHomeCells + kNeutralCells ? 2 : 3;
    HoneycombField* field = fields_[static_cast<size_t>(f - 1)];
    const TSotaCollectionItem* cell = doc_.CellByIndex(cellIndex);
    if (cell == nullptr) continue;
    const QString key = QString::fromStdString(cell->N);
    // cells are normally stored in layout order, so try the picture at the same place first
    const int first = f == 1 ? 0 : f == 2 ? kHomeCells : kHomeCells + kNeutralCells;
    int index = cellIndex - first;
    if (index >= field->Count() || field->CellAt(index).key.compare(key, Qt::CaseInsensitive) != 0)
      index = field->IndexOf(FindCellImage(field, key));
    DrawCellPicture(field, index, cell->TypeR, cell->TypeZ);
  }
  selected_ = {-1, -1, -1};
  ShowDocumentLabels();
  LegendFollowView();
}

void TfrmMain::RebuildTabs() {
  const int remembered = tabControl_->CurrentIndex();
  tabControl_->Clear();
  const int count = std::clamp(doc_.HowSotas, 0, kSettlements);
  for (int i = 0; i < count; ++i) tabControl_->AddTab(QString());
  tabControl_->SetCurrentIndex(remembered >= 0 && remembered < count ? remembered : -1);
}

void TfrmMain::ShowDocumentLabels() {
  // shortened before any layout: a text of megabytes is never measured whole
  auto shown = [](const std::string& text) { return QString::fromStdString(ShownText(text)); };
  for (int i = 0; i < tabControl_->Count() && i < kSettlements; ++i)
    tabControl_->SetCaption(i, shown(doc_.SotaNames[static_cast<size_t>(i)]));
  int current = tabControl_->CurrentIndex();
  if (current < 0 || current >= kSettlements) current = kSettlements - 1;
  labelPanels_->SetTexts(shown(doc_.PlayerName), shown(doc_.SotaNames[static_cast<size_t>(current)]),
                         shown(doc_.Adresses[static_cast<size_t>(current)]), shown(doc_.WorldName));
}

void TfrmMain::CellClick(int f, int index) {
  HoneycombField* field = Field(f);
  if (field == nullptr || index < 0 || index >= field->Count()) return;
  int& selected = selected_[static_cast<size_t>(f - 1)];
  if (selected >= 0) {
    // the key is the picture's name without its first three characters
    const TSotaCollectionItem* old = doc_.CellByKey(Std(field->CellAt(selected).name.mid(3)));
    HighlightCell(field, selected, old != nullptr ? old->TypeR : purpose::NotSet, false);
    selected = -1;
  }
  TSotaCollectionItem* cell = doc_.CellByKey(Std(field->CellAt(index).name.mid(3)));
  if (autoSetMode_ && cell != nullptr) ApplyAutoSet(*cell, f, index);
  HighlightCell(field, index, cell != nullptr ? cell->TypeR : purpose::NotSet, true);
  selected = index;
}

void TfrmMain::CellDblClick(int f, int index) {
  if (autoSetMode_) return;  // the click before it already stamped the quick-fill values
  HoneycombField* field = Field(f);
  if (field == nullptr || index < 0 || index >= field->Count()) return;
  const QString key = field->CellAt(index).name.mid(3);
  TSotaCollectionItem* cell = doc_.CellByKey(Std(key));
  if (cell == nullptr) return;
  // the editor redraws and highlights the cell and marks the document modified itself on "ОК"
  TfrmEditSota editor(doc_, *cell, key, *this, this);
  editor.exec();
}

void TfrmMain::TabControl1Change(int index) {
  if (index < 0) return;
  doc_.SotaIndex = index;
  RedrawAll();
  ApplyFillDisplay();
  ShowDocumentLabels();
  MarkModified();  // the current settlement is stored in the document
  RefreshQuickView();
}

void TfrmMain::cmdView1Click() {
  viewByGeography_ = false;
  Act("cmdView1")->setChecked(true);
  Act("cmdView2")->setChecked(false);
  RedrawAll();
  ApplyFillDisplay();
}

void TfrmMain::cmdView2Click() {
  viewByGeography_ = true;
  Act("cmdView1")->setChecked(false);
  Act("cmdView2")->setChecked(true);
  RedrawAll();
  ApplyFillDisplay();
}

void TfrmMain::cmdViewNetralClick() { ApplyNeutralPage(); }

void TfrmMain::ApplyNeutralPage() { pageControl_->setTabVisible(1, !Act("cmdViewNetral")->isChecked()); }

void TfrmMain::ApplyFillDisplay() {
  fillDisplayOn_ = false;
  if (Act("cmdFillLabel1")->isChecked()) fillDisplayOn_ = true;
  RefreshFillLabels(0);
}

}  // namespace hexoria
