// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>
#include <vector>

#include "document/artifact_archive.h"

namespace hexoria {

class TfrmArt;
class TfrmArtAll;
class TfrmArtAllWar;

// The rows of one archive tab: the entries of the working list that its view refers to. An empty
// view still shows one (black) row. Column 0 is the picture, 1 the two name lines, 2 the bonus.
class ArchiveModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // Role under which a cell gives the position of its entry in the working list (-1: the empty row).
  static constexpr int EntryRole = Qt::UserRole + 1;

  ArchiveModel(const std::vector<ArchiveEntry>& entries, const std::vector<int>& view, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The view changed as a whole (built, appended to, an entry removed).
  void Reset();

 private:
  const std::vector<ArchiveEntry>& entries_;
  const std::vector<int>& view_;
};

// The grid of one tab. The picture column is never the selected cell: a click or a move there
// selects the same row in the current column (the name or the bonus) instead.
class ArchiveGrid : public QTableView {
  Q_OBJECT
 public:
  explicit ArchiveGrid(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // The same row in column 1 or 2, whichever is current.
  QModelIndex TextCell(int row) const;
};

// Paints the archive rows on black: the artifact picture cut from the pickers' stock, the two name
// lines and the bonus, the selected cell in grey.
class ArchiveDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  ArchiveDelegate(const std::vector<ArchiveEntry>& entries, const TfrmArt& art, const TfrmArtAll& tower,
                  const TfrmArtAllWar& war, QObject* parent = nullptr);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The 36 × 36 picture of an entry (tile with its size overlay, or the sphere, silver or gold
  // picture), null for a code outside its family.
  QPixmap EntryPicture(const ArchiveEntry& entry) const;

 private:
  const std::vector<ArchiveEntry>& entries_;
  const TfrmArt& art_;
  const TfrmArtAll& tower_;
  const TfrmArtAllWar& war_;
  mutable QHash<quint64, QPixmap> pictures_;
};

}  // namespace hexoria
