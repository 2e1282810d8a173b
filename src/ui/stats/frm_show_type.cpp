// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/frm_show_type.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "artwork/cell_templates.h"
#include "document/artifact_catalog.h"
#include "widgets/orma_prop_storage.h"

namespace hexoria {

namespace {

// Used both ways: in one column it is the step between pairs, and in two rows it is the row
// offset. For example, the eleventh pair (i = 10) in one column sits at y = 12 + 10 * 32 = 332.
constexpr int kPairStep = 32;  // one pair every 32 pixels in a column
constexpr int kMargin = 8;
constexpr int kTextGap = 6;     // between a picture and its caption
constexpr int kColumnGap = 14;  // between the columns of the horizontal layout

}  // namespace

// "Всегда наверху" keeps the legend above the planner's own windows, as a tool window of its owner,
// not above every program of the desktop.
TfrmShowType::TfrmShowType(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("frmShowType"));
  setWindowTitle(QStringLiteral("Условные обозначения"));

  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName(QStringLiteral("ToolBar1"));
  toolbar_->setIconSize(QSize(16, 16));
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  cmdOnTop_ =
      new QAction(style()->standardIcon(QStyle::SP_TitleBarShadeButton), QStringLiteral("Всегда наверху"), this);
  cmdOnTop_->setObjectName(QStringLiteral("cmdOnTop"));
  // Checked by default; nothing takes effect until cmdOnTopClick applies the check state to the
  // window flags.
  cmdOnTop_->setCheckable(true);
  cmdOnTop_->setChecked(true);
  cmdPos_ = new QAction(this);
  cmdPos_->setObjectName(QStringLiteral("cmdPos"));
  // The "Tag" property holds the layout now shown. CurrentLayout reads it and ApplyLayout writes
  // it, so it gets a value before anything asks.
  cmdPos_->setProperty("Tag", int(kVertical));
  cmdClose_ = new QAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Закрыть"), this);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->setToolTip(QStringLiteral("Закрыть окно"));
  toolbar_->addActions({cmdOnTop_, cmdPos_, cmdClose_});
  connect(cmdOnTop_, &QAction::triggered, this, [this] { cmdOnTopClick(); });
  connect(cmdPos_, &QAction::triggered, this, [this] { cmdPosClick(); });
  connect(cmdClose_, &QAction::triggered, this, [this] { close(); });

  group_ = new QGroupBox(this);
  group_->setObjectName(QStringLiteral("GroupBox1"));
  // All eleven picture and caption pairs are made once. SetMode fills the ones the mode needs and
  // hides the rest, so geography mode leaves six hidden.
  for (int i = 0; i < 11; ++i) {
    images_[static_cast<size_t>(i)] = new QLabel(group_);
    images_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("img%1").arg(i + 1));
    texts_[static_cast<size_t>(i)] = new QLabel(group_);
    texts_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("lblText%1").arg(i + 1));
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar_);
  layout->addWidget(group_);
  // With a fixed size constraint the window takes the group's fixed size, so the adjustSize in
  // ApplyLayout grows or shrinks the whole window.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  storage_ = TOrmaPropStorage::CreateFor(this);
  // The storage may be null; the defaults set above then stay.
  if (storage_ != nullptr) storage_->Restore();
  // The window flags, labels and layout are applied only after the restore, in this order; SetMode
  // skips its own layout, so the layout is computed only once here.
  cmdOnTopClick();
  SetMode(0, false);
  ApplyLayout(CurrentLayout());
}

int TfrmShowType::CurrentLayout() const {
  // Any tag other than kHorizontal counts as vertical, so an unset tag of 0 gives kVertical.
  return cmdPos_->property("Tag").toInt() == kHorizontal ? kHorizontal : kVertical;
}

void TfrmShowType::cmdOnTopClick() {
  const bool wasVisible = isVisible();
  // Only the window type bits are swapped (Tool when checked, Window when not), and the other
  // flags are kept.
  setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | (cmdOnTop_->isChecked() ? Qt::Tool : Qt::Window));
  if (wasVisible) show();  // changing the flags hides the window
}

