#pragma once

#include <QWidget>
#include <vector>

class QHBoxLayout;
class QToolButton;

namespace hexoria {

// The strip of settlement tabs under the field pages, drawn as flat buttons. Unlike a tab bar it
// may have no tab selected (after the number of settlements shrank below the selected one).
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

 signals:
  // The user selected another tab.
  void tabChanged(int index);

 private:
  void ButtonClicked(int index);

  QHBoxLayout* layout_;
  std::vector<QToolButton*> buttons_;
  int current_ = -1;
};

}  // namespace hexoria
