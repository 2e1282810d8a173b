// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace hexoria {

class OptionButton;
class TSotaCollection;

// The properties window: player, world, race, religion, the settlements in use with their names and
// addresses, and the statistics of each settlement. The controls are a working copy; only "ОК"
// writes the document. The settlement that was current when the window opened is current again once
// it closes, whatever the statistics pages selected meanwhile.
class TfrmProp : public QDialog {
  Q_OBJECT
 public:
  // `fileName` is the document's file, empty for a document never saved or loaded. "UseBBCode" is
  // kept in `optionsIni`.
  TfrmProp(TSotaCollection& doc, const QString& fileName, const QString& optionsIni, QWidget* parent = nullptr);

  // True once "ОК" wrote the document.
  bool Confirmed() const { return confirmed_; }
  // The settlement that was current when the window opened.
  int RememberedSotaIndex() const { return rememberedSotaIndex_; }

  // Page "Бонус" and page "Артефакты" for the settlement selected in their lists.
  void SotaListBox1Click();
  void SotaListBox2Click();
  void cmdCopyClick();
  void cmdEditClick();
  void cmdClosePress();
  void txtHowSotaChange();
  void cmdArtsClick(int resource);

  void done(int result) override;

 private:
  void BuildGeneralPage(QWidget* page);
  void BuildBonusPage(QWidget* page);
  void BuildArtifactsPage(QWidget* page);
  void FormShow();
  void FillSettlementGrid(int count);
  int ChosenCount() const;
  int CheckedRace() const;
  int CheckedReligion() const;
  void ShowRaceAndReligion();
  void ShowWarBonuses(int settlement);
  QString Number(double value) const;

  TSotaCollection& doc_;
  QString fileName_;
  QString optionsIni_;
  int rememberedSotaIndex_ = 0;
  bool loading_ = false;
  bool confirmed_ = false;
  bool closed_ = false;

  QTabWidget* pages_ = nullptr;
  QLabel *txtFileName_ = nullptr, *txtFolder_ = nullptr, *txtSize_ = nullptr;
  QLineEdit *txtWorld_ = nullptr, *txtPlayerName_ = nullptr;
  std::array<OptionButton*, 4> radRasa_{};
  std::array<OptionButton*, 4> radRel_{};
  QComboBox* txtHowSota_ = nullptr;
  QTableWidget* grid_ = nullptr;
  std::array<QLabel*, 9> lblBonus_{};
  std::array<QLabel*, 4> lblBonus1_{};

  QListWidget* list1_ = nullptr;
  QLabel *lblSotaName_ = nullptr, *lblSotaNameS_ = nullptr, *lblAA_ = nullptr;
  std::array<QLabel*, 6> lblPrihod_{}, lblS_{}, lblA_{};
  std::array<QLabel*, 5> lblW_{}, lblRel_{};
  std::array<QLabel*, 3> lblR_{};
  QCheckBox* chkBBCode_ = nullptr;

  QListWidget* list2_ = nullptr;
  std::array<std::array<QLabel*, 10>, 6> classLines_{};  // [resource][size class]
  std::array<QLabel*, 6> resourceTotals_{};
  std::array<QLabel*, 6> lblAllFree_{};
  QLabel* lblAll_ = nullptr;
};

}  // namespace hexoria
