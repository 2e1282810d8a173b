// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmMainReadability
// What a player reads first in the planner window: whole names on the labels and the settlement
// tabs at any number of settlements, and the reason of a failed save in Russian.
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cerrno>
#include <memory>

#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "main/settlement_tabs.h"
#include "persistence/safe_file.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"

using hexoria::HoneycombField;
using hexoria::MessageService;
using hexoria::ScriptedMessageService;
using hexoria::SettlementTabs;
using hexoria::TfrmMain;

namespace {

const char* const kNames[10] = {"Главная сота",      "Первая колония", "Вторая колония", "Третья колония",
                                "Четвертая колония", "Пятая колония",  "Шестая колония", "Седьмая колония",
                                "Восьмая колония",   "Девятая колония"};

// True when `text` in the widget's own font fits the widget's contents, the whole of which lies
// inside `area` (given in the coordinates of `area`).
bool Whole(QWidget* widget, const QString& text, QWidget* area) {
  const int needed = QFontMetrics(widget->font()).horizontalAdvance(text);
  const QRect shown(widget->mapTo(area, widget->contentsRect().topLeft()), widget->contentsRect().size());
  return needed <= widget->contentsRect().width() && area->rect().contains(shown);
}

}  // namespace

class TfrmMainReadabilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;

  // A window on a document of `count` settlements with long names, the last one current.
  std::unique_ptr<TfrmMain> Start(int count) {
    auto w = std::make_unique<TfrmMain>();
    auto& doc = w->Document();
    doc.HowSotas = count;
    doc.SotaIndex = count - 1;
    doc.PlayerName = "Константинопольский";
    doc.WorldName = "Вселенная Гексории-2";
    for (int i = 0; i < 10; ++i) {
      doc.SotaNames[static_cast<size_t>(i)] = kNames[i];
      doc.Adresses[static_cast<size_t>(i)] = "1234:5678:91";
    }
    w->show();
    QCoreApplication::processEvents();  // layouts settle as they do before the first paint
    return w;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    hexoria::SetSettingsFolder(dir_->path());
    messages_ = std::make_unique<ScriptedMessageService>();
  }

  void cleanup() {
    hexoria::SetWriteFunctionForTests(nullptr);
    messages_.reset();
    dir_.reset();
  }

  void everyNameIsWhole_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("3 settlements") << 3;
    QTest::newRow("10 settlements") << 10;
  }

  void everyNameIsWhole() {
    QFETCH(int, count);
    auto w = Start(count);
    QWidget* client = w->centralWidget();
    for (const char* name : {"lblPlayerName", "lblSotaName", "lblAdress", "lblWorld"}) {
      auto* label = w->findChild<QLabel*>(QLatin1String(name));
      QVERIFY(!label->text().isEmpty());
      QVERIFY2(Whole(label, label->text(), client), name);
    }
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblSotaName"))->text(), QString::fromUtf8(kNames[count - 1]));

    // every tab shows its whole name inside the strip, no tab covers another, and the strip lies
    // between the field pages and the status bar
    auto* tabs = w->findChild<SettlementTabs*>(QStringLiteral("TabControl1"));
    QCOMPARE(tabs->Count(), count);
    for (int i = 0; i < count; ++i) {
      QToolButton* tab = tabs->Button(i);
      QCOMPARE(tab->text(), QString::fromUtf8(kNames[i]));
      QCOMPARE(tab->toolTip(), tab->text());
      QVERIFY2(Whole(tab, tab->text(), tabs), kNames[i]);
      QVERIFY2(tab->width() >= tab->sizeHint().width(), kNames[i]);
      for (int j = 0; j < i; ++j) QVERIFY(!tab->geometry().intersects(tabs->Button(j)->geometry()));
    }
    QVERIFY(client->rect().contains(QRect(tabs->mapTo(client, QPoint(0, 0)), tabs->size())));
    const QWidget* pages = w->findChild<QWidget*>(QStringLiteral("PageControl1"));
    QVERIFY(tabs->geometry().top() >= pages->geometry().bottom());
    QVERIFY(w->statusBar()->geometry().top() >= tabs->mapTo(w.get(), QPoint(0, tabs->height())).y());
    QVERIFY(tabs->RowCount() <= 2);
  }

  // The labels lie beside the map, never over it, at any size of the window.
  void labelsNeverCoverTheMap() {
    auto w = Start(10);
    QWidget* client = w->centralWidget();
    auto* labels = w->findChild<QWidget*>(QStringLiteral("DocumentLabels"));
    const QWidget* pages = w->findChild<QWidget*>(QStringLiteral("PageControl1"));
    for (QSize size : {w->size(), QSize(700, 420), QSize(1500, 950)}) {
      w->resize(size);
      QCoreApplication::processEvents();
      const QRect area(labels->mapTo(client, QPoint(0, 0)), labels->size());
      QVERIFY(!area.intersects(pages->geometry()));
      QVERIFY(client->rect().contains(area));
    }
  }

  void tabsTakeOneRowWhenTheyFit() {
    auto w = Start(10);
    auto* tabs = w->findChild<SettlementTabs*>(QStringLiteral("TabControl1"));
    const int pagesTall = w->findChild<QWidget*>(QStringLiteral("PageControl1"))->height();
    QVERIFY(tabs->RowCount() > 1);
    // short names fit in one row again, and the window gives the row back
    for (int i = 0; i < 10; ++i) w->Document().SotaNames[static_cast<size_t>(i)] = std::to_string(i + 1);
    w->ShowDocumentLabels();
    QCOMPARE(tabs->RowCount(), 1);
    QTRY_VERIFY(w->findChild<QWidget*>(QStringLiteral("PageControl1"))->height() > pagesTall);
    QCOMPARE(tabs->height(), tabs->Button(0)->height());
  }

  void failedSaveGivesTheReasonInRussian_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("permission") << EACCES << QStringLiteral("Нет прав доступа к файлу или папке");
    QTest::newRow("not permitted") << EPERM
                                   << QStringLiteral("Операция не разрешена: нет прав на изменение файла или папки");
    QTest::newRow("disk full") << ENOSPC << QStringLiteral("На диске не осталось свободного места");
  }

  void failedSaveGivesTheReasonInRussian() {
    QFETCH(int, error);
    QFETCH(QString, reason);
    auto w = Start(3);
    w->MarkModified();
    hexoria::SetWriteFunctionForTests([error](int, const char*, size_t) -> long {
      errno = error;
      return -1;
    });
    const QString path = dir_->filePath(QStringLiteral("doc.xml"));
    messages_->fileNames.push_back(path);
    QVERIFY(!w->cmdSaveClick());
    QCOMPARE(messages_->shown.size(), size_t(1));
    QCOMPARE(messages_->shown[0].text, QStringLiteral("Ошибка сохранения файла ") + path +
                                           QStringLiteral("\n\nCannot create file \"") + path + QStringLiteral("\". ") +
                                           reason);
    QVERIFY(w->Modified());
    QVERIFY(w->NewFile());
    QVERIFY(!QFile::exists(path));
  }
};

QTEST_MAIN(TfrmMainReadabilityTest)
#include "frm_main_readability_test.moc"
