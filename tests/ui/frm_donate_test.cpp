// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmDonate
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "persistence/ini_file.h"
#include "screenshot_support.h"
#include "service/frm_about.h"
#include "service/frm_donate.h"
#include "service/service_addresses.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"
#include "window_test_support.h"

using hexoria::ScriptedMessageService;
using hexoria::TfrmAbout;
using hexoria::TfrmDonate;
using hexoria::test::Find;

class TfrmDonateTest : public QObject {
  Q_OBJECT

 private:
  // Each test gets a fresh settings folder, so options.ini starts without ShowDonate.
  std::unique_ptr<QTemporaryDir> dir_;
  // The scripted service records the URLs the window opens and the messages it shows, instead of
  // acting on them.
  std::unique_ptr<ScriptedMessageService> messages_;

  std::string OptionsIni() const { return dir_->filePath(QStringLiteral("options.ini")).toStdString(); }
  // Returns "absent" when the key is missing, which keeps it apart from the stored values "0" and
  // "1".
  std::string ShowDonate() const { return hexoria::ReadIniValue(OptionsIni(), "Options", "ShowDonate", "absent"); }

  std::unique_ptr<TfrmDonate> Open() {
    auto w = std::make_unique<TfrmDonate>();
    w->show();
    return w;
  }

  // Clicks 6 pixels from the left edge, halfway down the control.
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

