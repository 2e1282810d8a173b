// SPDX-License-Identifier: GPL-3.0-or-later
// "Файл → Экспорт карты...": the current settlement's map as a PNG picture.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QTabWidget>
#include <exception>

#include "artwork/map_picture.h"
#include "main/frm_export_map.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "widgets/message_service.h"
#include "text/shown_text.h"

namespace hexoria {

void TfrmMain::ConnectExportCommands() {
  // The map picture and the field pages paint their cells alike, at the resolution of their target.
  // When the window moves to a screen of another pixel ratio, the pages draw their pictures anew for
  // it, keeping the selected cells highlighted.
  for (HoneycombField* field : fields_) {
    connect(field, &HoneycombField::pixelRatioChanged, this, [this, field] {
      // the zoom settles while the window is built and first laid out; its first showing then draws
      // every picture once, at the final zoom
      if (initializing_) return;
      for (int i = 0; i < field->Count(); ++i) {
        const TSotaCollectionItem* cell = doc_.CellByKey(field->CellAt(i).key.toStdString());
        DrawCellPicture(field, i, cell != nullptr ? cell->TypeR : 0, cell != nullptr ? cell->TypeZ : 0);
      }
      const int selected = selected_[static_cast<size_t>(field->Field() - 1)];
      if (selected < 0) return;
      const TSotaCollectionItem* cell = doc_.CellByKey(field->CellAt(selected).key.toStdString());
      HighlightCell(field, selected, cell != nullptr ? cell->TypeR : purpose::NotSet, true);
    });
  }

  QAction* exportMap = Command("cmdExportMap", QStringLiteral("Экспорт карты..."));
  // in the "Файл" menu right after "Импорт..."
  if (auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"))) {
    const QList<QAction*> items = file->actions();
    const qsizetype import = items.indexOf(Act("cmdImport"));
    if (import >= 0 && import + 1 < items.size())
      file->insertAction(items.at(import + 1), exportMap);
    else
      file->addAction(exportMap);
  }
  connect(exportMap, &QAction::triggered, this, [this] {
    const int currentField = pageControl_->currentIndex() + 1;
    TfrmExportMap dialog(currentField, this);
    if (dialog.exec() != QDialog::Accepted) return;

    MessageService& messages = MessageService::Instance();
    const int settlement = doc_.SotaIndex >= 0 && doc_.SotaIndex < kSettlements ? doc_.SotaIndex : 0;
    QString name = QString::fromStdString(ShownText(doc_.SotaNames[static_cast<size_t>(settlement)], 64)).trimmed();
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    if (name.isEmpty()) name = QStringLiteral("карта");
    QString path = messages.SaveFileName(this, QStringLiteral("Экспорт карты"),
                                         QDir(DialogFolder()).filePath(name + QStringLiteral(".png")),
                                         QStringLiteral("Картинки PNG (*.png);;Все файлы (*.*)"));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
    if (QFileInfo::exists(path) &&
        messages.Show(
            this, QStringLiteral("Файл ") + QFileInfo(path).fileName() + QStringLiteral(" существует. Заменить файл?"),
            QStringLiteral("Файл существует"), MessageService::Yes | MessageService::No, MessageService::Icon::Question,
            MessageService::No) != MessageService::Yes)
      return;

    MapPictureOptions options;
    options.settlement = settlement;
    options.byGeography = viewByGeography_;
    options.scale = dialog.Scale();
    options.page = dialog.Page();
    // the fill labels as the pages show them: same settlement, same view
    if (fields_[0]->FillLabelsShown())
      options.paintFillLabels = [this](QPainter& painter, int field, const std::vector<CellPicture>&) {
        Field(field)->PaintFillLabels(painter, QRect(), painter.device()->devicePixelRatioF());
      };
    try {
      SaveMapPicture(RenderMapPicture(doc_, options), path.toStdString());
    } catch (const std::exception& error) {
      messages.Show(this,
                    QStringLiteral("Ошибка сохранения картинки ") + QDir::toNativeSeparators(path) +
                        QStringLiteral("\n\n") + QString::fromStdString(error.what()),
                    QStringLiteral("Ошибка"), MessageService::Ok, MessageService::Icon::Error);
    }
  });
}

}  // namespace hexoria
