// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line map picture: "map FILE OUT.png [...]".
#ifdef HEXORIA_MAP_EXPORT
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../settings/settings_temp_dir.h"
#include "artwork/cell_templates.h"
#include "artwork/map_picture.h"
#include "cli/cli.h"
#include "cli/export_commands.h"
#include "run_cli.h"
#include "document/sota_collection.h"
#include "persistence/document_file.h"

namespace hexoria {
namespace {

// In-process runs of "map" draw here, as the helper program does; the real tool's run below goes
// through the helper program.
[[maybe_unused]] const bool kMapDrawnInProcess = (cli::SetMapCommand(&cli::RunExportCommand), true);

using testing::ReadText;
using testing::TempDir;
using testing::WriteText;

using testing::CliOutput;
using testing::RunCli;

// Cells whose purpose and geography the pictures must show, in the second settlement (the current
// one) and one in the first.
struct KnownCell {
  int settlement;
  int cellIndex;
  int typeR;
  int typeZ;
};
const KnownCell kCells[] = {{1, 0, 1, 1}, {1, 100, 7, 3}, {1, 250, 2, 2}, {1, 440, 4, 5}, {0, 0, 5, 4}};

class MapCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    TSotaCollection doc;
    doc.NewDocument();
    doc.SotaIndex = 1;
    for (const KnownCell& c : kCells) {
      TSotaCollectionItem& item = doc.ItemAt(static_cast<size_t>(c.settlement * kCellsPerSettlement + c.cellIndex));
      item.TypeR = c.typeR;
      item.TypeZ = c.typeZ;
    }
    SaveDocumentFile(doc, dir_.File("doc.xml"));
  }

  std::string Doc() const { return dir_.File("doc.xml"); }
  std::string Out() const { return dir_.File("map.png"); }

  TempDir dir_;
};

// A point inside the cell's hexagon, off the diagonals of the "not set" picture: (12, 13).
void ExpectCellsShowTheirTemplates(const QImage& image, int page, int scale, bool byGeography, int settlement) {
  for (const KnownCell& c : kCells) {
    if (c.settlement != settlement) continue;
    const QPoint pos = MapCellPosition(page, c.cellIndex);
    if (pos.x() < 0) continue;
    const QImage& picture = CellTemplate(CellTemplateId(c.typeR, c.typeZ, byGeography), scale);
    for (const QPoint inside : {QPoint(12, 13), QPoint(25, 5), QPoint(38, 20)}) {
      // every device pixel of that picture pixel, since a 2× picture has finer detail of its own
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) {
          const QPoint device = inside * scale + QPoint(dx, dy);
          EXPECT_EQ(image.pixel(pos * scale + device), picture.pixel(device) | 0xFF000000u)
              << "cell " << c.cellIndex << " page " << page << " scale " << scale << " at " << device.x() << ","
              << device.y();
        }
    }
  }
}

TEST_F(MapCommand, PictureSizeAndCellColoursForEachScaleAndPage) {
  struct Case {
    std::vector<std::string> options;
    int page, scale;
    int width, height;
  };
  const Case cases[] = {
      {{}, 0, 1, 2149, 430},
      {{"--scale", "2"}, 0, 2, 4298, 860},
      {{"--page", "all", "--scale", "1"}, 0, 1, 2149, 430},
      {{"--page", "1"}, 1, 1, 883, 430},
      {{"--page", "2", "--scale", "2"}, 2, 2, 1766, 860},
      {{"--page", "3"}, 3, 1, 383, 240},
      {{"--page", "3", "--scale", "2"}, 3, 2, 766, 480},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"map", Doc(), Out()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliOutput o = RunCli(args);
    ASSERT_EQ(o.code, 0) << o.err;
    const auto j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["settlement"], 1);
    EXPECT_EQ(j["name"], "Первая колония");
    EXPECT_EQ(j["width"], c.width);
    EXPECT_EQ(j["height"], c.height);
    const QImage image(QString::fromStdString(Out()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(c.width, c.height)) << "page " << c.page << " scale " << c.scale;
    EXPECT_EQ(MapPictureSize(c.page) * c.scale, image.size());
    ExpectCellsShowTheirTemplates(image, c.page, c.scale, false, 1);
  }
}

