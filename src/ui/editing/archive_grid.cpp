// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/archive_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "artwork/art_pictures.h"
#include "artwork/tower_pictures.h"
#include "document/artifact_catalog.h"
#include "document/tower_slots.h"
#include "editing/frm_art.h"
#include "editing/frm_art_all.h"
#include "editing/frm_art_all_war.h"
#include "editing/picker_controls.h"

namespace hexoria {

namespace {

const QColor kSelectedCell(80, 80, 80);
const QColor kNameColour(91, 173, 255);
const QColor kBonusColour(200, 247, 206);
constexpr int kInset = 3;

// Local artifact codes run from 1 to kLocalCodes. Spheres form their own range, from kSphereMighty
// to kSphereColossal.
bool IsLocalArtifact(int code) { return code >= 1 && code <= kLocalCodes; }
bool IsSphere(int code) { return code >= kSphereMighty && code <= kSphereColossal; }

// The code fills the upper 32 bits, the low 16 bits of the value fill bits 8–23, and the low 8
// bits of the category fill bits 0–7. For example, code 5, value 2, category 1 gives
// 0x0000000500000201. Entries that agree in those bits share one cached picture.
quint64 PictureKey(const ArchiveEntry& e) {
  return (quint64(quint32(e.code)) << 32) | (quint64(quint16(e.value)) << 8) | quint64(quint8(e.category));
}

}  // namespace

ArchiveGrid::ArchiveGrid(QWidget* parent) : QTableView(parent) {}

// If the current cell is at column 2, a click on the picture of row 4 yields index (4, 2). With no
// current cell, or one in column 0, the result uses column 1.
QModelIndex ArchiveGrid::TextCell(int row) const {
  const int column = currentIndex().isValid() && currentIndex().column() > 0 ? currentIndex().column() : 1;
  return model()->index(row, column);
}

// A press on the picture column does not reach the base class, so no selection or drag starts
// there. The row's text cell becomes current instead.
void ArchiveGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && index.column() == 0) {
    setCurrentIndex(TextCell(index.row()));
    return;
  }
  QTableView::mousePressEvent(event);
}

// Slots connected to doubleClicked therefore only ever receive column 1 or 2.
void ArchiveGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && index.column() == 0) {
    emit doubleClicked(TextCell(index.row()));
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

// The model holds only references. The owner must keep both vectors alive and call Reset after
// changing the view.
ArchiveModel::ArchiveModel(const std::vector<ArchiveEntry>& entries, const std::vector<int>& view, QObject* parent)
    : QAbstractTableModel(parent), entries_(entries), view_(view) {}

int ArchiveModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // An empty view still reports one row. Its entry is −1, and the delegate paints it black.
  return std::max<int>(1, static_cast<int>(view_.size()));
}

int ArchiveModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ArchiveModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int entry = index.row() < static_cast<int>(view_.size()) ? view_[static_cast<size_t>(index.row())] : -1;
  if (role == EntryRole) return entry;
  // The picture column has no display text. The name cell joins its two lines with a newline.
  if (role == Qt::DisplayRole && entry >= 0 && index.column() > 0) {
    // The texts, for tests and accessibility; the delegate paints them itself.
    const ArchiveTexts t = ArchiveRowTexts(entries_[static_cast<size_t>(entry)], LocaleDecimalSeparator());
    return QString::fromStdString(index.column() == 1 ? t.line1 + "\n" + t.line2 : t.bonus);
  }
  return {};
}

void ArchiveModel::Reset() {
  beginResetModel();
  // Nothing is done between begin and end because the vectors have already changed. The reset only
  // makes attached views query everything again.
  endResetModel();
}

ArchiveDelegate::ArchiveDelegate(const std::vector<ArchiveEntry>& entries, const TfrmArt& art, const TfrmArtAll& tower,
                                 const TfrmArtAllWar& war, QObject* parent)
    : QStyledItemDelegate(parent), entries_(entries), art_(art), tower_(tower), war_(war) {}

// Every cell asks for 42 × 42, which gives the grid its square picture column and its row height.
QSize ArchiveDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return QSize(42, 42); }

