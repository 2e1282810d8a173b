// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/frm_donate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "artwork/service_pictures.h"
#include "document/artifact_catalog.h"
#include "persistence/ini_file.h"
#include "persistence/settings_table.h"
#include "service/service_addresses.h"
#include "widgets/message_service.h"
#include "widgets/option_button.h"
#include "widgets/settings_folder.h"

namespace hexoria {
namespace {

// The lines are shown as written, joined by line breaks with no wrapping; a trailing space at a
// line end stays in the text.
const char* const kAppeal[] = {
    "Orma Гексория является бесплатной программой, и Вы имеете ",
    "право использовать программу без каких-либо ограничений сколько ",
    "Вам угодно.",
    "",
    "Если Вы считаете программу действительно стоящей и хотите ",
    "реально поддержать нас финансово, Вы вполне можете это сделать.",
    "Ваша поддержка поможет развитию проекта Orma Гексория.",
    "",
    "Пожалуйста, выберите тип валюты, сумму, которой по Вашему ",
    "мнению стоит Orma Гексория, и нажмите кнопку «Заплатить». ",
    "Все варианты перечисления денег в онлайне безопасны и ",
    "защищены.",
    "",
    "Спасибо.",
};

QComboBox* AmountBox(const char* name, const QStringList& items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setEditable(true);
  // Typing an amount of one's own is allowed, but pressing Enter does not add it to the list.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  return box;
}

}  // namespace

TfrmDonate::TfrmDonate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDonate"));
  setWindowTitle(QStringLiteral("Поддержка программы Orma Гексория"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setFocusPolicy(Qt::NoFocus);
  // The text area takes the window's background colour, so the appeal reads as plain dialog text
  // rather than an input box.
  QPalette memoPalette = Memo1->palette();
  memoPalette.setColor(QPalette::Base, palette().color(QPalette::Window));
  Memo1->setPalette(memoPalette);
  QStringList lines;
  for (const char* line : kAppeal) lines << QString::fromUtf8(line);
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
  // the appeal is shown whole: as wide as its longest line and as high as its lines
  const QFontMetrics metrics(Memo1->font());
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  // The margin sits on both sides, plus 8 for the frame and cursor room. Example: a margin of 4
  // gives 16, so 14 lines at line spacing 16 need 224 + 16 = 240 pixels of height.
  const int margins = 2 * static_cast<int>(Memo1->document()->documentMargin()) + 8;
  Memo1->setFixedSize(widest + margins, metrics.lineSpacing() * static_cast<int>(lines.size()) + margins);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(QPixmap::fromImage(DonateBadge()));
  Image1->setFixedSize(kDonateBadgeWidth, kDonateBadgeHeight);

  auto* label = new QLabel(QStringLiteral("Выберите размер оплаты:"), this);
  rad1 = new OptionButton(QStringLiteral("в условных единицах"), this);
  rad1->setObjectName(QStringLiteral("rad1"));
  rad1->setChecked(true);
  connect(rad1, &QAbstractButton::clicked, this, [this] { rad1Click(); });
  rad2 = new OptionButton(QStringLiteral("в рублях"), this);
  rad2->setObjectName(QStringLiteral("rad2"));
  connect(rad2, &QAbstractButton::clicked, this, [this] { rad2Click(); });
  txtSummaUE = AmountBox("txtSummaUE",
                         {QStringLiteral("1$"), QStringLiteral("5$"), QStringLiteral("10$"), QStringLiteral("15$"),
                          QStringLiteral("20$"), QStringLiteral("30$"), QStringLiteral("50$")},
                         this);
  txtSummaRub = AmountBox(
      "txtSummaRub",
      {QStringLiteral("30 руб."), QStringLiteral("150 руб."), QStringLiteral("300 руб."), QStringLiteral("450 руб."),
       QStringLiteral("600 руб."), QStringLiteral("900 руб."), QStringLiteral("1500 руб.")},
      this);
  // Only the box of the chosen currency is visible; rad1Click and rad2Click swap them.
  txtSummaRub->hide();
  label->setBuddy(txtSummaUE);

  cmdPay = new QPushButton(QStringLiteral("Заплатить"), this);
  cmdPay->setObjectName(QStringLiteral("cmdPay"));
  cmdPay->setDefault(true);
  connect(cmdPay, &QPushButton::clicked, this, [this] { cmdPayClick(); });
  cmdCancel = new QPushButton(QStringLiteral("Закрыть"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  chkShow = new QCheckBox(QStringLiteral("Не показывать при старте"), this);
  chkShow->setObjectName(QStringLiteral("chkShow"));

  // the amount row: the picture, the currency and the amount; both amount boxes share one cell
  auto* amount = new QGridLayout;
  amount->addWidget(Image1, 0, 0, 2, 1, Qt::AlignVCenter);
  amount->addWidget(label, 0, 1, 1, 2);
  amount->addWidget(rad1, 1, 1);
  amount->addWidget(rad2, 1, 2);
  amount->addWidget(txtSummaUE, 1, 3);
  // Both boxes share one grid cell, so swapping them does not move the rest of the row.
  amount->addWidget(txtSummaRub, 1, 3);
  amount->setColumnStretch(4, 1);
  amount->setHorizontalSpacing(12);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chkShow);
  buttons->addStretch(1);
  buttons->addWidget(cmdPay);
  buttons->addWidget(cmdCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1);
  layout->addSpacing(6);
  layout->addLayout(amount);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TfrmDonate::OptionsIni() const {
  return SettingsFilePath(QString::fromUtf8(kIniShowDonate.file.data(), qsizetype(kIniShowDonate.file.size())));
}

// showEvent fires on every show, but FormShow runs only the first time, so a second show keeps the
// user's choices.
void TfrmDonate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

void TfrmDonate::FormShow() {
  // The rouble box was hidden at layout time, so it takes the dollar box's place, which is the
  // same cell.
  txtSummaRub->setGeometry(txtSummaUE->geometry());
  // Preselects the second item in each list: "5$" and "150 руб.".
  txtSummaUE->setCurrentIndex(1);
  txtSummaRub->setCurrentIndex(1);
  const std::string show = ReadIniValue(OptionsIni().toStdString(), std::string(kIniShowDonate.section),
                                        std::string(kIniShowDonate.key), std::string(kIniShowDonate.defaultValue));
  // The box is ticked unless the stored value is "1". done writes "0" for ticked and "1" for
  // unticked, so a value round-trips through the file.
  chkShow->setChecked(show != "1");
}

void TfrmDonate::rad1Click() {
  // Sets the option itself and shows the dollar box. Called from the click and by name, so it does
  // not rely on the button having toggled already.
  rad1->setChecked(true);
  txtSummaUE->show();
  txtSummaRub->hide();
}

void TfrmDonate::rad2Click() {
  rad2->setChecked(true);
  txtSummaRub->show();
  txtSummaUE->hide();
}

void TfrmDonate::cmdPayClick() {
  // The chosen option decides both the currency code passed to PaymentAddress and which box's text
  // is read.
  const bool ue = rad1->isChecked();
  const QString method = ue ? QStringLiteral("WMZ") : QStringLiteral("WMR");
  const QString amount = (ue ? txtSummaUE : txtSummaRub)->currentText();
  const std::string digits = DigitsOnly(amount.toStdString());
  // An amount that gives no digits is refused with an error, and no page opens.
  if (digits.empty()) {
    MessageService::Instance().Show(this, QStringLiteral("Некоректная сумма"), QStringLiteral("Ошибка"),
                                    MessageService::Ok, MessageService::Icon::Error);
    return;
  }
  // The site root is read from the file OptionsIni names, each time the button is pressed.
  const std::string root = SiteRoot(OptionsIni().toStdString());
  ShellOpen(this, QUrl(QString::fromStdString(PaymentAddress(root, method.toStdString(), digits))));
}

void TfrmDonate::done(int result) {
  // accept, reject and closing the window all end here, so the "Не показывать при старте" choice
  // is stored however the dialog closes.
  WriteIniValue(OptionsIni().toStdString(), std::string(kIniShowDonate.section), std::string(kIniShowDonate.key),
                chkShow->isChecked() ? "0" : "1");
  QDialog::done(result);
}

}  // namespace hexoria
