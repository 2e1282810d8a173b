// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace hexoria {

// "О программе": the logo, the title with the version, the maker, the licence and the address of the
// maker's site, which opens in the browser when clicked.
class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* parent = nullptr);

  void lblSiteClick();

 private:
  QString siteRoot_;
  QLabel* imgLogo = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblMaker = nullptr;
  QLabel* lblLicense = nullptr;
  QLabel* lblSite = nullptr;
  QPushButton* cmdOK = nullptr;
};

}  // namespace hexoria
