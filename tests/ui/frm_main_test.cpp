// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMain
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "artwork/cell_templates.h"
#include "document/sota_collection.h"
#include "editing/frm_edit_sota.h"
#include "main/field_page.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "main/settlement_tabs.h"
#include "persistence/document_file.h"
#include "persistence/ini_file.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "service/service_addresses.h"
#include "unattended_settings.h"
#include "window_test_support.h"

using hexoria::CellTemplate;
using hexoria::CellTemplateId;
using hexoria::HoneycombField;
using hexoria::MessageService;
using hexoria::ScriptedMessageService;
using hexoria::SettlementTabs;
using hexoria::TfrmMain;

namespace {

// The question asked before a changed document is dropped by New, Open or closing.
const QString kQuestion = QStringLiteral("Файл был изменен. Сохранить изменения?");

// Finds a command by object name without checking that it is enabled, so tests can also check
// disabled or checked states.
QAction* Act(TfrmMain& w, const char* name) {
  auto* action = w.findChild<QAction*>(QLatin1String(name));
  if (action == nullptr) qFatal("no command %s", name);
  return action;
}

// The first status panel: " новый файл" for an untitled document, otherwise one space and the
// native path.
QString Panel0(TfrmMain& w) { return w.findChild<QLabel*>(QStringLiteral("StatusPanel0"))->text(); }

// One tab per settlement of the document.
SettlementTabs* Tabs(TfrmMain& w) { return w.findChild<SettlementTabs*>(QStringLiteral("TabControl1")); }

// The pages of the map: index 0 home, 1 neutral, 2 central.
QTabWidget* Pages(TfrmMain& w) { return w.findChild<QTabWidget*>(QStringLiteral("PageControl1")); }

// The middle of a cell's picture, in the coordinates of the page at its zoom.
QPoint Centre(HoneycombField* field, int index) { return field->MapFromField(field->CellAt(index).pos + QPoint(25, 13)); }

// True when every picture of the current settlement is a plain copy of the template its cell calls
// for in the current view (no highlight anywhere).
bool AllDrawnPlain(TfrmMain& w) {
  // Fields 1 to 3 are compared cell by cell against the template chosen from the cell's TypeR,
  // TypeZ and the current view.
  for (int f = 1; f <= 3; ++f) {
    HoneycombField* field = w.Field(f);
    for (int i = 0; i < field->Count(); ++i) {
      const auto* cell = w.Document().CellByIndex(field->CellAt(i).cellIndex);
      const int id = CellTemplateId(cell->TypeR, cell->TypeZ, w.ViewByGeography());
      if (field->CellAt(i).picture != CellTemplate(id)) return false;
    }
  }
  return true;
}

// The expected look of a selected cell: its template with the highlight applied once.
QImage Lit(int templateId, int typeR, bool byGeography) {
  QImage image = CellTemplate(templateId);
  hexoria::HighlightCellImage(image, typeR, byGeography, true);
  return image;
}

// Closes the first modal dialog that opens, noting its class.
void RejectNextDialog(QString* className) {
  // A zero-delay timer fires once the modal dialog's own event loop runs, so the dialog is the
  // active modal widget by then; if none is open the timer does nothing.
  QTimer::singleShot(0, [className] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      *className = QString::fromLatin1(dialog->metaObject()->className());
      dialog->reject();
    }
  });
}

}  // namespace

