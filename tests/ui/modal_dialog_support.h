// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace hexoria::test {

// Runs `act` on the modal dialog of class T as soon as it is up (looking every few milliseconds, so
// that dialogs opened one after another can each be answered).
template <typename T>
void WhenModalOpens(std::function<void(T&)> act, int attempts = 300) {
  QTimer::singleShot(5, [act, attempts] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      if (attempts > 0)
        WhenModalOpens<T>(act, attempts - 1);
      else
        qWarning("no %s opened", T::staticMetaObject.className());
      return;
    }
    act(*dialog);
  });
}

// Runs `act` once `window` is the active modal window again (the dialogs it opened have closed).
inline void WhenModalIs(QWidget* window, std::function<void()> act, int attempts = 300) {
  QTimer::singleShot(5, [window, act, attempts] {
    if (QApplication::activeModalWidget() != window) {
      if (attempts > 0)
        WhenModalIs(window, act, attempts - 1);
      else
        qWarning("the window did not become active again");
      return;
    }
    act();
  });
}

}  // namespace hexoria::test
