// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmArt
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include "artwork/art_pictures.h"
#include "editing/frm_art.h"

using hexoria::TfrmArt;

namespace {

QStringList HighlightedButtons(const TfrmArt& picker) {
  QStringList names;
  for (QPushButton* button : picker.findChildren<QPushButton*>())
    if (hexoria::IsArtButtonHighlighted(button)) names << button->objectName();
  return names;
}

// qFatal ends the whole run when the button is missing, so the callers never get a null pointer.
QPushButton* Button(const TfrmArt& picker, const QString& name) {
  auto* button = picker.findChild<QPushButton*>(name);
  if (!button) qFatal("no button %s", qPrintable(name));
  return button;
}

// A missing label gives a placeholder naming it, so the failed comparison shows which control was
// absent.
QString Text(const TfrmArt& picker, const QString& name) {
  auto* label = picker.findChild<QLabel*>(name);
  return label ? label->text() : QString("<missing %1>").arg(name);
}

// Shows the picker without blocking; the tests act on it and read `code` after it has closed.
void Open(TfrmArt& picker, int resource, int code) {
  picker.resource = resource;
  picker.code = code;
  picker.show();
  QVERIFY(QTest::qWaitForWindowExposed(&picker));
}

// Converting to ARGB32 makes pixmaps of different formats compare byte for byte; the bytes also
// serve as QSet keys to count distinct pictures.
QByteArray Bytes(const QPixmap& pixmap) {
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

}  // namespace

class TfrmArtTest : public QObject {
  Q_OBJECT

 private slots:
  // Russian locale, so fractional captions use the decimal comma ("+2,5").
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

  // Resources 0 and 9 lie outside 1 .. 5 and read as caderium: same captions and labels as
  // resource 1.
  void captions_data() {
    QTest::addColumn<int>("resource");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("caderium first") << 1 << "Button1"
                                    << "+5";
    QTest::newRow("caderium end of first column") << 1 << "Button7"
                                                  << "+23";
    QTest::newRow("caderium next size") << 1 << "Button8"
                                        << "+26";
    QTest::newRow("caderium last") << 1 << "Button42"
                                   << "+128";
    QTest::newRow("caderium mighty") << 1 << "btnSphere1"
                                     << "+400";
    QTest::newRow("caderium colossal") << 1 << "btnSphere3"
                                       << "+1000";
    QTest::newRow("nanocrystals decimal comma") << 2 << "Button1"
                                                << "+2,5";
    QTest::newRow("nanocrystals last") << 2 << "Button42"
                                       << "+84,5";
    QTest::newRow("energy great") << 3 << "btnSphere2"
                                  << "+1200";
    QTest::newRow("prodium last") << 5 << "Button42"
                                  << "+42";
    QTest::newRow("resource 0 reads as caderium") << 0 << "Button42"
                                                  << "+128";
    QTest::newRow("resource 9 reads as caderium") << 9 << "btnSphere2"
                                                  << "+600";
    QTest::newRow("kind label") << 4 << "lblTitle7"
                                << "Клонирования";
    QTest::newRow("kind label of resource 0") << 0 << "lblTitle1"
                                              << "Сварки";
    QTest::newRow("size word") << 3 << "Label4"
                               << "Крупный";
    QTest::newRow("sphere label") << 4 << "lblTitleS3"
                                  << "Колосальная Сфера\nВиталое";
    QTest::newRow("sphere label of resource 9") << 9 << "lblTitleS1"
                                                << "Могучая Сфера\nСаниториума";
  }
  // A row names either a push button or a label; when no button has that name, the label's text is
  // compared.
  void captions() {
    QFETCH(int, resource);
    QFETCH(QString, control);
    QFETCH(QString, text);
    TfrmArt picker;
    Open(picker, resource, 0);
    auto* button = picker.findChild<QPushButton*>(control);
    QCOMPARE(button ? button->text() : Text(picker, control), text);
    // A resource outside 1 .. 5 is rewritten to 1 on the picker itself, not only in its captions.
    QVERIFY(resource >= 1 && resource <= 5 ? picker.resource == resource : picker.resource == 1);
  }

