// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFontMetrics;
class QLabel;
class QAbstractButton;

namespace hexoria {

// The text as it fits `width` pixels in `metrics`: whole when it fits, otherwise cut at the end with
// "…". Line breaks become blanks. A text of any length is cut to what a screen could show before it
// is measured, so an absurdly long name costs no more than a long one.
QString ElideForDisplay(const QString& text, const QFontMetrics& metrics, int width);

// Shows `text` on the label elided to `width` pixels in the label's font; the tool tip carries the
// whole text when it had to be cut and is empty otherwise.
void SetElidedText(QLabel* label, const QString& text, int width);
void SetElidedText(QAbstractButton* button, const QString& text, int width);

}  // namespace hexoria
