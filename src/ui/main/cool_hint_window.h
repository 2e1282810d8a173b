// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

namespace hexoria {

// The program's one hint window. It watches every widget of the application and shows their tool
// tips itself, without a border and exactly as large as the text. A tool tip that holds the marker
// "RunHint" followed by a cell index (in any case) is replaced, at the moment it is shown, by the
// hint text of that cell of the current settlement; any other text is shown unchanged.
class TCoolHintWindow : public QLabel {
  Q_OBJECT
 public:
  // Creates the hint window and lets it watch the application; later calls return the same one.
  static TCoolHintWindow* Install();
  // The installed hint window, or nullptr.
  static TCoolHintWindow* Instance();

  // Where the hint texts of cells come from: given a cell index, the text. The owner (the main
  // window) takes the source away again when it is destroyed.
  using CellHintSource = std::function<QString(int cellIndex)>;
  void SetCellHintSource(QObject* owner, CellHintSource source);
  void ClearCellHintSource(const QObject* owner);

  // The text shown for a tool tip: a cell marker becomes the cell's hint text.
  QString HintText(const QString& toolTip) const;
  // Shows `text` (after HintText) with its top left corner near `globalPos`, sized to the text.
  void ActivateHint(const QPoint& globalPos, const QString& toolTip, QWidget* shownFor = nullptr);
  void HideHint();
  // The text shown now, with its own line breaks; empty while hidden.
  QString ShownText() const { return isVisible() ? shownText_ : QString(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TCoolHintWindow();

  QPointer<QObject> sourceOwner_;
  CellHintSource source_;
  QString shownText_;
  QPointer<QWidget> shownFor_;
  QTimer hideTimer_;
};

}  // namespace hexoria
