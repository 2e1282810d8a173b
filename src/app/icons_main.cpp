// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon for the desktop icon theme: the SVG and every PNG size, into the hicolor
// folder tree under the folder given as the only argument. Run by the build.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "artwork/app_icon.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orma-hexoria-icons FOLDER\n");
    return 2;
  }
  // painting needs no display
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (int size : hexoria::kAppIconSizes) {
    const QString folder = root.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size));
    const QString path = folder + QStringLiteral("/orma-hexoria.png");
    if (!QDir().mkpath(folder) || !hexoria::AppIconImage(size).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  const QString folder = root.filePath(QStringLiteral("hicolor/scalable/apps"));
  QFile svg(folder + QStringLiteral("/orma-hexoria.svg"));
  if (!QDir().mkpath(folder) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      svg.write(hexoria::AppIconSvg().toUtf8()) < 0) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  return 0;
}
