// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/elide_for_display.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

namespace hexoria {

namespace {

// No screen shows more characters on one line than this.
constexpr qsizetype kLongestShown = 1000;

// The whole text as a tool tip shows it: a tool tip of megabytes is as useless as a label of them.
QString ToolTipText(const QString& text) {
  if (text.size() <= kLongestShown) return text;
  return text.left(kLongestShown) + QStringLiteral("…");
}

}  // namespace

QString ElideForDisplay(const QString& text, const QFontMetrics& metrics, int width) {
  QString line = text.size() > kLongestShown ? text.left(kLongestShown) + QStringLiteral("…") : text;
  line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  if (width <= 0) return line;
  if (metrics.horizontalAdvance(line) <= width) return line;
  return metrics.elidedText(line, Qt::ElideRight, width);
}

void SetElidedText(QLabel* label, const QString& text, int width) {
  if (label == nullptr) return;
  const QString shown = ElideForDisplay(text, label->fontMetrics(), width);
  label->setText(shown);
  label->setToolTip(shown == text ? QString() : ToolTipText(text));
}

void SetElidedText(QAbstractButton* button, const QString& text, int width) {
  if (button == nullptr) return;
  const QString shown = ElideForDisplay(text, button->fontMetrics(), width);
  button->setText(shown);
  button->setToolTip(ToolTipText(text));
}

}  // namespace hexoria
