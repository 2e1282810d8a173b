// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/frm_art.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "artwork/art_pictures.h"
#include "document/artifact_catalog.h"
#include "editing/picker_controls.h"
#include "text/number_format.h"

namespace hexoria {

namespace {

using namespace artifact_grid;

// Window size in device-independent pixels; the constructor fixes the dialog at exactly this size.
constexpr int kWidth = 639;
constexpr int kHeight = 434;
// Rows of the grid, one per artifact kind. Codes are numbered down each column, so a column spans
// kKinds consecutive codes.
constexpr int kKinds = 7;
// Horizontal distance between the three sphere groups in the lower box, giving x = 10, 215 and
// 420.
constexpr int kSphereStep = 205;
// Names of the size pictures over the columns, left to right.
const char* const kSizePictureNames[kSizes] = {"Image3", "Image4", "Image5", "Image8", "Image6", "Image7"};
// Text colour that SetArtButtonLook gives a highlighted button.
const QColor kHighlightText(128, 0, 255);

// An artifact button of the grid. The window has no button of its own, so Enter picks the artifact
// whose button has the focus.
QPushButton* NewGridButton(QWidget* parent, const QString& name, const QRect& geometry) {
  // The button's object name carries its artifact code, which the click handlers read back with
  // NameNumber.
  QPushButton* button = NewArtButton(parent, name, geometry);
  button->setAutoDefault(true);
  return button;
}

// The catalogue's size and sphere words without their leading blank.
QString SizeWord(int code) { return QString::fromStdString(ArtSizeName(code)).trimmed(); }

}  // namespace

// Reads the locale's decimal point on every call, so a change of the default QLocale shows up in
// captions made afterwards.
QString BonusCaption(double value) {
  return "+" + QString::fromStdString(FormatNumber(value, QLocale().decimalPoint().toStdString()));
}

// Works on a copy of the button's palette and rebuilds both states from a default QPalette, so a
// highlight is fully undone rather than layered.
void SetArtButtonLook(QPushButton* button, bool highlighted) {
  QPalette palette = button->palette();
  const QPalette standard = QPalette();
  // Only the Active and Inactive groups are set, so the highlight stays visible when the dialog
  // loses focus; the Disabled group is left as it was.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Button,
                     highlighted ? QColor(Qt::white) : standard.color(group, QPalette::Button));
    palette.setColor(group, QPalette::ButtonText,
                     highlighted ? kHighlightText : standard.color(group, QPalette::WindowText));
  }
  button->setPalette(palette);
  QFont font = button->font();
  font.setBold(highlighted);
  button->setFont(font);
}

bool IsArtButtonHighlighted(const QPushButton* button) {
  // Both marks that SetArtButtonLook(true) sets must be present; a bold button on a normal face
  // does not count as highlighted.
  return button->font().bold() && button->palette().color(QPalette::Active, QPalette::Button) == QColor(Qt::white);
}