  void layoutFollowsTheCodes() {
    TfrmArt picker;
    Open(picker, 1, 0);
    QCOMPARE(picker.size(), QSize(639, 434));
    QCOMPARE(picker.windowTitle(), QString("Выбор артефакта"));
    auto* grid = picker.findChild<QGroupBox*>("GroupBox");
    auto* spheres = picker.findChild<QGroupBox*>("GroupBox1");
    // The table holds exactly 42 artifact buttons, plus 3 sphere buttons in their own group.
    QCOMPARE(grid->findChildren<QPushButton*>(QRegularExpression("^Button\\d+$")).size(), 42);
    QCOMPARE(spheres->findChildren<QPushButton*>(QRegularExpression("^btnSphere\\d$")).size(), 3);
    // Button n lies in column (n - 1) div 7 and row (n - 1) mod 7; each column under its size word.
    for (int n = 1; n <= 42; ++n) {
      QPushButton* button = Button(picker, QString("Button%1").arg(n));
      QCOMPARE(button->size(), QSize(57, 25));
      QPushButton* sameColumn = Button(picker, QString("Button%1").arg((n - 1) / 7 * 7 + 1));
      QPushButton* sameRow = Button(picker, QString("Button%1").arg((n - 1) % 7 + 1));
      QCOMPARE(button->x(), sameColumn->x());
      QCOMPARE(button->y(), sameRow->y());
      auto* word = picker.findChild<QLabel*>(QString("Label%1").arg((n - 1) / 7 + 1));
      QVERIFY(word->geometry().left() <= button->x() && word->geometry().right() >= button->geometry().right());
    }
    QVERIFY(Button(picker, "Button2")->y() > Button(picker, "Button1")->y());
    QVERIFY(Button(picker, "Button8")->x() > Button(picker, "Button1")->x());
    // The cancel button is never reached by Tab and lies under the table.
    QPushButton* cancel = Button(picker, "Button43");
    QCOMPARE(cancel->focusPolicy(), Qt::NoFocus);
    QVERIFY(grid->geometry().contains(cancel->geometry()));
  }

