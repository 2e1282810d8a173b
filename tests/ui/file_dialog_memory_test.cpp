// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: FileDialogMemory
// The open and save dialogs: wide enough to show a file's size, type and date whole, and the size
// the user gave them is the size they open with the next time.
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "widgets/file_dialog_memory.h"
#include "widgets/settings_folder.h"

using hexoria::RememberFileDialog;
using hexoria::RestoreFileDialog;

class FileDialogMemoryTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> settings_;
  std::unique_ptr<QTemporaryDir> documents_;

  // Builds the Qt-drawn dialog rather than the native one, so the tree view named "treeView"
  // exists as a child to inspect; the size is restored before show(), so the window appears at the
  // remembered size.
  std::unique_ptr<QFileDialog> Dialog() {
    auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Открыть"), documents_->path(),
                                                QStringLiteral("Все файлы (*)"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    RestoreFileDialog(*dialog);
    dialog->show();
    return dialog;
  }

 private slots:
  // Each test gets a fresh settings folder and documents folder, so a size remembered by one test
  // never reaches the next.
  void init() {
    settings_ = std::make_unique<QTemporaryDir>();
    documents_ = std::make_unique<QTemporaryDir>();
    // Points the remembered dialog settings at the scratch folder, where RememberFileDialog writes
    // and RestoreFileDialog reads.
    hexoria::SetSettingsFolder(settings_->path());
    // Two files of identical length, one with a long Cyrillic name, so both the name column and
    // the size column hold real text.
    for (const QString& name : {QStringLiteral("Документ игрока Константин.xml"), QStringLiteral("big.bin")}) {
      QFile file(documents_->filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(713629, 'x'));
    }
  }

  // Resetting the pointers deletes both temporary folders and everything in them.
  void cleanup() {
    settings_.reset();
    documents_.reset();
  }

  void firstTimeShowsSizeTypeAndDateWhole() {
    auto dialog = Dialog();
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view != nullptr);
    // The file list is filled in asynchronously, so the test waits until both files are listed
    // before measuring.
    QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
    // Lets pending layout work settle so the section sizes read below are the ones the user would
    // see.
    QCoreApplication::processEvents();
    const QFontMetrics fm(view->font());
    for (int row = 0; row < 2; ++row) {
      // Columns 0 to 3 of the detail view; every cell must be non-empty, narrower than its section
      // and end inside the viewport.
      for (int column = 0; column <= 3; ++column) {
        const QString text = view->model()->index(row, column, view->rootIndex()).data().toString();
        QVERIFY(!text.isEmpty());
        // the name column also holds the icon
        const int room = view->header()->sectionSize(column) - (column == 0 ? view->iconSize().width() + 8 : 0);
        QVERIFY2(fm.horizontalAdvance(text) < room, qPrintable(text));
        QVERIFY2(
            view->visualRect(view->model()->index(row, column, view->rootIndex())).right() < view->viewport()->width(),
            qPrintable(text));
      }
    }
  }

  // The first dialog is sized and remembered inside its own scope and destroyed there, so the
  // second one can only get 700 × 430 from the stored settings.
  void remembersTheSizeTheUserGave() {
    {
      auto dialog = Dialog();
      dialog->resize(700, 430);
      RememberFileDialog(*dialog);
    }
    auto dialog = Dialog();
    QCOMPARE(dialog->size(), QSize(700, 430));
  }
};

QTEST_MAIN(FileDialogMemoryTest)
#include "file_dialog_memory_test.moc"
