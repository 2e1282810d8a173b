// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "document/sota_collection.h"

class QLabel;
class QTreeWidget;

namespace hexoria {

class TOrmaPropStorage;

// The quick view: a small tool window on top of the others that shows the cell under the mouse
// pointer with its purpose, geography, artifacts and their bonuses. The main window gives it the
// cell and asks it to refresh; it keeps a copy of the cell, so it never reads a cell that is gone.
class TfrmQuickView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 189;

  explicit TfrmQuickView(QWidget* parent = nullptr);

  // The cell to show and its key; Refresh shows it.
  void SetCell(const TSotaCollectionItem& cell, const QString& key);
  bool HasCell() const { return cell_.has_value(); }
  QString Key() const { return key_; }
  void Refresh();

 signals:
  // The window was closed by the user or by the main window, after its settings were saved.
  void closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::optional<TSotaCollectionItem> cell_;
  QString key_;
  QLabel* imgRes_ = nullptr;
  QLabel* lblRes_ = nullptr;
  QLabel* imgEx1_ = nullptr;
  QLabel* imgEx2_ = nullptr;
  QTreeWidget* artList_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* lblSumma_ = nullptr;
  TOrmaPropStorage* storage_ = nullptr;
  std::vector<QPixmap> artIcons_;  // the artifact icons, drawn at the first refresh
};

}  // namespace hexoria
