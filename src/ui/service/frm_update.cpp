// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/frm_update.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "persistence/settings_table.h"
#include "service/credential_cipher.h"
#include "service/service_addresses.h"
#include "service/update_client.h"
#include "service/update_request.h"
#include "widgets/message_service.h"
#include "widgets/orma_prop_storage.h"
#include "widgets/settings_folder.h"

namespace hexoria {
namespace {

// The dialog opens at this size; unlike the other service dialogs it stays resizable.
constexpr int kWindowWidth = 430;
constexpr int kWindowHeight = 268;

QString OptionsIniPath() {
  return SettingsFilePath(QString::fromUtf8(kOptionsIni.data(), qsizetype(kOptionsIni.size())));
}

QLineEdit* Edit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  return edit;
}

}  // namespace

TfrmUpdate::TfrmUpdate(const TSotaCollection& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName(QStringLiteral("frmUpdate"));
  setWindowTitle(QStringLiteral("Проверка новой версии"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));

  auto* page1 = new QWidget;
  page1->setObjectName(QStringLiteral("TabSheet1"));
  auto* label1 = new QLabel(QStringLiteral("Информация доступная с сервера"), page1);
  Memo2 = new QPlainTextEdit(page1);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setReadOnly(true);
  Label7 = new QLabel(page1);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label7->setText(QStringLiteral("<a href=\"download\">Скачать новую версию</a>"));
  Label7->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  Label7->setCursor(Qt::PointingHandCursor);
  connect(Label7, &QLabel::linkActivated, this, [this] { Label7Click(); });
  auto* page1Layout = new QVBoxLayout(page1);
  page1Layout->addWidget(label1);
  page1Layout->addWidget(Memo2, 1);
  page1Layout->addWidget(Label7, 0, Qt::AlignRight);
  PageControl1->addTab(page1, QStringLiteral("Новая версия"));

  auto* page2 = new QWidget;
  page2->setObjectName(QStringLiteral("TabSheet2"));
  chkProxy = new QCheckBox(QStringLiteral("Использовать прокси-сервер"), page2);
  chkProxy->setObjectName(QStringLiteral("chkProxy"));
  connect(chkProxy, &QCheckBox::clicked, this, [this] { chkProxyClick(); });
  txtProxy = Edit("txtProxy", page2);
  txtPort = Edit("txtPort", page2);
  txtPort->setMaxLength(5);
  txtName = Edit("txtName", page2);
  txtPass = Edit("txtPass", page2);
  txtPass->setEchoMode(QLineEdit::Password);
  // The password is never shown in clear; see FormCreate for what the field holds.
  txtPass->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // masked with "*"
  auto* grid = new QGridLayout(page2);
  grid->addWidget(chkProxy, 0, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("HTTP-прокси:"), page2), 1, 0);
  grid->addWidget(txtProxy, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Порт:"), page2), 1, 2);
  grid->addWidget(txtPort, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Имя пользователя:"), page2), 2, 0);
  grid->addWidget(txtName, 2, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Пароль:"), page2), 3, 0);
  grid->addWidget(txtPass, 3, 1, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(4, 1);
  // The port field is fixed to the width of six digits plus 12 pixels, enough for any five-digit
  // port the length limit allows.
  txtPort->setFixedWidth(txtPort->fontMetrics().horizontalAdvance(QStringLiteral("655350")) + 12);
  PageControl1->addTab(page2, QStringLiteral("Прокси сервер"));

  cmdUpdate = new QPushButton(QStringLiteral("Обновить"), this);
  cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
  cmdUpdate->setDefault(true);
  connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdateClick(); });
  cmdCancel = new QPushButton(QStringLiteral("Закрыть"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdUpdate);
  buttons->addWidget(cmdCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  layout->addLayout(buttons);
  resize(kWindowWidth, kWindowHeight);

  // The client is a child of the dialog, so it goes with it. Its finished signal ends every
  // request in UpdateDone.
  client_ = new UpdateClient(this);
  connect(client_, &UpdateClient::finished, this, &TfrmUpdate::UpdateDone);

  // Runs once, during construction, after every field exists, because it fills them and sets
  // Label7's tool tip.
  FormCreate();
}

TfrmUpdate::~TfrmUpdate() = default;

void TfrmUpdate::FormCreate() {
  siteRoot_ = QString::fromStdString(SiteRoot(OptionsIniPath().toStdString()));
  txtProxy->clear();
  txtPort->clear();
  // CreateFor may give no storage; every later use checks for null, and then the proxy fields just
  // start empty.
  storage_ = TOrmaPropStorage::CreateFor(this);
  if (storage_ != nullptr) {
    storage_->Restore();
  }
  const QString name = storage_ != nullptr ? storage_->ReadValue(QStringLiteral("ProxyName"), QString()) : QString();
  txtName->setText(QString::fromStdString(ReadCredential(name.toStdString())));
  const QString pass = storage_ != nullptr ? storage_->ReadValue(QStringLiteral("ProxyPass"), QString()) : QString();
  storedPassword_ = QString::fromStdString(ReadCredential(pass.toStdString()));
  // The stored password is kept in storedPassword_, and the field only shows kPasswordPlaceholder.
  // Untouched, the placeholder stands for the stored password in cmdUpdateClick and FormClose.
  txtPass->setText(storedPassword_.isEmpty() ? QString() : QLatin1String(kPasswordPlaceholder));
  Label7->setToolTip(QString::fromStdString(DownloadAddress(siteRoot_.toStdString())));
}

void TfrmUpdate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The check box may have been restored from storage, so on each show the fields are enabled and
  // coloured to match it, and the first page is brought forward.
  chkProxyClick();
  PageControl1->setCurrentIndex(0);
}

void TfrmUpdate::chkProxyClick() {
  // Each of the four fields is enabled only while the box is ticked.
  const bool on = chkProxy->isChecked();
  for (QLineEdit* edit : {txtProxy, txtPort, txtName, txtPass}) {
    edit->setEnabled(on);
    QPalette palette = edit->palette();
    // ticked: the colour of an input field; otherwise the colour of the buttons
    const QColor colour = on ? this->palette().color(QPalette::Active, QPalette::Base)
                             : this->palette().color(QPalette::Active, QPalette::Button);
    // The colour is set for every colour group, so a disabled field shows the button colour rather
    // than the style's disabled look.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      palette.setColor(group, QPalette::Base, colour);
    edit->setPalette(palette);
  }
}

void TfrmUpdate::Label7Click() {
  ShellOpen(this, QUrl(QString::fromStdString(DownloadAddress(siteRoot_.toStdString()))));
}

bool TfrmUpdate::Busy() const { return client_->Busy(); }

void TfrmUpdate::cmdUpdateClick() {
  // The button stays disabled and the cursor busy until UpdateDone, so only one request runs at a
  // time.
  cmdUpdate->setEnabled(false);
  setCursor(Qt::BusyCursor);
  ProxySettings proxy;
  if (chkProxy->isChecked()) {
    proxy.use = true;
    proxy.user = txtName->text();
    // A field still holding the placeholder means the password was not changed, so the stored one
    // is sent.
    proxy.password = txtPass->text() == QLatin1String(kPasswordPlaceholder) ? storedPassword_ : txtPass->text();
    proxy.host = txtProxy->text();
    bool number = false;
    const int port = txtPort->text().trimmed().toInt(&number);
    // A port that is not a number, or falls outside 1..65535, becomes 80. Example: "8080" gives
    // 8080, while "70000" or "" gives 80.
    proxy.port = number && port > 0 && port <= 65535 ? port : 80;
  }
  Memo2->clear();
  // The query value is built from the document given at construction when the button is pressed,
  // so it reflects the document as it is then.
  const std::string value = UpdateQueryValue(doc_);
  client_->Get(QString::fromStdString(UpdateAddress(siteRoot_.toStdString(), value)), proxy);
}

void TfrmUpdate::UpdateDone(bool ok, const QString& text, const QString& error) {
  // On failure the memo shows the site root, a blank line and the client's error in place of the
  // server's text.
  QString shown =
      ok ? text : QStringLiteral("Невозможно соединится с ") + siteRoot_ + QStringLiteral("\r\n\r\n") + error;
  // Windows line ends are turned into single "\n" before the text is appended.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  Memo2->appendPlainText(shown);
  unsetCursor();
  cmdUpdate->setEnabled(true);
  PageControl1->setCurrentIndex(0);
  // The signal carries only whether the request succeeded; the text stays in Memo2.
  emit updateFinished(ok);
}

void TfrmUpdate::done(int result) {
  // As with the donate dialog, every way of closing passes here, so the settings and credentials
  // are saved however the dialog ends.
  FormClose();
  QDialog::done(result);
}

void TfrmUpdate::FormClose() {
  if (storage_ == nullptr) return;
  storage_->Save();
  // the credentials are only hidden from a casual look (the key is built in): the settings file that
  // holds them is left readable by its owner alone, whoever created it
  std::vector<std::pair<QString, QString>> credentials;
  // ProxyPass is written only when the field holds a new password, so leaving the placeholder
  // keeps the stored one. An emptied field stores the empty password.
  if (txtPass->text() != QLatin1String(kPasswordPlaceholder))
    credentials.emplace_back(QStringLiteral("ProxyPass"), QString::fromStdString(StoreCredential(txtPass->text().toStdString())));
  // The user name is always written, so clearing the field clears the stored name.
  credentials.emplace_back(QStringLiteral("ProxyName"), QString::fromStdString(StoreCredential(txtName->text().toStdString())));
  storage_->WritePrivateValues(credentials);
}

}  // namespace hexoria
