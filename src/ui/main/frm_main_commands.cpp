// SPDX-License-Identifier: GPL-3.0-or-later
// The menus and toolbars of the planner window and the commands behind them.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "artwork/cell_templates.h"
#include "artwork/command_icons.h"
#include "calculators/frm_dinamo.h"
#include "calculators/frm_sota_time.h"
#include "calculators/frm_unit_transport.h"
#include "calculators/frm_units_cost.h"
#include "document/artifact_catalog.h"
#include "main/frm_main.h"

namespace hexoria {

QAction* TfrmMain::Command(const char* name, const QString& caption, bool enabled, bool checkable) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QLatin1String(name));
  action->setEnabled(enabled);
  action->setCheckable(checkable);
  return action;
}

QAction* TfrmMain::Act(const char* name) const { return findChild<QAction*>(QLatin1String(name)); }

void TfrmMain::CreateActions() {
  QAction* a = Command("cmdNew", QStringLiteral("Создать"));
  a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  a->setIcon(NewIcon());
  connect(a, &QAction::triggered, this, [this] { cmdNewClick(); });
  a = Command("cmdOpen", QStringLiteral("Открыть"));
  a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  a->setIcon(OpenIcon());
  connect(a, &QAction::triggered, this, [this] { cmdOpenClick(); });
  a = Command("cmdSave", QStringLiteral("Сохранить"));
  a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  a->setIcon(SaveIcon());
  connect(a, &QAction::triggered, this, [this] { cmdSaveClick(); });
  a = Command("cmdSaveAs", QStringLiteral("Сохранить как..."));
  connect(a, &QAction::triggered, this, [this] { cmdSaveAsClick(); });
  a = Command("cmdProp", QStringLiteral("Свойства"), false);
  a->setIcon(PropertiesIcon());
  Command("cmdImport", QStringLiteral("Импорт..."), false);
  a = Command("cmdExit", QStringLiteral("Выход"));
  connect(a, &QAction::triggered, this, [this] { close(); });

  const QIcon purposeIcon(QPixmap::fromImage(CellTemplate(1)));
  const QIcon geographyIcon(QPixmap::fromImage(CellTemplate(115)));
  a = Command("cmdView1", QStringLiteral("Вид по ресурсам"), true, true);
  a->setChecked(true);
  a->setIcon(purposeIcon);
  connect(a, &QAction::triggered, this, [this] { cmdView1Click(); });
  a = Command("cmdView2", QStringLiteral("Вид по географии"), true, true);
  a->setIcon(geographyIcon);
  connect(a, &QAction::triggered, this, [this] { cmdView2Click(); });
  Command("cmdViewWarTower", QStringLiteral("Военные артефакты"), false);
  Command("cmdViewArtTower", QStringLiteral("Башня артефактов"), false);
  Command("cmdViewMetrica", QStringLiteral("Показать условные обозначения"), false, true);
  Command("cmdViewQuick", QStringLiteral("Показать быстрый просмотр"), false, true);
  Command("cmdViewHint", QStringLiteral("Показывать всплывающие подсказки"), false, true);
  a = Command("cmdViewNetral", QStringLiteral("Не отображать нейтральную соту"), true, true);
  connect(a, &QAction::triggered, this, [this] { cmdViewNetralClick(); });
  Command("cmdAutoSet", QStringLiteral("Режим быстрого заполнения"), false, true);
  Command("cmdFillLabel1", QStringLiteral("Показать заполненость"), false, true);

  // the calculators are created when chosen, shown modally and destroyed when closed
  a = Command("cmdTime", QStringLiteral("Путь до соты"));
  connect(a, &QAction::triggered, this, [this] { TfrmSotaTime(doc_, this).exec(); });
  a = Command("cmdViewUnitCost", QStringLiteral("Стоимость армии"));
  connect(a, &QAction::triggered, this, [this] { TfrmUnitsCost(this).exec(); });
  a = Command("cmdUnitTransoprt", QStringLiteral("Расчет транспорта"));
  connect(a, &QAction::triggered, this, [this] { TfrmUnitTransport(this).exec(); });
  a = Command("cmdDinamo", QStringLiteral("Динамическая прокладка"));
  connect(a, &QAction::triggered, this, [this] { TfrmDinamo(this).exec(); });
  Command("cmdNauka", QStringLiteral("Общий альянсовый бонус"), false);
  Command("cmdSpisokArt", QStringLiteral("Архив артефактов"), false);

  Command("cmdVersion", QStringLiteral("Что нового?"), false);
  Command("cmdDonate", QStringLiteral("Заплатить автору"), false);
  Command("cmdUpdate", QStringLiteral("Последняя версия..."), false);
  Command("cmdLetter1", QStringLiteral("Предложение"), false);
  Command("cmdLetter2", QStringLiteral("Найдена ошибка"), false);
  Command("cmdLetter3", QStringLiteral("Вопрос"), false);
  Command("cmdInternet", QStringLiteral("Программа в интернете..."), false);
  Command("cmdAbout", QStringLiteral("О программе"), false);
}