TEST_F(MapCommand, ViewAndSettlementChooseThePictures) {
  for (const int scale : {1, 2}) {
    CliOutput o = RunCli({"map", Doc(), Out(), "--view", "geography", "--scale", std::to_string(scale)});
    ASSERT_EQ(o.code, 0) << o.err;
    ExpectCellsShowTheirTemplates(QImage(QString::fromStdString(Out())), 0, scale, true, 1);
    o = RunCli({"map", Doc(), Out(), "--settlement", "0", "--scale", std::to_string(scale)});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(nlohmann::json::parse(o.out)["name"], "Главная сота");
    ExpectCellsShowTheirTemplates(QImage(QString::fromStdString(Out())), 0, scale, false, 0);
  }
}

TEST_F(MapCommand, BadArgumentsAndFilesAreRefused) {
  WriteText(Out(), "old picture");
  const struct {
    std::vector<std::string> args;
    int code;
    std::string message;
  } cases[] = {
      {{"map", Doc()}, 2, "Нужны два файла"},
      {{"map", Doc(), Out(), "--scale", "3"}, 2, "--scale «3»"},
      {{"map", Doc(), Out(), "--page", "4"}, 2, "--page «4»"},
      {{"map", Doc(), Out(), "--view", "map"}, 2, "--view «map»"},
      {{"map", Doc(), Out(), "--settlement", "10"}, 2, "--settlement «10»"},
      {{"map", Doc(), Out(), "--scale"}, 2, "После --scale нужно значение"},
      {{"map", Doc(), Out(), "--colour", "red"}, 2, "Неизвестный параметр «--colour»"},
      {{"map", dir_.File("missing.xml"), Out()}, 1, "missing.xml"},
      {{"map", Doc(), dir_.File("no-such-folder/map.png")},
       1,
       "Не удалось записать картинку \"" + dir_.File("no-such-folder/map.png") + "\". Нет такого файла или папки\n"},
  };
  for (const auto& c : cases) {
    const CliOutput o = RunCli(c.args);
    EXPECT_EQ(o.code, c.code) << c.args.back();
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    EXPECT_TRUE(o.out.empty());
    EXPECT_EQ(ReadText(Out()), "old picture") << "the target was touched by " << c.args.back();
  }
}

// The picture never replaces the document it is drawn from (also through a link or a second hard
// link), nor an existing file that is no PNG picture unless --force is given; a settlement the
// document does not use is refused before anything is drawn.
TEST_F(MapCommand, RefusesToOverwriteTheDocumentOrAFileThatIsNoPicture) {
  const std::string document = ReadText(Doc());
  std::filesystem::create_symlink(Doc(), dir_.File("link.png"));
  std::filesystem::create_hard_link(Doc(), dir_.File("hard.png"));
  WriteText(dir_.File("notes.jpg"), "holiday photos");
  WriteText(dir_.File("-"), "a file named dash");
  const struct {
    std::string out;
    std::vector<std::string> options;
    int code;
    std::string message;
  } cases[] = {
      {Doc(), {}, 1, "это сам документ"},
      {dir_.File("link.png"), {"--force"}, 1, "это сам документ"},
      {dir_.File("hard.png"), {}, 1, "это сам документ"},
      {dir_.File("notes.jpg"), {}, 1, "не является картинкой PNG. Чтобы заменить его, добавьте --force"},
      {dir_.File("-"), {}, 1, "не является картинкой PNG"},
      {Out(), {"--settlement", "7"}, 2, "Поселения 7 в документе нет"},
  };
  for (const auto& c : cases) {
    const std::string before = ReadText(c.out);
    std::vector<std::string> args = {"map", Doc(), c.out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliOutput o = RunCli(args);
    EXPECT_EQ(o.code, c.code) << c.out;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    EXPECT_EQ(ReadText(c.out), before) << c.out;
  }
  EXPECT_EQ(ReadText(Doc()), document);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.File("link.png")));
  // a PNG picture is replaced; anything else only with --force
  ASSERT_EQ(RunCli({"map", Doc(), Out()}).code, 0);
  ASSERT_EQ(RunCli({"map", Doc(), Out(), "--page", "3"}).code, 0);
  EXPECT_EQ(QImage(QString::fromStdString(Out())).size(), MapPictureSize(3));
  const CliOutput forced = RunCli({"map", Doc(), dir_.File("notes.jpg"), "--force"});
  EXPECT_EQ(forced.code, 0) << forced.err;
  EXPECT_FALSE(QImage(QString::fromStdString(dir_.File("notes.jpg")), "PNG").isNull());
}

// The installed tool draws on a machine without a display.
TEST_F(MapCommand, RunsWithoutADisplay) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + std::string(HEXORIA_CLI_PATH) +
                              "' map '" + Doc() + "' '" + Out() + "' --scale 2 >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(QImage(QString::fromStdString(Out())).size(), QSize(4298, 860));
}

}  // namespace
}  // namespace hexoria
#endif
