// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmProp
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "persistence/document_file.h"
#include "persistence/ini_file.h"
#include "stats/frm_prop.h"
#include "stats/frm_prop_local_bonus.h"
#include "widgets/clock.h"
#include "widgets/option_button.h"
#include "window_test_support.h"

using namespace hexoria;
using hexoria::test::Find;

namespace {

// Reads an expected text from the test data folder as UTF-8; qFatal stops the whole test run if
// the file cannot be opened.
QString DataText(const QString& relative) {
  QFile file(QStringLiteral(HEXORIA_TEST_DATA "/") + relative);
  if (!file.open(QIODevice::ReadOnly)) qFatal("no data file %s", qPrintable(relative));
  return QString::fromUtf8(file.readAll());
}

// Each settlement owns 20 tower rows, so settlement 1, slot 1 is row 21; column 1 holds the tower
// code and column 2 the resource.
void PutTower(TSotaCollection& doc, int settlement, int slot, int code, int resource) {
  doc.TowerArray.Set({settlement * 20 + slot, 1}, code);
  doc.TowerArray.Set({settlement * 20 + slot, 2}, resource);
}

// Runs `act` on the next modal dialog that opens.
void OnNextDialog(std::function<void(QDialog*)> act) {
  // The zero-delay timer fires only after the button click has entered the dialog's modal event
  // loop, so activeModalWidget is by then the new dialog; if no dialog is open, act is not run.
  QTimer::singleShot(0, [act] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) act(dialog);
  });
}

QString Text(QWidget* form, const char* name) { return Find<QLabel>(form, QString::fromLatin1(name))->text(); }

}  // namespace

class TfrmPropTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  TSotaCollection doc_;

  // The options file lives in the per-test folder and is passed to each form, so a stored BBCode
  // choice is seen only by forms of the same test.
  QString OptionsIni() const { return dir_->filePath(QStringLiteral("options.ini")); }

 private slots:
  // The clock is pinned so that any date the form shows or copies is fixed.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    doc_.NewDocument();
    Clock::SetForTests([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0)); });
  }
  void cleanup() { Clock::SetForTests({}); }

  // A new document with no file path shows the name "новый", an empty folder and an empty size,
  // and lists its three settlements in the grid and in both lists.
  void newDocumentOpensOnGeneralPage() {
    doc_.SotaIndex = 2;
    TfrmProp form(doc_, QString(), OptionsIni());
    QCOMPARE(form.windowTitle(), QStringLiteral("Свойства файла"));
    QCOMPARE(Text(&form, "txtFileName"), QStringLiteral("новый"));
    QCOMPARE(Text(&form, "txtFolder"), QString());
    QCOMPARE(Text(&form, "txtSize"), QString());
    QCOMPARE(Find<QTabWidget>(&form, "PageControl1")->currentIndex(), 0);
    QCOMPARE(Find<QComboBox>(&form, "txtHowSota")->currentText(), QStringLiteral("3"));
    auto* grid = Find<QTableWidget>(&form, "StringSotasName");
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("  Сота"));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("  Адрес"));
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("Первая колония"));
    QCOMPARE(Find<QListWidget>(&form, "SotaListBox1")->count(), 3);
    QCOMPARE(Find<QListWidget>(&form, "SotaListBox2")->count(), 3);
    // no race and no religion: plain captions, nothing checked
    for (const char* name : {"radRasa1", "radRasa2", "radRasa3", "radRel1", "radRel2", "radRel3"})
      QVERIFY2(!Find<OptionButton>(&form, name)->isChecked(), name);
    QCOMPARE(Text(&form, "lblBonus1"), QStringLiteral("Кадериум"));
    QCOMPARE(Text(&form, "lblBonus8"), QStringLiteral("Наука"));
    QCOMPARE(Text(&form, "lblBonus1_3"), QStringLiteral("Продиум"));
    QCOMPARE(Text(&form, "lblR1"), QString());
    // no alliance artifacts: the percentages are hidden, the prodium equivalent is not
    QVERIFY(Find<QLabel>(&form, "lblA1")->isHidden());
    QCOMPARE(Text(&form, "lblAA"), QStringLiteral("0%"));
    QVERIFY(!Find<QLabel>(&form, "lblAA")->isHidden());
    form.reject();
    // Reject must restore the current settlement index, 2, even though the form selects
    // settlements in its lists.
    QCOMPARE(doc_.SotaIndex, 2);  // the settlement current before opening is current again
  }

  // The file is saved first so that the form reads its real size from disk.
  void fileNameFolderAndSize() {
    const QString path = dir_->filePath(QStringLiteral("моя сота.xml"));
    SaveDocumentFile(doc_, path.toStdString());
    const qint64 size = QFileInfo(path).size();
    QVERIFY(size > 1000);
    {
      TfrmProp form(doc_, path, OptionsIni());
      QCOMPARE(Text(&form, "txtFileName"), QStringLiteral("моя сота.xml"));
      QCOMPARE(Text(&form, "txtFolder"), QDir::toNativeSeparators(dir_->path()));
      QString grouped = QString::number(size);
      // Groups the digits in threes from the right, as the Russian locale does: 123456 gives "123
      // 456", with i starting at 3 and stopping before 0 so that no leading space appears.
      for (int i = grouped.size() - 3; i > 0; i -= 3) grouped.insert(i, QLatin1Char(' '));
      QCOMPARE(Text(&form, "txtSize"), grouped + QStringLiteral(" байт"));
    }
    // a file moved away since it was loaded: the size stays empty, nothing is reported
    QVERIFY(QFile::remove(path));
    TfrmProp form(doc_, path, OptionsIni());
    QCOMPARE(Text(&form, "txtFileName"), QStringLiteral("моя сота.xml"));
    QCOMPARE(Text(&form, "txtSize"), QString());
  }

  // Cancel runs first and must leave the whole document equal to the copy made before; OK then
  // writes every edited field.
  void okWritesTheWorkingCopyCancelDoesNot() {
    const TSotaCollection before = doc_;
    for (bool ok : {false, true}) {
      TfrmProp form(doc_, QString(), OptionsIni());
      Find<QLineEdit>(&form, "txtPlayerName")->setText(QStringLiteral("Новый игрок"));
      Find<QLineEdit>(&form, "txtWorld")->setText(QStringLiteral("Орион"));
      Find<OptionButton>(&form, "radRasa2")->click();
      Find<OptionButton>(&form, "radRel3")->click();
      // the race texts follow the checked option at once
      QCOMPARE(Text(&form, "lblBonus4"), QStringLiteral("Еда  +22%"));
      QCOMPARE(Text(&form, "lblR2"), QStringLiteral("+5%"));
      QCOMPARE(Text(&form, "lblRel1"), QStringLiteral("+15%"));
      QCOMPARE(Text(&form, "lblBonus1_2"), QStringLiteral("Нанокристаллы  -10%"));
      // The box is set to the opposite of ok, so the stored value, "1" after Cancel and "0" after
      // OK, proves that it is written however the window closes.
      Find<QCheckBox>(&form, "chkBBCode")->setChecked(!ok);
      Find<QPushButton>(&form, ok ? "cmdClose" : "cmdCancel")->click();
      QCOMPARE(form.Confirmed(), ok);
      // the forum report's form is kept on every close
      QCOMPARE(ReadIniValue(OptionsIni().toStdString(), "Options", "UseBBCode", ""), ok ? "0" : "1");
      if (!ok) QVERIFY(doc_ == before);
    }
    // Only the OK pass stored these values; the cancelled pass set the same fields and must not
    // have.
    QCOMPARE(doc_.PlayerName, "Новый игрок");
    QCOMPARE(doc_.WorldName, "Орион");
    QCOMPARE(doc_.RasaPlayer, 2);
    QCOMPARE(doc_.ReligionPlayer, 3);
    QCOMPARE(doc_.HowSotas, 3);
    // The window opened afterwards restores the race from the document and the BBCode box from the
    // file written by the last close.
    TfrmProp again(doc_, QString(), OptionsIni());
    QVERIFY(!Find<QCheckBox>(&again, "chkBBCode")->isChecked());
    QVERIFY(Find<OptionButton>(&again, "radRasa2")->isChecked());
  }

  // The name of settlement 5 is set before the form opens, so that reloading the grid later must
  // show it.
  void renamedColonyAndSettlementCount() {
    doc_.SotaNames[5] = "Шестая";
    TfrmProp form(doc_, QString(), OptionsIni());
    auto* grid = Find<QTableWidget>(&form, "StringSotasName");
    grid->setCurrentCell(1, 0);
    OnNextDialog([](QDialog* dialog) {
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Изменение наименование колонии"));
      QCOMPARE(Find<QLineEdit>(dialog, "txtSotaNameEdit")->text(), QStringLiteral("Первая колония"));
      Find<QLineEdit>(dialog, "txtSotaNameEdit")->clear();
      // characters a document cannot store are not taken
      auto* name = Find<QLineEdit>(dialog, "txtSotaNameEdit");
      for (QChar c : QStringLiteral("Север名ная")) {
        // A key event with key code 0 carries only its text, so the field's input filter sees each
        // character as typed and rejects the one that cannot be stored.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(name, &press);
      }
      Find<QLineEdit>(dialog, "txtSotaAdressEdit")->setText(QStringLiteral("3.4.5"));
      Find<QPushButton>(dialog, "cmdClose")->click();
    });
    // The dialog closes inside this click; the grid and both lists must already show the new name
    // when it returns.
    Find<QPushButton>(&form, "cmdEdit")->click();
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("Северная"));
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("3.4.5"));
    QCOMPARE(Find<QListWidget>(&form, "SotaListBox1")->item(1)->text(), QStringLiteral("Северная"));
    QCOMPARE(Find<QListWidget>(&form, "SotaListBox2")->item(1)->text(), QStringLiteral("Северная"));
    // a cancelled dialog changes nothing
    OnNextDialog([](QDialog* dialog) {
      Find<QLineEdit>(dialog, "txtSotaNameEdit")->setText(QStringLiteral("Южная"));
      Find<QPushButton>(dialog, "cmdCancel")->click();
    });
    Find<QPushButton>(&form, "cmdEdit")->click();
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("Северная"));
    // a new count fills the grid from the document again
    Find<QComboBox>(&form, "txtHowSota")->setCurrentIndex(9);
    QCOMPARE(grid->rowCount(), 10);
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("Первая колония"));
    QCOMPARE(grid->item(5, 0)->text(), QStringLiteral("Шестая"));
    QCOMPARE(Find<QListWidget>(&form, "SotaListBox1")->count(), 10);
    Find<QPushButton>(&form, "cmdClose")->click();
    // OK stores the new count, while the name and address of settlement 1 keep the document's
    // values, because the rename was discarded by the reload.
    QCOMPARE(doc_.HowSotas, 10);
    QCOMPARE(doc_.SotaNames[1], "Первая колония");
    QCOMPARE(doc_.Adresses[1], "1.1.1");
  }

  // Settlement 1 gets one caderium cell holding three artifacts (codes 1, 8 and 101) and one
  // tower; settlement 0 gets one tower for the alliance tier.
  void statisticsPages() {
    TSotaCollectionItem& cell = doc_.ItemAt(kCellsPerSettlement + 7);  // settlement 1
    cell.TypeR = 1;
    cell.MaxArt = 4;
    cell.Art = {1, 8, 101, 0};
    PutTower(doc_, 1, 1, 42, 1);         // honeycomb caderium 12.8
    PutTower(doc_, 0, 1, 126, 3);        // alliance energy 2.15, settlement 0
    doc_.TowerArrayWar.Set({11, 1}, 9);  // settlement 1, defence
    doc_.TowerArrayWar.Set({11, 2}, 2);
    TfrmProp form(doc_, QString(), OptionsIni());
    auto* list1 = Find<QListWidget>(&form, "SotaListBox1");
    QCOMPARE(Text(&form, "lblSotaName"), QStringLiteral("Главная сота"));
    QCOMPARE(Text(&form, "lblPrihod1"), QStringLiteral("0"));
    list1->setCurrentRow(1);
    QCOMPARE(Text(&form, "lblSotaName"), QStringLiteral("Первая колония"));
    QCOMPARE(Text(&form, "lblSotaNameS"), QStringLiteral("Первая колония"));
    // Only lblS1, which has a bonus, is shown; the labels of rows without a bonus are hidden, as
    // lblS2 shows.
    QCOMPARE(Text(&form, "lblPrihod1"), QStringLiteral("431"));
    QCOMPARE(Text(&form, "lblPrihod2"), QStringLiteral("0"));
    QCOMPARE(Text(&form, "lblS1"), QStringLiteral("12,8%"));
    QVERIFY(!Find<QLabel>(&form, "lblS1")->isHidden());
    QVERIFY(Find<QLabel>(&form, "lblS2")->isHidden());
    // the alliance tier sums all settlements in use, whichever is selected
    QCOMPARE(Text(&form, "lblA3"), QStringLiteral("2,15%"));
    QVERIFY(!Find<QLabel>(&form, "lblA3")->isHidden());
    QCOMPARE(Text(&form, "lblAA"), QStringLiteral("0,43%"));
    QVERIFY(Find<QLabel>(&form, "lblW1")->isHidden());
    QVERIFY(!Find<QLabel>(&form, "lblW2")->isHidden());
    // The value of lblW2 is not checked, only that it is shown and ends with a percent sign.
    QVERIFY(Text(&form, "lblW2").endsWith(QLatin1Char('%')));

    auto* list2 = Find<QListWidget>(&form, "SotaListBox2");
    QCOMPARE(Text(&form, "lblKad1"), QStringLiteral("- крохотные артефакты 0"));
    // SotaListBox2 selects its settlement independently of SotaListBox1; the counts switch from 0
    // to the three artifacts of settlement 1.
    list2->setCurrentRow(1);
    QCOMPARE(Text(&form, "lblKad1"), QStringLiteral("- крохотные артефакты 1"));
    QCOMPARE(Text(&form, "lblKad2"), QStringLiteral("- малые артефакты 1"));
    QCOMPARE(Text(&form, "lblKad7"), QStringLiteral("- могучие сферы 1"));
    QCOMPARE(Text(&form, "lblKad9"), QStringLiteral("- колосальные сферы 0"));
    QCOMPARE(Text(&form, "lblNano1"), QStringLiteral("- крохотные артефакты 0"));
    QCOMPARE(Text(&form, "lblAllKad"), QStringLiteral("3"));
    QCOMPARE(Text(&form, "lblAllProd"), QStringLiteral("0"));
    QCOMPARE(Text(&form, "lblAll1"), QStringLiteral("- по кадериуму 1"));
    QCOMPARE(Text(&form, "lblAll2"), QStringLiteral("- нанокристаллам 0"));
    QCOMPARE(Text(&form, "lblAll"), QStringLiteral("3"));

    // the detail window counts the settlement of the page "Артефакты", not of the page "Бонус"
    list1->setCurrentRow(0);
    QString title, how8, how2, dohod42, sphere;
    // The dialog's texts are captured into locals by reference and read after the click returns,
    // because QCOMPARE inside the lambda could not stop this test.
    OnNextDialog([&](QDialog* dialog) {
      title = dialog->windowTitle();
      how8 = Text(dialog, "lblHow8");
      how2 = Text(dialog, "lblHow2");
      dohod42 = Text(dialog, "lblDohod42");
      sphere = Text(dialog, "lblHow101");
      Find<QPushButton>(dialog, "cmdCancel")->click();
    });
    Find<QPushButton>(&form, "cmdArts1")->click();
    QCOMPARE(title, QStringLiteral("Подробно по локальным артефактам  -  Кадериум"));
    QCOMPARE(how8, QStringLiteral("1 шт."));
    QCOMPARE(how2, QString());
    QCOMPARE(dohod42, QStringLiteral("Бонус +128"));
    QCOMPARE(sphere, QStringLiteral("1 шт."));
    form.reject();
    QCOMPARE(doc_.SotaIndex, 0);
  }

  // The detail window is built directly with two separate setups; closing it with reject must not
  // change the current settlement index of 1.
  void localBonusRowsPerResource() {
    doc_.SotaIndex = 1;
    {
      TfrmPropLocalBonus prodium(doc_, 5, 0);
      QCOMPARE(prodium.windowTitle(), QStringLiteral("Подробно по локальным артефактам  -  Продиум"));
      QCOMPARE(Text(&prodium, "lblDohod42"), QStringLiteral("Бонус +42"));
      // Every count is empty instead of "0", as no cell of this resource exists.
      QCOMPARE(Text(&prodium, "lblHow42"), QString());  // no prodium cells: every count empty
    }
    TfrmPropLocalBonus energy(doc_, 3, 2);
    QCOMPARE(Text(&energy, "lblDohod101"), QStringLiteral("Бонус +800"));
    QCOMPARE(Text(&energy, "lblDohod102"), QStringLiteral("Бонус +1200"));
    QCOMPARE(Text(&energy, "lblDohod103"), QStringLiteral("Бонус +2000"));
    // every row names its artifact: the kind (its box names the size), the sphere's whole name
    for (int code = 1; code <= 42; ++code)
      QCOMPARE(Text(&energy, ("lblName" + std::to_string(code)).c_str()),
               QString::fromStdString(hexoria::ArtKindName(3, (code - 1) % 7 + 1)));
    QCOMPARE(Text(&energy, "lblName101"),
             QStringLiteral("Могучая Сфера ") + QString::fromStdString(hexoria::SphereName(3)));
    energy.reject();
    QCOMPARE(doc_.SotaIndex, 1);
  }

  void forumReportOnTheClipboard_data() {
    QTest::addColumn<bool>("bbcode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << false << QStringLiteral("forum_report/plain.txt");
    QTest::newRow("bbcode") << true << QStringLiteral("forum_report/bbcode.txt");
  }

  // Towers go into settlements 0 to 3 while the document stores a count of 10; the window's count
  // is then set by index 2, and the expected text files fix the result.
  void forumReportOnTheClipboard() {
    QFETCH(bool, bbcode);
    QFETCH(QString, expected);
    // the towers of the report's fixture; the count chosen in the window rules, not the stored one
    PutTower(doc_, 0, 1, 85, 1);
    PutTower(doc_, 0, 2, 85, 1);
    PutTower(doc_, 0, 3, 94, 1);
    PutTower(doc_, 0, 4, 30, 1);
    PutTower(doc_, 0, 5, 300, 2);
    PutTower(doc_, 0, 6, 126, 3);
    PutTower(doc_, 1, 20, 105, 4);
    PutTower(doc_, 2, 1, 100, 0);
    PutTower(doc_, 2, 2, 44, 5);
    PutTower(doc_, 3, 1, 126, 5);
    doc_.HowSotas = 10;
    const TSotaCollection before = doc_;
    TfrmProp form(doc_, QString(), OptionsIni());
    Find<QComboBox>(&form, "txtHowSota")->setCurrentIndex(2);
    Find<QTabWidget>(&form, "PageControl1")->setCurrentIndex(1);
    Find<QCheckBox>(&form, "chkBBCode")->setChecked(bbcode);
    QApplication::clipboard()->clear();
    Find<QPushButton>(&form, "cmdCopy")->click();
    QCOMPARE(QApplication::clipboard()->text(), DataText(expected));
    form.reject();
    // Changing the count in the window and copying the report must leave the document untouched
    // after reject.
    QVERIFY(doc_ == before);
  }
};

// LC_ALL is set before QApplication exists, so that the comma decimals and the date formats follow
// the Russian locale.
int main(int argc, char** argv) {
  // The figures and dates of these tests are written as a Russian system shows them.
  qputenv("LC_ALL", "ru_RU.UTF-8");
  QApplication app(argc, argv);
  TfrmPropTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "frm_prop_test.moc"
