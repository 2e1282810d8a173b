// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace hexoria {

class TOrmaPropStorage;
class TSotaCollection;
class UpdateClient;

// "Проверка новой версии": asks the maker's site whether a newer version exists and shows its
// answer; the second page keeps the HTTP proxy, whose user name and password are stored encrypted.
class TfrmUpdate : public QDialog {
  Q_OBJECT
 public:
  // The placeholder the password field shows while the stored password is kept.
  static constexpr const char* kPasswordPlaceholder = "Password";

  TfrmUpdate(const TSotaCollection& doc, QWidget* parent = nullptr);
  ~TfrmUpdate() override;

  // Sends the question; the answer or the failure lands in Memo2 and `updateFinished` follows.
  void cmdUpdateClick();
  void chkProxyClick();
  void Label7Click();
  bool Busy() const;

 signals:
  void updateFinished(bool ok);

 protected:
  void showEvent(QShowEvent* event) override;

 public:
  // Closing stores the settings and the credentials (the weekly check destroys the window without).
  void done(int result) override;

 private:
  void FormCreate();
  void FormClose();
  void UpdateDone(bool ok, const QString& text, const QString& error);

  const TSotaCollection& doc_;
  QString storedPassword_;
  QString siteRoot_;
  TOrmaPropStorage* storage_ = nullptr;
  UpdateClient* client_ = nullptr;

  QTabWidget* PageControl1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QLabel* Label7 = nullptr;
  QCheckBox* chkProxy = nullptr;
  QLineEdit* txtProxy = nullptr;
  QLineEdit* txtPort = nullptr;
  QLineEdit* txtName = nullptr;
  QLineEdit* txtPass = nullptr;
  QPushButton* cmdUpdate = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace hexoria
