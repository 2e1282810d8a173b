// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmQuickView
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "artwork/cell_templates.h"
#include "document/sota_collection.h"
#include "stats/frm_quick_view.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::TfrmQuickView;
using hexoria::TSotaCollectionItem;
using hexoria::test::Find;

// Registers the cell type with Qt's meta-type system so that it can be a column of QTest data.
Q_DECLARE_METATYPE(hexoria::TSotaCollectionItem)

namespace {

// Builds a cell with the fixed name "1_1", so that only the resource, geography, capacity and
// artifact fields vary between rows.
TSotaCollectionItem Cell(int typeR, int typeZ, int maxArt, std::array<int32_t, 4> art) {
  TSotaCollectionItem cell;
  cell.N = "1_1";
  cell.TypeR = typeR;
  cell.TypeZ = typeZ;
  cell.MaxArt = maxArt;
  cell.Art = art;
  return cell;
}

// A picture as a label holds it.
QImage AsShown(const QImage& image) {
  // Passes the image through QPixmap and ARGB32 in the same way as the label's pixmap is read
  // back, so that the two images compare pixel by pixel instead of by storage format.
  return QPixmap::fromImage(image).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The rows of the list: name and bonus.
QStringList Rows(TfrmQuickView& view) {
  QStringList rows;
  auto* list = Find<QTreeWidget>(&view, QStringLiteral("ArtList"));
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    rows << list->topLevelItem(i)->text(1) + QLatin1Char('|') + list->topLevelItem(i)->text(2);
  return rows;
}

}  // namespace

class TfrmQuickViewTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  // The settings folder is set once for the whole class, so a position stored by one view can be
  // read by a later view in the same run.
  void initTestCase() { hexoria::SetSettingsFolder(dir_.path()); }

  void showsTheCell_data() {
    // The decimal separator is taken from the system locale, because this test does not force one.
    const QString sep = QLocale::system().decimalPoint();
    QTest::addColumn<TSotaCollectionItem>("cell");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("caderium with an artifact and a sphere")
        << Cell(1, 2, 2, {1, 101, 0, 0}) << "Кадериум"
        << QStringList{" Крохотный Сварки|+5", " Могучая Сфера Саниториума|+400"} << "+405" << true;
    // A cell of type 7 lists one empty slot and disables the list and its label; the sum is still
    // shown as +0.
    QTest::newRow("builders") << Cell(7, 3, 1, {0, 0, 0, 0}) << "Строители" << QStringList{" не установлен|"} << "+0"
                              << false;
    // Artifact code 2 gives a fractional bonus, so both its row and the sum show 4.5 with the
    // locale's separator.
    QTest::newRow("nanocrystals with a half")
        << Cell(2, 1, 3, {0, 2, 0, 0}) << "Нанокристаллы"
        << QStringList{" не установлен|", " Крохотный Кристаллизации|+4" + sep + "5", " не установлен|"}
        << "+4" + sep + "5" << true;
    // slots beyond the capacity are not listed but count in the cell's bonus
    QTest::newRow("capacity one") << Cell(5, 5, 1, {3, 0, 0, 4}) << "Продиум"
                                  << QStringList{" Крохотный Сверхпроводимости|+3"} << "+7" << true;
  }

  // SetCell alone is not checked; each case calls Refresh before reading the labels.
  void showsTheCell() {
    QFETCH(TSotaCollectionItem, cell);
    QFETCH(QString, caption);
    QFETCH(QStringList, rows);
    QFETCH(QString, sum);
    QFETCH(bool, enabled);
    TfrmQuickView view;
    view.SetCell(cell, QStringLiteral("1_1"));
    view.Refresh();
    QCOMPARE(Find<QLabel>(&view, QStringLiteral("lblRes"))->text(), caption);
    QCOMPARE(Rows(view), rows);
    QCOMPARE(Find<QLabel>(&view, QStringLiteral("lblSumma"))->text(), sum);
    QCOMPARE(Find<QTreeWidget>(&view, QStringLiteral("ArtList"))->isEnabled(), enabled);
    QCOMPARE(Find<QLabel>(&view, QStringLiteral("Label4"))->isEnabled(), enabled);
    // The first picture is built from the resource type and the second from template 110 plus the
    // geography, for example 113 for a geography of 3.
    QCOMPARE(Find<QLabel>(&view, QStringLiteral("img_ex_1"))->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             AsShown(hexoria::CellTemplate(hexoria::CellTemplateId(cell.TypeR, 0, false))));
    QCOMPARE(Find<QLabel>(&view, QStringLiteral("img_ex_2"))->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             AsShown(hexoria::CellTemplate(110 + cell.TypeZ)));
  }

  // A geography of 9 has no picture of its own, so the view keeps the 113 that it drew for the
  // previous cell with geography 3.
  void geographyOutsideTheModelKeepsThePicture() {
    TfrmQuickView view;
    view.SetCell(Cell(1, 3, 1, {0, 0, 0, 0}), QStringLiteral("1_1"));
    view.Refresh();
    view.SetCell(Cell(1, 9, 1, {0, 0, 0, 0}), QStringLiteral("1_2"));
    view.Refresh();
    QCOMPARE(Find<QLabel>(&view, QStringLiteral("img_ex_2"))->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             AsShown(hexoria::CellTemplate(113)));
  }

  // Closing the view stores its position in the settings folder; a new view must open at that same
  // point, while the height stays 189 both times.
  void keepsItsPositionAndHeight() {
    QPoint moved;
    {
      TfrmQuickView view;
      view.show();
      QCOMPARE(view.height(), 189);
      view.move(140, 160);
      moved = view.pos();
      view.close();
    }
    TfrmQuickView view;
    view.show();
    QCOMPARE(view.pos(), moved);
    QCOMPARE(view.height(), 189);
  }
};

QTEST_MAIN(TfrmQuickViewTest)
#include "frm_quick_view_test.moc"
