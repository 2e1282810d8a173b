// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace hexoria {

class TfrmUpdate;
class TOrmaPropStorage;
class TSotaCollection;

// The date as the user's short date format writes it, and back; an unreadable text gives an
// invalid date. A two-digit year is taken in the century that puts the date nearest to today.
QString ShortDateText(const QDate& date);
QDate ParseShortDate(const QString& text, const QDate& today);

// The silent weekly update question, run when the main window is shown. "LastUpdateVersion" of the
// main window's settings holds the date of the last check ("1" before the first start, which counts
// as today). Once seven days have passed, a hidden update window sends the question in the
// background; the date is written when its answer or failure has come, and the window goes away
// without showing anything or storing its settings. Returns that window, or nullptr when no check
// was due.
TfrmUpdate* StartWeeklyUpdateCheck(TOrmaPropStorage& mainStorage, const TSotaCollection& doc, QWidget* mainWindow);

}  // namespace hexoria
