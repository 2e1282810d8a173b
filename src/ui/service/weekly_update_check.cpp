// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/weekly_update_check.h"

#include <QLocale>
#include <QPointer>

#include "service/frm_update.h"
#include "widgets/clock.h"
#include "widgets/orma_prop_storage.h"

namespace hexoria {
namespace {

// The value under this key is a date in the short format, or "1" before the first run.
const QString kLastUpdateKey = QStringLiteral("LastUpdateVersion");
constexpr int kDaysBetweenChecks = 7;

}  // namespace

// Depends on the system locale; a text written under another format fails to parse, and the caller
// then takes today.
QString ShortDateText(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

QDate ParseShortDate(const QString& text, const QDate& today) {
  QDate date = QLocale::system().toDate(text.trimmed(), QLocale::ShortFormat);
  if (!date.isValid()) return date;
  // "yy" is read as 19yy; move such a date into the century nearest to today
  const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
  // A format with a four-digit year is kept as read; only two-digit years are moved.
  if (!format.contains(QLatin1String("yyyy")) && today.isValid()) {
    while (date.daysTo(today) > 50 * 366) date = date.addYears(100);
    while (today.daysTo(date) > 50 * 366) date = date.addYears(-100);
  }
  return date;
}

TfrmUpdate* StartWeeklyUpdateCheck(TOrmaPropStorage& mainStorage, const TSotaCollection& doc, QWidget* mainWindow) {
  const QDate today = Clock::Today();
  // "1" is also the default for a missing key, so the first start records today and no check runs
  // for seven days.
  QString last = mainStorage.ReadValue(kLastUpdateKey, QStringLiteral("1"));
  if (last == QLatin1String("1")) {
    last = ShortDateText(today);
    mainStorage.WriteValue(kLastUpdateKey, last);
  }
  QDate lastDate = ParseShortDate(last, today);
  if (!lastDate.isValid()) lastDate = today;
  // A stored date in the future gives a negative count and also skips the check.
  if (lastDate.daysTo(today) < kDaysBetweenChecks) return nullptr;

  auto* window = new TfrmUpdate(doc, mainWindow);
  // The window is the connection's context, so the connection ends with the window; the QPointer
  // guards against the settings storage being destroyed first.
  QObject::connect(window, &TfrmUpdate::updateFinished, window,
                   [window, storage = QPointer<TOrmaPropStorage>(&mainStorage)] {
                     if (storage) storage->WriteValue(kLastUpdateKey, ShortDateText(Clock::Today()));
                     // deleteLater rather than delete, because the window is still emitting this
                     // signal.
                     window->deleteLater();
                   });
  // The window is never shown; only its request runs.
  window->cmdUpdateClick();
  return window;
}

}  // namespace hexoria
