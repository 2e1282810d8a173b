#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace hexoria::test {

// The control of `form` with that object name; a missing control ends the test program at once.
template <typename T>
T* Find(QWidget* form, const QString& name) {
  T* widget = form->findChild<T*>(name);
  if (!widget) qFatal("no control %s", qPrintable(name));
  return widget;
}

}  // namespace hexoria::test
