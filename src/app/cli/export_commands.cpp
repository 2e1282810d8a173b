// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/export_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <ostream>

#include "artwork/map_picture.h"
#include "cli/document_json.h"
#include "document/sota_collection.h"
#include "persistence/document_file.h"
#include "persistence/picture_target.h"

namespace hexoria::cli {

namespace {

// A bad argument: the message for standard error.
struct ArgumentError {
  std::string message;
};

struct MapArguments {
  std::string file;
  std::string out;
  int settlement = -1;  // -1: the document's current settlement
  bool byGeography = false;
  int scale = 1;
  int page = 0;  // 0: all three fields
  bool force = false;  // an existing file that is no PNG picture may be replaced
};

// Picks one of the allowed words; the position in `words` is the result.
int Choice(const std::string& option, const std::string& value, const std::vector<std::string>& words) {
  for (size_t i = 0; i < words.size(); ++i)
    if (value == words[i]) return static_cast<int>(i);
  std::string allowed;
  for (const auto& w : words) allowed += (allowed.empty() ? "" : "|") + w;
  throw ArgumentError{"Неверное значение " + option + " «" + value + "»: ожидается " + allowed};
}

MapArguments Parse(const std::vector<std::string>& args) {
  MapArguments a;
  std::vector<std::string> positional;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--force") {
      a.force = true;
      continue;
    }
    if (i + 1 >= args.size()) throw ArgumentError{"После " + arg + " нужно значение"};
    const std::string& value = args[++i];
    if (arg == "--settlement")
      a.settlement = Choice(arg, value, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    else if (arg == "--view")
      a.byGeography = Choice(arg, value, {"purpose", "geography"}) == 1;
    else if (arg == "--scale")
      a.scale = Choice(arg, value, {"1", "2"}) + 1;
    else if (arg == "--page")
      a.page = Choice(arg, value, {"all", "1", "2", "3"});
    else
      throw ArgumentError{"Неизвестный параметр «" + arg + "»"};
  }
  if (positional.size() != 2) throw ArgumentError{"Нужны два файла: документ и картинка PNG"};
  a.file = positional[0];
  a.out = positional[1];
  return a;
}

// Painting text needs a GUI application; the tool makes one on the offscreen platform, so it runs
// without a display (on a server, over ssh, in a script).
void EnsurePaintingApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // the tool reports its own errors; Qt's notes about the session (no runtime folder, ...) are noise
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
  });
  static int argc = 1;
  static char name[] = "orma-hexoria-cli";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  // The fonts that come with the program, where it carries them (the Windows build: the offscreen
  // platform sees none of the system's there), so that a map is drawn with the same fonts everywhere.
  const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  // (read here and handed over as bytes: the font engine opens files by narrow names only)
  for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
    QFile file(fonts.filePath(name));
    if (file.open(QIODevice::ReadOnly)) QFontDatabase::addApplicationFontFromData(file.readAll());
  }
}

}  // namespace

int RunExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] != "map") return -1;
  MapArguments a;
  try {
    a = Parse(args);
  } catch (const ArgumentError& e) {
    err << e.message << "\n"
        << "Использование: map ФАЙЛ КАРТИНКА.png [--settlement K] [--view purpose|geography] [--scale 1|2] "
           "[--page all|1|2|3] [--force]\n";
    return 2;
  }
  try {
    TSotaCollection doc;
    doc.ResetAllButCells();
    // a document that opens with something to tell is drawn all the same, the note on standard error
    std::string warning;
    LoadDocumentFile(a.file, doc, &warning);
    if (!warning.empty()) err << warning << "\n";
    // the picture never replaces the document it is drawn from, nor a file that is no picture
    if (const std::string refusal = PictureTargetRefusal(a.file, a.out, a.force); !refusal.empty()) {
      err << refusal << "\n";
      return 1;
    }
    if (a.settlement >= doc.HowSotas) {
      err << "Поселения " << a.settlement << " в документе нет: поселений в нём " << doc.HowSotas << " (номера 0 .. "
          << doc.HowSotas - 1 << ")\n";
      return 2;
    }
    MapPictureOptions options;
    options.settlement = a.settlement >= 0                                    ? a.settlement
                         : doc.SotaIndex >= 0 && doc.SotaIndex < kSettlements ? doc.SotaIndex
                                                                              : 0;
    options.byGeography = a.byGeography;
    options.scale = a.scale;
    options.page = a.page;
    EnsurePaintingApplication();
    const QImage picture = RenderMapPicture(doc, options);
    SaveMapPicture(picture, a.out);
    const auto at = static_cast<size_t>(options.settlement);
    out << Json{{"file", a.out},
                {"settlement", options.settlement},
                {"name", doc.SotaNames[at]},
                {"address", doc.Adresses[at]},
                {"view", a.byGeography ? "geography" : "purpose"},
                {"scale", a.scale},
                {"page", a.page == 0 ? Json("all") : Json(a.page)},
                {"width", picture.width()},
                {"height", picture.height()}}
               .dump(1)
        << "\n";
    return 0;
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
}

}  // namespace hexoria::cli
