// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QLabel;

namespace hexoria {

// The player, settlement, address and world labels in one row under the settlement tabs, out of
// the map so that they never cover a cell at any zoom: "Panel2" (player and settlement) and
// "Panel1" (address and world). A text too long for its share of the row is cut with "…" and shown
// whole in the label's tool tip.
class DocumentLabelPanels : public QWidget {
  Q_OBJECT
 public:
  explicit DocumentLabelPanels(QWidget* parent = nullptr);

  QLabel* PlayerName() const { return values_[0]; }
  QLabel* SotaName() const { return values_[1]; }
  QLabel* Adress() const { return values_[2]; }
  QLabel* World() const { return values_[3]; }

  void SetTexts(const QString& player, const QString& sota, const QString& adress, const QString& world);
  // The whole text of value label 0 .. 3 (player, settlement, address, world).
  QString FullText(int i) const { return texts_.at(static_cast<size_t>(i)); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Elide();

  std::array<QLabel*, 4> values_{};
  std::array<QString, 4> texts_;
};

}  // namespace hexoria
