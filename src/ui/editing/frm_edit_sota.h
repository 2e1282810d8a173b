// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QTreeWidgetItem;

namespace Ui {
class TfrmEditSota;
}

namespace hexoria {

class MainServices;
class OptionButton;
class TSotaCollection;
class TSotaCollectionItem;

// The cell editor: purpose, capacity and local artifacts of one cell. It works on its own controls;
// only "ОК" writes the cell and asks the main window to redraw it, keep it highlighted, mark the
// document modified and refresh the cell's fill label. Closing in any other way changes nothing.
class TfrmEditSota : public QDialog {
  Q_OBJECT
 public:
  TfrmEditSota(TSotaCollection& doc, TSotaCollectionItem& cell, const QString& cellKey, MainServices& main,
               QWidget* parent = nullptr);
  ~TfrmEditSota() override;

  // The purpose whose option is selected (1 .. 11); it drives the rows and the total.
  int CurrentPurpose() const { return currentPurpose_; }

  // Columns of ArtList: the artifact code (hidden), the artifact's name, its bonus.
  static constexpr int TreeListKodArt = 0;
  static constexpr int TreeListText = 1;
  static constexpr int TreeListHow = 2;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormShow();
  void PurposeClick(int purpose);    // rad1Click .. rad11Click
  void CapacityClick(int capacity);  // rad1_1Click .. rad1_4Click
  void cmdEditClick();
  void cmdDelClick();
  void cmdOKClick();
  bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

  void ShowRow(QTreeWidgetItem* row, int code, int resource);
  void ShowTotal();
  void SetSlotControlsEnabled(bool enabled);
  void FocusOption(OptionButton* option);
  OptionButton* PurposeOption(int purpose) const;
  OptionButton* CapacityOption(int capacity) const;

  std::unique_ptr<Ui::TfrmEditSota> ui;
  TSotaCollection& doc_;
  TSotaCollectionItem& cell_;
  QString cellKey_;
  MainServices& main_;
  int currentPurpose_ = 2;
  bool shown_ = false;
};

}  // namespace hexoria
