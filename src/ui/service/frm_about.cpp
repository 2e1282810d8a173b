// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/frm_about.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "artwork/service_pictures.h"
#include "persistence/settings_table.h"
#include "service/service_addresses.h"
#include "service/update_request.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"

namespace hexoria {

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("О программе"));
  // Drops the title-bar help button, which this dialog has no use for.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // The site address comes from the options file through SiteRoot, so the shown link and the page
  // opened on click always agree.
  siteRoot_ = QString::fromStdString(
      SiteRoot(SettingsFilePath(QString::fromUtf8(kOptionsIni.data(), qsizetype(kOptionsIni.size()))).toStdString()));

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  // The logo is drawn at 96 pixels, and the label is fixed to that size so the text column beside
  // it starts at the same place on every style.
  imgLogo->setPixmap(QPixmap::fromImage(ProgramLogo(96)));
  imgLogo->setFixedSize(96, 96);

  lblTitle = new QLabel(this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  QFont titleFont = lblTitle->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
  lblTitle->setFont(titleFont);
  lblTitle->setText(QStringLiteral("Orma Гексория v") +
                    QString::fromUtf8(kServiceVersion.data(), qsizetype(kServiceVersion.size())));

  lblMaker =
      new QLabel(QStringLiteral("Планировщик сот для игроков Гексории.\nБесплатная программа от команды Orma."), this);
  lblMaker->setObjectName(QStringLiteral("lblMaker"));

  lblLicense = new QLabel(QStringLiteral("Свободная программа: её можно распространять и изменять на условиях\n"
                                         "GNU General Public License версии 3 или любой более поздней версии.\n"
                                         "Программа распространяется без каких-либо гарантий."),
                          this);
  lblLicense->setObjectName(QStringLiteral("lblLicense"));

  lblSite = new QLabel(this);
  lblSite->setObjectName(QStringLiteral("lblSite"));
  // The href is only a marker: lblSiteClick ignores it and opens siteRoot_. The address is escaped
  // because the label reads its text as rich text.
  lblSite->setText(QStringLiteral("<a href=\"site\">%1</a>").arg(siteRoot_.toHtmlEscaped()));
  lblSite->setToolTip(siteRoot_);
  // Links can be activated by mouse or by keyboard focus; linkActivated then calls lblSiteClick.
  lblSite->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  lblSite->setCursor(Qt::PointingHandCursor);
  connect(lblSite, &QLabel::linkActivated, this, [this] { lblSiteClick(); });

  cmdOK = new QPushButton(QStringLiteral("ОК"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });

  auto* texts = new QVBoxLayout;
  texts->addWidget(lblTitle);
  texts->addSpacing(4);
  texts->addWidget(lblMaker);
  texts->addSpacing(4);
  texts->addWidget(lblLicense);
  texts->addSpacing(4);
  texts->addWidget(lblSite);
  texts->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(imgLogo, 0, Qt::AlignTop);
  top->addSpacing(12);
  top->addLayout(texts, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // The dialog takes exactly the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmAbout::lblSiteClick() { ShellOpen(this, QUrl(siteRoot_)); }

}  // namespace hexoria
