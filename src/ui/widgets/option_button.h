// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

namespace hexoria {

// An option button that selects itself when it receives the keyboard focus and then runs its click
// handler as if clicked. Clicking an option that is already selected runs the handler again
// (QAbstractButton emits clicked() for it). Connect the handler to clicked().
class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr);
  explicit OptionButton(const QString& text, QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace hexoria
