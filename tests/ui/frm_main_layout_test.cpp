// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainLayout
// The planner window on the screens players have: it opens inside the screen with the map fitted,
// zooms, hit-tests the cell under the mouse at every zoom, frames a found cell, keeps its labels
// and tabs readable, and opens its dialogs and tool windows where they can be reached. The screen
// comes from HEXORIA_TEST_SCREEN: "desktop" (1600 × 1000, the default), "small" (1024 × 600) or
// "scaled" (1600 × 1000 at a scale factor of 2), applied before the application starts.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "artwork/cell_templates.h"
#include "artwork/honeycomb_painter.h"
#include "main/field_page.h"
#include "main/frm_auto_set.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "main/settlement_tabs.h"
#include "persistence/ini_file.h"
#include "screenshot_support.h"
#include "stats/frm_quick_view.h"
#include "stats/frm_show_type.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::FieldPage;
using hexoria::HoneycombField;
using hexoria::MessageService;
using hexoria::ScriptedMessageService;
using hexoria::SettlementTabs;
using hexoria::TfrmMain;

namespace {

QString ScreenName() {
  const QString name = qEnvironmentVariable("HEXORIA_TEST_SCREEN");
  return name.isEmpty() ? QStringLiteral("desktop") : name;
}

QAction* Act(TfrmMain& w, const char* name) { return w.findChild<QAction*>(QLatin1String(name)); }

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

void SetCell(hexoria::TSotaCollectionItem* cell, int typeR, int maxArt, std::array<int32_t, 4> art) {
  cell->TypeR = typeR;
  cell->MaxArt = maxArt;
  cell->Art = art;
}

QString Pos(const char* key) {
  return QString::fromStdString(
      hexoria::ReadIniValue(hexoria::SettingsFilePath(QStringLiteral("pos.ini")).toStdString(), "FMain", key, "?"));
}

}  // namespace

class TfrmMainLayoutTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;

  std::unique_ptr<TfrmMain> Start() {
    auto w = std::make_unique<TfrmMain>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
    QCoreApplication::processEvents();
    return w;
  }

  std::unique_ptr<TfrmMain> Restart(std::unique_ptr<TfrmMain> w) {
    messages_->answers.push_back(MessageService::No);
    w->close();
    w.reset();
    return Start();
  }

  QString Shot(const QString& name) const { return ScreenName() + QLatin1Char('-') + name; }

 private slots:
  void init() { QVERIFY(hexoria::test::StartScratch(dir_, messages_)); }
  void cleanup() { hexoria::test::StopScratch(dir_, messages_); }

  // The window opens whole inside the screen, the map fitted to it: at 100 % when there is room,
  // smaller when there is not, never with a scroll bar.
  void opensInsideTheScreenWithTheMapFitted() {
    auto w = Start();
    QVERIFY(w);
    QVERIFY2(Available().contains(w->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
    QCOMPARE(w->ZoomPercent(), TfrmMain::kZoomFit);
    for (int f = 1; f <= 3; ++f) {
      FieldPage* page = w->Page(f);
      QVERIFY(!page->horizontalScrollBar()->isVisible());
      QVERIFY(!page->verticalScrollBar()->isVisible());
    }
    HoneycombField* home = w->Field(1);
    if (ScreenName() != QLatin1String("scaled")) {
      // 1024 × 600 has room for the window at 100 %
      QCOMPARE(home->Zoom(), 1.0);
    } else {
      QVERIFY(home->Zoom() < 1.0);
      QVERIFY(home->Zoom() > 0.6);
    }
    // the pictures are drawn for the zoom and the screen, not scaled
    QCOMPARE(home->CellAt(0).picture.devicePixelRatio(), home->PictureScale());
    hexoria::test::SaveScreenshot(w.get(), Shot(QStringLiteral("main")));
    w->showMaximized();
    QTRY_VERIFY(w->isMaximized());
    QCoreApplication::processEvents();
    hexoria::test::SaveScreenshot(w.get(), Shot(QStringLiteral("main-maximised")));
  }

  // Clicks and hovers find the cell under the mouse through the same transform as the painting,
  // at fixed zooms and at the fitted one, whatever number that is.
  void hitTestingAtEveryZoom_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
    QTest::newRow("fitted") << 0;
  }

  void hitTestingAtEveryZoom() {
    QFETCH(int, percent);
    auto w = Start();
    QVERIFY(w);
    if (percent == 0) {
      // a size that gives no round zoom
      w->resize(w->width() + 137, w->height() + 61);
      QCoreApplication::processEvents();
    }
    w->SetZoomPercent(percent);
    QCoreApplication::processEvents();
    for (int f : {1, 3}) {
      w->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(f - 1);
      QCoreApplication::processEvents();
      HoneycombField* field = w->Field(f);
      if (percent != 0) QCOMPARE(field->Zoom(), percent / 100.0);
      QCOMPARE(field->size(), QSize(static_cast<int>(std::ceil(865 * field->Zoom() - 1e-9)),
                                    static_cast<int>(std::ceil(353 * field->Zoom() - 1e-9))));
      QCOMPARE(field->CellAt(0).picture.devicePixelRatio(), field->PictureScale());
      for (int i = 0; i < field->Count(); ++i) {
        const QPoint centre = field->MapFromField(field->CellAt(i).pos + QPoint(25, 13));
        QCOMPARE(field->CellAtWidgetPoint(centre), i);
      }
      // the pointed corner of a picture belongs to the neighbour below it, at any zoom
      if (f == 1) {
        const QPoint corner = field->MapFromField(field->CellAt(120).pos + QPoint(2, 24));
        QVERIFY(field->CellAtWidgetPoint(corner) != 120);
      }
      // a real click selects, a double click opens the editor of that cell
      const int target = f == 1 ? 108 : 20;
      QTest::mouseClick(field, Qt::LeftButton, {}, field->MapFromField(field->CellAt(target).pos + QPoint(25, 13)));
      QCOMPARE(w->SelectedImage(f), target);
    }
    if (percent == 200) hexoria::test::SaveScreenshot(w.get(), Shot(QStringLiteral("main-200")));
  }

  // Ctrl + wheel, Ctrl++ and Ctrl+- step the zoom; the zoom and the window's size come back after
  // a restart.
  void zoomStepsAndIsRemembered() {
    auto w = Start();
    QVERIFY(w);
    w->SetZoomPercent(100);
    Act(*w, "cmdZoomIn")->trigger();
    QCOMPARE(w->ZoomPercent(), 125);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->Page(1)->viewport(), &wheel);
    QCOMPARE(w->ZoomPercent(), 150);
    Act(*w, "cmdZoomOut")->trigger();
    Act(*w, "cmdZoomOut")->trigger();
    QCOMPARE(w->ZoomPercent(), 100);
    Act(*w, "cmdZoom200")->trigger();
    QCOMPARE(w->Field(1)->Zoom(), 2.0);
    QVERIFY(Act(*w, "cmdZoom200")->isChecked());
    const QSize size(w->width() - 50, w->height() - 40);
    w->resize(size);
    w = Restart(std::move(w));
    QCOMPARE(Pos("frmMain_Zoom"), QStringLiteral("200"));
    QCOMPARE(w->ZoomPercent(), 200);
    QCOMPARE(w->size(), size);
    Act(*w, "cmdZoomFit")->trigger();
    QCOMPARE(w->ZoomPercent(), TfrmMain::kZoomFit);
  }

  // A window stored on a monitor that is gone, or larger than this screen, comes back whole.
  void storedPlaceIsFittedIntoTheScreen() {
    const std::string ini = hexoria::SettingsFilePath(QStringLiteral("pos.ini")).toStdString();
    hexoria::WriteIniValue(ini, "FMain", "frmMain_Left", "5000");
    hexoria::WriteIniValue(ini, "FMain", "frmMain_Top", "-3000");
    hexoria::WriteIniValue(ini, "FMain", "frmMain_Width", "4000");
    hexoria::WriteIniValue(ini, "FMain", "frmMain_Height", "3000");
    hexoria::WriteIniValue(ini, "FMain", "frmMain_Zoom", "nonsense");
    auto w = Start();
    QVERIFY(w);
    QVERIFY(Available().contains(w->frameGeometry()));
    QCOMPARE(w->ZoomPercent(), TfrmMain::kZoomFit);
  }

  // A search frames the cell it found, brings it into view even at 200 %, and the frame goes with
  // the next click.
  void foundCellIsFramedAndInView() {
    auto w = Start();
    QVERIFY(w);
    SetCell(w->Document().CellByIndex(216), 1, 2, {8, 0, 0, 0});
    w->RedrawAll();
    w->SetZoomPercent(200);
    QCoreApplication::processEvents();
    w->FindCellCommand(1, hexoria::CellSearch::Minimum);
    HoneycombField* home = w->Field(1);
    QCOMPARE(w->SelectedImage(1), 216);
    QCOMPARE(home->FoundCell(), 216);
    FieldPage* page = w->Page(1);
    const QRect frame = home->MapFromField(home->FoundFrameRect(216));
    const QRect seen(home->mapTo(page->viewport(), frame.topLeft()), frame.size());
    QVERIFY(page->viewport()->rect().contains(seen));
    // the frame is painted: yellow around the cell
    const QImage shot = home->grab().toImage();
    const QPoint above = home->MapFromField(home->CellAt(216).pos + QPoint(25, -2));
    QColor colour = shot.pixelColor(static_cast<int>(above.x() * shot.devicePixelRatio()),
                                    static_cast<int>(above.y() * shot.devicePixelRatio()));
    QVERIFY2(colour.red() > 200 && colour.green() > 180 && colour.blue() < 80, qPrintable(colour.name()));
    hexoria::test::SaveScreenshot(w.get(), Shot(QStringLiteral("found-cell")));
    QTest::mouseClick(home, Qt::LeftButton, {}, home->MapFromField(home->CellAt(100).pos + QPoint(25, 13)));
    QCOMPARE(home->FoundCell(), -1);
    // a search that finds nothing leaves no frame either
    w->FindCellCommand(1, hexoria::CellSearch::Minimum);
    QCOMPARE(home->FoundCell(), 216);
    w->FindCellCommand(2, hexoria::CellSearch::Minimum);
    QCOMPARE(home->FoundCell(), -1);
  }

  // Fill labels are white letters with a dark outline: both show on the palest and the darkest
  // cells.
  void fillLabelsOnEveryCellColour() {
    auto w = Start();
    QVERIFY(w);
    auto& doc = w->Document();
    for (int i = 0; i < 217; ++i) SetCell(doc.CellByIndex(i), 1 + i % 5, 1 + i % 4, {1, 0, 0, 0});
    for (int i = 0; i < 11; ++i) SetCell(doc.CellByIndex(100 + i), 1 + i, 2, {1, 0, 0, 0});
    w->RedrawAll();
    Act(*w, "cmdFillLabel1")->trigger();
    HoneycombField* home = w->Field(1);
    const QImage shot = home->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    for (int i = 100; i < 105; ++i) {
      const QRect label = home->MapFromField(home->FillLabelRect(i));
      bool white = false, dark = false;
      for (int y = static_cast<int>(label.top() * ratio); y < label.bottom() * ratio; ++y)
        for (int x = static_cast<int>(label.left() * ratio); x < label.right() * ratio; ++x) {
          const QColor c = shot.pixelColor(x, y);
          white = white || (c.red() > 245 && c.green() > 245 && c.blue() > 245);
          dark = dark || (c.red() < 50 && c.green() < 50 && c.blue() < 50);
        }
      QVERIFY2(white && dark, qPrintable(QString::number(i)));
    }
    hexoria::test::SaveScreenshot(w.get(), Shot(QStringLiteral("fill-labels")));
    Act(*w, "cmdView2")->trigger();
    hexoria::test::SaveScreenshot(w.get(), Shot(QStringLiteral("fill-labels-geography")));
  }

  // Ten long names: the tabs keep to two rows and cut the names (whole in their tool tips); the
  // labels cut theirs and never lie over the map.
  void tenLongNames() {
    auto w = Start();
    QVERIFY(w);
    auto& doc = w->Document();
    doc.HowSotas = 10;
    doc.PlayerName = std::string(60, 'W');
    doc.WorldName = "Вселенная бесконечных гексагональных сот номер сорок два";
    for (int i = 0; i < 10; ++i) {
      doc.SotaNames[static_cast<size_t>(i)] = "Очень длинное название колонии номер " + std::to_string(i + 1);
      doc.Adresses[static_cast<size_t>(i)] = std::string(3000, '9');
    }
    w->RebuildTabs();
    w->ShowDocumentLabels();
    QCoreApplication::processEvents();
    auto* tabs = w->findChild<SettlementTabs*>(QStringLiteral("TabControl1"));
    QCOMPARE(tabs->RowCount(), 2);
    QCOMPARE(tabs->height(), tabs->HeightForWidth(tabs->width()));
    for (int i = 0; i < 10; ++i) {
      QToolButton* tab = tabs->Button(i);
      QCOMPARE(tab->toolTip(), QString::fromStdString(doc.SotaNames[static_cast<size_t>(i)]));
      QVERIFY(tab->text().endsWith(QStringLiteral("…")));
      QVERIFY(tab->fontMetrics().horizontalAdvance(tab->text()) <= tab->width());
      QVERIFY(tabs->rect().contains(tab->geometry()));
    }
    QCOMPARE(tabs->Caption(3), QString::fromStdString(doc.SotaNames[3]));
    auto* adress = w->findChild<QLabel*>(QStringLiteral("lblAdress"));
    QVERIFY(adress->text().endsWith(QStringLiteral("…")));
    QVERIFY(adress->text().size() < 200);
    QVERIFY(adress->toolTip().startsWith(QStringLiteral("999")));
    auto* labels = w->findChild<QWidget*>(QStringLiteral("DocumentLabels"));
    QVERIFY(w->centralWidget()->rect().contains(labels->geometry()));
    // every caption and value whole inside the row, none over another, each value's text inside it
    const QList<QLabel*> all = labels->findChildren<QLabel*>();
    if (qEnvironmentVariableIsSet("HEXORIA_DEBUG_LABELS"))
      for (QLabel* label : all)
        qInfo() << label->objectName() << label->text().left(12) << QRect(label->mapTo(labels, QPoint()), label->size())
                << label->minimumWidth() << labels->width();
    for (QLabel* label : all) {
      const QRect place(label->mapTo(labels, QPoint()), label->size());
      QVERIFY2(labels->rect().contains(place), qPrintable(label->text()));
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
               qPrintable(label->text()));
      for (QLabel* other : all)
        if (other != label)
          QVERIFY2(!place.intersects(QRect(other->mapTo(labels, QPoint()), other->size())), qPrintable(label->text()));
    }
    QVERIFY(Available().contains(w->frameGeometry()));
    hexoria::test::SaveScreenshot(w.get(), Shot(QStringLiteral("ten-long-names")));
  }

  // Tool windows open beside the main window the first time, never over its map; a stored place
  // off the screen comes back onto it.
  void toolWindowsBesideTheMap() {
    auto w = Start();
    QVERIFY(w);
    // the cells in view, the menu and the toolbars: what a tool window must not hide
    HoneycombField* home = w->Field(1);
    const QRect view(w->Page(1)->viewport()->mapToGlobal(QPoint()), w->Page(1)->viewport()->size());
    // the desktop screen has room beside the window; the small and the scaled ones have not
    const bool roomBeside = ScreenName() == QLatin1String("desktop");
    // how many cells in view the tool hides (their middles), or -1 when it hides the menu
    auto hiddenCells = [&](const QRect& frame) {
      if (frame.intersects(QRect(w->menuBar()->mapToGlobal(QPoint()), w->menuBar()->size()))) return -1;
      int hidden = 0;
      for (const hexoria::CellPicture& cell : home->Cells()) {
        const QRect shown = home->MapFromField(hexoria::CellPictureRect(cell));
        const QRect global(home->mapToGlobal(shown.topLeft()), shown.size());
        if (view.contains(global.center()) && frame.contains(global.center())) ++hidden;
      }
      return hidden;
    };
    Act(*w, "cmdViewQuick")->trigger();
    Act(*w, "cmdViewMetrica")->trigger();
    QWidget* quick = w->QuickViewWindow();
    QWidget* legend = w->ShowTypeWindow();
    QVERIFY(quick->isVisible());
    QVERIFY(legend->isVisible());
    for (QWidget* tool : {quick, legend}) {
      QVERIFY(Available().contains(tool->frameGeometry()));
      if (roomBeside) QVERIFY2(!tool->frameGeometry().intersects(w->frameGeometry()), tool->metaObject()->className());
      QVERIFY(hiddenCells(tool->frameGeometry()) >= 0);
    }
    if (roomBeside) QVERIFY(!quick->frameGeometry().intersects(legend->frameGeometry()));
    // the legend stays above the planner only, not above every program
    QVERIFY(!(legend->windowFlags() & Qt::WindowStaysOnTopHint));
    messages_->answers.push_back(MessageService::Ok);
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        seen = true;
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
      }
    });
    Act(*w, "cmdAutoSet")->trigger();
    QWidget* autoSet = w->AutoSetWindow();
    QTRY_VERIFY(autoSet->isVisible());
    QVERIFY(Available().contains(autoSet->frameGeometry()));
    // beside the map where there is room; where there is none, over the fewest cells it can
    const int hidden = hiddenCells(autoSet->frameGeometry());
    qInfo("quick-fill window %dx%d hides %d cells", autoSet->frameGeometry().width(), autoSet->frameGeometry().height(),
          hidden);
    QVERIFY(hidden >= 0);
    if (roomBeside) QVERIFY(!autoSet->frameGeometry().intersects(w->frameGeometry()));
    // fewer than over the middle of the map, where a window centred on the planner would be
    QRect centred(QPoint(), autoSet->frameGeometry().size());
    centred.moveCenter(view.center());
    QVERIFY(hidden < hiddenCells(centred));
    if (QScreen* screen = QGuiApplication::primaryScreen())
      if (!qEnvironmentVariable("HEXORIA_SCREENSHOT_DIR").isEmpty())
        screen->grabWindow(0).save(QDir(qEnvironmentVariable("HEXORIA_SCREENSHOT_DIR"))
                                       .filePath(Shot(QStringLiteral("tool-windows")) + QStringLiteral(".png")));
    Act(*w, "cmdAutoSet")->trigger();
    quick->close();
    // stored far away: back on the screen
    const std::string ini = hexoria::SettingsFilePath(QStringLiteral("pos.ini")).toStdString();
    hexoria::WriteIniValue(ini, "FQuickView", "frmQuickView_Left", "9000");
    hexoria::WriteIniValue(ini, "FQuickView", "frmQuickView_Top", "9000");
    if (Act(*w, "cmdViewQuick")->isChecked()) Act(*w, "cmdViewQuick")->trigger();
    Act(*w, "cmdViewQuick")->trigger();
    QVERIFY(quick->isVisible());
    QVERIFY(Available().contains(quick->frameGeometry()));
    // a stored place on the screen is kept, even over the window
    const QPoint chosen = Available().topLeft() + QPoint(20, 30);
    quick->move(chosen);
    Act(*w, "cmdViewQuick")->trigger();
    QVERIFY(!quick->isVisible());
    Act(*w, "cmdViewQuick")->trigger();
    QVERIFY(quick->isVisible());
    QCOMPARE(quick->pos(), chosen);
  }

  // Modal dialogs open centred on the main window and inside the screen; one larger than the
  // screen shows its contents in a scrolled area with its buttons in reach.
  void dialogsAreCentredAndFitTheScreen_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("properties") << "cmdProp";
    QTest::newRow("tower") << "cmdViewArtTower";
    QTest::newRow("archive") << "cmdSpisokArt";
    QTest::newRow("army cost") << "cmdViewUnitCost";
    QTest::newRow("about") << "cmdAbout";
  }

  void dialogsAreCentredAndFitTheScreen() {
    QFETCH(QString, command);
    auto w = Start();
    QVERIFY(w);
    QRect placed;
    QString name;
    auto record = [&](QDialog& dialog) {
      QCoreApplication::processEvents();
      placed = dialog.frameGeometry();
      name = dialog.objectName();
      hexoria::test::SaveScreenshot(&dialog, Shot(QStringLiteral("dialog-") + command));
    };
    // windows shown through the message service, and those that run their own loop
    messages_->onModal = record;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        record(*dialog);
        dialog->reject();
      }
    });
    poll.start();
    w->findChild<QAction*>(command)->trigger();
    poll.stop();
    QVERIFY2(placed.isValid(), qPrintable(command));
    QVERIFY2(Available().contains(placed), qPrintable(name));
    const QPoint offset = placed.center() - w->frameGeometry().center();
    // centred, unless the screen's edge pushed it aside
    if (Available().contains(
            QRect(QPoint(), placed.size())
                .translated(w->frameGeometry().center() - QPoint(placed.width() / 2, placed.height() / 2))))
      QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1, qPrintable(name));
  }
};

int main(int argc, char* argv[]) {
  const QString screen = ScreenName();
  const QByteArray folder = QByteArray(HEXORIA_TEST_SCREENS);
  if (screen == QLatin1String("small")) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + folder + "/small.json");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + folder + "/desktop.json");
    if (screen == QLatin1String("scaled")) qputenv("QT_SCALE_FACTOR", "2");
    if (screen == QLatin1String("scaled15")) qputenv("QT_SCALE_FACTOR", "1.5");
  }
  QApplication app(argc, argv);
  TfrmMainLayoutTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "frm_main_layout_test.moc"
