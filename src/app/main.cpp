// SPDX-License-Identifier: GPL-3.0-or-later
// The planner program: one window that lives until the user closes it.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "artwork/app_icon.h"
#include "main/cool_hint_window.h"
#include "main/frm_main.h"
#include "main/test_hook.h"
#include "widgets/orma_prop_storage.h"
#include "widgets/program_style.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orma-hexoria"));
  // no display name: desktops append it to every window title, and the main window's title already
  // names the program
  QApplication::setApplicationVersion(QString::fromLatin1(hexoria::TfrmMain::kProgramVersion));
  // the desktop entry of an installed program, so that the desktop shows its icon for the window
  QGuiApplication::setDesktopFileName(QStringLiteral("orma-hexoria"));
  QApplication::setWindowIcon(hexoria::AppIcon());
  hexoria::InstallProgramStyle();

  // the standard dialogs and buttons speak Russian whatever the system's language
  QTranslator qtTranslator;
  // (Qt's own folder first, then the copy an installed program carries in its data folder)
  const QString installedTranslations =
      QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("../share/orma-hexoria/translations"));
  if (qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      qtTranslator.load(QStringLiteral("qtbase_ru"), installedTranslations))
    QApplication::installTranslator(&qtTranslator);

  // every hint of the program goes through its own hint window, which knows the cells' markers
  hexoria::TCoolHintWindow::Install();

  // a document named on the command line (a file opened from a file manager) is read before the
  // window is shown, in place of the last file
  const QStringList arguments = QApplication::arguments();
  const QString startFile = arguments.size() > 1 && !arguments.at(1).startsWith(QLatin1Char('-'))
                                ? QFileInfo(arguments.at(1)).absoluteFilePath()
                                : QString();
  // the windows of the start, and what runs once the main window is first shown (the weekly update
  // check), restore themselves from one reading of their settings file
  auto readAhead = std::make_unique<hexoria::TOrmaPropStorageReadAhead>();
  hexoria::TfrmMain window(startFile);
  window.show();
  QTimer::singleShot(0, &window, [&readAhead] { readAhead.reset(); });
  hexoria::InstallTestHook(window);

  return QApplication::exec();
}