void TfrmMain::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  bar->setNativeMenuBar(false);

  QMenu* file = bar->addMenu(QStringLiteral("Файл"));
  file->setObjectName(QStringLiteral("mnuFile"));
  file->addActions({Act("cmdNew"), Act("cmdOpen"), Act("cmdSave"), Act("cmdSaveAs")});
  file->addSeparator();
  file->addActions({Act("cmdProp"), Act("cmdImport")});
  file->addSeparator();
  historyMenu_ = file->addMenu(QStringLiteral("Открыть последний"));
  historyMenu_->setObjectName(QStringLiteral("THistorySubMenu"));
  historyMenu_->setEnabled(false);
  file->addSeparator();
  file->addAction(Act("cmdExit"));

  QMenu* find = bar->addMenu(QStringLiteral("Поиск"));
  find->setObjectName(QStringLiteral("mnuFind"));
  const std::pair<const char*, const char*> searches[] = {{"cmdFind", "Найти минимальный артефакт"},
                                                          {"cmdFind1", "Найти максимальный артефакт"},
                                                          {"cmdFind2", "Найти пустое место"}};
  for (const auto& [name, caption] : searches) {
    // the commands of each resource join when the search is connected
    QMenu* sub = find->addMenu(QString::fromUtf8(caption));
    sub->setObjectName(QLatin1String(name));
  }

  QMenu* view = bar->addMenu(QStringLiteral("Вид"));
  view->setObjectName(QStringLiteral("mnuView"));
  view->addActions({Act("cmdView1"), Act("cmdView2")});
  view->addSeparator();
  view->addActions({Act("cmdViewWarTower"), Act("cmdViewArtTower")});
  view->addSeparator();
  view->addActions({Act("cmdViewMetrica"), Act("cmdViewQuick"), Act("cmdViewHint"), Act("cmdViewNetral")});
  view->addSeparator();
  view->addActions({Act("cmdAutoSet"), Act("cmdFillLabel1")});

  QMenu* service = bar->addMenu(QStringLiteral("Сервис"));
  service->setObjectName(QStringLiteral("mnuService"));
  service->addAction(Act("cmdTime"));
  service->addSeparator();
  service->addActions({Act("cmdViewUnitCost"), Act("cmdUnitTransoprt"), Act("cmdDinamo")});
  service->addSeparator();
  service->addActions({Act("cmdNauka"), Act("cmdSpisokArt")});
  ConnectAllianceCommand();

  QMenu* help = bar->addMenu(QStringLiteral("Справка"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  help->addActions({Act("cmdVersion"), Act("cmdDonate"), Act("cmdUpdate")});
  QMenu* letters = help->addMenu(QStringLiteral("Обратная связь"));
  letters->setObjectName(QStringLiteral("mnuLetters"));
  letters->addActions({Act("cmdLetter1"), Act("cmdLetter2"), Act("cmdLetter3")});
  letters->menuAction()->setEnabled(false);
  help->addActions({Act("cmdInternet"), Act("cmdAbout")});
}

void TfrmMain::CreateToolbars() {
  auto make = [this](int i, const char* name, const QString& title) {
    QToolBar* bar = addToolBar(title);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(20, 20));
    bar->installEventFilter(this);
    toolbars_[static_cast<size_t>(i)] = bar;
    return bar;
  };
  QToolBar* file = make(0, "BarFile", QStringLiteral("Файл"));
  file->addActions({Act("cmdNew"), Act("cmdOpen"), Act("cmdSave"), Act("cmdProp")});
  file->setToolButtonStyle(Qt::ToolButtonIconOnly);

  QToolBar* view = make(1, "BarView", QStringLiteral("Вид"));
  view->setToolButtonStyle(Qt::ToolButtonIconOnly);
  view->addActions({Act("cmdView1"), Act("cmdView2"), Act("cmdFillLabel1")});
  view->addSeparator();
  view->addActions({Act("cmdViewWarTower"), Act("cmdViewArtTower")});
  view->addSeparator();
  view->addAction(Act("cmdNauka"));
  // commands without a picture show their caption
  for (QAction* action : view->actions())
    if (action->icon().isNull())
      if (auto* button = qobject_cast<QToolButton*>(view->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (QAction* action : file->actions())
    if (action->icon().isNull())
      if (auto* button = qobject_cast<QToolButton*>(file->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);

  // the search toolbar starts a second row, so that the window keeps its width
  addToolBarBreak();
  QToolBar* find = make(2, "BarFind", QStringLiteral("Поиск"));
  find->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const char* name : {"cmdFind", "cmdFind1", "cmdFind2"}) {
    QMenu* sub = findChild<QMenu*>(QLatin1String(name));
    find->addAction(sub->menuAction());
    if (auto* button = qobject_cast<QToolButton*>(find->widgetForAction(sub->menuAction())))
      button->setPopupMode(QToolButton::InstantPopup);
  }
}

}  // namespace hexoria