 private slots:
  // Each test gets its own folder and message recorder. The Site option points at a test site, so
  // payment and about URLs are predictable.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    hexoria::SetSettingsFolder(dir_->path());
    messages_ = std::make_unique<ScriptedMessageService>();
    // The Service/Site value becomes the root of every opened URL below.
    hexoria::WriteIniValue(OptionsIni(), "Service", "Site", "http://mirror.test:81/");
  }

  void cleanup() {
    messages_.reset();
    dir_.reset();
  }

  // The defaults are rad1 with the first amount "5$", and the rouble list is hidden.
  void defaults() {
    auto w = Open();
    QCOMPARE(w->windowTitle(), QStringLiteral("Поддержка программы Orma Гексория"));
    const QStringList lines = Find<QPlainTextEdit>(w.get(), "Memo1")->toPlainText().split(QLatin1Char('\n'));
    // The memo text is 14 lines, with a blank fourth line.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.first(), QStringLiteral("Orma Гексория является бесплатной программой, и Вы имеете "));
    QCOMPARE(lines.value(3), QString());
    QCOMPARE(lines.value(9), QStringLiteral("мнению стоит Orma Гексория, и нажмите кнопку «Заплатить». "));
    QCOMPARE(lines.last(), QStringLiteral("Спасибо."));
    QCOMPARE(Find<QLabel>(w.get(), "Image1")->size(), QSize(88, 31));
    auto* ue = Find<QComboBox>(w.get(), "txtSummaUE");
    auto* rub = Find<QComboBox>(w.get(), "txtSummaRub");
    QVERIFY(Find<QRadioButton>(w.get(), "rad1")->isChecked());
    QCOMPARE(ue->currentText(), QStringLiteral("5$"));
    QCOMPARE(rub->currentText(), QStringLiteral("150 руб."));
    QCOMPARE(ue->count(), 7);
    QCOMPARE(rub->itemText(6), QStringLiteral("1500 руб."));
    QVERIFY(ue->isVisible());
    QVERIFY(!rub->isVisible());
    // Both amount lists share one place in the window, and the radios choose which of them is
    // visible.
    QCOMPARE(rub->geometry(), ue->geometry());
    QVERIFY(!Find<QCheckBox>(w.get(), "chkShow")->isChecked());  // "ShowDonate" absent reads "1"
    hexoria::test::SaveScreenshot(w.get(), QStringLiteral("frmDonate"));

    Click(Find<QRadioButton>(w.get(), "rad2"));
    QVERIFY(rub->isVisible() && !ue->isVisible());
    Click(Find<QRadioButton>(w.get(), "rad1"));
    QVERIFY(ue->isVisible() && !rub->isVisible());

    // Pay with the default amount opens one URL carrying code=1 and the amount 5.
    QTest::mouseClick(Find<QPushButton>(w.get(), "cmdPay"), Qt::LeftButton);
    QCOMPARE(messages_->opened.size(), size_t{1});
    QCOMPARE(messages_->opened.back().toString(),
             QStringLiteral("http://mirror.test:81/program/oplatadonate.php?code=1&method=WMZ&cena=5"));
  }

  // An empty "opened" value means the window refuses the amount.
  void amounts_data() {
    QTest::addColumn<bool>("roubles");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");  // empty: the amount is refused
    QTest::newRow("abc") << false << "abc"
                         << "";
    QTest::newRow("empty roubles") << true << ""
                                   << "";
    QTest::newRow("25 руб.") << true << "25 руб."
                             << "method=WMR&cena=25";
    QTest::newRow("1500 руб.") << true << "1500 руб."
                               << "method=WMR&cena=1500";
    // The amount comes from the digits in the text: "$ 1 2" gives 12 and "25 руб." gives 25. Text
    // without digits, such as "abc" or "", is refused.
    QTest::newRow("$ 1 2") << false << "$ 1 2"
                           << "method=WMZ&cena=12";
  }

  void amounts() {
    QFETCH(bool, roubles);
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    auto w = Open();
    // The roubles radio is switched on before the text is typed, so the text goes into the visible
    // rouble list.
    if (roubles) Click(Find<QRadioButton>(w.get(), "rad2"));
    Find<QComboBox>(w.get(), roubles ? "txtSummaRub" : "txtSummaUE")->setEditText(typed);
    QTest::mouseClick(Find<QPushButton>(w.get(), "cmdPay"), Qt::LeftButton);
    // A refused amount shows one error message, opens no URL and leaves the window open.
    if (opened.isEmpty()) {
      QVERIFY(messages_->opened.empty());
      QCOMPARE(messages_->shown.size(), size_t{1});
      QCOMPARE(messages_->shown.front().text, QStringLiteral("Некоректная сумма"));
      QCOMPARE(messages_->shown.front().caption, QStringLiteral("Ошибка"));
      QVERIFY(w->isVisible());  // the window stays for another amount
    } else {
      QVERIFY(messages_->shown.empty());
      QCOMPARE(messages_->opened.size(), size_t{1});
      QCOMPARE(messages_->opened.front().toString(),
               QStringLiteral("http://mirror.test:81/program/oplatadonate.php?code=1&") + opened);
    }
  }

  // Cancel writes ShowDonate "1".
  void showAtStartFollowsTheCheckBox() {
    {
      auto w = Open();
      QTest::mouseClick(Find<QPushButton>(w.get(), "cmdCancel"), Qt::LeftButton);
      QVERIFY(!w->isVisible());
    }
    QCOMPARE(ShowDonate(), std::string("1"));
    {
      auto w = Open();
      Click(Find<QCheckBox>(w.get(), "chkShow"));
      w->close();
    }
    // Ticking chkShow and closing the window writes "0", so a ticked box is stored as "0".
    QCOMPARE(ShowDonate(), std::string("0"));
    {
      auto w = Open();
      // The stored "0" reopens as a ticked box, and unticking it writes "1" again.
      QVERIFY(Find<QCheckBox>(w.get(), "chkShow")->isChecked());
      Click(Find<QCheckBox>(w.get(), "chkShow"));
      w->close();
    }
    QCOMPARE(ShowDonate(), std::string("1"));
  }

  // The about box shows the title, the site from options.ini, a logo, the maker and the licence
  // text.
  void aboutBox() {
    TfrmAbout w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(Find<QLabel>(&w, "lblTitle")->text(), QStringLiteral("Orma Гексория v1.18"));
    QVERIFY(Find<QLabel>(&w, "lblSite")->text().contains(QStringLiteral("http://mirror.test:81")));
    QVERIFY(!Find<QLabel>(&w, "imgLogo")->pixmap().isNull());
    QVERIFY(!Find<QLabel>(&w, "lblMaker")->text().isEmpty());
    QVERIFY(Find<QLabel>(&w, "lblLicense")->text().contains(QStringLiteral("GNU General Public License версии 3")));
    hexoria::test::SaveScreenshot(&w, QStringLiteral("frmAbout"));
    // lblSiteClick opens the site root itself, without a payment path.
    w.lblSiteClick();
    QCOMPARE(messages_->opened.size(), size_t{1});
    QCOMPARE(messages_->opened.front(), QUrl(QStringLiteral("http://mirror.test:81")));
    QTest::mouseClick(Find<QPushButton>(&w, "cmdOK"), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
  }

  // An empty Site value makes the about box fall back to BuiltInSiteRoot.
  void aboutBoxWithTheBuiltInSite() {
    hexoria::WriteIniValue(OptionsIni(), "Service", "Site", "");
    TfrmAbout w;
    QVERIFY(Find<QLabel>(&w, "lblSite")->text().contains(QString::fromStdString(hexoria::BuiltInSiteRoot())));
  }
};

QTEST_MAIN(TfrmDonateTest)
#include "frm_donate_test.moc"
