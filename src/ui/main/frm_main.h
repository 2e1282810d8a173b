// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "document/cell_search.h"
#include "document/sota_collection.h"
#include "persistence/recent_files.h"
#include "widgets/main_services.h"

class QAction;
class QMimeData;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QWidget;
class QWindow;

namespace hexoria {

class DocumentHistory;
class DocumentLabelPanels;
class RecoveryKeeper;
class HoneycombField;
class FieldPage;
class TfrmAutoSet;
class TfrmQuickView;
class TfrmShowType;
class SettlementTabs;
class TOrmaPropStorage;
struct CellPicture;

// The planner window: the current settlement as three field pages of cell pictures, the settlement
// tabs, the player and settlement labels, the status bar, the menus and toolbars and the file
// commands. It owns the one document for the whole run.
class TfrmMain : public QMainWindow, public MainServices {
  Q_OBJECT
 public:
  static constexpr const char* kProgramVersion = "1.18";
  static constexpr const char* kProductTitle = "Orma Гексория";

  explicit TfrmMain(QWidget* parent = nullptr);
  // Starts on the document at `startFile` (a file named on the command line) instead of the last
  // file, read before the window is first shown. When it cannot be read the window starts on a new
  // document and says why once it is on the screen.
  explicit TfrmMain(const QString& startFile, QWidget* parent = nullptr);
  ~TfrmMain() override;

  TSotaCollection& Document() { return doc_; }
  bool Modified() const { return modified_; }
  bool NewFile() const { return newFile_; }
  QString FileName() const { return fileName_; }
  bool Initializing() const { return initializing_; }
  RecentFiles& History() { return *history_; }

  // MainServices: cells are addressed by key in the current settlement.
  using MainServices::MarkModified;
  void MarkModified(const QString& change) override;
  void DrawCellPicture(const QString& key, int typeR, int typeZ) override;
  void HighlightCell(const QString& key, int typeR, bool on) override;
  void RefreshFillLabel(const QString& key) override;
  bool ViewByGeography() const override { return viewByGeography_; }

  // The group box of field 1 .. 3.
  HoneycombField* Field(int field) const;
  // The picture of `groupBox` named "img" + key (without regard to case), or nullptr.
  CellPicture* FindCellImage(HoneycombField* groupBox, const QString& key);
  void DrawCellPicture(HoneycombField* groupBox, int index, int typeR, int typeZ);
  void HighlightCell(HoneycombField* groupBox, int index, int typeR, bool on);
  // The selected picture of field 1 .. 3, -1 for none.
  int SelectedImage(int field) const { return selected_.at(static_cast<size_t>(field - 1)); }

  void RedrawAll();
  // Redraws after an undo or redo: the settlement of the change, field page `page`, every picture.
  void AfterHistoryStep(int page);
  DocumentHistory& Changes() { return *changes_; }
  RecoveryKeeper& Recovery() { return *recovery_; }
  // Copies of the document left by a crash, offered one after the other until one is restored.
  void OfferRecovery();
  // The path of the one document file `data` carries, or empty when it carries anything else.
  static QString DroppedDocument(const QMimeData* data);
  void RebuildTabs();
  void ShowDocumentLabels();

  // File commands.
  bool SaveDocument();
  void cmdNewClick();
  void cmdOpenClick();
  // True when the document was written.
  bool cmdSaveClick();
  void cmdSaveAsClick();
  // Opens `path` as the recent-files menu does (also used for a file named on the command line).
  void OpenRecentFile(const QString& path);

  // Cell handlers, by field and position in the field.
  void CellClick(int field, int index);
  void CellDblClick(int field, int index);
  void TabControl1Change(int index);
  void cmdView1Click();
  void cmdView2Click();
  void cmdViewNetralClick();

  // Run each time this window becomes the active window of the program; set by the donation
  // window's owner. Nothing happens while it is empty.
  std::function<void(TfrmMain&)> onDonationDue;

  // The text of status panel 5 for a system: "Windows v10.0" and likewise for others.
  // Reads "ShowDonate" and runs onDonationDue when it reads "1".
  void FormActivate();

  // Hints, search, fill display, quick-fill, quick view and legend (frm_main_navigation.cpp).
  // The quick view, when shown, takes the current content of the cell it shows.
  void RefreshQuickView();
  // Refreshes the fill label of cell index 1 .. 461, or of all cells for 0.
  void RefreshFillLabels(int cellIndex);
  bool FillDisplayOn() const { return fillDisplayOn_; }
  bool AutoSetMode() const { return autoSetMode_; }
  void ApplyHintSetting();
  void FindCellCommand(int resource, CellSearch mode);
  void cmdAutoSetClick();
  void CellHover(int field, int index);
  // the windows beside the main window are made the first time they are needed
  TfrmAutoSet* AutoSetWindow();
  TfrmQuickView* QuickViewWindow();
  // The legend window, made the first time it is needed (its pictures are no part of the start).
  TfrmShowType* ShowTypeWindow();

  // Zoom of the field pages (frm_main_zoom.cpp): 0 fits the page to the window, otherwise a percentage.
  static constexpr int kZoomFit = 0;
  int ZoomPercent() const { return zoomPercent_; }
  void SetZoomPercent(int percent);
  // One step in (+1) or out (-1) from the zoom the pages show now.
  void ZoomStep(int direction);
  FieldPage* Page(int field) const;