TfrmArt::TfrmArt(QWidget* parent) : QDialog(parent) {
  setObjectName("frmArt");
  setWindowTitle("Выбор артефакта");
  // No minimize button here, unlike the tower pickers; the fixed-size hint matches setFixedSize
  // below.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  // The cancel button lies under the table: Esc presses it, the mouse and Tab never reach it.
  Button43 = new QPushButton("Button43", this);
  Button43->setObjectName("Button43");
  // The position lies inside GroupBox's area, which is painted over it.
  Button43->setGeometry(20, 120, 75, 25);
  Button43->setFocusPolicy(Qt::NoFocus);
  // Without autoDefault the cancel button never becomes the default, so Enter cannot trigger it by
  // accident.
  Button43->setAutoDefault(false);
  connect(Button43, &QPushButton::clicked, this, [this] { Button43Click(); });

  GroupBox = new QGroupBox(this);
  GroupBox->setObjectName("GroupBox");
  // The box spans the window minus 4 px on each side (631 px wide).
  GroupBox->setGeometry(4, 0, kWidth - 8, 338);
  GroupBox->setAutoFillBackground(true);  // so that it hides the cancel button beneath it
  imgTitle1 = NewLabel(GroupBox, "imgTitle1", QRect(8, 12, 176, 48));
  ImageLeft1 = NewLabel(GroupBox, "ImageLeft1", QRect(8, kGridTop, kStripWidth, kStripHeight));
  // For each size column, the size picture is centred over the button column and the size word is
  // placed below it.
  for (int j = 0; j < kSizes; ++j) {
    const int x = kFirstColumn + kColumnStep * j;
    NewPicture(GroupBox, kSizePictureNames[j],
               QRect(x + (kButtonWidth - kSizePictureSize) / 2, 10, kSizePictureSize, kSizePictureSize),
               SizeOverlay(j));
    QLabel* word = NewLabel(GroupBox, QString("Label%1").arg(j + 1), QRect(x - 6, 50, kButtonWidth + 12, 18),
                            SizeWord(kKinds * j + 1));
    word->setAlignment(Qt::AlignCenter);
  }
  for (int i = 0; i < kKinds; ++i) {
    // Each row is aligned with its tile in the kind strip, so name, tile and buttons line up.
    const int top = kGridTop + kStripTileTop + kStripTileStep * i;
    lblTitle[i] = NewLabel(GroupBox, QString("lblTitle%1").arg(i + 1), QRect(50, top, 136, kStripTileSize));
    lblTitle[i]->setWordWrap(true);
    for (int j = 0; j < kSizes; ++j) {
      // Codes run down each column. Row 3 in column 2 gives 7 × 2 + 3 + 1 = 18, and the last cell
      // gives the highest local code.
      const int n = kKinds * j + i + 1;
      QPushButton* button =
          NewGridButton(GroupBox, QString("Button%1").arg(n),
                       QRect(kFirstColumn + kColumnStep * j, top + (kStripTileSize - kButtonHeight) / 2, kButtonWidth,
                             kButtonHeight));
      // The lambda captures the button itself, so one handler serves all grid buttons and tells
      // them apart by object name.
      connect(button, &QPushButton::clicked, this, [this, button] { Button1Click(button); });
    }
  }

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(4, 342, kWidth - 8, 86);
  for (int k = 0; k < 3; ++k) {
    // Each group has a sphere picture, then a title and a button 48 px to its right.
    const int x = 10 + kSphereStep * k;
    imgSphere[k] =
        NewLabel(GroupBox1, QString("imgSphere1_%1").arg(k + 1), QRect(x, 14, kSpherePictureSize, kSpherePictureSize));
    lblTitleS[k] = NewLabel(GroupBox1, QString("lblTitleS%1").arg(k + 1), QRect(x + 48, 8, 150, 34));
    QPushButton* button =
        NewGridButton(GroupBox1, QString("btnSphere%1").arg(k + 1), QRect(x + 48, 46, kButtonWidth + 10, kButtonHeight));
    // Sphere buttons are named btnSphere1 to btnSphere3. The click handler adds 100 to turn that
    // number into a sphere code.
    connect(button, &QPushButton::clicked, this, [this, button] { btnSphere1Click(button); });
  }

  // The stock: one set of pictures per resource, kept hidden; set 6 belongs to resource 1.
  for (int set = 2; set <= 6; ++set) {
    // Sets 2 to 5 belong to the resource of the same number. Set 6 holds resource 1's pictures, so
    // names such as imgTitle1 stay free for the visible labels.
    const int stockResource = set == 6 ? 1 : set;
    // Stock labels are direct children of the dialog and stay hidden. They exist only as a named
    // store that FormShow and the Stock* getters copy pixmaps from.
    NewPicture(this, QString("imgTitle%1").arg(set), QRect(0, 0, 176, 48), TitlePicture(stockResource))->hide();
    NewPicture(this, QString("ImageLeft%1").arg(set), QRect(0, 0, kStripWidth, kStripHeight), KindStrip(stockResource))
        ->hide();
    for (int k = 1; k <= 3; ++k)
      NewPicture(this, QString("imgSphere%1_%2").arg(set).arg(k), QRect(0, 0, kSpherePictureSize, kSpherePictureSize),
                 SpherePicture(stockResource, k))
          ->hide();
  }
  // One overlay per size column, in column order.
  for (int j = 0; j < kSizes; ++j) imageList_.push_back(SizeOverlay(j));

  // Positions are device-independent pixels, so the same size serves every screen density.
  setFixedSize(kWidth, kHeight);
}

// Any value outside 2 to 5, including 0 or negative values, maps to set 6. For example,
// StockSet(9) is 6, the same as resource 1.
int TfrmArt::StockSet(int resource) { return resource >= 2 && resource <= 5 ? resource : 6; }