  // Codes 1 .. 42 map to Button1 .. Button42 and 101 .. 103 to the spheres; 0, 50, 100 and
  // negative codes highlight nothing.
  void highlightsTheIncomingCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("highlighted");
    QTest::newRow("17") << 17 << QStringList{"Button17"};
    QTest::newRow("sphere 101") << 101 << QStringList{"btnSphere1"};
    QTest::newRow("sphere 103") << 103 << QStringList{"btnSphere3"};
    QTest::newRow("empty") << 0 << QStringList{};
    QTest::newRow("50 is no code") << 50 << QStringList{};
    QTest::newRow("100 is no code") << 100 << QStringList{};
    QTest::newRow("negative") << -3 << QStringList{};
  }
  void highlightsTheIncomingCode() {
    QFETCH(int, code);
    QFETCH(QStringList, highlighted);
    TfrmArt picker;
    Open(picker, 1, code);
    QCOMPARE(HighlightedButtons(picker), highlighted);
    // For code 17 the highlighted button's text colour is checked as RGB 128, 0, 255, and its
    // place as column 3, row 3.
    if (code == 17) {
      QPushButton* button = Button(picker, "Button17");
      QCOMPARE(button->text(), QString("+53"));
      QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(128, 0, 255));
      QCOMPARE(button->x(), Button(picker, "Button15")->x());  // column "Средний"
      QCOMPARE(button->y(), Button(picker, "Button3")->y());   // third kind
    }
  }

  // Every way of leaving the picker, and the code it then holds.
  void closing_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("choose an artifact") << 9 << "Button17" << 17;
    QTest::newRow("choose a sphere") << 101 << "btnSphere3" << 103;
    QTest::newRow("choose the highlighted one") << 17 << "Button17" << 17;
    QTest::newRow("Esc keeps the code") << 9 << "Esc" << 9;
    QTest::newRow("Esc after an invalid code") << 50 << "Esc" << 0;
    QTest::newRow("close button keeps the code") << 9 << "close" << 9;
    QTest::newRow("close button keeps a sphere") << 102 << "close" << 102;
    QTest::newRow("hidden cancel button") << 33 << "Button43" << 33;
  }
  // A sphere choice gives 100 + its number (btnSphere3 → 103). Escape keeps a valid code but turns
  // an invalid one such as 50 into 0. Closing the window or pressing Button43 keeps the code, and
  // the resource stays 2 throughout.
  void closing() {
    QFETCH(int, code);
    QFETCH(QString, how);
    QFETCH(int, result);
    TfrmArt picker;
    Open(picker, 2, code);
    if (how == "Esc")
      QTest::keyClick(&picker, Qt::Key_Escape);
    else if (how == "close")
      picker.close();
    else
      Button(picker, how)->click();
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.code, result);
    QCOMPARE(picker.resource, 2);
  }

  // A picker shown again must drop the highlight and captions of its last use: code 0 on resource
  // 4 highlights nothing and shows "+10", and 102 then highlights only btnSphere2.
  void reusedPickerStartsClean() {
    TfrmArt picker;
    Open(picker, 1, 5);
    QCOMPARE(HighlightedButtons(picker), QStringList{"Button5"});
    Button(picker, "Button5")->click();
    Open(picker, 4, 0);
    QCOMPARE(HighlightedButtons(picker), QStringList{});
    QCOMPARE(Button(picker, "Button1")->text(), QString("+10"));
    picker.close();
    Open(picker, 4, 102);
    QCOMPARE(HighlightedButtons(picker), QStringList{"btnSphere2"});
    QCOMPARE(Text(picker, "lblTitle1"), QString("Удобрений"));
  }

  void picturesComeFromTheResourceSet() {
    TfrmArt picker;
    // The stock: set 6 is caderium, sets 2 .. 5 the other resources; every set differs.
    QSet<QByteArray> strips;
    for (int resource = 1; resource <= 5; ++resource) {
      // Each stock strip is 36 × 262 and each sphere picture 40 × 40; the five strips must all
      // differ.
      const QPixmap strip = picker.StockKindStrip(resource);
      QCOMPARE(strip.size(), QSize(36, 262));
      strips.insert(Bytes(strip));
      for (int sphere = 1; sphere <= 3; ++sphere)
        QCOMPARE(picker.StockSpherePicture(resource, sphere).size(), QSize(40, 40));
    }
    QCOMPARE(strips.size(), 5);
    // The hidden label ImageLeft6 holds the resource 1 strip.
    QCOMPARE(Bytes(picker.findChild<QLabel*>("ImageLeft6")->pixmap()), Bytes(picker.StockKindStrip(1)));
    QVERIFY(!picker.findChild<QLabel*>("ImageLeft6")->isVisible());

    // Resource 3 copies set 3 into the visible set 1 labels; resource 0 reads as caderium and
    // copies set 6.
    for (int resource : {3, 0}) {
      Open(picker, resource, 0);
      const int set = resource == 3 ? 3 : 6;
      auto picture = [&](const QString& name) { return Bytes(picker.findChild<QLabel*>(name)->pixmap()); };
      QCOMPARE(picture("imgTitle1"), picture(QString("imgTitle%1").arg(set)));
      QCOMPARE(picture("ImageLeft1"), picture(QString("ImageLeft%1").arg(set)));
      for (int k = 1; k <= 3; ++k)
        QCOMPARE(picture(QString("imgSphere1_%1").arg(k)), picture(QString("imgSphere%1_%2").arg(set).arg(k)));
      picker.close();
    }
    // The visible pictures stay after the picker closed.
    QVERIFY(!picker.findChild<QLabel*>("ImageLeft1")->pixmap().isNull());
  }

  void artwork() {
    using namespace hexoria;
    // Tiles are cut at 2 + 37 × t; the seven kinds of a strip differ, and the gaps stay empty.
    const QPixmap strip = KindStrip(2);
    QSet<QByteArray> tiles;
    for (int t = 0; t < 7; ++t) {
      const QPixmap tile = CutStripTile(strip, t);
      QCOMPARE(tile.size(), QSize(36, 36));
      tiles.insert(Bytes(tile));
      const QImage image = strip.toImage();
      QCOMPARE(qAlpha(image.pixel(18, 2 + 37 * t + 36)), 0);
      QVERIFY(qAlpha(image.pixel(0, 2 + 37 * t)) == 255 && qAlpha(image.pixel(35, 2 + 37 * t + 35)) == 255);
    }
    QCOMPARE(tiles.size(), 7);

    // Size pictures: black squares whose rings differ from size to size, in the size's colour.
    QSet<QByteArray> overlays;
    for (int size = 0; size < 6; ++size) {
      // Each overlay is 36 × 36 with a black centre. The pixel 14 above the centre has the size's
      // colour, compared on its low 24 bits so alpha is ignored. All six must differ.
      const QImage overlay = SizeOverlay(size).toImage();
      QCOMPARE(overlay.size(), QSize(36, 36));
      QCOMPARE(QColor(overlay.pixel(18, 18)), QColor(Qt::black));
      QCOMPARE(QColor(overlay.pixel(18, 18 - 14)).rgb() & 0xFFFFFF, SizeColor(size).rgb() & 0xFFFFFF);
      overlays.insert(Bytes(SizeOverlay(size)));
    }
    QCOMPARE(overlays.size(), 6);
    TfrmArt picker;
    // The picker's image list has one entry per size, and entry 3 equals SizeOverlay(3).
    QCOMPARE(picker.ImageList().size(), size_t(6));
    QCOMPARE(Bytes(picker.ImageList()[3]), Bytes(SizeOverlay(3)));

    // Sphere frames: orange, red, violet.
    for (int sphere = 1; sphere <= 3; ++sphere)
      QCOMPARE(QColor(SpherePicture(1, sphere).toImage().pixel(20, 1)).rgb(), SphereFrameColor(sphere).rgb());

    // The nine icons of the slot rows: six sizes and three spheres, all different.
    const std::vector<QPixmap> icons = ArtIconList();
    QCOMPARE(icons.size(), size_t(9));
    QSet<QByteArray> distinct;
    for (const QPixmap& icon : icons) {
      QCOMPARE(icon.size(), QSize(16, 16));
      distinct.insert(Bytes(icon));
    }
    QCOMPARE(distinct.size(), 9);
  }
};

QTEST_MAIN(TfrmArtTest)
#include "frm_art_test.moc"
