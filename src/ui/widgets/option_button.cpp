// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/option_button.h"

#include <QFocusEvent>

namespace hexoria {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void OptionButton::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);
  // A mouse press delivers its own click; selecting here too would run the handler twice.
  if (event->reason() == Qt::MouseFocusReason) return;
  setChecked(true);
  emit clicked(true);
}

}  // namespace hexoria
