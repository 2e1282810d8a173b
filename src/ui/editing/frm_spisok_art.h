// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "document/artifact_archive.h"

class QTableView;
class QTabWidget;

namespace hexoria {

class ArchiveDelegate;
class ArchiveModel;
class MainServices;
class OptionButton;
class TSotaCollection;
class TfrmArt;
class TfrmArtAll;
class TfrmArtAllWar;

// "Список артефактов": the archive of artifacts not yet placed, on three tabs (local, tower and war
// artifacts), each filtered by resource or war class. Works on a copy of the list; "ОК" writes it
// back, "Отмена" leaves the document as it was.
class TfrmSpisokArt : public QDialog {
  Q_OBJECT
 public:
  TfrmSpisokArt(TSotaCollection& doc, MainServices* services, QWidget* parent = nullptr);
  ~TfrmSpisokArt() override;

  const std::vector<ArchiveEntry>& Entries() const { return entries_; }
  // The working-list positions tab 1 .. 3 shows, row by row.
  const std::vector<int>& View(int tab) const { return views_[static_cast<size_t>(tab - 1)]; }
  // The pickers while the window is open.
  TfrmArt* ArtPicker() const { return art_; }
  TfrmArtAll* TowerPicker() const { return tower_; }
  TfrmArtAllWar* WarPicker() const { return war_; }

  // Opens the window's contents as showing it does (also used by benchmarks without a display).
  void FormShow();
  // Builds the view of tab 1 .. 3 for filter key `key` (0: all).
  void BuildView(int tab, int key);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void cmdAddClick(int tab);
  void cmdEditClick(int tab);
  void cmdDelClick(int tab);
  void cmdOKClick();
  void Append(int tab, const ArchiveEntry& entry);
  // The working-list position of the selected row of a tab, -1 when its view is empty.
  int SelectedEntry(int tab) const;

  TSotaCollection& doc_;
  MainServices* services_;
  bool opened_ = false;
  std::vector<ArchiveEntry> entries_;
  std::array<std::vector<int>, 3> views_;
  std::array<ArchiveModel*, 3> models_{};
  std::array<QTableView*, 3> grids_{};
  std::array<std::vector<OptionButton*>, 3> filters_;
  ArchiveDelegate* delegate_ = nullptr;
  QTabWidget* PageControl1 = nullptr;
  TfrmArt* art_ = nullptr;
  TfrmArtAll* tower_ = nullptr;
  TfrmArtAllWar* war_ = nullptr;
};

}  // namespace hexoria
