// SPDX-License-Identifier: GPL-3.0-or-later
// A second yardstick of the planner's start: a QMainWindow built of the same kinds of Qt parts as the
// planner's window (a menu bar with five menus, three toolbars, three pages of a tab widget, each a
// scroll area around a group box, and a status bar), with Russian texts and none of the planner's own
// work. The difference between it and bare_main_window.cpp is what those parts cost Qt by themselves,
// above all setting up the fonts for the first text measured.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Orma Гексория"));
  for (const QString& title : {QStringLiteral("Файл"), QStringLiteral("Правка"), QStringLiteral("Вид"),
                               QStringLiteral("Сервис"), QStringLiteral("Справка")}) {
    QMenu* menu = window.menuBar()->addMenu(title);
    for (int i = 1; i <= 8; ++i) menu->addAction(QStringLiteral("Команда %1").arg(i));
  }
  for (int t = 1; t <= 3; ++t) {
    QToolBar* bar = window.addToolBar(QStringLiteral("Панель %1").arg(t));
    for (int i = 1; i <= 5; ++i) bar->addAction(QStringLiteral("Кнопка %1").arg(i));
  }
  auto* pages = new QTabWidget;
  for (const QString& title : {QStringLiteral("Родина"), QStringLiteral("Нейтральные"), QStringLiteral("Центр")}) {
    auto* area = new QScrollArea;
    auto* box = new QGroupBox(title);
    box->setMinimumSize(600, 400);
    area->setWidget(box);
    pages->addTab(area, title);
  }
  window.setCentralWidget(pages);
  window.statusBar()->addWidget(new QLabel(QStringLiteral("Готово")));
  window.resize(1000, 700);
  window.show();
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}
