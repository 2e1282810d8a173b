// SPDX-License-Identifier: GPL-3.0-or-later
// ctest-name: TfrmImport
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "document/default_geography.h"
#include "document/sota_collection.h"
#include "main/frm_import.h"
#include "persistence/document_file.h"
#include "widgets/message_service.h"
#include "widgets/option_button.h"
#include "window_test_support.h"

using namespace hexoria;
using hexoria::test::Find;

// Each test builds a TfrmImport over doc_, loads source files written into dir_, and reads results
// through the scripted message service.
class TfrmImportTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedMessageService> messages_;
  // doc_ is the target document, emptied by NewDocument in init before each test.
  TSotaCollection doc_;

  QString Path(const QString& name) const { return dir_->filePath(name); }

  // A full document whose first colony is named and holds one caderium cell and one tower row.
  QString FullSource() {
    TSotaCollection source;
    source.NewDocument();
    source.SotaNames[0] = "Их главная";
    source.SotaNames[1] = "Их колония";
    source.SotaNames[2] = "Их вторая";
    source.Adresses[1] = "7.7.7";
    // Cell 3 of the second settlement (index kCellsPerSettlement + 3) is marked so the test can
    // see where it lands.
    source.ItemAt(kCellsPerSettlement + 3).TypeR = 1;
    // Tower entries are keyed by row 21 here; importing the source's second settlement into the
    // target's third shows the value at row 41.
    source.TowerArray.Set({21, 1}, 126);
    source.TowerArray.Set({21, 2}, 5);
    SaveDocumentFile(source, Path("full.xml").toStdString());
    return Path("full.xml");
  }

  // A document of an earlier release: one settlement of 462 cells with a tower array.
  QString OneSettlementSource() {
    TSotaCollection source;
    // The old version string together with a single settlement of cells makes this source offer
    // only its main honeycomb.
    source.FileVersion = "1.4";
    source.SotaNames[0] = "Старая";
    // Every cell gets TypeZ 1; the import test expects TypeR 4 on the copied cells.
    for (int i = 0; i < kCellsPerSettlement; ++i) source.AddCell(CellKeyOfIndex(i), 4, 1, 0, 0, 0, 0).TypeZ = 1;
    ResetTowerArray(source);
    SaveDocumentFile(source, Path("old.xml").toStdString());
    return Path("old.xml");
  }

  // Returns an empty string past the end, so a check can index a message that was never shown.
  QString Shown(size_t i) const { return i < messages_->shown.size() ? messages_->shown[i].text : QString(); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    messages_.reset();  // the old service uninstalls itself only when it goes
    messages_ = std::make_unique<ScriptedMessageService>();
    doc_.NewDocument();
    // The target's third slot gets its own name, so the test can see that rad1_3 is labelled from
    // the target.
    doc_.SotaNames[2] = "Моя вторая";
  }

  void okWithoutAFile() {
    const TSotaCollection before = doc_;
    TfrmImport form(doc_, dir_->path());
    QCOMPARE(form.windowTitle(), QStringLiteral("Импорт"));
    // Defaults: the first source settlement and the first target slot.
    QVERIFY(Find<OptionButton>(&form, "rad1")->isChecked());
    QVERIFY(Find<OptionButton>(&form, "rad1_1")->isChecked());
    QCOMPARE(Find<OptionButton>(&form, "rad1_3")->text(), QStringLiteral("Моя вторая"));
    // Before a file is loaded, source buttons show default settlement names.
    QCOMPARE(Find<OptionButton>(&form, "rad2")->text(), QStringLiteral("Первая колония"));
    Find<QPushButton>(&form, "cmdOK")->click();
    QCOMPARE(messages_->shown.size(), size_t(1));
    QCOMPARE(messages_->shown[0].text, QStringLiteral("Выберите файл"));
    QCOMPARE(messages_->shown[0].caption, QStringLiteral("Олибка"));
    QVERIFY(!form.Imported());
    // OK without a file shows only the request for a file and leaves the target document
    // unchanged.
    QVERIFY(doc_ == before);
  }

  void importsTheChosenSettlement() {
    const QString path = FullSource();
    TfrmImport form(doc_, dir_->path());
    int imported = 0;
    form.onImported = [&imported] { ++imported; };
    messages_->fileNames.push_back(path);
    Find<QPushButton>(&form, "cmdFile")->click();
    QCOMPARE(Find<QLineEdit>(&form, "txtFile")->text(), path);
    QCOMPARE(Find<OptionButton>(&form, "rad1")->text(), QStringLiteral("Их главная"));
    QCOMPARE(Find<OptionButton>(&form, "rad2")->text(), QStringLiteral("Их колония"));
    QVERIFY(Find<OptionButton>(&form, "rad3")->isEnabled());
    // rad2 chooses the source's second settlement; rad1_3 sends it to the target's third slot,
    // index 2.
    Find<OptionButton>(&form, "rad2")->click();
    Find<OptionButton>(&form, "rad1_3")->click();
    Find<QPushButton>(&form, "cmdOK")->click();
    QVERIFY(form.Imported());
    // onImported runs once per successful import.
    QCOMPARE(imported, 1);
    QCOMPARE(messages_->shown.back().text, QStringLiteral("Импорт завершен"));
    QCOMPARE(messages_->shown.back().caption, QStringLiteral("Сообщение"));
    QCOMPARE(doc_.SotaNames[2], "Их колония");
    QCOMPARE(doc_.Adresses[2], "7.7.7");
    QCOMPARE(doc_.ItemAt(2 * kCellsPerSettlement + 3).TypeR, 1);
    QCOMPARE(doc_.TowerArray.At({41, 1}), 126);
    // The other slots of the target keep their own data.
    QCOMPARE(doc_.SotaNames[1], "Первая колония");
  }

  void oneSettlementSourceOffersOnlyTheMainHoneycomb() {
    const QString path = OneSettlementSource();
    TfrmImport form(doc_, dir_->path());
    messages_->fileNames.push_back(path);
    Find<QPushButton>(&form, "cmdFile")->click();
    QCOMPARE(Find<OptionButton>(&form, "rad1")->text(), QStringLiteral("Старая"));
    // Settlements the source lacks are disabled but keep their default labels.
    QVERIFY(!Find<OptionButton>(&form, "rad2")->isEnabled());
    QVERIFY(!Find<OptionButton>(&form, "rad3")->isEnabled());
    QCOMPARE(Find<OptionButton>(&form, "rad3")->text(), QStringLiteral("Вторая колония"));
    Find<OptionButton>(&form, "rad1_2")->click();
    Find<QPushButton>(&form, "cmdOK")->click();
    QCOMPARE(doc_.SotaNames[1], "Старая");
    // The old source's main settlement lands in target slot index 1, whose first cell is at
    // kCellsPerSettlement.
    QCOMPARE(doc_.ItemAt(kCellsPerSettlement).TypeR, 4);
    QCOMPARE(doc_.ItemAt(kCellsPerSettlement).TypeZ, 1);
  }

  void failedLoadKeepsThePreviousSourceAndFile() {
    const QString good = FullSource();
    QFile bad(Path("bad.xml"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("<Sota-list><PlayerName>x</PlayerName></Sota-list>");
    bad.close();
    TfrmImport form(doc_, dir_->path());
    // Three file choices are queued in order: a good file, malformed XML and a missing file.
    messages_->fileNames = {good, Path("bad.xml"), Path("missing.xml")};
    Find<QPushButton>(&form, "cmdFile")->click();
    Find<OptionButton>(&form, "rad2")->click();
    for (int i = 0; i < 2; ++i) {
      Find<QPushButton>(&form, "cmdFile")->click();
      // Both failed loads report a critical error, while the file field and the source labels keep
      // the good file.
      QCOMPARE(messages_->shown.back().caption, QStringLiteral("Критическая ошибка"));
      QVERIFY(messages_->shown.back().text.startsWith(QStringLiteral("Ошибка открытия файла")));
      QCOMPARE(Find<QLineEdit>(&form, "txtFile")->text(), good);
      QCOMPARE(Find<OptionButton>(&form, "rad2")->text(), QStringLiteral("Их колония"));
    }
    // The successful first load adds no message, so only the two failures were shown.
    QCOMPARE(messages_->shown.size(), size_t(2));
    // "ОК" imports the file that is still named, not what the failed loads read
    Find<QPushButton>(&form, "cmdOK")->click();
    // rad2 stays chosen and the default target slot is index 0, so colony 2 of the good file lands
    // in slot 0.
    QCOMPARE(doc_.SotaNames[0], "Их колония");
    QCOMPARE(doc_.ItemAt(3).TypeR, 1);
  }

  void sourceRemovedAfterChoosingAndCancel() {
    const QString path = FullSource();
    const TSotaCollection before = doc_;
    {
      TfrmImport form(doc_, dir_->path());
      messages_->fileNames.push_back(path);
      Find<QPushButton>(&form, "cmdFile")->click();
      // The source is removed after loading, so OK has to check the file again and must import
      // nothing.
      QVERIFY(QFile::remove(path));
      Find<QPushButton>(&form, "cmdOK")->click();
      QCOMPARE(messages_->shown.back().text, QStringLiteral("Файл ") + path + QStringLiteral(" не существует"));
      QCOMPARE(messages_->shown.back().caption, QStringLiteral("Ошибка"));
      QVERIFY(!form.Imported());
    }
    const QString again = FullSource();
    TfrmImport form(doc_, dir_->path());
    messages_->fileNames.push_back(again);
    Find<QPushButton>(&form, "cmdFile")->click();
    // Cancel after a successful load leaves doc_ equal to its earlier copy.
    Find<QPushButton>(&form, "cmdCancel")->click();
    QVERIFY(!form.Imported());
    QVERIFY(doc_ == before);
  }
};

QTEST_MAIN(TfrmImportTest)
#include "frm_import_test.moc"
