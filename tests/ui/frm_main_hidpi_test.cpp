// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainHiDpi
// The field pages on a high-DPI screen: the scale factor comes from HEXORIA_TEST_SCALE (2 unless
// set; ctest also runs this program at 1.5), applied as QT_SCALE_FACTOR before the application
// starts.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

#include "artwork/cell_templates.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"

using hexoria::CellTemplate;
using hexoria::HoneycombField;
using hexoria::TfrmMain;

namespace {

qreal TestScale() {
  bool ok = false;
  const qreal scale = qEnvironmentVariable("HEXORIA_TEST_SCALE").toDouble(&ok);
  return ok && scale > 0 ? scale : 2.0;
}

}  // namespace

class TfrmMainHiDpiTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<hexoria::ScriptedMessageService> messages_;

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    hexoria::SetSettingsFolder(dir_->path());
    messages_ = std::make_unique<hexoria::ScriptedMessageService>();
  }

  void cleanup() {
    messages_.reset();
    dir_.reset();
  }

  // The cell pictures are drawn at the screen's pixel ratio and painted pixel for pixel: the
  // painted page shows exactly the pixels of the fine template, not an enlarged 1× picture.
  void cellsArePaintedAtTheDevicePixelRatio() {
    const qreal scale = TestScale();
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    HoneycombField* home = w.Field(1);
    QCOMPARE(home->devicePixelRatioF(), scale);

    // on this screen the window fits the map at whatever zoom leaves it whole; the cells are drawn
    // for that zoom times the pixel ratio
    const qreal zoom = home->Zoom();
    const qreal device = home->PictureScale();
    QCOMPARE(device, std::round(zoom * scale * 100) / 100);
    const QImage& fine = CellTemplate(6, device);
    QCOMPARE(fine.size(),
             QSize(static_cast<int>(std::lround(51 * device)), static_cast<int>(std::lround(26 * device))));
    QCOMPARE(fine.deviceIndependentSize().toSize(), QSize(51, 26));
    QVERIFY(fine != CellTemplate(6).scaled(fine.size()));
    for (int i : {0, 100, 216}) QCOMPARE(home->CellAt(i).picture, fine);

    const QImage page = home->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(page.width(), static_cast<int>(std::lround(home->width() * scale)));
    for (int i : {0, 100, 216}) {
      const QPoint pos = home->CellAt(i).pos;
      const QPoint origin(static_cast<int>(std::lround(pos.x() * device)),
                          static_cast<int>(std::lround(pos.y() * device)));
      // the middle of the cell, away from the outline its neighbours share
      const int top = static_cast<int>(8 * device), bottom = fine.height() - static_cast<int>(8 * device);
      const int left = static_cast<int>(3 * device), right = fine.width() - static_cast<int>(3 * device);
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          if (page.pixel(origin + QPoint(x, y)) != (fine.pixel(x, y) | 0xFF000000u))
            QFAIL(qPrintable(QStringLiteral("cell %1: device pixel (%2, %3) differs").arg(i).arg(x).arg(y)));
    }
  }

  // After a move from a screen of another ratio the pages draw their pictures anew for this one,
  // and the selected cell stays highlighted.
  void picturesFollowAChangeOfPixelRatio() {
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    HoneycombField* home = w.Field(1);
    QTest::mouseClick(home, Qt::LeftButton, {}, home->MapFromField(home->CellAt(120).pos + QPoint(25, 13)));
    QCOMPARE(w.SelectedImage(1), 120);
    for (int i = 0; i < home->Count(); ++i) home->SetPicture(i, CellTemplate(6, 1.0));
    home->grab();
    QTRY_COMPARE(home->CellAt(0).picture, CellTemplate(6, home->PictureScale()));
    QImage lit = CellTemplate(6, home->PictureScale());
    hexoria::HighlightCellImage(lit, 6, false, true);
    QCOMPARE(home->CellAt(120).picture, lit);
    QCOMPARE(w.SelectedImage(1), 120);
  }

  // Clicks are still hit-tested against the hexagon of the fine picture.
  void clickSelectsTheCellUnderTheMouse() {
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    HoneycombField* home = w.Field(1);
    QTest::mouseClick(home, Qt::LeftButton, {}, home->MapFromField(home->CellAt(120).pos + QPoint(25, 13)));
    QCOMPARE(w.SelectedImage(1), 120);
    // the pointed corner of a picture belongs to the neighbour below it
    QTest::mouseClick(home, Qt::LeftButton, {}, home->MapFromField(home->CellAt(120).pos + QPoint(1, 24)));
    QVERIFY(w.SelectedImage(1) != 120);
  }
};

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", QByteArray::number(TestScale()));
  QApplication app(argc, argv);
  TfrmMainHiDpiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "frm_main_hidpi_test.moc"
