// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainNavigation
// Hints, search, fill display, quick-fill, quick view and legend as the main window drives them.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>
#include <QtTest>
#include <memory>

#include "artwork/cell_templates.h"
#include "document/cell_hint.h"
#include "document/sota_collection.h"
#include "main/cool_hint_window.h"
#include "main/frm_auto_set.h"
#include "main/frm_auto_set_warning.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "main/settlement_tabs.h"
#include "persistence/ini_file.h"
#include "stats/frm_quick_view.h"
#include "stats/frm_show_type.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::CellTemplate;
using hexoria::CellTemplateId;
using hexoria::HoneycombField;
using hexoria::MessageService;
using hexoria::ScriptedMessageService;
using hexoria::TfrmMain;
using hexoria::test::Find;

namespace {

QAction* Act(TfrmMain& w, const char* name) {
  auto* action = w.findChild<QAction*>(QLatin1String(name));
  if (action == nullptr) qFatal("no command %s", name);
  return action;
}

QTabWidget* Pages(TfrmMain& w) { return w.findChild<QTabWidget*>(QStringLiteral("PageControl1")); }

// The middle of a cell's picture, in the coordinates of the page at its zoom.
QPoint Centre(HoneycombField* field, int index) {
  return field->MapFromField(field->CellAt(index).pos + QPoint(25, 13));
}

void SetCell(hexoria::TSotaCollectionItem* cell, int typeR, int maxArt, std::array<int32_t, 4> art) {
  cell->TypeR = typeR;
  cell->MaxArt = maxArt;
  cell->Art = art;
}

QImage Lit(const QImage& image, int typeR, bool byGeography) {
  QImage lit = image;
  hexoria::HighlightCellImage(lit, typeR, byGeography, true);
  return lit;
}

// Answers the next modal dialog (the quick-fill warning): ticks "Больше не показывать" when asked
// and presses "ОК" or "Отмена". Notes whether a warning came at all.
void AnswerWarning(bool ok, bool tickNeverAgain, bool* seen) {
  QTimer::singleShot(0, [=] {
    auto* warning = qobject_cast<hexoria::TfrmAutoSetWarning*>(QApplication::activeModalWidget());
    if (warning == nullptr) return;
    *seen = true;
    Find<QCheckBox>(warning, QStringLiteral("chkShow"))->setChecked(tickNeverAgain);
    Find<QPushButton>(warning, ok ? QStringLiteral("cmdOK") : QStringLiteral("cmdCancel"))->click();
  });
}

QString Setting(const QString& ini, const char* section, const char* key) {
  return QString::fromStdString(hexoria::ReadIniValue(hexoria::SettingsFilePath(ini).toStdString(), section, key, "?"));
}

}  // namespace

class TfrmMainNavigationTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;

  std::unique_ptr<TfrmMain> Start() {
    auto w = std::make_unique<TfrmMain>();
    w->show();
    return w;
  }

  // Closes the window without saving and starts a new one on the same settings.
  std::unique_ptr<TfrmMain> Restart(std::unique_ptr<TfrmMain> w) {
    messages_->answers.push_back(MessageService::No);
    w->close();
    w.reset();
    return Start();
  }

  // Switches quick-fill on, answering the warning if one comes.
  void QuickFillOn(TfrmMain& w) {
    bool seen = false;
    AnswerWarning(true, false, &seen);
    Act(w, "cmdAutoSet")->trigger();
    QVERIFY(w.AutoSetMode());
  }

 private slots:
  void init() { QVERIFY(hexoria::test::StartScratch(dir_, messages_)); }
  void cleanup() { hexoria::test::StopScratch(dir_, messages_); }

  // ---------------------------------------------------------------- hints

  void hintsCarryMarkersAndFollowTheSetting() {
    auto w = Start();
    HoneycombField* neutral = w->Field(2);
    QVERIFY(!Act(*w, "cmdViewHint")->isChecked());
    QVERIFY(!neutral->CellAt(0).showHint);
    Act(*w, "cmdViewHint")->trigger();
    QCOMPARE(neutral->CellAt(0).hint, QStringLiteral("RunHint217"));
    QCOMPARE(w->Field(1)->CellAt(0).hint, QStringLiteral("RunHint0"));
    QCOMPARE(w->Field(3)->CellAt(27).hint, QStringLiteral("RunHint461"));
    QVERIFY(neutral->CellAt(5).showHint);

    // the tool tip of the field is the marker of the hovered cell, only while hints are on
    Pages(*w)->setCurrentIndex(1);
    QTest::mouseMove(neutral, Centre(neutral, 3));
    QTRY_COMPARE(neutral->toolTip(), QStringLiteral("RunHint220"));
    Act(*w, "cmdViewHint")->trigger();
    QVERIFY(!neutral->CellAt(3).showHint);
    QCOMPARE(neutral->toolTip(), QString());

    // the state survives a restart and is applied at the first show
    Act(*w, "cmdViewHint")->trigger();
    w = Restart(std::move(w));
    QVERIFY(Act(*w, "cmdViewHint")->isChecked());
    QVERIFY(w->Field(2)->CellAt(3).showHint);
  }

  void hintTextIsTheCellsOfTheCurrentSettlement() {
    auto w = Start();
    Act(*w, "cmdViewHint")->trigger();
    auto* hint = hexoria::TCoolHintWindow::Instance();
    QVERIFY(hint != nullptr);
    SetCell(w->Document().CellByIndex(4), 1, 2, {8, 0, 0, 0});
    w->Document().SotaIndex = 1;
    SetCell(w->Document().CellByIndex(4), 7, 1, {0, 0, 0, 0});
    w->Document().SotaIndex = 0;
    const QString sep = QLocale::system().decimalPoint();
    QCOMPARE(hint->HintText(QStringLiteral("RunHint4")),
             QString::fromStdString(hexoria::CellHintText(*w->Document().CellByIndex(4), sep.toStdString())));
    QVERIFY(hint->HintText(QStringLiteral("runhint4")).startsWith(QStringLiteral("Кадериум\r\n")));
    // another settlement: the same marker, the other cell
    QTest::mouseClick(w->findChild<hexoria::SettlementTabs*>(QStringLiteral("TabControl1"))->Button(1), Qt::LeftButton);
    QTRY_COMPARE(w->Document().SotaIndex, 1);
    QCOMPARE(hint->HintText(QStringLiteral("RunHint4")), QStringLiteral("не ресурс"));
    // texts of other windows stay as they are
    QCOMPARE(hint->HintText(QStringLiteral("Закрыть окно")), QStringLiteral("Закрыть окно"));

    // shown without the desktop's window border, inside a thin line of its own that sets it off from
    // the grey map, and sized to its text when the toolkit asks for the hint of a cell
    HoneycombField* home = w->Field(1);
    QTest::mouseMove(home, Centre(home, 4));
    QTRY_COMPARE(home->toolTip(), QStringLiteral("RunHint4"));
    QHelpEvent help(QEvent::ToolTip, Centre(home, 4), home->mapToGlobal(Centre(home, 4)));
    QApplication::sendEvent(home, &help);
    QCOMPARE(hint->ShownText(), QStringLiteral("не ресурс"));
    QVERIFY(hint->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(hint->frameWidth(), 1);
    QVERIFY(hint->width() < 200);
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 4));
    QVERIFY(hint->ShownText().isEmpty());
  }

  // ---------------------------------------------------------------- search

  void searchCommandsHaveTheirNamesAndCaptions() {
    auto w = Start();
    for (const char* sub : {"cmdFind", "cmdFind1", "cmdFind2"}) {
      QMenu* menu = w->findChild<QMenu*>(QLatin1String(sub));
      QVERIFY(menu->isEnabled());
      QCOMPARE(menu->actions().size(), 5);
    }
    QCOMPARE(Act(*w, "cmfFindMin3")->text(), QStringLiteral("по энергии"));
    QCOMPARE(Act(*w, "cmdFindMin2")->text(), QStringLiteral("по нанокристалам"));
    QCOMPARE(Act(*w, "cmdFindEmpty2")->text(), QStringLiteral("по нанокристаллам"));
    QCOMPARE(Act(*w, "cmdFindMax5")->text(), QStringLiteral("по продиуму"));
    QVERIFY(Act(*w, "cmdFindMax1")->isEnabled());
  }

  void searchSelectsTheFoundCellAsAClick() {
    auto w = Start();
    auto& doc = w->Document();
    SetCell(doc.CellByIndex(300), 1, 2, {3, 0, 0, 0});
    SetCell(doc.CellByIndex(10), 1, 2, {9, 3, 0, 0});
    SetCell(doc.CellByIndex(440), 1, 1, {42, 0, 0, 0});
    w->RedrawAll();
    // same smallest code: the home cell wins
    Act(*w, "cmdFindMin1")->trigger();
    QCOMPARE(Pages(*w)->currentIndex(), 0);
    QCOMPARE(w->SelectedImage(1), 10);
    QCOMPARE(w->Field(1)->CellAt(10).picture, Lit(CellTemplate(1), 1, false));
    Act(*w, "cmdFindMax1")->trigger();
    QCOMPARE(Pages(*w)->currentIndex(), 2);
    QCOMPARE(w->SelectedImage(3), 440 - 434);
    // the first cell with a free offered place: cell 10 holds two of two
    Act(*w, "cmdFindEmpty1")->trigger();
    QCOMPARE(Pages(*w)->currentIndex(), 1);
    QCOMPARE(w->SelectedImage(2), 300 - 217);
    QVERIFY(messages_->shown.empty());

    Act(*w, "cmdFindMin2")->trigger();
    Act(*w, "cmdFindEmpty4")->trigger();
    QCOMPARE(messages_->shown.size(), size_t(2));
    QCOMPARE(messages_->shown[0].text, QStringLiteral("Артефакт не найден"));
    QCOMPARE(messages_->shown[0].caption, QStringLiteral("Orma Гексория"));
    QCOMPARE(messages_->shown[1].text, QStringLiteral("Пустое место не найдено"));
    QCOMPARE(Pages(*w)->currentIndex(), 1);  // nothing moved
  }

  void searchShowsTheHiddenNeutralPageForItsCell() {
    auto w = Start();
    SetCell(w->Document().CellByIndex(250), 3, 1, {5, 0, 0, 0});
    Act(*w, "cmdViewNetral")->trigger();
    QVERIFY(!Pages(*w)->isTabVisible(1));
    Act(*w, "cmfFindMin3")->trigger();
    QVERIFY(Pages(*w)->isTabVisible(1));
    QCOMPARE(Pages(*w)->currentIndex(), 1);
    QCOMPARE(w->SelectedImage(2), 250 - 217);
    QVERIFY(Act(*w, "cmdViewNetral")->isChecked());
    // leaving the page hides it again, as the user asked
    Pages(*w)->setCurrentIndex(0);
    QVERIFY(!Pages(*w)->isTabVisible(1));
  }

  // ---------------------------------------------------------------- fill display

  void fillLabelsByPurposeAndView() {
    auto w = Start();
    auto& doc = w->Document();
    SetCell(doc.CellByIndex(0), 1, 3, {4, 0, 9, 0});
    SetCell(doc.CellByIndex(1), 2, 2, {1, 2, 0, 0});
    SetCell(doc.CellByIndex(2), 7, 1, {0, 0, 0, 0});
    SetCell(doc.CellByIndex(440), 11, 1, {0, 0, 0, 0});
    HoneycombField* home = w->Field(1);
    QVERIFY(Act(*w, "cmdFillLabel1")->isEnabled());
    QVERIFY(!home->FillLabelsShown());
    Act(*w, "cmdFillLabel1")->trigger();
    QVERIFY(w->FillDisplayOn());
    QVERIFY(home->FillLabelsShown());
    QCOMPARE(home->CellAt(0).fillText, QStringLiteral("2/3"));
    QCOMPARE(home->CellAt(1).fillText, QStringLiteral("2/2"));
    QCOMPARE(home->CellAt(2).fillText, QString());
    QCOMPARE(home->FillLabelRect(5), QRect(home->CellAt(5).pos + QPoint(0, 6), QSize(51, 13)));

    Act(*w, "cmdView2")->trigger();
    QCOMPARE(home->CellAt(2).fillText, QStringLiteral("Раб"));
    QCOMPARE(w->Field(3)->CellAt(6).fillText, QStringLiteral("Unique"));
    QCOMPARE(home->CellAt(0).fillText, QStringLiteral("2/3"));
    Act(*w, "cmdView1")->trigger();
    QCOMPARE(home->CellAt(2).fillText, QString());

    // the labels are painted white over the cells
    const QImage shot = home->grab().toImage();
    bool white = false;
    const QRect label = home->FillLabelRect(0);
    for (int x = label.left(); x <= label.right() && !white; ++x)
      for (int y = label.top(); y <= label.bottom() && !white; ++y) white = shot.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white);

    // one cell's refresh; the service of the editing windows by key
    SetCell(doc.CellByIndex(1), 2, 4, {1, 2, 3, 0});
    w->RefreshFillLabel(QStringLiteral("1_2"));
    QCOMPARE(home->CellAt(1).fillText, QStringLiteral("3/4"));

    // a double click on a label opens the editor as on the picture
    QString opened;
    QTimer::singleShot(0, [&opened] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        opened = QString::fromLatin1(dialog->metaObject()->className());
        dialog->reject();
      }
    });
    QTest::mouseDClick(home, Qt::LeftButton, {}, home->FillLabelRect(0).center());
    QCOMPARE(opened, QStringLiteral("hexoria::TfrmEditSota"));

    // off: no labels; the state survives a restart
    Act(*w, "cmdFillLabel1")->trigger();
    QVERIFY(!home->FillLabelsShown());
    Act(*w, "cmdFillLabel1")->trigger();
    w = Restart(std::move(w));
    QVERIFY(Act(*w, "cmdFillLabel1")->isChecked());
    QVERIFY(w->FillDisplayOn());
    QVERIFY(w->Field(1)->FillLabelsShown());
  }

  void fillLabelsFollowTheSettlement() {
    auto w = Start();
    w->Document().SotaIndex = 1;
    SetCell(w->Document().CellByIndex(3), 4, 2, {1, 0, 0, 0});
    w->Document().SotaIndex = 0;
    Act(*w, "cmdFillLabel1")->trigger();
    QCOMPARE(w->Field(1)->CellAt(3).fillText, QString());
    QTest::mouseClick(w->findChild<hexoria::SettlementTabs*>(QStringLiteral("TabControl1"))->Button(1), Qt::LeftButton);
    QTRY_COMPARE(w->Field(1)->CellAt(3).fillText, QStringLiteral("1/2"));
  }

  // ---------------------------------------------------------------- quick-fill

  void warningAcceptedCancelledAndNeverAgain() {
    auto w = Start();
    bool seen = false;
    AnswerWarning(false, true, &seen);
    Act(*w, "cmdAutoSet")->trigger();
    QVERIFY(seen);
    QVERIFY(!Act(*w, "cmdAutoSet")->isChecked());
    QVERIFY(!w->AutoSetMode());
    QVERIFY(!w->AutoSetWindow()->isVisible());
    // a ticked box is not stored when the warning is cancelled
    QCOMPARE(Setting(QStringLiteral("options.ini"), "ShowWarningAutoSet", "Options"), QStringLiteral("?"));

    seen = false;
    AnswerWarning(true, true, &seen);
    Act(*w, "cmdAutoSet")->trigger();
    QVERIFY(seen);
    QVERIFY(w->AutoSetMode());
    QVERIFY(w->AutoSetWindow()->isVisible());
    QCOMPARE(Setting(QStringLiteral("options.ini"), "ShowWarningAutoSet", "Options"), QStringLiteral("0"));
    Act(*w, "cmdAutoSet")->trigger();
    QVERIFY(!w->AutoSetMode());
    QVERIFY(!w->AutoSetWindow()->isVisible());

    // from now on no warning, even after a restart
    w = Restart(std::move(w));
    seen = false;
    AnswerWarning(false, false, &seen);
    Act(*w, "cmdAutoSet")->trigger();
    QVERIFY(w->AutoSetMode());
    QCoreApplication::processEvents();
    QVERIFY(!seen);
  }

  void warningText() {
    hexoria::TfrmAutoSetWarning warning;
    const QStringList lines = Find<QLabel>(&warning, QStringLiteral("Label1"))->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines[0], QStringLiteral("Внимание!"));
    QCOMPARE(lines[1], QString());
    QVERIFY(lines[4].endsWith(QLatin1Char(' ')));
    QVERIFY(lines[9].endsWith(QLatin1Char(' ')));
    QCOMPARE(lines[10], QStringLiteral("с автозаполнением, чтобы избежать потерю информации."));
    QCOMPARE(warning.windowTitle(), QStringLiteral("Предупреждение"));
    QCOMPARE(Find<QCheckBox>(&warning, QStringLiteral("chkShow"))->text(), QStringLiteral("Больше не показывать"));
  }

  void stampingCellsAndTheIndicator() {
    auto w = Start();
    Act(*w, "cmdFillLabel1")->trigger();
    SetCell(w->Document().CellByIndex(7), 2, 3, {1, 2, 3, 0});
    w->RedrawAll();
    QuickFillOn(*w);
    // the indicator is the last item of the "Вид" toolbar
    auto* bar = w->findChild<QToolBar*>(QStringLiteral("BarView"));
    QAction* indicator = Act(*w, "lblAutoSetBar");
    QCOMPARE(bar->actions().last(), indicator);
    QVERIFY(indicator->isVisible());
    auto* label = qobject_cast<QLabel*>(bar->widgetForAction(indicator));
    QVERIFY(label != nullptr);
    QCOMPARE(label->objectName(), QStringLiteral("lblAutoSet"));
    QCOMPARE(label->text(), QStringLiteral("  Внимание! Режим быстрого заполнения!  "));
    QTRY_VERIFY(label->isVisible());  // on the toolbar itself, not folded into its overflow menu

    hexoria::TfrmAutoSet* autoSet = w->AutoSetWindow();
    QVERIFY(Find<QAbstractButton>(autoSet, QStringLiteral("rad6"))->isChecked());
    QVERIFY(!Find<QWidget>(autoSet, QStringLiteral("rad1_2"))->isEnabled());
    Find<QAbstractButton>(autoSet, QStringLiteral("rad1"))->click();
    Find<QAbstractButton>(autoSet, QStringLiteral("rad1_2"))->click();
    QCOMPARE(autoSet->Purpose(), 1);
    QCOMPARE(autoSet->Capacity(), 2);

    HoneycombField* home = w->Field(1);
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 7));
    const auto* cell = w->Document().CellByIndex(7);
    QCOMPARE(cell->TypeR, 1);
    QCOMPARE(cell->MaxArt, 2);
    QCOMPARE(cell->Art, (std::array<int32_t, 4>{0, 0, 0, 0}));
    QVERIFY(w->Modified());
    // the indicator's toolbar row leaves the fitted map a little smaller: the pictures are drawn for it
    QCOMPARE(home->CellAt(7).picture, Lit(CellTemplate(1, home->PictureScale()), 1, false));
    QCOMPARE(home->CellAt(7).fillText, QStringLiteral("0/2"));
    QCOMPARE(w->SelectedImage(1), 7);

    // twenty stamps in a row, each its own cell
    for (int i = 20; i < 40; ++i) QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, i));
    for (int i = 20; i < 40; ++i) QCOMPARE(home->CellAt(i).fillText, QStringLiteral("0/2"));
    QCOMPARE(w->SelectedImage(1), 39);
    QCOMPARE(home->CellAt(38).picture, CellTemplate(1, home->PictureScale()));

    // a double click stamps (by its click) but opens no editor
    QTest::mouseDClick(home, Qt::LeftButton, {}, Centre(home, 50));
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // a building: the capacity choice is off and back at one
    Find<QAbstractButton>(autoSet, QStringLiteral("rad1_3"))->click();
    Find<QAbstractButton>(autoSet, QStringLiteral("rad7"))->click();
    QVERIFY(!Find<QWidget>(autoSet, QStringLiteral("rad1_3"))->isEnabled());
    QVERIFY(!Find<QWidget>(autoSet, QStringLiteral("Label2"))->isEnabled());
    QCOMPARE(autoSet->Capacity(), 1);
    QVERIFY(Find<QAbstractButton>(autoSet, QStringLiteral("rad1_1"))->isChecked());

    // a search acts as a click, so it stamps too
    SetCell(w->Document().CellByIndex(100), 5, 1, {0, 0, 0, 0});
    Act(*w, "cmdFindEmpty5")->trigger();
    QCOMPARE(w->Document().CellByIndex(100)->TypeR, 7);

    // closing the window ends the mode and takes the indicator away
    autoSet->close();
    QVERIFY(!w->AutoSetMode());
    QVERIFY(!Act(*w, "cmdAutoSet")->isChecked());
    QVERIFY(!bar->actions().contains(indicator));
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 60));
    QCOMPARE(w->Document().CellByIndex(60)->TypeR, 6);

    // shown again, the choice starts over
    QuickFillOn(*w);
    QCOMPARE(autoSet->Purpose(), 6);
    QCOMPARE(autoSet->Capacity(), 1);
    QCOMPARE(bar->actions().last(), indicator);
  }

  void quickFillWindowKeepsItsPosition() {
    auto w = Start();
    QuickFillOn(*w);
    w->AutoSetWindow()->move(123, 145);
    const QPoint moved = w->AutoSetWindow()->pos();
    Act(*w, "cmdAutoSet")->trigger();
    QCOMPARE(Setting(QStringLiteral("pos.ini"), "FAutoSet", "frmAutoSet_Left"), QString::number(moved.x()));
    w = Restart(std::move(w));
    QuickFillOn(*w);
    QCOMPARE(w->AutoSetWindow()->pos(), moved);
  }

  // ---------------------------------------------------------------- quick view and legend

  void quickViewFollowsHoverAndSettlement() {
    auto w = Start();
    auto& doc = w->Document();
    SetCell(doc.CellByIndex(12), 1, 2, {1, 101, 0, 0});
    doc.SotaIndex = 1;
    SetCell(doc.CellByIndex(12), 8, 1, {0, 0, 0, 0});
    doc.SotaIndex = 0;
    hexoria::TfrmQuickView* view = w->QuickViewWindow();
    QVERIFY(!view->isVisible());
    Act(*w, "cmdViewQuick")->trigger();
    QVERIFY(view->isVisible());
    QCOMPARE(view->height(), 189);

    HoneycombField* home = w->Field(1);
    QTest::mouseMove(home, Centre(home, 12));
    QTRY_COMPARE(view->Key(), QStringLiteral("1_13"));
    QCOMPARE(Find<QLabel>(view, QStringLiteral("lblRes"))->text(), QStringLiteral("Кадериум"));
    QCOMPARE(Find<QLabel>(view, QStringLiteral("lblSumma"))->text(), QStringLiteral("+405"));
    auto* list = Find<QTreeWidget>(view, QStringLiteral("ArtList"));
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral(" Могучая Сфера Саниториума"));

    // another settlement: the cell with the same key
    QTest::mouseClick(w->findChild<hexoria::SettlementTabs*>(QStringLiteral("TabControl1"))->Button(1), Qt::LeftButton);
    QTRY_COMPARE(Find<QLabel>(view, QStringLiteral("lblRes"))->text(), QStringLiteral("Ученые"));
    QVERIFY(!list->isEnabled());

    // a quick-fill stamp shows at once
    QuickFillOn(*w);
    Find<QAbstractButton>(w->AutoSetWindow(), QStringLiteral("rad4"))->click();
    QTest::mouseClick(home, Qt::LeftButton, {}, Centre(home, 12));
    QCOMPARE(Find<QLabel>(view, QStringLiteral("lblRes"))->text(), QStringLiteral("Еда"));
    w->AutoSetWindow()->close();

    // closing the window itself releases the command; the command's state survives a restart
    view->close();
    QVERIFY(!Act(*w, "cmdViewQuick")->isChecked());
    Act(*w, "cmdViewQuick")->trigger();
    w = Restart(std::move(w));
    QVERIFY(Act(*w, "cmdViewQuick")->isChecked());
    QVERIFY(w->QuickViewWindow()->isVisible());
  }

  void legendFollowsTheViewAndKeepsItsLayout() {
    auto w = Start();
    Act(*w, "cmdView2")->trigger();
    Act(*w, "cmdViewMetrica")->trigger();
    hexoria::TfrmShowType* legend = w->ShowTypeWindow();
    QVERIFY(legend->isVisible());
    QCOMPARE(legend->Mode(), 1);
    auto visiblePairs = [legend] {
      int n = 0;
      for (int i = 1; i <= 11; ++i) n += Find<QLabel>(legend, QStringLiteral("img%1").arg(i))->isVisible() ? 1 : 0;
      return n;
    };
    QCOMPARE(visiblePairs(), 5);
    QCOMPARE(Find<QLabel>(legend, QStringLiteral("lblText1"))->text(), QStringLiteral("Вода"));
    Act(*w, "cmdView1")->trigger();
    QCOMPARE(legend->Mode(), 0);
    QCOMPARE(visiblePairs(), 11);
    QCOMPARE(Find<QLabel>(legend, QStringLiteral("lblText7"))->text(), QStringLiteral("Строители"));

    QAction* pos = legend->findChild<QAction*>(QStringLiteral("cmdPos"));
    const int before = legend->CurrentLayout();
    pos->trigger();
    const int after = legend->CurrentLayout();
    QVERIFY(after != before);
    QCOMPARE(pos->property("Tag").toInt(), after);
    // the command names the layout its next click gives
    QCOMPARE(pos->text(), after == hexoria::TfrmShowType::kHorizontal ? QStringLiteral("Вертикальное расположение")
                                                                      : QStringLiteral("Горизонтальное расположение"));
    QCOMPARE(pos->toolTip(), pos->text());
    // "Всегда наверху", down by default, lets the legend be an ordinary window when released
    QAction* onTop = legend->findChild<QAction*>(QStringLiteral("cmdOnTop"));
    QVERIFY(onTop->isChecked());
    QVERIFY((legend->windowType() == Qt::Tool));
    onTop->trigger();
    QVERIFY(!(legend->windowType() == Qt::Tool));
    QVERIFY(legend->isVisible());
    w = Restart(std::move(w));
    QVERIFY(Act(*w, "cmdViewMetrica")->isChecked());
    QVERIFY(w->ShowTypeWindow()->isVisible());
    QCOMPARE(w->ShowTypeWindow()->CurrentLayout(), after);
    QVERIFY(!(w->ShowTypeWindow()->windowType() == Qt::Tool));

    // the legend's own close command releases the main window's command
    w->ShowTypeWindow()->findChild<QAction*>(QStringLiteral("cmdClose"))->trigger();
    QVERIFY(!w->ShowTypeWindow()->isVisible());
    QVERIFY(!Act(*w, "cmdViewMetrica")->isChecked());
  }
};

QTEST_MAIN(TfrmMainNavigationTest)
#include "frm_main_navigation_test.moc"
