// SPDX-License-Identifier: GPL-3.0-or-later
// The commands "Свойства", "Импорт..." and "Общий альянсовый бонус" of the main window.
#include <QAction>

#include "main/frm_import.h"
#include "main/frm_main.h"
#include "main/settlement_tabs.h"
#include "stats/frm_nauka.h"
#include "stats/frm_prop.h"

namespace hexoria {

void TfrmMain::ConnectPropertiesCommands() {
  QAction* prop = Act("cmdProp");
  prop->setEnabled(true);
  connect(prop, &QAction::triggered, this, [this] {
    TfrmProp window(doc_, newFile_ ? QString() : fileName_, optionsIni_, this);
    window.exec();
    if (window.Confirmed()) {
      RebuildTabs();
      // The count went below the settlement that was current: the first one is shown instead.
      if (doc_.SotaIndex >= doc_.HowSotas) {
        doc_.SotaIndex = 0;
        tabControl_->SetCurrentIndex(0);
        RedrawAll();
        ApplyFillDisplay();
      }
      ShowDocumentLabels();
      MarkModified(QStringLiteral("Свойства файла"));
    }
  });

  QAction* import = Act("cmdImport");
  import->setEnabled(true);
  connect(import, &QAction::triggered, this, [this] {
    TfrmImport window(doc_, DialogFolder(), this);
    window.onImported = [this] {
      MarkModified(QStringLiteral("Импорт"));
      RedrawAll();
      ApplyFillDisplay();
      ShowDocumentLabels();
    };
    window.exec();
  });

  QAction* nauka = Act("cmdNauka");
  nauka->setEnabled(true);
  connect(nauka, &QAction::triggered, this, [this] {
    TfrmNauka window(doc_, this);
    window.exec();
    if (window.Confirmed()) MarkModified(QStringLiteral("Общий альянсовый бонус"));
  });
}

}  // namespace hexoria
