// The planner program: one window that lives until the user closes it.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "main/cool_hint_window.h"
#include "main/frm_main.h"
#include "main/test_hook.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orma-hexoria"));
  // no display name: desktops append it to every window title, and the main window's title already
  // names the program
  QApplication::setApplicationVersion(QString::fromLatin1(hexoria::TfrmMain::kProgramVersion));

  // the standard dialogs and buttons speak Russian whatever the system's language
  QTranslator qtTranslator;
  if (qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);

  // every hint of the program goes through its own hint window, which knows the cells' markers
  hexoria::TCoolHintWindow::Install();

  hexoria::TfrmMain window;
  window.show();

  // a document named on the command line (a file opened from a file manager) opens as a recent
  // file does
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1 && !arguments.at(1).startsWith(QLatin1Char('-'))) window.OpenRecentFile(arguments.at(1));
  hexoria::InstallTestHook(window);

  return QApplication::exec();
}
