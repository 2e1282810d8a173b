// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/document_label_panels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "widgets/elide_for_display.h"

namespace hexoria {

namespace {

constexpr int kCaptionGap = 4;  // between a caption and its value
constexpr int kPairGap = 16;    // between one pair and the next

QLabel* ValueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  // dark blue, the colour value 10485760 of the original design (blue 160)
  label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
  label->setTextFormat(Qt::PlainText);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return label;
}

// One borderless panel with two caption and value pairs side by side.
QWidget* Panel(const char* name, const QString& caption1, QLabel* value1, const QString& caption2, QLabel* value2,
               QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QLatin1String(name));
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kCaptionGap);
  row->addWidget(new QLabel(caption1, panel));
  value1->setParent(panel);
  row->addWidget(value1);
  row->addSpacing(kPairGap - kCaptionGap);
  row->addWidget(new QLabel(caption2, panel));
  value2->setParent(panel);
  row->addWidget(value2);
  return panel;
}

}  // namespace

DocumentLabelPanels::DocumentLabelPanels(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DocumentLabels"));
  values_ = {ValueLabel("lblPlayerName", this), ValueLabel("lblSotaName", this), ValueLabel("lblAdress", this),
             ValueLabel("lblWorld", this)};
  QWidget* panel2 = Panel("Panel2", QStringLiteral("Игрок:"), values_[0], QStringLiteral("Сота:"), values_[1], this);
  QWidget* panel1 = Panel("Panel1", QStringLiteral("Адрес:"), values_[2], QStringLiteral("Мир:"), values_[3], this);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(kPairGap);
  row->addWidget(panel2);
  row->addWidget(panel1);
  row->addStretch(1);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void DocumentLabelPanels::SetTexts(const QString& player, const QString& sota, const QString& adress,
                                   const QString& world) {
  texts_ = {player, sota, adress, world};
  Elide();
}

void DocumentLabelPanels::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Elide();
}

void DocumentLabelPanels::Elide() {
  // the four captions, the gaps and the margins take their room; the values share the rest, and a
  // value that needs less leaves its room to the others
  layout()->invalidate();
  int values = 0;
  for (QLabel* value : values_) values += value->minimumWidth();
  const int fixed = layout()->minimumSize().width() - values;
  int room = std::max(80, width() - fixed);
  std::array<int, 4> needed{};
  for (size_t i = 0; i < 4; ++i)
    needed[i] = values_[i]->fontMetrics().horizontalAdvance(ElideForDisplay(texts_[i], values_[i]->fontMetrics(), 0));
  std::array<size_t, 4> order{0, 1, 2, 3};
  std::sort(order.begin(), order.end(), [&needed](size_t a, size_t b) { return needed[a] < needed[b]; });
  int left = 4;
  for (size_t i : order) {
    const int share = room / left;
    const int width = std::min(needed[i], share);
    SetElidedText(values_[i], texts_[i], std::max(20, width));
    values_[i]->setFixedWidth(std::max(20, std::min(needed[i], width)) + 2);
    room -= width;
    --left;
  }
  // the pairs take their new widths at once, so that no caption is ever drawn over a value
  for (QLabel* value : values_)
    if (QWidget* panel = value->parentWidget(); panel != nullptr && panel->layout() != nullptr)
      panel->layout()->activate();
  layout()->activate();
}

}  // namespace hexoria