void TfrmShowType::cmdPosClick() { ApplyLayout(CurrentLayout() == kHorizontal ? kVertical : kHorizontal); }

void TfrmShowType::SetMode(int mode, bool relayout) {
  // Any mode but 1 becomes 0; for example, 5 gives purpose mode.
  mode_ = mode == 1 ? 1 : 0;
  const int count = mode_ == 1 ? 5 : 11;
  for (int i = 0; i < 11; ++i) {
    QLabel* image = images_[static_cast<size_t>(i)];
    QLabel* text = texts_[static_cast<size_t>(i)];
    const bool shown = i < count;
    if (shown) {
      // Geography pictures count up from cell_template::FirstGeography; purpose pictures are ids 1
      // to 11; both name lookups are 1-based.
      const int id = mode_ == 1 ? cell_template::FirstGeography + i : i + 1;
      image->setPixmap(QPixmap::fromImage(CellTemplate(id, devicePixelRatioF())));
      text->setText(QString::fromStdString(mode_ == 1 ? GeographyName(i + 1) : PurposeName(i + 1)));
      text->adjustSize();
    }
    // Hidden labels keep their old picture and text, and only the visible count matters to
    // ApplyLayout.
    image->setVisible(shown);
    text->setVisible(shown);
  }
  if (relayout) ApplyLayout(CurrentLayout());
}

void TfrmShowType::ApplyLayout(int layout) {
  const int count = mode_ == 1 ? 5 : 11;
  int textWidth = 0;
  // Every caption gets the width of the widest shown one, so all pictures of a column line up.
  for (int i = 0; i < count; ++i) textWidth = std::max(textWidth, texts_[static_cast<size_t>(i)]->sizeHint().width());
  const int pairWidth = cell_template::Width + kTextGap + textWidth;
  const int top = kMargin + 4;
  int width = 0, height = 0;
  for (int i = 0; i < count; ++i) {
    int x = kMargin, y = top;
    if (layout == kHorizontal) {
      // pairs 1, 3, 5, ... in the upper row, 2, 4, ... below them
      x += (i / 2) * (pairWidth + kColumnGap);
      y += (i % 2) * kPairStep;
    } else {
      y += i * kPairStep;
    }
    images_[static_cast<size_t>(i)]->setGeometry(x, y, cell_template::Width, cell_template::GeographyHeight);
    QLabel* text = texts_[static_cast<size_t>(i)];
    text->setGeometry(x + cell_template::Width + kTextGap, y, textWidth, cell_template::GeographyHeight);
    // The width and height grow to the farthest pair; the height takes a full step below the last
    // pair's top.
    width = std::max(width, x + pairWidth + kMargin);
    height = std::max(height, y + kPairStep);
  }
  // For example, eleven pairs in one column give a height of 332 + 32 = 364, so the group is 368
  // high.
  group_->setFixedSize(width, height + kMargin / 2);
  // the command names the layout the next click produces and keeps the one shown
  const bool horizontal = layout == kHorizontal;
  const QString next =
      horizontal ? QStringLiteral("Вертикальное расположение") : QStringLiteral("Горизонтальное расположение");
  cmdPos_->setText(next);
  cmdPos_->setToolTip(next);
  cmdPos_->setIcon(style()->standardIcon(horizontal ? QStyle::SP_ArrowDown : QStyle::SP_ArrowRight));
  // The tag records the layout just applied, so the next cmdPosClick flips it.
  cmdPos_->setProperty("Tag", horizontal ? int(kHorizontal) : int(kVertical));
  adjustSize();
}

void TfrmShowType::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shows sent by the window system, such as a restore from minimised, keep the geometry; only
  // shows the program asks for lay the pairs out again.
  if (event->spontaneous()) return;
  ApplyLayout(CurrentLayout());
}

void TfrmShowType::closeEvent(QCloseEvent* event) {
  // Settings are saved before the base close handling and before closed is emitted, so listeners
  // find them saved.
  if (storage_ != nullptr) storage_->Save();
  QWidget::closeEvent(event);
  emit closed();
}

}  // namespace hexoria
