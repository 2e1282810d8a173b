// SPDX-License-Identifier: GPL-3.0-or-later
// The service commands of the planner window: the update check (by hand and weekly), the feedback
// mails, the program's site, the list of changes, the donation window and the about box.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QUrl>

#include "main/frm_main.h"
#include "persistence/settings_table.h"
#include "service/frm_about.h"
#include "service/frm_donate.h"
#include "service/frm_update.h"
#include "service/service_addresses.h"
#include "service/service_commands.h"
#include "service/weekly_update_check.h"
#include "widgets/message_service.h"
#include "widgets/orma_prop_storage.h"

namespace hexoria {
namespace {

// Starts the weekly update check once the window has been shown for the first time and has
// finished its own start-up.
class FirstShowWatcher : public QObject {
 public:
  FirstShowWatcher(QWidget* window, std::function<void()> run) : QObject(window), run_(std::move(run)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        run_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> run_;
};

}  // namespace

void TfrmMain::ConnectServiceCommands() {
  auto enable = [this](const char* name, std::function<void()> handler) {
    QAction* action = Act(name);
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, std::move(handler));
  };
  enable("cmdUpdate", [this] {
    TfrmUpdate window(doc_, this);
    MessageService::Instance().RunModal(window);
  });
  for (int kind = 1; kind <= 3; ++kind) {
    const QByteArray name = "cmdLetter" + QByteArray::number(kind);
    enable(name.constData(), [this, kind] { ShellOpen(this, FeedbackMailUrl(kind)); });
  }
  if (QMenu* letters = findChild<QMenu*>(QStringLiteral("mnuLetters"))) letters->menuAction()->setEnabled(true);
  enable("cmdInternet", [this] { ShellOpen(this, QUrl(QString::fromStdString(SiteRoot(optionsIni_.toStdString())))); });
  enable("cmdVersion", [this] { ShowWhatsNew(this, QCoreApplication::applicationDirPath()); });
  enable("cmdDonate", [this] {
    TfrmDonate window(this);
    MessageService::Instance().RunModal(window);
  });
  enable("cmdAbout", [this] {
    TfrmAbout window(this);
    MessageService::Instance().RunModal(window);
  });

  onDonationDue = [](TfrmMain& main) {
    TfrmDonate window(&main);
    MessageService::Instance().RunModal(window);
  };

  new FirstShowWatcher(this, [this] {
    if (storage_ != nullptr) StartWeeklyUpdateCheck(*storage_, doc_, this);
  });
}

}  // namespace hexoria
