// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settlement_tabs.h"

#include <QEvent>
#include <QToolButton>
#include <algorithm>

#include "widgets/elide_for_display.h"

namespace hexoria {

namespace {

constexpr int kMinRowHeight = 25;
constexpr int kSpacing = 2;
constexpr int kMinTabWidth = 40;

}  // namespace

// Starts with no tabs and no selection; neededHeight_ starts at 0, so the first Relayout always
// emits heightNeededChanged, because every row is at least 25 pixels high.
SettlementTabs::SettlementTabs(QWidget* parent) : QWidget(parent) {}

// Removes every tab and the selection. With no tabs, Arrange still gives one row, so the strip
// keeps asking for one row of height.
void SettlementTabs::Clear() {
  for (QToolButton* button : buttons_) delete button;
  buttons_.clear();
  captions_.clear();
  current_ = -1;
  Relayout();
}

void SettlementTabs::AddTab(const QString& caption) {
  // The new tab's index is its position, and the clicked lambda keeps that index. This stays right
  // only while tabs are appended or all cleared, as this class does.
  const int index = Count();
  auto* button = new QToolButton(this);
  button->setObjectName(QStringLiteral("TabControl1_Tab%1").arg(index));
  button->setText(caption);
  button->setToolTip(caption);
  button->setCheckable(true);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::TabFocus);
  connect(button, &QToolButton::clicked, this, [this, index] { ButtonClicked(index); });
  buttons_.push_back(button);
  captions_.push_back(caption);
  button->show();
  Relayout();
}

void SettlementTabs::SetCaption(int index, const QString& caption) {
  QToolButton* button = Button(index);
  // An index out of range does nothing. So does an unchanged caption, which spares a relayout.
  if (button == nullptr || captions_[static_cast<size_t>(index)] == caption) return;
  captions_[static_cast<size_t>(index)] = caption;
  button->setText(caption);
  button->setToolTip(caption);
  Relayout();
}

QString SettlementTabs::Caption(int index) const {
  return index >= 0 && index < Count() ? captions_[static_cast<size_t>(index)] : QString();
}

// Padding is measured against the text the button shows now, which may be cut. Example: a size
// hint of 70 with shown text 50 wide gives padding 20; a whole caption 120 wide then needs 140.
int SettlementTabs::NaturalWidth(int index) const {
  QToolButton* button = buttons_[static_cast<size_t>(index)];
  const QFontMetrics metrics = button->fontMetrics();
  // the button's frame and padding around its text, whatever text it shows now
  const int padding = button->sizeHint().width() - metrics.horizontalAdvance(button->text());
  return padding + metrics.horizontalAdvance(captions_[static_cast<size_t>(index)]);
}

QToolButton* SettlementTabs::Button(int index) const {
  return index >= 0 && index < Count() ? buttons_[static_cast<size_t>(index)] : nullptr;
}

void SettlementTabs::SetCurrentIndex(int index) {
  // Any index outside 0..Count()-1 becomes -1, and every button is set. So exactly one tab is
  // pressed, or none.
  current_ = index >= 0 && index < Count() ? index : -1;
  for (int i = 0; i < Count(); ++i) buttons_[static_cast<size_t>(i)]->setChecked(i == current_);
}

void SettlementTabs::ButtonClicked(int index) {
  // A checkable button toggles itself before clicked fires, so a click on the current tab has just
  // unchecked it. It is checked again and no tabChanged is sent.
  if (index == current_) {
    Button(index)->setChecked(true);  // a pressed tab stays pressed
    return;
  }
  SetCurrentIndex(index);
  emit tabChanged(index);
}

int SettlementTabs::RowHeight() const {
  int height = kMinRowHeight;
  for (QToolButton* button : buttons_) height = std::max(height, button->sizeHint().height());
  return height;
}

// The fewest rows (two at most) whose columns, each as wide as its widest name, fit in `width`; tabs
// fill the rows in order, the first rows full. When two rows do not hold the names, the columns of
// two rows share the width and the names are cut.
SettlementTabs::Arrangement SettlementTabs::Arrange(int width) const {
  Arrangement result;
  const int count = Count();
  if (count == 0) return result;
  // Tries one row, then two, keeping the first fit. Example: with 5 tabs, one row has 5 columns;
  // two rows have perRow 3, with tabs 0–2 above and 3–4 below. Column c is the widest of tabs c
  // and c+3, and never below 40.
  for (int rows = 1; rows <= std::min(count, kMaxRows); ++rows) {
    const int perRow = (count + rows - 1) / rows;
    std::vector<int> columns(static_cast<size_t>(perRow), kMinTabWidth);
    for (int i = 0; i < count; ++i) {
      int& column = columns[static_cast<size_t>(i % perRow)];
      column = std::max(column, NaturalWidth(i));
    }
    int total = kSpacing * (perRow - 1);
    for (int column : columns) total += column;
    // Keeps the last arrangement tried, so when neither fits, result holds the two-row (or, for
    // one tab, one-row) layout that the shared width below applies to.
    result = {rows, perRow, columns};
    if (total <= width) return result;
  }
  // Equal columns share what the gaps leave, at least 1 pixel each. Example: width 300 with perRow
  // 3 gives (300 − 4) / 3 = 98 per column.
  const int share = std::max(1, (width - kSpacing * (result.perRow - 1)) / result.perRow);
  std::fill(result.columnWidths.begin(), result.columnWidths.end(), share);
  return result;
}

int SettlementTabs::HeightForWidth(int width) const { return Arrange(width).rows * RowHeight(); }

void SettlementTabs::Relayout() {
  const Arrangement arrangement = Arrange(width());
  const int rowHeight = RowHeight();
  for (int i = 0; i < Count(); ++i) {
    // Tabs fill rows in order: tab i goes to row i / perRow and column i % perRow. The max guards
    // perRow 0 of an empty strip.
    const int row = i / std::max(1, arrangement.perRow);
    const int column = i % std::max(1, arrangement.perRow);
    int x = 0;
    for (int c = 0; c < column; ++c) x += arrangement.columnWidths[static_cast<size_t>(c)] + kSpacing;
    QToolButton* button = buttons_[static_cast<size_t>(i)];
    const int columnWidth = arrangement.columnWidths[static_cast<size_t>(column)];
    // the caption as it fits its column: whole when it does, cut with "…" when not
    const QString& caption = captions_[static_cast<size_t>(i)];
    // Same padding as in NaturalWidth. The text is cut to the column less that padding, while
    // captions_ keeps the whole name for the tool tip and later relayouts.
    const int padding = NaturalWidth(i) - button->fontMetrics().horizontalAdvance(caption);
    const QString shown = ElideForDisplay(caption, button->fontMetrics(), columnWidth - padding);
    if (button->text() != shown) button->setText(shown);
    button->setGeometry(x, row * rowHeight, columnWidth, rowHeight);
  }
  rows_ = arrangement.rows;
  const int needed = arrangement.rows * rowHeight;
  // Signals only when the row count or row height really changes, so a parent relaying out on the
  // signal does not loop on equal heights.
  if (needed != neededHeight_) {
    neededHeight_ = needed;
    emit heightNeededChanged();
  }
}

void SettlementTabs::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void SettlementTabs::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A new font or style changes the text widths and size hints that Arrange and RowHeight rest on,
  // so the tabs are placed again.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Relayout();
}

}  // namespace hexoria
