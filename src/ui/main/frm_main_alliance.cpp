// SPDX-License-Identifier: GPL-3.0-or-later
// "Сервис → Альянс...": the members' documents of the alliance read at once.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "main/frm_main.h"
#include "stats/frm_alliance.h"

namespace hexoria {

void TfrmMain::ConnectAllianceCommand() {
  QAction* a = Command("cmdAlliance", QStringLiteral("Альянс..."));
  // in the "Сервис" menu beside the alliance bonus and the archive
  if (auto* service = menuBar()->findChild<QMenu*>(QStringLiteral("mnuService"))) service->addAction(a);
  connect(a, &QAction::triggered, this, [this] { TfrmAlliance(this).exec(); });
}

}  // namespace hexoria
