// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;

namespace hexoria {

// The player, settlement, address and world labels over the empty lower left corner of the field
// pages: "Panel2" (player and settlement) above "Panel1" (address and world). The panels take the
// width their texts need in the font in use, grow upwards from a fixed bottom left corner, let
// every mouse event through to the cells under them and keep a light backdrop so that their texts
// stay readable where they lie over cells.
class DocumentLabelPanels : public QWidget {
  Q_OBJECT
 public:
  explicit DocumentLabelPanels(QWidget* parent = nullptr);

  QLabel* PlayerName() const { return player_; }
  QLabel* SotaName() const { return sota_; }
  QLabel* Adress() const { return adress_; }
  QLabel* World() const { return world_; }

  // The corner that stays in place whatever size the texts give the panels.
  void SetBottomLeft(const QPoint& corner);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToContents();

  QLabel* player_;
  QLabel* sota_;
  QLabel* adress_;
  QLabel* world_;
  QPoint bottomLeft_;
};

}  // namespace hexoria