QLabel* TfrmArt::StockPicture(const QString& name) const {
  // The direct-children lookup keeps the search to the hidden stock and skips the visible labels
  // inside the group boxes.
  return findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

QPixmap TfrmArt::StockKindStrip(int resource) const {
  // StockSet only returns 2 to 6, and the constructor creates a strip for each of those sets, so
  // the lookup finds a label.
  return StockPicture(QString("ImageLeft%1").arg(StockSet(resource)))->pixmap();
}

QPixmap TfrmArt::StockSpherePicture(int resource, int sphere) const {
  // A sphere number outside 1 to 3 gives a null pixmap instead of a lookup.
  if (sphere < 1 || sphere > 3) return {};
  return StockPicture(QString("imgSphere%1_%2").arg(StockSet(resource)).arg(sphere))->pixmap();
}

QPixmap TfrmArt::StockTitlePicture(int resource) const {
  return StockPicture(QString("imgTitle%1").arg(StockSet(resource)))->pixmap();
}

void TfrmArt::showEvent(QShowEvent* event) {
  // FormShow runs before the base handler, so captions, highlight and pictures are in place before
  // the window first paints. It runs again on every showing of a reused picker.
  FormShow();
  QDialog::showEvent(event);
}

void TfrmArt::FormShow() {
  // The corrected values are written back to the public fields, so a caller that closes without a
  // choice reads the corrected code.
  if (resource < 1 || resource > 5) resource = 1;
  if (!((code >= 1 && code <= kLocalCodes) || (code >= kSphereMighty && code <= kSphereColossal))) code = 0;

  // findChildren searches recursively, but GroupBox holds only the grid buttons. Each button's
  // caption is the bonus for its own code under the current resource, and its look is reset so
  // that a highlight from an earlier showing is cleared.
  for (QPushButton* button : GroupBox->findChildren<QPushButton*>()) {
    if (!button->objectName().contains("button", Qt::CaseInsensitive)) continue;
    const int n = NameNumber(button->objectName());
    if (n < 0) continue;
    button->setText(BonusCaption(ArtDohod(resource, n)));
    SetArtButtonLook(button, false);
  }
  for (QPushButton* button : GroupBox1->findChildren<QPushButton*>()) {
    if (!button->objectName().contains("btnSphere", Qt::CaseInsensitive)) continue;
    const int k = NameNumber(button->objectName());
    if (k < 0) continue;
    // The name number 1 to 3 plus 100 gives the sphere code whose bonus is shown.
    button->setText(BonusCaption(SphereDohod(resource, k + 100)));
    SetArtButtonLook(button, false);
  }
  for (int i = 0; i < kKinds; ++i) lblTitle[i]->setText(QString::fromStdString(ArtKindName(resource, i + 1)));
  const QString sphereWord = QString::fromStdString(SphereName(resource));
  // A carriage return alone breaks the line; the label shows it as a newline.
  for (int k = 0; k < 3; ++k) lblTitleS[k]->setText(SizeWord(kSphereMighty + k) + "\n" + sphereWord);

  if (code != 0) {
    const bool sphere = code >= kSphereMighty;
    // Builds the object name of the incoming artifact's button. For example, code 102 gives
    // btnSphere2 and code 18 gives Button18.
    const QString target = sphere ? QString("btnSphere%1").arg(code - 100) : QString("Button%1").arg(code);
    for (QPushButton* button : (sphere ? GroupBox1 : GroupBox)->findChildren<QPushButton*>()) {
      // Case-insensitive, to match the filters above.
      if (button->objectName().compare(target, Qt::CaseInsensitive) == 0) SetArtButtonLook(button, true);
    }
  }

  // The visible pictures are swapped for the chosen resource's stock set on each showing.
  const int set = StockSet(resource);
  imgTitle1->setPixmap(StockPicture(QString("imgTitle%1").arg(set))->pixmap());
  ImageLeft1->setPixmap(StockPicture(QString("ImageLeft%1").arg(set))->pixmap());
  for (int k = 0; k < 3; ++k)
    imgSphere[k]->setPixmap(StockPicture(QString("imgSphere%1_%2").arg(set).arg(k + 1))->pixmap());
}

void TfrmArt::Button1Click(QPushButton* button) {
  const int n = NameNumber(button->objectName());
  // A name without a number leaves code unchanged, but the dialog is still accepted.
  if (n >= 0) code = n;
  accept();
}

void TfrmArt::btnSphere1Click(QPushButton* button) {
  const int k = NameNumber(button->objectName());
  // Turns btnSphere1 to btnSphere3 into codes 101 to 103.
  if (k >= 0) code = k + 100;
  accept();
}

// Rejecting leaves code as FormShow corrected it, which is how the caller sees that no choice was
// made.
void TfrmArt::Button43Click() { reject(); }

}  // namespace hexoria
