// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "document/tower_sums.h"
#include "editing/tower_window.h"

class QLabel;

namespace hexoria {

class TfrmArtAllWar;

// The war artifact tower of the current settlement: ten slots of war artifacts, the percentages they
// add per war class, and for information the bonuses of the player's race and religion. Works on a
// copy; "ОК" writes the settlement's rows back.
class TfrmArtTowerWar : public TowerWindow {
  Q_OBJECT
 public:
  TfrmArtTowerWar(TSotaCollection& doc, MainServices* services, QWidget* parent = nullptr);
  ~TfrmArtTowerWar() override;

  // The percentages per war class that rows of the document's current settlement add.
  WarVector GetDohod(const Variant& towerArray) const;
  TfrmArtAllWar* Picker() const { return picker_; }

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
  void OpenExtras() override;
  void WriteBack(const std::vector<TowerSlot>& towerSlots) override;

 private:
  TfrmArtAllWar* picker_ = nullptr;
  QLabel* ImageEmpty = nullptr;
  QLabel* lblRasa = nullptr;
  QLabel* lblReligion = nullptr;
  std::array<QLabel*, 4> lblS{};
  std::array<QLabel*, 2> lblK{};
  std::array<QLabel*, 4> lblA{};
};

}  // namespace hexoria
