// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmExportMap
// "Файл → Экспорт карты...": the dialog, the file question and the picture written.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "artwork/cell_templates.h"
#include "artwork/map_picture.h"
#include "artwork/png_encoder.h"
#include "main/frm_export_map.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::CellTemplate;
using hexoria::CellTemplateId;
using hexoria::MapCellPosition;
using hexoria::ScriptedMessageService;
using hexoria::TfrmExportMap;
using hexoria::TfrmMain;
using hexoria::test::Find;

namespace {

// Looks up a command by its object name across the whole main window; qFatal stops the run at
// once, so a renamed command fails loudly instead of a test dereferencing null.
QAction* Act(TfrmMain& w, const char* name) {
  auto* action = w.findChild<QAction*>(QLatin1String(name));
  if (action == nullptr) qFatal("no command %s", name);
  return action;
}

// Answers the export dialog once it is shown: picks the options named and presses the button.
void AnswerDialog(const QStringList& options, const char* button, bool* seen) {
  // A zero-delay timer fires only once an event loop runs, and the dialog's modal loop is the
  // first one that does, so the lambda finds the dialog as the active modal widget; if none is up
  // it returns and *seen stays false.
  QTimer::singleShot(0, [options, button, seen] {
    auto* dialog = qobject_cast<TfrmExportMap*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    *seen = true;
    // Options are clicked in list order, so a later radio button in the same group would override
    // an earlier one.
    for (const QString& option : options) Find<QRadioButton>(dialog, option)->click();
    Find<QPushButton>(dialog, QLatin1String(button))->click();
  });
}

// Cells of the current settlement with a known purpose and geography.
struct KnownCell {
  // typeR and typeZ are written into the cell's TypeR and TypeZ fields in init.
  int cellIndex, typeR, typeZ;
};
// Cell indices are spread across the settlement, so a single page export may skip some of them.
const KnownCell kCells[] = {{0, 1, 1}, {120, 8, 3}, {300, 2, 2}, {445, 3, 5}};

}  // namespace

class TfrmExportMapTest : public QObject {
  Q_OBJECT

 private:
  // Each test gets a fresh temporary folder for settings and exported files; it is released last
  // in cleanup.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;
  std::unique_ptr<TfrmMain> w_;

  QString Path(const QString& name) const { return dir_->filePath(name); }

  // Runs the command with the dialog answered; true when the dialog appeared.
  bool Export(const QStringList& options, const char* button = "cmdOK") {
    bool seen = false;
    AnswerDialog(options, button, &seen);
    // trigger() blocks while the modal dialog runs, and the timer queued just before answers it.
    Act(*w_, "cmdExportMap")->trigger();
    return seen;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // The settings folder points at this test's temporary directory before the main window is
    // built.
    hexoria::SetSettingsFolder(dir_->path());
    // The message service is made before the window and destroyed after it, so the window never
    // outlives the scripted service.
    messages_ = std::make_unique<ScriptedMessageService>();
    w_ = std::make_unique<TfrmMain>();
    w_->show();
    for (const KnownCell& c : kCells) {
      w_->Document().CellByIndex(c.cellIndex)->TypeR = c.typeR;
      w_->Document().CellByIndex(c.cellIndex)->TypeZ = c.typeZ;
    }
    // The field is redrawn after the cell types change, so the exported pictures show the new
    // templates.
    w_->RedrawAll();
  }

  void cleanup() {
    // Teardown runs in reverse order of creation: window, then message service, then the folder it
    // wrote into.
    w_.reset();
    messages_.reset();
    dir_.reset();
  }

