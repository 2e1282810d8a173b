// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "document/tower_sums.h"
#include "editing/tower_window.h"

class QLabel;

namespace hexoria {

class TfrmArtAll;

// The artifact tower of the current settlement: twenty slots of tower artifacts and the percentages
// they add per tier and resource. Works on a copy; "ОК" writes the settlement's rows back.
class TfrmArtTower : public TowerWindow {
  Q_OBJECT
 public:
  TfrmArtTower(TSotaCollection& doc, MainServices* services, QWidget* parent = nullptr);
  ~TfrmArtTower() override;

  // The percentages of tier 1 .. 3 that rows of the document's current settlement in `towerArray` add.
  ResourceVector GetDohod(int tier, const Variant& towerArray) const;
  // The picker while the window is open (nullptr otherwise).
  TfrmArtAll* Picker() const { return picker_; }

 protected:
  const Variant& DocumentArray() const override;
  void CreatePicker() override;
  void DestroyPicker() override;
  QPixmap SlotPicture(const TowerSlot& slot) const override;
  QString SlotText(const TowerSlot& slot) const override;
  QColor SlotColour(const TowerSlot& slot) const override;
  std::optional<TowerSlot> Choose(const TowerSlot& slot) override;
  void SortSlots(std::vector<TowerSlot>& towerSlots) const override;
  void ShowTotals() override;
  void WriteBack(const std::vector<TowerSlot>& towerSlots) override;

 private:
  TfrmArtAll* picker_ = nullptr;
  QLabel* ImageEmpty = nullptr;
  std::array<std::array<QLabel*, 5>, 3> totals_{};  // lblS, lblK, lblA by tier and resource
};

}  // namespace hexoria
