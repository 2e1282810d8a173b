// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "document/sota_collection.h"

class QLineEdit;
class QPushButton;

namespace hexoria {

class OptionButton;

// Copies one of the first three settlements of another document file into one of the first three
// settlements of the open document: cells, name, address and resource tower rows. The other file is
// read into a document of the window's own, as it was written, and is dropped when the window closes.
class TfrmImport : public QDialog {
  Q_OBJECT
 public:
  // `folder` is where the file dialog starts.
  TfrmImport(TSotaCollection& doc, const QString& folder, QWidget* parent = nullptr);

  // Run after an import, before "Импорт завершен" is shown: the main window redraws and marks the
  // document modified.
  std::function<void()> onImported;

  bool Imported() const { return imported_; }
  const TSotaCollection& Source() const { return source_; }

  void cmdFileClick();
  void cmdOKClick();

 private:
  TSotaCollection& doc_;
  TSotaCollection source_;
  QString folder_;
  bool imported_ = false;
  QLineEdit* txtFile_ = nullptr;
  QPushButton* cmdFile_ = nullptr;
  std::array<OptionButton*, 3> from_{};
  std::array<OptionButton*, 3> to_{};
};

}  // namespace hexoria
