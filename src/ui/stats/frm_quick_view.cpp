// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/frm_quick_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QShowEvent>
#include <QTreeWidget>
#include <vector>

#include "artwork/art_pictures.h"
#include "artwork/cell_templates.h"
#include "document/artifact_catalog.h"
#include "document/income.h"
#include "text/number_format.h"
#include "widgets/orma_prop_storage.h"

namespace hexoria {

namespace {

// kWidth fixes the window width and, through the geometry offsets below, the widths of the list
// and the sum label.
constexpr int kWidth = 330;
// Side of the purpose icon and height of the title label next to it.
constexpr int kIconSize = 24;

// Read afresh on each call, so a change of system locale shows on the next Refresh.
std::string DecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace

// A tool window kept above other windows. Its fixed layout is built once here, and it shows
// nothing about a cell until SetCell and then Refresh are called.
TfrmQuickView::TfrmQuickView(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmQuickView"));
  setWindowTitle(QStringLiteral("Быстрый просмотр"));
  setFixedSize(kWidth, kHeight);

  // the window's own purpose icons, one per purpose code
  for (int p = 1; p <= 11; ++p) {
    // These hidden labels act as a lookup table. Refresh finds the one named "imgRes" plus the
    // cell's purpose code and copies its pixmap, so a code outside 1 to 11 finds none and the icon
    // is cleared.
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgRes%1").arg(p));
    icon->setPixmap(PurposeIcon(p, kIconSize));
    icon->hide();
  }
  imgRes_ = new QLabel(this);
  imgRes_->setObjectName(QStringLiteral("imgRes"));
  imgRes_->setGeometry(6, 6, kIconSize, kIconSize);
  lblRes_ = new QLabel(this);
  lblRes_->setObjectName(QStringLiteral("lblRes"));
  lblRes_->setGeometry(34, 6, 170, kIconSize);
  lblRes_->setAutoFillBackground(true);
  lblRes_->setIndent(6);
  QFont bold = lblRes_->font();
  bold.setBold(true);
  lblRes_->setFont(bold);
  // Black background with white text by default. Refresh changes only the text colour, per
  // purpose.
  QPalette black = lblRes_->palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, Qt::white);
  lblRes_->setPalette(black);
  imgEx1_ = new QLabel(this);
  imgEx1_->setObjectName(QStringLiteral("img_ex_1"));
  // Two cell-template previews side by side: the first shows the purpose, the second the
  // geography.
  imgEx1_->setGeometry(212, 5, cell_template::Width, cell_template::GeographyHeight);
  imgEx2_ = new QLabel(this);
  imgEx2_->setObjectName(QStringLiteral("img_ex_2"));
  imgEx2_->setGeometry(268, 5, cell_template::Width, cell_template::GeographyHeight);

  artList_ = new QTreeWidget(this);
  artList_->setObjectName(QStringLiteral("ArtList"));
  artList_->setGeometry(6, 36, kWidth - 12, 116);
  artList_->setColumnCount(3);
  artList_->setHeaderLabels({QStringLiteral("Код"), QStringLiteral("Артефакт"), QStringLiteral("Бонус")});
  // Column 0 holds the artifact code as text but stays hidden, so only the name and bonus show.
  artList_->setColumnHidden(0, true);
  artList_->setRootIsDecorated(false);
  artList_->setIndentation(0);
  artList_->setIconSize(QSize(kArtIconSize, kArtIconSize));
  artList_->header()->setStretchLastSection(false);
  artList_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  artList_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  artList_->setSelectionMode(QAbstractItemView::SingleSelection);

  label4_ = new QLabel(QStringLiteral("Общий локальный бонус:"), this);
  label4_->setObjectName(QStringLiteral("Label4"));
  label4_->setGeometry(6, 158, 200, 22);
  lblSumma_ = new QLabel(this);
  lblSumma_->setObjectName(QStringLiteral("lblSumma"));
  lblSumma_->setGeometry(210, 158, kWidth - 216, 22);
  lblSumma_->setFont(bold);