// Results are cached by PictureKey. A code outside every family is cached too, as a null pixmap,
// so it is not looked up again.
QPixmap ArchiveDelegate::EntryPicture(const ArchiveEntry& e) const {
  const quint64 key = PictureKey(e);
  if (auto found = pictures_.constFind(key); found != pictures_.constEnd()) return *found;
  QPixmap tile;
  QPixmap overlay;
  const int c = e.code;
  if (e.category == kArchiveLocal && IsLocalArtifact(c)) {
    const int v = SlotResource(e.value);
    // Seven codes share one strip row. For example, code 10 takes tile (10 − 1) % 7 = 2 from the
    // strip of its slot resource, and size overlay (10 − 1) / 7 = 1.
    tile = CutStripTile(art_.StockKindStrip(v), (c - 1) % 7);
    overlay = art_.ImageList()[static_cast<size_t>((c - 1) / 7)];
  } else if (e.category == kArchiveLocal && IsSphere(c)) {
    tile = art_.StockSpherePicture(SlotResource(e.value), c - 100);
  } else if (e.category == kArchiveTower && (c == kTowerSilver || c == kTowerGold)) {
    tile = tower_.StockSilverGold(e.value, c)
               .scaled(kStripTileSize, kStripTileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else if (e.category == kArchiveTower && IsTowerCode(c)) {
    const int tier = TowerTier(c);
    tile = CutStripTile(tower_.StockKindStrip(tier, SlotResource(e.value)), (c - 1) % 7);
    // The overlay index counts within the tier: the code's position in its tier, divided by 7.
    overlay = tower_.SizeOverlays(tier)[static_cast<size_t>(((c - 1) % kTowerCodesPerTier) / 7)];
  } else if (e.category == kArchiveWar && IsWarCode(c)) {
    // War strips hold nine tiles. For example, code 20 takes tile 1 and overlay 2.
    tile = CutStripTile(war_.StockKindStrip(SlotWarClass(e.value)), (c - 1) % 9);
    overlay = war_.SizeOverlays()[static_cast<size_t>((c - 1) / 9)];
  }
  if (!tile.isNull() && !overlay.isNull()) {
    // The overlay is laid onto a separate copy, so it marks this entry's picture only.
    tile = tile.copy();
    LayOverlay(tile, overlay, QPoint(0, 0));
  }
  pictures_.insert(key, tile);
  return tile;
}

void ArchiveDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect cell = option.rect;
  const int entryIndex = index.data(ArchiveModel::EntryRole).toInt();
  // This also covers the −1 of the empty row.
  if (entryIndex < 0 || entryIndex >= static_cast<int>(entries_.size())) {
    painter->fillRect(cell, Qt::black);
    return;
  }
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  painter->fillRect(cell, selected ? kSelectedCell : QColor(Qt::black));
  const ArchiveEntry& e = entries_[static_cast<size_t>(entryIndex)];
  // Saving and restoring keeps the bold font and pen of this cell from leaking into the next cell
  // painted.
  painter->save();
  if (index.column() == 0) {
    const QPixmap picture = EntryPicture(e);
    // Other pictures are drawn into a kStripTileSize square, inset by kInset from the cell corner.
    // A null picture leaves the cell black or grey.
    if (e.category == kArchiveLocal && IsSphere(e.code))
      painter->drawPixmap(cell.topLeft(), picture);  // the sphere covers the whole cell
    else if (!picture.isNull())
      painter->drawPixmap(QRect(cell.topLeft() + QPoint(kInset, kInset), QSize(kStripTileSize, kStripTileSize)),
                          picture);
  } else {
    const ArchiveTexts t = ArchiveRowTexts(e, LocaleDecimalSeparator());
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    // The line height comes from the bold font. The name lines start 6 and 23 pixels below the
    // cell top, and the single bonus line starts at 13.
    const int lineHeight = painter->fontMetrics().height();
    if (index.column() == 1) {
      painter->setPen(kNameColour);
      painter->drawText(QRect(cell.left() + 5, cell.top() + 6, cell.width() - 5, lineHeight),
                        Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(t.line1));
      painter->drawText(QRect(cell.left() + 5, cell.top() + 23, cell.width() - 5, lineHeight),
                        Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(t.line2));
    } else {
      painter->setPen(kBonusColour);
      painter->drawText(QRect(cell.left() + 5, cell.top() + 13, cell.width() - 5, lineHeight),
                        Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(t.bonus));
    }
  }
  painter->restore();
}

}  // namespace hexoria
