// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/frm_spisok_art_res.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "artwork/art_pictures.h"
#include "calculators/unit_counts.h"
#include "document/artifact_catalog.h"
#include "persistence/ini_file.h"
#include "persistence/settings_table.h"
#include "widgets/option_button.h"
#include "widgets/settings_folder.h"

namespace hexoria {

namespace {

// Vertical distance between resource rows; the icon strip, the five options and the button row are
// all placed by it, so icon r sits beside option r (row 3 starts at 12 + 26 × 2 = 64).
constexpr int kRowStep = 26;

// The remembered resource lives with the main window's settings.
std::string PosIniPath() { return SettingsFilePath(QString::fromUtf8(kPosIni.data(), kPosIni.size())).toStdString(); }

}  // namespace

TfrmSpisokArtRes::TfrmSpisokArtRes(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSpisokArtRes");
  setWindowTitle("Выберите ресурс");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  // One transparent pixmap, 20 wide and five rows high, holds all five resource icons, each drawn
  // 2 px in and 4 px below its row's top, so a single label shows the whole column.
  QPixmap icons(20, kRowStep * 5);
  icons.fill(Qt::transparent);
  {
    // The braces end the painter before the pixmap is handed to the label, so all drawing is
    // finished by then.
    QPainter painter(&icons);
    for (int r = 1; r <= 5; ++r) painter.drawPixmap(2, kRowStep * (r - 1) + 4, PurposeIcon(r, 16));
  }
  auto* Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(12, 12, 20, kRowStep * 5);
  Image1->setPixmap(icons);

  // A text that is not a number counts as 1; so does a resource outside 1 .. 5.
  const int stored = ParseInt32(ReadIniValue(PosIniPath(), "FMain", "SpisokArtRes", "1")).value_or(1);
  // A stored 7 or 0 falls back to 1 as well, which keeps the index into rad within 0 .. 4.
  resource = stored >= 1 && stored <= 5 ? stored : 1;
  for (int r = 1; r <= 5; ++r) {
    auto* option = new OptionButton(QString::fromStdString(ResourceName(r)), this);
    option->setObjectName(QString("rad%1").arg(r));
    option->setGeometry(38, 12 + kRowStep * (r - 1), 150, kRowStep - 2);
    option->setChecked(r == resource);
    // The filter lets a double-click on an option reach eventFilter, which confirms at once.
    option->installEventFilter(this);
    // A single click only records the resource; cancelled stays true until "ОК" or a double-click.
    connect(option, &QRadioButton::clicked, this, [this, r] { resource = r; });
    rad[static_cast<size_t>(r - 1)] = option;
  }
  auto* cmdOK = new QPushButton("ОК", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(12, 12 + kRowStep * 5 + 10, 84, 26);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    // Only this path and a double-click clear cancelled; "Отмена", Esc and the close button leave
    // it true.
    cancelled = false;
    accept();
  });
  auto* cmdCancel = new QPushButton("Отмена", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setGeometry(104, 12 + kRowStep * 5 + 10, 84, 26);
  cmdCancel->setAutoDefault(false);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  // The height is 12 + 130 + 10 + 26 + 12 = 190, which ends 12 px under the buttons.
  setFixedSize(200, 12 + kRowStep * 5 + 10 + 26 + 12);
  // Focus starts on the remembered option, so the arrow keys move from it.
  rad[static_cast<size_t>(resource - 1)]->setFocus();
}

// A double-click on any of the five options picks that resource and closes as confirmed; every
// other event goes on to QDialog.
bool TfrmSpisokArtRes::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (int r = 1; r <= 5; ++r)
      if (watched == rad[static_cast<size_t>(r - 1)]) {
        resource = r;
        rad[static_cast<size_t>(r - 1)]->setChecked(true);
        cancelled = false;
        accept();
        return true;
      }
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmSpisokArtRes::done(int result) {
  // Every close passes through done, so the option last clicked is written even on cancel, and the
  // next opening starts there.
  WriteIniValue(PosIniPath(), "FMain", "SpisokArtRes", std::to_string(resource));
  QDialog::done(result);
}

}  // namespace hexoria