  // showEvent restores through the storage and closeEvent saves through it, and both skip the call
  // when it is null.
  storage_ = TOrmaPropStorage::CreateFor(this);
}

// Only stores the cell and the key. Nothing is redrawn until Refresh.
void TfrmQuickView::SetCell(const TSotaCollectionItem& cell, const QString& key) {
  cell_ = cell;
  key_ = key;
}

void TfrmQuickView::Refresh() {
  // With no cell set, nothing is drawn and the previous content stays.
  if (!cell_) return;
  const TSotaCollectionItem& c = *cell_;
  const int t = c.TypeR;
  const bool resource = IsResource(t);

  if (auto* icon = findChild<QLabel*>(QStringLiteral("imgRes%1").arg(t)))
    imgRes_->setPixmap(icon->pixmap());
  else
    imgRes_->clear();
  lblRes_->setText(QString::fromStdString(PurposeName(t)));
  QPalette palette = lblRes_->palette();
  palette.setColor(QPalette::WindowText, ResourceColor(t));  // white for every other purpose
  lblRes_->setPalette(palette);
  imgEx1_->setPixmap(QPixmap::fromImage(CellTemplate(CellTemplateId(t, 0, false), devicePixelRatioF())));
  // Geography codes 1 to 5 map to consecutive templates starting at FirstGeography. Any other
  // TypeZ leaves the second preview untouched.
  if (c.TypeZ >= 1 && c.TypeZ <= 5)
    imgEx2_->setPixmap(QPixmap::fromImage(CellTemplate(cell_template::FirstGeography + c.TypeZ - 1, devicePixelRatioF())));

  // a building or an unset cell has no local bonus: the list and the sum are greyed out
  label4_->setEnabled(resource);
  lblSumma_->setEnabled(resource);
  artList_->setEnabled(resource);
  QPalette listPalette = artList_->palette();
  // For a resource, the list gets the normal base colour and a light blue selection. Otherwise
  // base and highlight in every colour group become the button face colour, so a selection does
  // not stand out on the greyed list.
  if (resource) {
    const QColor base = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    listPalette.setColor(QPalette::Base, base);
    listPalette.setColor(QPalette::Highlight, QColor(198, 215, 255));
    listPalette.setColor(QPalette::HighlightedText, Qt::black);
  } else {
    const QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      listPalette.setColor(group, QPalette::Base, face);
      listPalette.setColor(group, QPalette::Highlight, face);
    }
  }
  artList_->setPalette(listPalette);

  // Icons are loaded on the first Refresh and kept for later ones.
  if (artIcons_.empty()) artIcons_ = ArtIconList();
  const std::vector<QPixmap>& icons = artIcons_;
  const std::string separator = DecimalSeparator();
  // A non-resource cell still fills the list, with its codes named and priced as resource 1.
  const int r = resource ? t : 1;
  artList_->clear();
  // Shows at most four artifacts, fewer when MaxArt is smaller. Example: MaxArt 6 gives rows for
  // Art[0] to Art[3]. Code 0 gives a row with a name but no bonus text.
  for (int i = 1; i <= c.MaxArt && i <= 4; ++i) {
    const int code = c.Art[static_cast<size_t>(i - 1)];
    auto* row = new QTreeWidgetItem(artList_);
    row->setText(0, QString::number(code));
    row->setText(1, QString::fromStdString(LocalArtName(r, code)));
    if (code != 0)
      row->setText(2, QStringLiteral("+") + QString::fromStdString(FormatNumber(LocalDohod(r, code), separator)));
    // A row whose code has no icon index inside the loaded list gets no icon.
    const int iconIndex = ArtIconIndex(code);
    if (iconIndex >= 0 && iconIndex < static_cast<int>(icons.size()))
      row->setIcon(1, icons[static_cast<size_t>(iconIndex)]);
  }
  // The sum comes from CellDohod rather than from adding up the row bonuses. A non-resource cell
  // shows +0.
  const double sum = resource ? CellDohod(c) : 0.0;
  lblSumma_->setText(QStringLiteral("+") + QString::fromStdString(FormatNumber(sum, separator)));
}

void TfrmQuickView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows, such as restoring from minimised, return here. Only shows the program
  // itself triggers restore through the storage, and the height is forced back to kHeight
  // afterwards, whatever Restore set.
  if (event->spontaneous()) return;
  if (storage_ != nullptr) storage_->Restore();
  setFixedHeight(kHeight);
}

// Saves through the storage before the base handling, then emits closed so the owner learns the
// window went away.
void TfrmQuickView::closeEvent(QCloseEvent* event) {
  if (storage_ != nullptr) storage_->Save();
  QWidget::closeEvent(event);
  emit closed();
}

}  // namespace hexoria
