// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/frm_prop_local_bonus.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/artifact_catalog.h"
#include "document/sota_collection.h"
#include "reports/local_bonus.h"
#include "text/number_format.h"

namespace hexoria {

namespace {

// Strips leading and trailing spaces only, and empty or all-space input gives an empty string.
// Example: for "  ab ", first is 2 and the last non-space is at 3, so substr(2, 2) gives "ab".
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

namespace {

// Text colour for each resource, indexed by resource number 1 to 5. Entry 0, white, serves any
// resource outside that range.
const QColor kResourceColours[6] = {Qt::white,
                                    QColor(239, 203, 132),
                                    QColor(90, 166, 255),
                                    QColor(189, 186, 156),
                                    QColor(165, 215, 189),
                                    QColor(181, 182, 115)};

}  // namespace

// The current settlement is remembered so that done can restore it. Everything is built once here,
// so the counts and bonuses are a snapshot taken when the window opens.
TfrmPropLocalBonus::TfrmPropLocalBonus(TSotaCollection& doc, int resource, int settlement, QWidget* parent)
    : QDialog(parent), doc_(doc), rememberedSotaIndex_(doc.SotaIndex) {
  setObjectName(QStringLiteral("frmPropLocalBonus"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Подробно по локальным артефактам") + QStringLiteral("  -  ") +
                 QString::fromStdString(ResourceName(resource)));
  // Only resources 1 to 5 pick a colour from the table. Any other value falls back to white
  // instead of indexing past it.
  const bool valid = resource >= 1 && resource <= 5;
  const QColor colour = kResourceColours[valid ? resource : 0];
  const LocalArtCounts counts = CountLocalArtifacts(doc, settlement, resource);
  // The system locale's decimal point is handed to FormatNumber, so bonuses show the user's
  // separator.
  const std::string separator = QString(QLocale::system().decimalPoint()).toStdString();

  auto* layout = new QVBoxLayout(this);
  auto* boxes = new QGridLayout;
  layout->addLayout(boxes);
  const char* const titles[7] = {" Крохотные ", " Малые ",    " Средние ", " Крупные ",
                                 " Большие ",   " Огромные ", " Сферы "};
  for (int b = 0; b < 7; ++b) {
    auto* box = new QGroupBox(QString::fromUtf8(titles[b]));
    auto* inner = new QWidget;
    inner->setAutoFillBackground(true);
    QPalette black = inner->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, colour);
    inner->setPalette(black);
    auto* rows = new QGridLayout(inner);
    rows->setHorizontalSpacing(16);
    // Boxes 0 to 5 each cover seven consecutive codes starting at b*7+1, so box 2 holds codes 15
    // to 21. Box 6 covers kSphereMighty through kSphereColossal. The row within a box is code -
    // first.
    const int first = b < 6 ? b * 7 + 1 : kSphereMighty;
    const int last = b < 6 ? first + 6 : kSphereColossal;
    for (int code = first; code <= last; ++code) {
      auto* dohod = new QLabel(QStringLiteral("Бонус +") +
                               QString::fromStdString(FormatNumber(LocalDohod(resource, code), separator)));
      dohod->setObjectName(QStringLiteral("lblDohod") + QString::number(code));
      // counts is indexed by artifact code. A zero count leaves the label empty rather than
      // showing "0 шт.".
      const int c = counts[static_cast<size_t>(code)];
      auto* how = new QLabel(c == 0 ? QString() : QString::number(c) + QStringLiteral(" шт."));
      how->setObjectName(QStringLiteral("lblHow") + QString::number(code));
      how->setMinimumWidth(50);
      how->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // the kind of each row, so that a player finds his artifact by its name; the box names the size
      const std::string kind = code < kSphereMighty ? ArtKindName(resource, (code - 1) % 7 + 1)
                                                    : Trimmed(ArtSizeName(code)) + " " + SphereName(resource);
      auto* name = new QLabel(QString::fromStdString(kind));
      name->setObjectName(QStringLiteral("lblName") + QString::number(code));
      rows->addWidget(name, code - first, 0);
      rows->addWidget(dohod, code - first, 1);
      rows->addWidget(how, code - first, 2);
    }
    // A stretch on row 7, just below the last possible row 6 of a seven-code box, pushes the rows
    // to the top when a box is taller than its contents.
    rows->setRowStretch(7, 1);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(inner);
    // Boxes fill a grid four wide, with b/4 as the row and b%4 as the column, so the seven boxes
    // sit four on top and three below.
    boxes->addWidget(box, b / 4, b % 4);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* close = new QPushButton(QStringLiteral("Закрыть"));
  close->setObjectName(QStringLiteral("cmdCancel"));
  close->setDefault(true);
  // "Закрыть" only rejects. The window has no accept path, which fits a window that writes nothing
  // except the settlement index restored in done.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(close);
  layout->addLayout(buttons);
}

// Every way of closing passes through done, the title-bar close button included. So the document's
// current settlement is set back to the one current at opening, whatever changed it while the
// window was open.
void TfrmPropLocalBonus::done(int result) {
  doc_.SotaIndex = rememberedSotaIndex_;
  QDialog::done(result);
}

}  // namespace hexoria
