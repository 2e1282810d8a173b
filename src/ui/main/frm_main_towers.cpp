// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the towers and the archive: each opens its window modally on the document.
#include <QAction>

#include "editing/frm_art_tower.h"
#include "editing/frm_art_tower_war.h"
#include "editing/frm_spisok_art.h"
#include "main/frm_main.h"

namespace hexoria {

void TfrmMain::ConnectTowerCommands() {
  // What the windows write shows at once: "Сохранить" is enabled by MarkModified, the quick view and
  // the window repaint.
  auto open = [this](auto makeWindow) {
    auto window = makeWindow();
    if (window->exec() != QDialog::Accepted) return;
    RefreshQuickView();
    update();
  };
  QAction* a = Act("cmdViewArtTower");
  a->setEnabled(true);
  connect(a, &QAction::triggered, this,
          [this, open] { open([this] { return std::make_unique<TfrmArtTower>(doc_, this, this); }); });
  a = Act("cmdViewWarTower");
  a->setEnabled(true);
  connect(a, &QAction::triggered, this,
          [this, open] { open([this] { return std::make_unique<TfrmArtTowerWar>(doc_, this, this); }); });
  a = Act("cmdSpisokArt");
  a->setEnabled(true);
  connect(a, &QAction::triggered, this,
          [this, open] { open([this] { return std::make_unique<TfrmSpisokArt>(doc_, this, this); }); });
}

}  // namespace hexoria
