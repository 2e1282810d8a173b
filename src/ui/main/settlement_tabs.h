// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

class QToolButton;

namespace hexoria {

// The strip of settlement tabs under the field pages, drawn as flat buttons. Unlike a tab bar it
// may have no tab selected (after the number of settlements shrank below the selected one).
// When the names do not fit in one row of the strip's width, the tabs take a second row; they never
// take a third: names that do not fit two rows either are cut with "…" to equal columns, the whole
// name in the tab's tool tip.
class SettlementTabs : public QWidget {
  Q_OBJECT
 public:
  explicit SettlementTabs(QWidget* parent = nullptr);

  int Count() const { return static_cast<int>(buttons_.size()); }
  void Clear();
  void AddTab(const QString& caption);
  void SetCaption(int index, const QString& caption);
  QString Caption(int index) const;
  // -1 when no tab is selected.
  int CurrentIndex() const { return current_; }
  // Selects a tab (or none with -1) without reporting a change.
  void SetCurrentIndex(int index);
  QToolButton* Button(int index) const;

  // The height the tabs need at `width`, one row at least.
  int HeightForWidth(int width) const;
  int RowCount() const { return rows_; }
  static constexpr int kMaxRows = 2;

 signals:
  // The user selected another tab.
  void tabChanged(int index);
  // The tabs need another height than before (more or fewer rows, another font).
  void heightNeededChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Arrangement {
    int rows = 1;
    int perRow = 0;
    std::vector<int> columnWidths;
  };
  Arrangement Arrange(int width) const;
  int RowHeight() const;
  // The width a tab needs to show its whole caption.
  int NaturalWidth(int index) const;
  void Relayout();
  void ButtonClicked(int index);

  std::vector<QToolButton*> buttons_;
  std::vector<QString> captions_;  // whole, as given; a tab may show them cut
  int current_ = -1;
  int rows_ = 1;
  int neededHeight_ = 0;
};

}  // namespace hexoria
