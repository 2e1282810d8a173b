// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "document/tower_slots.h"
#include "document/variant.h"

class QCheckBox;
class QColor;
class QRect;
class QLabel;
class QPushButton;

namespace hexoria {

class MainServices;
class TOrmaPropStorage;
class TSotaCollection;
class TowerSlotPicture;

// What the resource tower and the war tower share: the slots of the current settlement in a working
// copy of the tower array, their pictures and labels, selection, edit, delete, sort, the labels
// option, the settings storage, and "ОК" writing back only that settlement's rows.
class TowerWindow : public QDialog {
  Q_OBJECT
 public:
  // The working array: the document's tower array shape, zeros except the current settlement's rows.
  const Variant& WorkingArray() const { return work_; }
  // The selected slot 1 .. n.
  int SelectedSlot() const { return selected_; }

 protected:
  TowerWindow(TSotaCollection& doc, MainServices* services, int towerSlots, const Variant& documentArray,
              QWidget* parent);

  // Builders for the derived window's constructor.
  // The framed box "GroupBox" at the top of the window, `height` high, black inside ("Label6"),
  // holding the slots ten to a row, `rowStep` apart.
  QWidget* BuildSlotBox(int height, int rowStep);
  void BuildSlots(QWidget* box, int firstTop, int rowStep, int perRow);
  void BuildCommands(int top);
  void BuildOkCancel(int top, int right);
  // Restores position and the labels option; call at the end of the derived constructor.
  void RestoreSettings();

  // What differs between the towers.
  virtual const Variant& DocumentArray() const = 0;
  virtual void CreatePicker() = 0;
  virtual void DestroyPicker() = 0;
  virtual QPixmap SlotPicture(const TowerSlot& slot) const = 0;
  virtual QString SlotText(const TowerSlot& slot) const = 0;
  virtual QColor SlotColour(const TowerSlot& slot) const = 0;
  // Shows the picker for `slot`; nothing when it was cancelled.
  virtual std::optional<TowerSlot> Choose(const TowerSlot& slot) = 0;
  virtual void SortSlots(std::vector<TowerSlot>& towerSlots) const = 0;
  virtual void ShowTotals() = 0;
  virtual void OpenExtras() {}
  // Writes the working rows into the document and names the change.
  virtual void WriteBack(const std::vector<TowerSlot>& towerSlots) = 0;

  // The working rows of the current settlement, slot 1 first.
  std::vector<TowerSlot> Slots() const;

  void showEvent(QShowEvent* event) override;
  void done(int result) override;

  TSotaCollection& doc_;
  MainServices* services_;
  int settlement_ = 0;
  Variant work_;

 private:
  void FormShow();
  void ShowSlot(int k);
  void img1Click(int k);
  void cmdEditClick();
  void cmdDelClick();
  void cmdSortClick();
  void chkTextClick();
  void cmdOKClick();
  TowerSlot SlotAt(int k) const;
  void PutSlot(int k, const TowerSlot& slot);

  int slots_;
  int selected_ = 1;
  bool opened_ = false;
  std::vector<TowerSlotPicture*> pictures_;
  std::vector<QLabel*> labels_;
  QCheckBox* chkText = nullptr;
  TOrmaPropStorage* OrmaPropStorage1 = nullptr;
};

// A black panel inside a frame of the window.
QWidget* NewBlackPanel(QWidget* parent, const QRect& geometry);
// The frame of a slot picture whose artifact gives it no colour of its own.
QColor PlainSlotFrame();
// Bold, centred slot label text on black in `colour`.
void StyleSlotLabel(QLabel* label, const QColor& colour);
// A black panel of bold coloured names and values, one row per entry, inside a frame.
QLabel* NewTotalsRow(QWidget* panel, const QString& name, const QString& nameCaption, const QString& valueName,
                     const QColor& colour, int row);

}  // namespace hexoria
