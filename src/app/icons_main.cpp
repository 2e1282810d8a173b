// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon and the icon of its documents for the desktop icon theme: the SVG and
// every PNG size, into the hicolor folder tree under the folder given as the only argument. Run by
// the build.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>

#include "artwork/app_icon.h"

namespace {

// One icon of the theme: FOLDER/hicolor/SIZExSIZE/CONTEXT/NAME.png for every size and
// FOLDER/hicolor/scalable/CONTEXT/NAME.svg.
bool WriteIcon(const QDir& root, const QString& context, const QString& name,
               const std::function<QImage(int)>& image, const QString& svgText) {
  for (int size : hexoria::kAppIconSizes) {
    const QString folder = root.filePath(QStringLiteral("hicolor/%1x%1/%2").arg(size).arg(context));
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!QDir().mkpath(folder) || !image(size).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return false;
    }
  }
  const QString folder = root.filePath(QStringLiteral("hicolor/scalable/") + context);
  QFile svg(folder + QLatin1Char('/') + name + QStringLiteral(".svg"));
  if (!QDir().mkpath(folder) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      svg.write(svgText.toUtf8()) < 0) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orma-hexoria-icons FOLDER\n");
    return 2;
  }
  // painting needs no display
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir root(QString::fromLocal8Bit(argv[1]));
  const bool written =
      WriteIcon(root, QStringLiteral("apps"), QStringLiteral("orma-hexoria"), hexoria::AppIconImage,
                hexoria::AppIconSvg()) &&
      WriteIcon(root, QStringLiteral("mimetypes"), QStringLiteral("application-x-orma-hexoria"),
                hexoria::DocumentIconImage, hexoria::DocumentIconSvg());
  return written ? 0 : 1;
}
