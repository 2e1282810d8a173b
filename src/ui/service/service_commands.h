// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace hexoria {

// The prepared mail 1 (a proposal), 2 (an error report) or 3 (a question) as a "mailto:" address
// whose subject and body are percent-encoded, so the mail program receives them as written.
QUrl FeedbackMailUrl(int kind);

// "Version.txt" with the program's changes: beside the program, else in the installed data folder
// "../share/orma-hexoria/" next to the program's folder. Empty when there is neither.
QString FindVersionFile(const QString& programFolder);
// "Что нового?": shows the file in a window of the planner, or says which file is missing (the one
// beside the program) or why it cannot be read.
void ShowWhatsNew(QWidget* owner, const QString& programFolder);

}  // namespace hexoria