  static QString SystemVersionText(const QString& kernelType, const QString& kernelVersion, const QString& productType,
                                   const QString& productVersion);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolbars();
  void CreateCentral();
  void CreateStatusBar();
  void ConnectTowerCommands();
  void ConnectAllianceCommand();
  void ConnectNavigationCommands();
  void ConnectPropertiesCommands();
  void ApplyAutoSet(TSotaCollectionItem& cell, int field, int index);
  void ShowNavigationWindows();
  void CloseNavigationWindows();
  void LegendFollowView();
  void AutoSetShown();
  void AutoSetClosed();
  void ConnectServiceCommands();
  void ConnectExportCommands();
  QAction* Command(const char* name, const QString& caption, bool enabled = true, bool checkable = false);
  QAction* Act(const char* name) const;
  void ConnectHistoryCommands();
  void ConnectRecoveryCommands();

  void FormCreateLoadLastFile();
  void FormCreateLoadStartFile(const QString& path);
  void FormShow();
  void FocusWindowChanged(QWindow* window);
  // Zoom (frm_main_zoom.cpp).
  void ConnectZoomCommands();
  void ApplyZoom();
  void RestoreZoom();
  void SaveZoom();
  // The found cell of a search: framed and in view.
  void ShowFoundCell(int field, int index);
  void ClearFoundCells();
  // Placement (frm_main_placement.cpp): the window's size and place at start, fitted into the
  // screen, and its size at closing.
  void RestoreWindowPlacement();
  void SaveWindowPlacement();
  // Shows a tool window (quick view, legend, quick-fill) at its stored place, or beside this window
  // the first time, never over the map when it can help it.
  void ShowToolWindow(QWidget* tool);
  void FitTabStrip();
  void SaveToolbarLayout();
  void LoadToolbarLayout();

  // Unsaved changes before "Создать", "Открыть" and closing: true when the caller may go on.
  bool ConfirmDiscardOrSave();
  // Reads `path` into the document; on failure shows why and returns false, the document unchanged.
  bool LoadFile(const QString& path, bool& upgraded);
  // The same without a message: on failure `message` holds what the user is to read.
  bool TryLoadFile(const QString& path, bool& upgraded, QString& message);
  // Writes the document to `path`; on failure shows why and returns false.
  bool WriteFile(const QString& path);
  // Keeps the file at `path` as its backup when the user wants one; throws when that fails.
  void KeepBackupBeforeSave(const QString& path);
  // "Открыть" once the file is chosen: loads it (the previous document stays on failure).
  void OpenChosenFile(const QString& path);
  // Loads a recovery copy as the modified document of `fileName` (untitled when empty).
  bool RestoreRecoveryCopy(const QString& documentPath, const QString& fileName);
  QString AskSaveFileName();
  QString DialogFolder() const;
  void SetLoadedState(const QString& path);
  void ShowFileNamePanel();
  void AfterLoad(bool upgraded);
  void RebuildHistoryMenu();
  void ApplyFillDisplay();
  // The modified state follows the undo history: a new history for a new or opened document, the
  // clean point at a save.
  void StartNewHistory();
  void MarkSaved();
  void UpdateModifiedState();
  void ApplyNeutralPage();
  QString IniPath(const char* fileName) const;

  TSotaCollection doc_;
  bool modified_ = false;
  DocumentHistory* changes_ = nullptr;
  RecoveryKeeper* recovery_ = nullptr;
  bool unrecordedChange_ = false;  // a change since the save that is no step of the history
  int savedSotaIndex_ = 0;         // the current settlement as the file stores it
  bool newFile_ = true;
  QString fileName_;
  QString startMessage_;                // why the last file did not open, shown once the window is up
  bool startMessageIsWarning_ = false;  // ... or what the user should know about the file that did
  bool startMessageIsNotice_ = false;   // ... or that a file named on the command line does not exist
  bool initializing_ = true;
  bool autoSetMode_ = false;
  bool viewByGeography_ = false;
  bool firstShowDone_ = false;
  bool inActivation_ = false;
  bool skipNextActivation_ = false;
  bool everActivated_ = false;
  QWindow* lastFocusWindow_ = nullptr;
  std::array<int, 3> selected_{-1, -1, -1};

  QString optionsIni_, posIni_, posMenuIni_;
  std::unique_ptr<RecentFiles> history_;
  TOrmaPropStorage* storage_ = nullptr;

  QTabWidget* pageControl_ = nullptr;
  std::array<QWidget*, 3> tabSheets_{};
  std::array<HoneycombField*, 3> fields_{};
  std::array<FieldPage*, 3> pages_{};
  int zoomPercent_ = kZoomFit;
  SettlementTabs* tabControl_ = nullptr;
  DocumentLabelPanels* labelPanels_ = nullptr;
  QLabel* lblPlayerName_ = nullptr;
  QLabel* lblSotaName_ = nullptr;
  QLabel* lblAdress_ = nullptr;
  QLabel* lblWorld_ = nullptr;
  std::array<QLabel*, 6> statusPanels_{};
  QMenu* historyMenu_ = nullptr;
  std::array<QToolBar*, 3> toolbars_{};
  bool fillDisplayOn_ = false;
  TfrmAutoSet* autoSet_ = nullptr;
  TfrmQuickView* quickView_ = nullptr;
  TfrmShowType* showType_ = nullptr;
  QAction* lblAutoSetBar_ = nullptr;
  bool autoSetBreak_ = false;  // the "Вид" toolbar was put on a row of its own for the indicator
};

}  // namespace hexoria
