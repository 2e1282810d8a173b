// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/document_label_panels.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace hexoria {

namespace {

QLabel* ValueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  // dark blue, the colour value 10485760 of the original design (blue 160)
  label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
  return label;
}

// One borderless panel with two caption and value rows; the captions of both panels share one
// width so that the values line up.
QWidget* Panel(const char* name, const QString& caption1, QLabel* value1, const QString& caption2, QLabel* value2,
               QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QLatin1String(name));
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(0);
  grid->addWidget(new QLabel(caption1, panel), 0, 0);
  grid->addWidget(new QLabel(caption2, panel), 1, 0);
  value1->setParent(panel);
  value2->setParent(panel);
  grid->addWidget(value1, 0, 1);
  grid->addWidget(value2, 1, 1);
  grid->setColumnStretch(1, 1);
  return panel;
}

}  // namespace

DocumentLabelPanels::DocumentLabelPanels(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DocumentLabels"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  player_ = ValueLabel("lblPlayerName", this);
  sota_ = ValueLabel("lblSotaName", this);
  adress_ = ValueLabel("lblAdress", this);
  world_ = ValueLabel("lblWorld", this);
  QWidget* panel2 = Panel("Panel2", QStringLiteral("Игрок:"), player_, QStringLiteral("Сота:"), sota_, this);
  QWidget* panel1 = Panel("Panel1", QStringLiteral("Адрес:"), adress_, QStringLiteral("Мир:"), world_, this);
  int captionWidth = 0;
  for (QWidget* panel : {panel1, panel2})
    for (int row = 0; row < 2; ++row) {
      auto* grid = static_cast<QGridLayout*>(panel->layout());
      captionWidth = std::max(captionWidth, grid->itemAtPosition(row, 0)->widget()->sizeHint().width());
    }
  for (QWidget* panel : {panel1, panel2})
    static_cast<QGridLayout*>(panel->layout())->setColumnMinimumWidth(0, captionWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 1, 4, 1);
  column->setSpacing(0);
  column->addWidget(panel2);
  column->addWidget(panel1);
  FitToContents();
}

void DocumentLabelPanels::SetBottomLeft(const QPoint& corner) {
  bottomLeft_ = corner;
  FitToContents();
}

bool DocumentLabelPanels::event(QEvent* event) {
  const bool done = QWidget::event(event);
  // a child widget is not resized by its parent when its texts change; follow them here
  if (event->type() == QEvent::LayoutRequest) FitToContents();
  return done;
}

void DocumentLabelPanels::FitToContents() {
  if (layout() != nullptr) layout()->activate();
  const QSize size = sizeHint();
  setGeometry(bottomLeft_.x(), bottomLeft_.y() - size.height() + 1, size.width(), size.height());
}

void DocumentLabelPanels::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QColor backdrop = palette().color(QPalette::Window);
  backdrop.setAlpha(200);
  painter.fillRect(rect(), backdrop);
}

}  // namespace hexoria
