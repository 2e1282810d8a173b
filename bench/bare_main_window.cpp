// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the planner's start: a bare QMainWindow program that starts, shows its window and
// ends, as the planner does with HEXORIA_TEST_HOOK=close.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Orma Гексория"));
  window.resize(1000, 700);
  window.show();
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}