// Tests of the main window: start-up layout and labels, cell geometry and pictures, selection and
// highlighting, the two views, settlement tabs, settings stored between runs, and the file
// commands with their questions about unsaved changes.
class TfrmMainTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;

  QString Path(const QString& name) const { return dir_->filePath(name); }

  // No events are processed after show; tests that need deferred work wait for it themselves.
  std::unique_ptr<TfrmMain> Start() {
    auto w = std::make_unique<TfrmMain>();
    w->show();
    return w;
  }

  // A saved document with a recognisable player name.
  QString SavedDocument(const QString& name, const std::string& player) {
    // Setting TypeR of cell 0 to 1 lets a loaded document be told from a new one by its first
    // picture, template 1 instead of 6.
    hexoria::TSotaCollection doc;
    doc.NewDocument();
    doc.PlayerName = player;
    doc.CellByIndex(0)->TypeR = 1;
    hexoria::SaveDocumentFile(doc, Path(name).toStdString());
    return Path(name);
  }

  // Texts of all shown messages in order, for comparing the whole list at once.
  QStringList ShownTexts() const {
    QStringList texts;
    for (const auto& shown : messages_->shown) texts << shown.text;
    return texts;
  }

 private slots:
  // Each test gets a scratch settings folder and a scripted message service from the shared
  // support code.
  void init() { QVERIFY(hexoria::test::StartScratch(dir_, messages_)); }
  void cleanup() { hexoria::test::StopScratch(dir_, messages_); }

  // ---------------------------------------------------------------- start-up and layout

  void startsWithNewDocument() {
    auto w = Start();
    // "[*]" is where Qt puts the modified mark, which is off for a new document.
    QCOMPARE(w->windowTitle(), QStringLiteral("Orma Гексория v1.18[*]"));
    QVERIFY(!w->isWindowModified());
    // A new document can be saved though unchanged, since it has no file yet.
    QVERIFY(w->NewFile());
    QVERIFY(!w->Modified());
    QVERIFY(Act(*w, "cmdSave")->isEnabled());
    QCOMPARE(Panel0(*w), QStringLiteral(" новый файл"));
    QCOMPARE(Pages(*w)->currentIndex(), 0);
    QVERIFY(Pages(*w)->isTabVisible(1));
    SettlementTabs* tabs = Tabs(*w);
    QCOMPARE(tabs->Count(), 3);
    QCOMPARE(tabs->Caption(0), QStringLiteral("Главная сота"));
    QCOMPARE(tabs->Caption(1), QStringLiteral("Первая колония"));
    QCOMPARE(tabs->Caption(2), QStringLiteral("Вторая колония"));
    QCOMPARE(tabs->CurrentIndex(), 0);
    QVERIFY(!w->ViewByGeography());
    // Every cell of a new document shows template 6, the picture of an unset purpose.
    for (int f = 1; f <= 3; ++f)
      for (int i = 0; i < w->Field(f)->Count(); ++i) QCOMPARE(w->Field(f)->CellAt(i).picture, CellTemplate(6));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblPlayerName"))->text(),
             QString::fromStdString(w->Document().PlayerName));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblSotaName"))->text(), QStringLiteral("Главная сота"));
    // every command of the menus has its window now
    for (const char* name : {"cmdProp", "cmdImport", "cmdNauka", "cmdViewWarTower", "cmdAbout", "cmdUpdate"})
      QVERIFY2(Act(*w, name)->isEnabled(), name);
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("StatusPanel5"))->text().contains(QStringLiteral(" v")));
  }

  // Checks the fixed layout: each row starts 19 pixels lower and half a cell, 25 pixels, further
  // out; cells are 50 apart. Home row 1 holds 9 cells from x 206, which is 6 plus 8 rows times 25;
  // rows 1 to 8 hold 9 to 16, 100 cells, so cell 101 opens the 17-cell row 9 at (6, 12 + 8 * 19 =
  // 164). On the central page cells 1 to 21 fill rows 1 to 6, so cell 22 opens row 7 at 392 - 6 *
  // 25 = 242.
  void cellPositionsInterlock() {
    // 17 rows of 9 .. 17 .. 9 on the home and neutral pages, 1 .. 7 on the central page
    QCOMPARE(HoneycombField::CellPosition(1, 1), QPoint(206, 12));
    QCOMPARE(HoneycombField::CellPosition(1, 9), QPoint(606, 12));
    QCOMPARE(HoneycombField::CellPosition(1, 101), QPoint(6, 164));
    QCOMPARE(HoneycombField::CellPosition(1, 217), QPoint(606, 316));
    QCOMPARE(HoneycombField::CellPosition(3, 1), QPoint(392, 94));
    QCOMPARE(HoneycombField::CellPosition(3, 22), QPoint(242, 208));
    QCOMPARE(HoneycombField::CellPosition(3, 28), QPoint(542, 208));
    HoneycombField field(1);
    // Picture names count from 1 while indices count from 0; page 1 uses "img", page 2 "Img".
    QCOMPARE(field.CellAt(0).name, QStringLiteral("img1_1"));
    QCOMPARE(HoneycombField(2).CellAt(216).name, QStringLiteral("Img2_217"));
    // the corners of a picture belong to its neighbours; its hexagon belongs to it alone
    field.SetPicture(0, CellTemplate(6));
    field.SetPicture(9, CellTemplate(6));
    QCOMPARE(field.CellAtPoint(Centre(&field, 0)), 0);
    // One pixel inside the top-left corner is transparent and belongs to no cell.
    QCOMPARE(field.CellAtPoint(field.CellAt(0).pos + QPoint(1, 1)), -1);
    QCOMPARE(field.CellAtPoint(field.CellAt(0).pos + QPoint(2, 24)), 9);  // lower left corner: the cell below
    // Keys are page and 1-based number: "1_10" is index 9 on page 1, and a key of page 2 is not
    // found in a page 1 field.
    QVERIFY(field.FindByKey(QStringLiteral("1_10")) == &field.CellAt(9));
    QVERIFY(field.FindByKey(QStringLiteral("2_10")) == nullptr);
  }

  // The text is the system name and the first two numbers of a version: the kernel version for
  // Windows and Linux, the product version for macOS, e.g. 14.1.2 gives "macOS v14.1"; empty input
  // gives " v0.0".
  void systemVersionText_data() {
    QTest::addColumn<QString>("kernelType");
    QTest::addColumn<QString>("kernelVersion");
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("productVersion");
    QTest::addColumn<QString>("text");
    QTest::newRow("windows 10") << "winnt"
                                << "10.0.19045"
                                << "windows"
                                << "10"
                                << "Windows v10.0";
    QTest::newRow("windows 7") << "winnt"
                               << "6.1.7601"
                               << "windows"
                               << "7"
                               << "Windows v6.1";
    QTest::newRow("debian") << "linux"
                            << "6.1.0-18-amd64"
                            << "debian"
                            << "12"
                            << "Linux v6.1";
    QTest::newRow("macos") << "darwin"
                           << "23.1.0"
                           << "macos"
                           << "14.1.2"
                           << "macOS v14.1";
    QTest::newRow("unknown") << ""
                             << ""
                             << ""
                             << ""
                             << " v0.0";
  }

  void systemVersionText() {
    QFETCH(QString, kernelType);
    QFETCH(QString, kernelVersion);
    QFETCH(QString, productType);
    QFETCH(QString, productVersion);
    QFETCH(QString, text);
    QCOMPARE(TfrmMain::SystemVersionText(kernelType, kernelVersion, productType, productVersion), text);
  }

  // The window opens at the size that shows the map at 100 % (on a screen with room for it), and the
  // player may make it larger or smaller: the fitted map follows.
  void windowOpensAt100AndCanBeResized() {
    // At 100 % the home map is 865 by 353 and sits 2 pixels inside its page.
    auto w = Start();
    HoneycombField* home = w->Field(1);
    QCOMPARE(home->Zoom(), 1.0);
    QCOMPARE(home->size(), QSize(865, 353));
    QCOMPARE(home->mapTo(w->Page(1), QPoint()), QPoint(2, 2));
    // The window has no fixed size: a large maximum and a narrow minimum hint.
    QVERIFY(w->maximumWidth() > 3000);
    QVERIFY(w->minimumSizeHint().width() < 800);
    w->resize(w->width() + 400, w->height() + 200);
    // QTRY waits for the layout to settle after the resize before the zoom is read.
    QTRY_VERIFY(home->Zoom() > 1.2);
    // a hidden toolbar row gives its height to the map
    const qreal zoom = home->Zoom();
    w->resize(w->width() - 400, w->height() - 200);
    QTRY_COMPARE(home->Zoom(), 1.0);
    w->findChild<QToolBar*>(QStringLiteral("BarFind"))->hide();
    QTRY_VERIFY(home->Zoom() >= 1.0);
    // Freeing the toolbar's height raises the zoom only a little, below that of the enlarged
    // window.
    QVERIFY(zoom > home->Zoom());
  }

  // ---------------------------------------------------------------- pictures and selection

  void templatesHaveTheirColours_data() {
    // Geography templates 111 to 115 are one pixel taller and have no single fill colour to check.
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("height");
    QTest::addColumn<QColor>("fill");  // the colour at the centre line's left part
    QTest::newRow("caderium") << 1 << 26 << QColor(235, 200, 134);
    QTest::newRow("nanocrystals") << 2 << 26 << QColor(96, 148, 223);
    QTest::newRow("energy") << 3 << 26 << QColor(186, 185, 155);
    QTest::newRow("food") << 4 << 26 << QColor(173, 219, 191);
    QTest::newRow("prodium") << 5 << 26 << QColor(176, 183, 106);
    QTest::newRow("not set") << 6 << 26 << QColor(234, 234, 234);
    QTest::newRow("builders") << 7 << 26 << QColor(66, 73, 57);
    QTest::newRow("unique") << 11 << 26 << QColor(66, 73, 57);
    QTest::newRow("water") << 111 << 27 << QColor();
    QTest::newRow("grass") << 115 << 27 << QColor();
  }

  void templatesHaveTheirColours() {
    QFETCH(int, id);
    QFETCH(int, height);
    QFETCH(QColor, fill);
    const QImage& image = CellTemplate(id);
    QCOMPARE(image.size(), QSize(51, height));
    // The corner colour is white, or red for template 11, with alpha 0.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);       // transparent corner
    QCOMPARE(image.pixel(25, 0), qRgb(0, 0, 0));  // pointed top, black outline
    QCOMPARE(image.pixel(25, height - 1), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(0, height / 2), qRgb(0, 0, 0));
    if (fill.isValid()) QCOMPARE(image.pixel(3, 12), fill.rgb());
    QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, id == 11 ? 0xFF0000u : 0xFFFFFFu);
  }

  void highlightOffUndoesOn_data() {
    QTest::addColumn<int>("typeR");
    QTest::addColumn<bool>("byGeography");
    // Purposes 1, 5, 6, 7, 10 and 11, each in both views.
    for (int typeR : {1, 5, 6, 7, 10, 11})
      for (bool geo : {false, true})
        QTest::addRow("purpose %d %s", typeR, geo ? "geography" : "purposes") << typeR << geo;
  }

  void highlightOffUndoesOn() {
    QFETCH(int, typeR);
    QFETCH(bool, byGeography);
    // In the geography view the template follows TypeZ, here 3; in the purposes view TypeR.
    const int id = CellTemplateId(typeR, byGeography ? 3 : 0, byGeography);
    const QImage original = CellTemplate(id);
    QImage image = original;
    hexoria::HighlightCellImage(image, typeR, byGeography, true);
    QVERIFY(image != original);
    // Building purposes, 7 and up, in the purposes view change only the dark background, 0x424939
    // to 0x565D4D; elsewhere red and blue each gain 20 modulo 256, so red 250 becomes 14.
    bool onlyBackground = !byGeography && typeR >= 7;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb before = original.pixel(x, y), after = image.pixel(x, y);
        const QRgb colour = before & 0xFFFFFF;
        // Black outline, white and red corner colours are never changed.
        if (colour == 0 || colour == 0xFFFFFF || colour == 0xFF0000) {
          QCOMPARE(after, before);
        } else if (onlyBackground) {
          QCOMPARE(after & 0xFFFFFF, colour == 0x424939u ? 0x565D4Du : colour);
        } else {
          QCOMPARE(qRed(after), (qRed(before) + 20) % 256);
          QCOMPARE(qBlue(after), (qBlue(before) + 20) % 256);
        }
      }
    }
    // Turning the highlight off must give back the exact original, wrapped channels included.
    hexoria::HighlightCellImage(image, typeR, byGeography, false);
    QCOMPARE(image, original);
  }

  // A click lights one cell per page; clicking another darkens the first, and clicking the same
  // cell again does not light it twice.
  void clickSelectsOneCellPerPage() {
    auto w = Start();
    HoneycombField* home = w->Field(1);
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 100));
    QCOMPARE(w->SelectedImage(1), 100);
    QCOMPARE(home->CellAt(100).picture, Lit(6, 6, false));
    // clicking B leaves A exactly as drawn
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 101));
    QCOMPARE(w->SelectedImage(1), 101);
    QCOMPARE(home->CellAt(100).picture, CellTemplate(6));
    // clicking B again keeps it highlighted once
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 101));
    QCOMPARE(home->CellAt(101).picture, Lit(6, 6, false));
    // every page keeps its own selection
    Pages(*w)->setCurrentIndex(2);
    HoneycombField* central = w->Field(3);
    QTest::mouseClick(central, Qt::LeftButton, {}, Centre(central, 0));
    QCOMPARE(w->SelectedImage(3), 0);
    QCOMPARE(w->SelectedImage(1), 101);
    // a building cell only lights its dark background
    w->Document().CellByKey("1_5")->TypeR = 8;
    w->DrawCellPicture(QStringLiteral("1_5"), 8, 4);
    Pages(*w)->setCurrentIndex(0);
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 4));
    QCOMPARE(home->CellAt(4).picture, Lit(8, 8, false));
    QCOMPARE(home->CellAt(101).picture, CellTemplate(6));
    QVERIFY(!w->Modified());  // selecting changes nothing
  }

  // A double click on a hexagon opens the cell editor, which RejectNextDialog closes so the test
  // does not block.
  void doubleClickOpensCellEditor() {
    auto w = Start();
    HoneycombField* home = w->Field(1);
    QString opened;
    RejectNextDialog(&opened);
    QTest::mouseDClick(home, Qt::LeftButton, {}, Centre(home, 20));
    QCOMPARE(opened, QStringLiteral("hexoria::TfrmEditSota"));
    QVERIFY(!w->Modified());  // nothing confirmed, nothing changed
    // a double click beside the hexagons opens nothing
    opened.clear();
    RejectNextDialog(&opened);
    // (3, 3) lies in the transparent corner of the first picture.
    QTest::mouseDClick(home, Qt::LeftButton, {}, QPoint(3, 3));
    // The wait lets the pending timer run and find no dialog.
    QTest::qWait(1);
    QVERIFY(opened.isEmpty());
  }

  void calculatorsOpenModally_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("travel time") << "cmdTime"
                                 << "hexoria::TfrmSotaTime";
    QTest::newRow("army cost") << "cmdViewUnitCost"
                               << "hexoria::TfrmUnitsCost";
    QTest::newRow("transport") << "cmdUnitTransoprt"
                               << "hexoria::TfrmUnitTransport";
    QTest::newRow("route laying") << "cmdDinamo"
                                  << "hexoria::TfrmDinamo";
  }

  void calculatorsOpenModally() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    auto w = Start();
    QString opened;
    RejectNextDialog(&opened);
    Act(*w, command.toLatin1().constData())->trigger();
    QCOMPARE(opened, window);
    QVERIFY(!w->Modified());
    // destroyed when closed; only the quick-fill window lives as long as the main window
    for (QDialog* dialog : w->findChildren<QDialog*>())
      QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), QStringLiteral("hexoria::TfrmAutoSet"));
  }

  void editorServicesRedrawByKey() {
    auto w = Start();
    HoneycombField* central = w->Field(3);
    // The selection starts on cell 5 so the later checks show it moving to the lit cell.
    QTest::mouseClick(central, Qt::LeftButton, {}, Centre(central, 5));
    w->Document().CellByKey("3_2")->TypeR = 2;
    // Key "3_2" is index 1 on the central page.
    w->DrawCellPicture(QStringLiteral("3_2"), 2, 3);
    QCOMPARE(central->CellAt(1).picture, CellTemplate(2));
    // lighting a cell by key moves the page's selection there, and lights it once only
    w->HighlightCell(QStringLiteral("3_2"), 2, true);
    w->HighlightCell(QStringLiteral("3_2"), 2, true);
    QCOMPARE(central->CellAt(1).picture, Lit(2, 2, false));
    QCOMPARE(central->CellAt(5).picture, CellTemplate(6));
    QCOMPARE(w->SelectedImage(3), 1);
    // redrawing the selected cell drops its highlight and the selection with it
    w->DrawCellPicture(QStringLiteral("3_2"), 2, 3);
    QCOMPARE(w->SelectedImage(3), -1);
    w->HighlightCell(QStringLiteral("3_2"), 2, false);
    QCOMPARE(central->CellAt(1).picture, CellTemplate(2));
    w->DrawCellPicture(QStringLiteral("9_9"), 2, 3);  // no such picture: nothing happens
    w->HighlightCell(QStringLiteral("x"), 2, true);
    QVERIFY(!w->Modified());
    w->MarkModified();
    QVERIFY(w->Modified());
  }

  void editedCellIsRedrawnAndStaysSelected() {
    auto w = Start();
    HoneycombField* home = w->Field(1);
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 50));
    QString seen;
    // The timer picks the first option and confirms; if the dialog is still open it is rejected,
    // so the test never hangs.
    QTimer::singleShot(0, [&seen] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      seen = QString::fromLatin1(dialog->metaObject()->className());
      if (auto* option = dialog->findChild<QAbstractButton*>(QStringLiteral("rad1"))) option->click();
      if (auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("cmdOK"))) ok->click();
      if (dialog->isVisible()) dialog->reject();
    });
    QTest::mouseDClick(home, Qt::LeftButton, {}, Centre(home, 50));
    QCOMPARE(seen, QStringLiteral("hexoria::TfrmEditSota"));
    // The first option gives purpose 1, the caderium picture, and marks the document modified.
    QCOMPARE(w->Document().CellByKey("1_51")->TypeR, 1);
    QVERIFY(w->Modified());
    QCOMPARE(home->CellAt(50).picture, Lit(1, 1, false));
    // the next click elsewhere darkens it back to the plain caderium picture
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 60));
    QCOMPARE(home->CellAt(50).picture, CellTemplate(1));
  }

  // Switching the view clears the selection and redraws every page from geography templates; the
  // new document's pages use the template sets listed below.
  void viewByGeography() {
    auto w = Start();
    HoneycombField* home = w->Field(1);
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 0));
    Act(*w, "cmdView2")->trigger();
    QVERIFY(w->ViewByGeography());
    QVERIFY(!Act(*w, "cmdView1")->isChecked());
    QVERIFY(Act(*w, "cmdView2")->isChecked());
    QCOMPARE(w->SelectedImage(1), -1);
    QVERIFY(AllDrawnPlain(*w));
    auto templatesOf = [&](int f) {
      QSet<int> ids;
      for (int i = 0; i < w->Field(f)->Count(); ++i)
        for (int id = 111; id <= 115; ++id)
          if (w->Field(f)->CellAt(i).picture == CellTemplate(id)) ids.insert(id);
      return ids;
    };
    QCOMPARE(templatesOf(1), (QSet<int>{111, 112, 114, 115}));
    QCOMPARE(templatesOf(2), (QSet<int>{114}));
    QCOMPARE(templatesOf(3), (QSet<int>{112, 113}));
    // a geography cell lights every pixel except the outline
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 0));
    QCOMPARE(home->CellAt(0).picture, Lit(114, 6, true));
    Act(*w, "cmdView1")->trigger();
    QVERIFY(!w->ViewByGeography());
    QVERIFY(Act(*w, "cmdView1")->isChecked());
    QVERIFY(!Act(*w, "cmdView2")->isChecked());
    QVERIFY(AllDrawnPlain(*w));
  }

  // Switching the settlement tab changes SotaIndex, clears the selection, marks the document
  // modified and shows the new settlement's name and address.
  void tabChangeClearsSelectionAndMarksModified() {
    auto w = Start();
    w->Document().SotaNames[1] = "Колония Б";
    w->Document().Adresses[1] = "2.3.4";
    HoneycombField* home = w->Field(1);
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 30));
    QTest::mouseClick(Tabs(*w)->Button(1), Qt::LeftButton);
    QCOMPARE(w->Document().SotaIndex, 1);
    QCOMPARE(Tabs(*w)->CurrentIndex(), 1);
    QCOMPARE(w->SelectedImage(1), -1);
    QVERIFY(AllDrawnPlain(*w));
    QVERIFY(w->Modified());
    QVERIFY(Act(*w, "cmdSave")->isEnabled());
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblSotaName"))->text(), QStringLiteral("Колония Б"));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblAdress"))->text(), QStringLiteral("2.3.4"));
    // the cells drawn are those of the new settlement
    w->Document().CellOf(1, 0);
    // CellOf returns a const pointer; the test writes through a const_cast and redraws to prove
    // page 1 now shows settlement 1.
    const_cast<hexoria::TSotaCollectionItem*>(w->Document().CellOf(1, 0))->TypeR = 3;
    w->RedrawAll();
    QCOMPARE(home->CellAt(0).picture, CellTemplate(3));
  }

  // RebuildTabs makes one tab per settlement, at most ten; shrinking below the current index
  // leaves no tab selected.
  void rebuildTabsAfterFewerSettlements() {
    auto w = Start();
    w->Document().HowSotas = 10;
    w->RebuildTabs();
    w->ShowDocumentLabels();
    QCOMPARE(Tabs(*w)->Count(), 10);
    QTest::mouseClick(Tabs(*w)->Button(3), Qt::LeftButton);
    QCOMPARE(Tabs(*w)->CurrentIndex(), 3);
    w->Document().HowSotas = 3;
    w->RebuildTabs();
    w->ShowDocumentLabels();
    QCOMPARE(Tabs(*w)->Count(), 3);
    // Tab 3 no longer exists among three tabs, so no tab is current.
    QCOMPARE(Tabs(*w)->CurrentIndex(), -1);
    // without a selected tab the labels show the last settlement
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblSotaName"))->text(),
             QString::fromStdString(w->Document().SotaNames[9]));
    // a stored count beyond the ten settlements shows ten tabs
    w->Document().HowSotas = 99;
    w->RebuildTabs();
    QCOMPARE(Tabs(*w)->Count(), 10);
  }

  // ---------------------------------------------------------------- settings of the window

  void neutralPageAndViewAreRemembered() {
    {
      auto w = Start();
      // a first run writes the design states of the window's buttons and its position
      const std::string pos = Path("pos.ini").toStdString();
      // Button states are stored as the words "True" and "False".
      QCOMPARE(hexoria::ReadIniValue(pos, "FMain", "cmdView1_Down", ""), std::string("True"));
      QCOMPARE(hexoria::ReadIniValue(pos, "FMain", "cmdViewNetral_Down", ""), std::string("False"));
      QVERIFY(!hexoria::ReadIniValue(pos, "FMain", "frmMain_Left", "").empty());
      Act(*w, "cmdViewNetral")->trigger();
      QVERIFY(!Pages(*w)->isTabVisible(1));
      Act(*w, "cmdView2")->trigger();
      // Closing stores the hidden neutral page and the geography view for the next start.
      QVERIFY(w->close());
    }
    QCOMPARE(
        QString::fromStdString(hexoria::ReadIniValue(Path("pos.ini").toStdString(), "FMain", "cmdViewNetral_Down", "")),
        QStringLiteral("True"));
    auto w = Start();
    QVERIFY(!Pages(*w)->isTabVisible(1));
    QVERIFY(Pages(*w)->isTabVisible(0));
    QVERIFY(Pages(*w)->isTabVisible(2));
    QVERIFY(w->ViewByGeography());
    QVERIFY(AllDrawnPlain(*w));
    // Hiding the neutral page keeps its cells in the document.
    QVERIFY(w->Document().CellByIndex(300) != nullptr);  // the neutral cells stay in the document
  }

  void toolbarLayoutOnlyFromTheSameVersion_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("applied");
    QTest::newRow("same version") << "1.18" << true;
    QTest::newRow("older version") << "1.17" << false;
    QTest::newRow("no version") << "" << false;
  }

  // The toolbar layout in posmenu.ini is applied only when its VersionFile equals the program's
  // "1.18"; otherwise the hidden toolbar shows again.
  void toolbarLayoutOnlyFromTheSameVersion() {
    QFETCH(QString, version);
    QFETCH(bool, applied);
    {
      auto w = Start();
      w->findChild<QToolBar*>(QStringLiteral("BarFind"))->hide();
      QVERIFY(w->close());
    }
    const std::string posMenu = Path("posmenu.ini").toStdString();
    QCOMPARE(hexoria::ReadIniValue(posMenu, "Version", "VersionFile", ""), std::string("1.18"));
    // Without a version the file is replaced by one holding only a layout state.
    if (version.isEmpty())
      QFile::remove(Path("posmenu.ini")),
          hexoria::WriteIniValue(posMenu, "Layout", "State", "AAAA/wAAAAD9AAAAAAAAA3MAAAAAAAAABAAAAAQ=");
    else
      hexoria::WriteIniValue(posMenu, "Version", "VersionFile", version.toStdString());
    auto w = Start();
    QCOMPARE(w->findChild<QToolBar*>(QStringLiteral("BarFind"))->isHidden(), applied);
  }

  void donationHookFollowsShowDonate() {
    auto w = Start();
    int calls = 0;
    // The hook takes the place of the donation window, so activations can be counted.
    w->onDonationDue = [&calls](TfrmMain&) { ++calls; };
    w->FormActivate();
    QCOMPARE(calls, 1);  // "ShowDonate" missing counts as "1"
    w->FormActivate();   // the activation caused by the donation window closing
    QCOMPARE(calls, 1);
    // After a skipped activation the next one calls the hook again; with ShowDonate "0" no
    // activation does.
    w->FormActivate();
    QCOMPARE(calls, 2);
    hexoria::WriteIniValue(Path("options.ini").toStdString(), "Options", "ShowDonate", "0");
    w->FormActivate();
    w->FormActivate();
    QCOMPARE(calls, 2);
  }

  // A program that opens the window with nobody in front of it (the window benchmarks) starts from
  // these settings: a first start then opens nothing that waits for a click, and asks no real site.
  void unattendedSettingsOpenNothingModal() {
    // The test's own message service is dropped; the window reports to the one held by
    // UnattendedSettings.
    messages_.reset();
    hexoria::test::UnattendedSettings settings;
    {
      TfrmMain w;
      w.show();
      QApplication::processEvents();
      w.FormActivate();
      QApplication::processEvents();
      QCOMPARE(settings.Messages().modalWindows, QStringList());
      QVERIFY(settings.Messages().shown.empty());
      QVERIFY(settings.Messages().opened.empty());
      QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
    // The site root points at a local address, so no real site is asked.
    QCOMPARE(hexoria::SiteRoot(hexoria::SettingsFilePath(QStringLiteral("options.ini")).toStdString()),
             std::string("http://127.0.0.1:9"));
  }

  // ---------------------------------------------------------------- file commands

  void saveUntitledDocument() {
    auto w = Start();
    // abandoning the dialog leaves the document untitled and unchanged
    QVERIFY(!w->cmdSaveClick());
    QVERIFY(w->NewFile());
    QCOMPARE(messages_->fileDialogs.size(), 1);
    // a name without extension gets ".xml"
    messages_->fileNames.push_back(Path("game"));
    QVERIFY(w->cmdSaveClick());
    const QString saved = Path("game.xml");
    QVERIFY(QFile::exists(saved));
    QVERIFY(!w->NewFile());
    QVERIFY(!w->Modified());
    QCOMPARE(w->FileName(), saved);
    // Saved and unchanged, so cmdSave is disabled.
    QVERIFY(!Act(*w, "cmdSave")->isEnabled());
    QCOMPARE(Panel0(*w), QStringLiteral(" ") + QDir::toNativeSeparators(saved));
    // after a change it writes the same file without asking
    w->Document().PlayerName = "Второй";
    w->MarkModified();
    QVERIFY(Act(*w, "cmdSave")->isEnabled());
    QVERIFY(w->cmdSaveClick());
    // Still two dialogs: saving a titled document opens no dialog.
    QCOMPARE(messages_->fileDialogs.size(), 2);
    QVERIFY(messages_->shown.empty());
    hexoria::TSotaCollection check;
    hexoria::LoadDocumentFile(saved.toStdString(), check);
    QCOMPARE(check.PlayerName, std::string("Второй"));
  }

  void saveAsAsksBeforeReplacing() {
    const QString existing = SavedDocument("old.xml", "Старый");
    auto w = Start();
    w->Document().PlayerName = "Новый";
    messages_->fileNames.push_back(existing);
    // The reply No is queued for the replace question, whose default button is No as well.
    messages_->answers.push_back(MessageService::No);
    w->cmdSaveAsClick();
    QCOMPARE(ShownTexts(), QStringList{QStringLiteral("Файл old.xml существует. Заменить файл?")});
    QCOMPARE(messages_->shown[0].caption, QStringLiteral("Файл существует"));
    QCOMPARE(messages_->shown[0].defaultButton, int(MessageService::No));
    QVERIFY(w->NewFile());
    hexoria::TSotaCollection check;
    hexoria::LoadDocumentFile(existing.toStdString(), check);
    QCOMPARE(check.PlayerName, std::string("Старый"));
    // Yes replaces it; saving onto the open file asks again, since the file exists
    messages_->fileNames.push_back(existing);
    messages_->answers.push_back(MessageService::Yes);
    w->cmdSaveAsClick();
    QCOMPARE(w->FileName(), existing);
    hexoria::LoadDocumentFile(existing.toStdString(), check);
    QCOMPARE(check.PlayerName, std::string("Новый"));
    messages_->fileNames.push_back(existing);
    messages_->answers.push_back(MessageService::No);
    w->cmdSaveAsClick();
    // Each of the three Save As calls asked once, the last one onto the open file.
    QCOMPARE(messages_->shown.size(), size_t(3));
  }

  void failedSaveKeepsChangesAndOldFile() {
    const QString existing = SavedDocument("keep.xml", "Старый");
    auto w = Start();
    w->OpenRecentFile(existing);
    w->Document().PlayerName = "Новый";
    w->MarkModified();
    // make the folder unwritable so no temporary file can be made there
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = w->cmdSaveClick();
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (saved) QSKIP("the folder stays writable for this user (running as root)");
    QVERIFY(w->Modified());
    QVERIFY(Act(*w, "cmdSave")->isEnabled());
    // One message naming the file; the document stays modified and the old file keeps its content.
    QCOMPARE(messages_->shown.size(), size_t(1));
    QVERIFY(messages_->shown[0].text.contains(QStringLiteral("keep.xml")));
    hexoria::TSotaCollection check;
    hexoria::LoadDocumentFile(existing.toStdString(), check);
    QCOMPARE(check.PlayerName, std::string("Старый"));
  }

  void failedSaveAsChangesNothing() {
    auto w = Start();
    w->MarkModified();
    // The folder does not exist, so the save fails.
    const QString target = Path("no such folder/game.xml");
    messages_->fileNames.push_back(target);
    w->cmdSaveAsClick();
    QCOMPARE(messages_->shown.size(), size_t(1));
    QVERIFY(messages_->shown[0].text.contains(QStringLiteral("game.xml")));
    QVERIFY(w->NewFile());
    QVERIFY(w->Modified());
    QCOMPARE(Panel0(*w), QStringLiteral(" новый файл"));
    QVERIFY(w->History().Entries().empty());
    // closing then asks again and, with a save that fails, stays open
    messages_->answers.push_back(MessageService::Yes);
    messages_->fileNames.push_back(target);
    // Yes starts a save to the same missing folder, which fails, so the window refuses to close.
    QVERIFY(!w->close());
  }

  void newDocumentAsksAboutChanges_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("cancel") << QList<int>{MessageService::Cancel} << false;
    QTest::newRow("no") << QList<int>{MessageService::No} << true;
    // Yes opens the save dialog, which is abandoned with no queued name, so the document is kept.
    QTest::newRow("yes, save abandoned") << QList<int>{MessageService::Yes} << false;
  }

  void newDocumentAsksAboutChanges() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, cleared);
    auto w = Start();
    w->Document().PlayerName = "Изменённый";
    w->MarkModified();
    for (int a : answers) messages_->answers.push_back(a);
    w->cmdNewClick();
    QCOMPARE(ShownTexts(), QStringList{kQuestion});
    QCOMPARE(messages_->shown[0].caption, QStringLiteral("Сохранить изменения"));
    QCOMPARE(w->Document().PlayerName == "Изменённый", !cleared);
    QCOMPARE(w->Modified(), !cleared);
    QVERIFY(w->NewFile());
    QVERIFY(Act(*w, "cmdSave")->isEnabled());
  }

  void openReplacesDocumentAndRemembersIt() {
    const QString file = SavedDocument("one.xml", "Первый");
    auto w = Start();
    HoneycombField* home = w->Field(1);
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 5));
    messages_->fileNames.push_back(file);
    w->cmdOpenClick();
    QCOMPARE(w->Document().PlayerName, std::string("Первый"));
    QCOMPARE(w->FileName(), file);
    QVERIFY(!w->NewFile());
    QVERIFY(!w->Modified());
    QVERIFY(!Act(*w, "cmdSave")->isEnabled());
    QCOMPARE(home->CellAt(0).picture, CellTemplate(1));
    // Opening a file clears the page's selection.
    QCOMPARE(w->SelectedImage(1), -1);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblPlayerName"))->text(), QStringLiteral("Первый"));
    QCOMPARE(w->History().Entries().front(), file.toStdString());
    // "Создать" offers the file that was open in the recent-files menu again
    w->cmdNewClick();
    auto* menu = w->findChild<QMenu*>(QStringLiteral("THistorySubMenu"));
    QCOMPARE(menu->actions().size(), 1);
    QVERIFY(menu->isEnabled());
    menu->actions().first()->trigger();
    QCOMPARE(w->FileName(), file);
  }

  void openWithUnsavedChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("cancel") << int(MessageService::Cancel) << false;
    QTest::newRow("no") << int(MessageService::No) << true;
    QTest::newRow("yes, save abandoned") << int(MessageService::Yes) << false;
  }

  void openWithUnsavedChanges() {
    QFETCH(int, answer);
    QFETCH(bool, opened);
    const QString file = SavedDocument("two.xml", "Второй");
    auto w = Start();
    w->Document().PlayerName = "Изменённый";
    w->MarkModified();
    messages_->answers.push_back(answer);
    // The first queued name abandons a save dialog; for No the open dialog gets the file instead.
    messages_->fileNames.push_back(QString());  // the save dialog, if it comes, is abandoned
    if (answer == MessageService::No) messages_->fileNames = {file};
    w->cmdOpenClick();
    QCOMPARE(w->Document().PlayerName == "Второй", opened);
    QCOMPARE(w->Modified(), !opened);
  }

  void refusedFileKeepsTheDocument_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not xml") << QByteArray("hello");
    QTest::newRow("no document") << QByteArray("<?xml version=\"1.0\"?><other/>");
    QTest::newRow("empty") << QByteArray();
    // "-" means no file is created.
    QTest::newRow("missing") << QByteArray("-");
  }

  void refusedFileKeepsTheDocument() {
    QFETCH(QByteArray, content);
    const QString good = SavedDocument("good.xml", "Хороший");
    const QString bad = Path("bad.xml");
    if (content != "-") {
      QFile file(bad);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    auto w = Start();
    w->OpenRecentFile(good);
    messages_->fileNames.push_back(bad);
    w->cmdOpenClick();
    QCOMPARE(messages_->shown.size(), size_t(1));
    QVERIFY(messages_->shown[0].text.startsWith(QStringLiteral("Ошибка открытия файла")));
    QVERIFY(messages_->shown[0].text.contains(QStringLiteral("bad.xml")));
    QCOMPARE(w->Document().PlayerName, std::string("Хороший"));
    // The kept document still has all its cells.
    QCOMPARE(w->Document().Count(), size_t(hexoria::kDocumentCells));
    QCOMPARE(w->FileName(), good);
    QVERIFY(!w->Modified());
    QCOMPARE(w->History().Entries().front(), good.toStdString());
  }

  void recentFileMissingOrChanged() {
    const QString file = SavedDocument("recent.xml", "Недавний");
    auto w = Start();
    const QString missing = Path("gone.xml");
    w->OpenRecentFile(missing);
    // A missing recent file is reported with its native path and leaves a new document.
    QCOMPARE(ShownTexts(),
             QStringList{QStringLiteral("Файл ") + QDir::toNativeSeparators(missing) + QStringLiteral(" не найден")});
    QCOMPARE(messages_->shown[0].caption, QStringLiteral("Ошибка"));
    QVERIFY(w->NewFile());
    // unsaved changes: its own question; Cancel stops
    w->MarkModified();
    messages_->answers.push_back(MessageService::Cancel);
    w->OpenRecentFile(file);
    // A recent file asks its own question, with a caption unlike kQuestion's.
    QCOMPARE(messages_->shown.back().text, QStringLiteral("Сохранить изменение в файле"));
    QCOMPARE(messages_->shown.back().caption, QStringLiteral("Сохранение"));
    QVERIFY(w->NewFile());
    messages_->answers.push_back(MessageService::No);
    w->OpenRecentFile(file);
    QCOMPARE(w->FileName(), file);
    QCOMPARE(w->Document().PlayerName, std::string("Недавний"));
    QVERIFY(!Act(*w, "cmdSave")->isEnabled());
  }

  void olderDocumentIsMarkedModified() {
    const QString file = SavedDocument("old-version.xml", "Старая версия");
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    in.close();
    QVERIFY(bytes.contains("<FileVersion>1.18</FileVersion>"));
    // An older FileVersion makes the opened document modified, so closing asks about saving.
    bytes.replace("<FileVersion>1.18</FileVersion>", "<FileVersion>1.16</FileVersion>");
    QVERIFY(in.open(QIODevice::WriteOnly | QIODevice::Truncate));
    in.write(bytes);
    in.close();
    auto w = Start();
    messages_->fileNames.push_back(file);
    w->cmdOpenClick();
    QCOMPARE(w->FileName(), file);
    QVERIFY(w->Modified());
    QVERIFY(Act(*w, "cmdSave")->isEnabled());
    // closing right after opening asks whether to save
    messages_->answers.push_back(MessageService::Cancel);
    QVERIFY(!w->close());
    QCOMPARE(ShownTexts(), QStringList{kQuestion});
  }

  void closingWithUnsavedChanges() {
    auto w = Start();
    w->MarkModified();
    messages_->answers.push_back(MessageService::Cancel);
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    // Yes and then an abandoned save dialog keeps the window open as well
    messages_->answers.push_back(MessageService::Yes);
    QVERIFY(!w->close());
    QVERIFY(w->Modified());
    messages_->answers.push_back(MessageService::No);
    QVERIFY(w->close());
    // One question per close attempt: Cancel, Yes then abandoned save, No.
    QCOMPARE(messages_->shown.size(), size_t(3));
    // an untitled document leaves the last file of an earlier run alone
    QCOMPARE(hexoria::ReadIniValue(Path("options.ini").toStdString(), "General", "LastFile", "none"),
             std::string("none"));
  }

  void reopensLastFileAtStart() {
    const QString file = SavedDocument("last.xml", "Последний");
    {
      auto w = Start();
      w->OpenRecentFile(file);
      QVERIFY(w->close());
    }
    auto w = Start();
    QCOMPARE(w->FileName(), file);
    QVERIFY(!w->NewFile());
    QVERIFY(!w->Modified());
    QVERIFY(!Act(*w, "cmdSave")->isEnabled());
    QCOMPARE(w->Document().PlayerName, std::string("Последний"));
    QCOMPARE(Panel0(*w), QStringLiteral(" ") + QDir::toNativeSeparators(file));
    // a last file that vanished is ignored silently
    QVERIFY(w->close());
    // The file is removed after closing, so the next start finds its last file gone.
    QFile::remove(file);
    auto again = Start();
    QVERIFY(again->NewFile());
    QVERIFY(messages_->shown.empty());
  }

  void lastFileThatDoesNotLoadIsReported() {
    const QString file = Path("broken.xml");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The document element is never closed, so the file does not load.
    out.write("<?xml version = \"1.0\"?><Sota-list><PlayerName>x</PlayerName>");
    out.close();
    hexoria::WriteIniValue(Path("options.ini").toStdString(), "General", "LastFile", file.toStdString());
    hexoria::WriteIniValue(Path("options.ini").toStdString(), "History", "HowHistory", "1");
    hexoria::WriteIniValue(Path("options.ini").toStdString(), "History", "History1", file.toStdString());
    auto w = Start();
    // reported once the window is on the screen, not while it is being built
    QVERIFY(messages_->shown.empty());
    QTRY_COMPARE(messages_->shown.size(), size_t(1));
    QVERIFY(messages_->shown[0].text.contains(QStringLiteral("broken.xml")));
    QVERIFY(w->NewFile());
    QCOMPARE(w->Document().Count(), size_t(hexoria::kDocumentCells));
    QCOMPARE(Panel0(*w), QStringLiteral(" новый файл"));
    QVERIFY(AllDrawnPlain(*w));
    QVERIFY(w->close());
    // the next start is a new document without a word; the file, still there, stays a recent file
    auto again = Start();
    // The wait gives a deferred report time to appear; the count stays at one.
    QTest::qWait(20);
    QCOMPARE(messages_->shown.size(), size_t(1));
    QVERIFY(again->NewFile());
    QCOMPARE(again->History().Entries(), std::vector<std::string>{file.toStdString()});
  }
};

QTEST_MAIN(TfrmMainTest)
#include "frm_main_test.moc"