  // The map's own PNG writer gives back every pixel, whatever the size and colours; a picture with
  // transparency keeps it.
  void pngWriterKeepsEveryPixel() {
    // One pixel, odd widths and a wider row are covered, since encoders tend to fail at row and
    // size edges.
    for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(300, 41)}) {
      QImage picture(size, QImage::Format_RGB32);
      for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x ^ y) % 256));
      const std::string png = hexoria::EncodePng(picture);
      // Decoding may give a different pixel format, so both sides are compared as RGB32.
      QCOMPARE(QImage::fromData(QByteArray(png.data(), qsizetype(png.size())), "PNG").convertToFormat(QImage::Format_RGB32),
               picture);
    }
    // A uniform semi-transparent ARGB32 fill checks that the writer keeps the alpha channel and
    // not just the colours.
    QImage clear(5, 4, QImage::Format_ARGB32);
    clear.fill(qRgba(10, 20, 30, 40));
    const std::string png = hexoria::EncodePng(clear);
    QCOMPARE(QImage::fromData(QByteArray(png.data(), qsizetype(png.size())), "PNG").convertToFormat(QImage::Format_ARGB32),
             clear);
  }

  void commandStandsAfterImportInTheFileMenu() {
    auto* file = w_->menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(file != nullptr);
    const QList<QAction*> items = file->actions();
    // The export command must follow the import command immediately in the File menu.
    QCOMPARE(items.indexOf(Act(*w_, "cmdExportMap")), items.indexOf(Act(*w_, "cmdImport")) + 1);
    QVERIFY(Act(*w_, "cmdExportMap")->isEnabled());
    QCOMPARE(Act(*w_, "cmdExportMap")->text(), QStringLiteral("Экспорт карты..."));
  }

  void writesThePictureChosen_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("byGeography");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("size");
    // the central page is the one shown, so "current" means field 3
    QTest::newRow("all 1x") << QStringList{} << false << 0 << 1 << QSize(2149, 430);
    // Scale 2 doubles both sides: 2149 × 430 becomes 4298 × 860.
    QTest::newRow("all 2x") << QStringList{"radScale2"} << false << 0 << 2 << QSize(4298, 860);
    QTest::newRow("current 1x") << QStringList{"radPageCurrent"} << false << 3 << 1 << QSize(383, 240);
    QTest::newRow("current 2x") << QStringList{"radPageCurrent", "radScale2"} << false << 3 << 2 << QSize(766, 480);
    QTest::newRow("all 2x by geography") << QStringList{"radScale2"} << true << 0 << 2 << QSize(4298, 860);
  }

  void writesThePictureChosen() {
    QFETCH(QStringList, options);
    QFETCH(bool, byGeography);
    QFETCH(int, page);
    QFETCH(int, scale);
    QFETCH(QSize, size);
    // Tab index 2 makes the central page the current one.
    w_->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
    // cmdView2 switches the field to the geography display, and the templates checked below are
    // then looked up with byGeography true.
    if (byGeography) Act(*w_, "cmdView2")->trigger();
    // The Modified flag is recorded before exporting, so the test can show the export leaves it
    // unchanged.
    const bool modifiedBefore = w_->Modified();
    // The queued name has no extension, so the file expected below is map.png.
    messages_->fileNames.push_back(Path(QStringLiteral("map")));
    QVERIFY(Export(options));
    // Exactly one file dialog is opened, with this title; an empty shown list means no error or
    // overwrite question appeared.
    QCOMPARE(messages_->fileDialogs, QStringList{QStringLiteral("Экспорт карты")});
    QVERIFY(messages_->shown.empty());
    // the extension is added when the name has none
    const QImage image(Path(QStringLiteral("map.png")));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    for (const KnownCell& c : kCells) {
      const QPoint pos = MapCellPosition(page, c.cellIndex);
      // A negative x means the cell is not on this page, so it is not sampled.
      if (pos.x() < 0) continue;
      const QImage& picture = CellTemplate(CellTemplateId(c.typeR, c.typeZ, byGeography), scale);
      for (const QPoint inside : {QPoint(12, 13), QPoint(25, 5), QPoint(38, 20)}) {
        // Sample points are in scale-1 template coordinates; at scale 2, (25, 5) becomes (50, 10)
        // both in the template and relative to the cell's scaled position.
        const QPoint device = inside * scale;
        // The exported pixel reads back opaque, so the template pixel is compared with its alpha
        // forced to full.
        QCOMPARE(image.pixel(pos * scale + device), picture.pixel(device) | 0xFF000000u);
      }
    }
    // a picture is no change of the document
    QCOMPARE(w_->Modified(), modifiedBefore);
  }

  // With the fill display on, the labels of the pages appear on the picture over their cells.
  void fillLabelsAppearWhenShown() {
    // The first export, before labels are switched on, is the reference for the second.
    messages_->fileNames.push_back(Path(QStringLiteral("plain.png")));
    QVERIFY(Export({}));
    // Turning on fill labels for field 1 must show up in the export of all pages.
    Act(*w_, "cmdFillLabel1")->trigger();
    QVERIFY(w_->Field(1)->FillLabelsShown());
    messages_->fileNames.push_back(Path(QStringLiteral("labels.png")));
    QVERIFY(Export({}));
    const QImage plain(Path(QStringLiteral("plain.png"))), labelled(Path(QStringLiteral("labels.png")));
    QCOMPARE(labelled.size(), plain.size());
    // the caderium cell 1_1 carries a label, drawn in white over its flat colour
    const QRect label(MapCellPosition(0, 0) + QPoint(0, 6), QSize(51, 13));
    int white = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
      for (int x = label.left(); x <= label.right(); ++x) {
        // Pixels already white without labels are skipped, so only white added by a label is
        // counted.
        if ((plain.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu) continue;
        if ((labelled.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu) ++white;
      }
    QVERIFY2(white > 5, qPrintable(QStringLiteral("%1 white label pixels").arg(white)));
  }

  void cancelledDialogAsksForNoFile() {
    // Cancel still shows the dialog, so Export returns true, but no file question follows.
    QVERIFY(Export({}, "cmdCancel"));
    QVERIFY(messages_->fileDialogs.isEmpty());
  }

  void existingFileIsReplacedOnlyOnYes() {
    const QString path = Path(QStringLiteral("map.png"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old file holds bytes that are no image, so QImage can tell whether it was replaced.
    old.write("old picture");
    old.close();
    messages_->fileNames.push_back(path);
    messages_->answers.push_back(ScriptedMessageService::No);
    QVERIFY(Export({}));
    QCOMPARE(messages_->shown.size(), size_t{1});
    QCOMPARE(messages_->shown[0].text, QStringLiteral("Файл map.png существует. Заменить файл?"));
    // Answering No leaves the old bytes in place, and they still do not load as an image.
    QVERIFY(QImage(path).isNull());

    messages_->fileNames.push_back(path);
    messages_->answers.push_back(ScriptedMessageService::Yes);
    QVERIFY(Export({}));
    // After Yes the file holds the default export: all pages at scale 1.
    QCOMPARE(QImage(path).size(), QSize(2149, 430));
  }

  void unwritableFileIsReported() {
    // The folder does not exist, so writing the file must fail.
    const QString path = Path(QStringLiteral("no-such-folder/map.png"));
    messages_->fileNames.push_back(path);
    QVERIFY(Export({}));
    QCOMPARE(messages_->shown.size(), size_t{1});
    // every word of it in Russian
    QCOMPARE(messages_->shown[0].text, QStringLiteral("Ошибка сохранения картинки ") + QDir::toNativeSeparators(path) +
                                           QStringLiteral("\n\nНе удалось записать картинку \"") + path +
                                           QStringLiteral("\". Нет такого файла или папки"));
    QCOMPARE(messages_->shown[0].caption, QStringLiteral("Ошибка"));
    // A failed write must not leave a partial file.
    QVERIFY(!QFile::exists(path));
  }

  void dialogShowsThePictureSize() {
    // Built directly, with no main window: before any click the label shows the default choice,
    // all pages at scale 1.
    TfrmExportMap dialog(2);
    auto* size = Find<QLabel>(&dialog, QStringLiteral("lblSize"));
    QCOMPARE(size->text(), QStringLiteral("Размер картинки: 2149 × 430 точек"));
    QVERIFY(
        Find<QRadioButton>(&dialog, QStringLiteral("radPageCurrent"))->text().contains(QStringLiteral("нейтральная")));
    Find<QRadioButton>(&dialog, QStringLiteral("radPageCurrent"))->click();
    Find<QRadioButton>(&dialog, QStringLiteral("radScale2"))->click();
    QCOMPARE(dialog.Page(), 2);
    QCOMPARE(dialog.Scale(), 2);
    // The current page at scale 2 doubles to 1766 × 860, so at scale 1 it is 883 × 430.
    QCOMPARE(size->text(), QStringLiteral("Размер картинки: 1766 × 860 точек"));
  }
};

QTEST_MAIN(TfrmExportMapTest)
#include "frm_export_map_test.moc"
