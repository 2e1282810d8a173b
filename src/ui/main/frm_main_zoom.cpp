// SPDX-License-Identifier: GPL-3.0-or-later
// "Вид → Масштаб": the field pages fitted to the window or at a fixed zoom, Ctrl + wheel, Ctrl++ and
// Ctrl+-, the zoom remembered in "pos.ini"; and the frame of a found cell.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "main/field_page.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "persistence/ini_file.h"

namespace hexoria {

namespace {

// The steps of Ctrl++ and Ctrl+-, in percent.
constexpr std::array<int, 11> kZoomSteps = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400};
// Where the zoom is kept: the section of the main window in "pos.ini".
constexpr const char* kZoomSection = "FMain";
constexpr const char* kZoomKey = "frmMain_Zoom";

struct ZoomCommand {
  const char* name;
  const char* caption;
  int percent;
};
constexpr std::array<ZoomCommand, 4> kZoomCommands = {{
    {"cmdZoomFit", "По размеру окна", TfrmMain::kZoomFit},
    {"cmdZoom100", "100 %", 100},
    {"cmdZoom150", "150 %", 150},
    {"cmdZoom200", "200 %", 200},
}};

}  // namespace

FieldPage* TfrmMain::Page(int field) const {
  return field >= 1 && field <= 3 ? pages_[static_cast<size_t>(field - 1)] : nullptr;
}

void TfrmMain::ConnectZoomCommands() {
  auto* view = menuBar()->findChild<QMenu*>(QStringLiteral("mnuView"));
  auto* zoom = new QMenu(QStringLiteral("Масштаб"), this);
  zoom->setObjectName(QStringLiteral("mnuZoom"));
  auto* group = new QActionGroup(this);
  for (const ZoomCommand& command : kZoomCommands) {
    QAction* a = Command(command.name, QString::fromUtf8(command.caption), true, true);
    group->addAction(a);
    zoom->addAction(a);
    connect(a, &QAction::triggered, this, [this, percent = command.percent] { SetZoomPercent(percent); });
  }
  zoom->addSeparator();
  QAction* in = Command("cmdZoomIn", QStringLiteral("Крупнее"));
  in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(in, &QAction::triggered, this, [this] { ZoomStep(+1); });
  QAction* out = Command("cmdZoomOut", QStringLiteral("Мельче"));
  out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  connect(out, &QAction::triggered, this, [this] { ZoomStep(-1); });
  zoom->addActions({in, out});
  // the shortcuts work wherever the focus is in this window, with the menu closed
  addActions({in, out});
  if (view != nullptr) {
    view->addSeparator();
    view->addMenu(zoom);
  }
  for (FieldPage* page : pages_) {
    connect(page, &FieldPage::zoomStep, this, [this](int direction) { ZoomStep(direction); });
    connect(page, &FieldPage::resized, this, [this] {
      if (zoomPercent_ == kZoomFit) ApplyZoom();
    });
  }
  RestoreZoom();
}

void TfrmMain::SetZoomPercent(int percent) {
  zoomPercent_ = percent == kZoomFit ? kZoomFit : std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
  for (const ZoomCommand& command : kZoomCommands)
    if (QAction* a = Act(command.name)) a->setChecked(command.percent == zoomPercent_);
  ApplyZoom();
}

void TfrmMain::ZoomStep(int direction) {
  // from the zoom shown now, which in the fitted view is any number
  const int current = static_cast<int>(std::lround(Field(pageControl_->currentIndex() + 1)->Zoom() * 100));
  int next = current;
  if (direction > 0) {
    const auto* step = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), current);
    next = step != kZoomSteps.end() ? *step : kZoomSteps.back();
  } else {
    const auto* step = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), current);
    next = step != kZoomSteps.begin() ? *(step - 1) : kZoomSteps.front();
  }
  SetZoomPercent(next);
}

void TfrmMain::ApplyZoom() {
  for (size_t i = 0; i < pages_.size(); ++i) {
    FieldPage* page = pages_[i];
    // a hidden page has no size of its own yet: it fits the size of the page shown
    const FieldPage* sized = page->isVisible() ? page : Page(pageControl_->currentIndex() + 1);
    const qreal zoom = zoomPercent_ == kZoomFit ? sized->FitZoom() : zoomPercent_ / 100.0;
    fields_[i]->SetZoom(zoom);
    page->UpdateAlignment();
    // the frame of a found cell stays in view
    if (fields_[i]->FoundCell() >= 0) page->ShowFieldRect(fields_[i]->FoundFrameRect(fields_[i]->FoundCell()));
  }
}

void TfrmMain::RestoreZoom() {
  const std::string stored = ReadIniValue(posIni_.toStdString(), kZoomSection, kZoomKey, "0");
  bool ok = false;
  const int percent = QString::fromStdString(stored).trimmed().toInt(&ok);
  // anything but a number is the fitted view; numbers are kept within the steps
  SetZoomPercent(ok ? percent : kZoomFit);
}

void TfrmMain::SaveZoom() {
  WriteIniValue(posIni_.toStdString(), kZoomSection, kZoomKey, std::to_string(zoomPercent_));
}

void TfrmMain::ShowFoundCell(int f, int index) {
  ClearFoundCells();
  HoneycombField* field = Field(f);
  FieldPage* page = Page(f);
  if (field == nullptr || page == nullptr) return;
  field->SetFoundCell(index);
  page->ShowFieldRect(field->FoundFrameRect(index));
}

void TfrmMain::ClearFoundCells() {
  for (HoneycombField* field : fields_) field->SetFoundCell(-1);
}

}  // namespace hexoria
