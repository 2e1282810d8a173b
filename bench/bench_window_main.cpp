// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the planner window comes up on a full document, how long redrawing a settlement takes, and
// what the map aids cost: refreshing every fill label and refreshing the quick view once.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "../tests/core/persistence/full_document.h"
#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "persistence/document_file.h"
#include "persistence/ini_file.h"
#include "persistence/settings_table.h"
#include "stats/frm_quick_view.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"

namespace {

// A settings folder whose last file is a full document, so every start reopens it.
class FullDocumentSettings {
 public:
  FullDocumentSettings() {
    hexoria::SetSettingsFolder(dir_.path());
    const QString document = dir_.filePath(QStringLiteral("full.xml"));
    hexoria::SaveDocumentFile(hexoria::testing::FullDocument(300), document.toStdString());
    const hexoria::IniKey& key = hexoria::kIniLastFile;
    const QString ini = hexoria::SettingsFilePath(QString::fromUtf8(key.file.data(), qsizetype(key.file.size())));
    hexoria::WriteIniValue(ini.toStdString(), std::string(key.section), std::string(key.key), document.toStdString());
    // no donation window in front of the measured window
    const hexoria::IniKey& donate = hexoria::kIniShowDonate;
    hexoria::WriteIniValue(ini.toStdString(), std::string(donate.section), std::string(donate.key), "0");
  }

 private:
  QTemporaryDir dir_;
  // a message at start (what the reopened document holds) is answered instead of waiting for a user
  hexoria::ScriptedMessageService messages_;
};

// The planner shown on the full document. With `labels`, in the view by geography with its fill
// labels; a `zoom` in percent other than 0 is set as the player would.
struct ShownPlanner {
  explicit ShownPlanner(bool labels = false, int zoom = 0) {
    window.show();
    QApplication::processEvents();
    if (labels) {
      window.findChild<QAction*>(QStringLiteral("cmdView2"))->trigger();
      window.findChild<QAction*>(QStringLiteral("cmdFillLabel1"))->trigger();
    }
    if (zoom != 0) window.SetZoomPercent(zoom);
    QApplication::processEvents();
  }

  FullDocumentSettings settings;  // made before the window, which reads them
  hexoria::TfrmMain window;
};

void BM_StartToShownWindow(benchmark::State& state) {
  FullDocumentSettings settings;
  for (auto _ : state) {
    hexoria::TfrmMain window;
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Document().Count());
    state.PauseTiming();
    window.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToShownWindow)->Unit(benchmark::kMillisecond);

// What the user waits for: the settlement's pictures made again and the window painted with them.
void BM_RedrawAll(benchmark::State& state) {
  ShownPlanner planner;
  hexoria::TfrmMain& window = planner.window;
  for (auto _ : state) {
    window.RedrawAll();
    // painted at once, the shown field page with its cells included, as the screen will show it
    window.repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_RedrawAll)->Unit(benchmark::kMillisecond);

// The same at the zoom a player uses to read the map on a high-DPI screen: the pictures drawn anew
// for 200 % (times the screen's pixel ratio, HEXORIA_BENCH_SCALE), the page painted with them and
// its fill labels.
void BM_RedrawAllZoom200(benchmark::State& state) {
  ShownPlanner planner(true, static_cast<int>(state.range(0)));
  hexoria::TfrmMain& window = planner.window;
  for (auto _ : state) {
    window.RedrawAll();
    window.repaint();
    QApplication::processEvents();
  }
  state.counters["scale"] = window.Field(1)->PictureScale();
}
BENCHMARK(BM_RedrawAllZoom200)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The whole home field painted at 200 %, the part scrolled out of view included: the largest
// picture a page ever paints (1730 × 706 points, at a pixel ratio of 2 that many pixels times four).
void BM_PaintWholeFieldZoom200(benchmark::State& state) {
  ShownPlanner planner(true, static_cast<int>(state.range(0)));
  hexoria::TfrmMain& window = planner.window;
  hexoria::HoneycombField* home = window.Field(1);
  for (auto _ : state) benchmark::DoNotOptimize(home->grab());
  state.counters["scale"] = home->PictureScale();
}
BENCHMARK(BM_PaintWholeFieldZoom200)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The pictures alone, without painting: how much of the above is the painting.
void BM_RedrawAllPicturesOnly(benchmark::State& state) {
  ShownPlanner planner;
  hexoria::TfrmMain& window = planner.window;
  for (auto _ : state) window.RedrawAll();
}
BENCHMARK(BM_RedrawAllPicturesOnly)->Unit(benchmark::kMillisecond);

// All 462 fill labels of the current settlement, in the view by geography (every label has a text).
void BM_RefreshFillLabels(benchmark::State& state) {
  ShownPlanner planner(true);
  hexoria::TfrmMain& window = planner.window;
  for (auto _ : state) {
    // from no labels, so that every text is set and every label painted again
    state.PauseTiming();
    for (int f = 1; f <= 3; ++f) window.Field(f)->SetFillLabelsShown(false);
    QApplication::processEvents();
    state.ResumeTiming();
    window.RefreshFillLabels(0);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_RefreshFillLabels)->Unit(benchmark::kMillisecond);

// For comparison: painting the shown field again as it is, with its labels laid out already.
void BM_RepaintFieldWithLabels(benchmark::State& state) {
  ShownPlanner planner(true);
  hexoria::TfrmMain& window = planner.window;
  for (auto _ : state) {
    window.Field(1)->update();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_RepaintFieldWithLabels)->Unit(benchmark::kMillisecond);

// The texts alone, without painting: what a refresh costs before the window paints again.
void BM_RefreshFillLabelTexts(benchmark::State& state) {
  ShownPlanner planner(true);
  hexoria::TfrmMain& window = planner.window;
  for (auto _ : state) {
    state.PauseTiming();
    for (int f = 1; f <= 3; ++f) window.Field(f)->SetFillLabelsShown(false);
    state.ResumeTiming();
    window.RefreshFillLabels(0);
  }
}
BENCHMARK(BM_RefreshFillLabelTexts)->Unit(benchmark::kMillisecond);

// One refresh of the quick view as hovering onto another cell causes it: a cell with four slots.
void BM_RefreshQuickView(benchmark::State& state) {
  ShownPlanner planner;
  hexoria::TfrmMain& window = planner.window;
  window.findChild<QAction*>(QStringLiteral("cmdViewQuick"))->trigger();
  hexoria::TSotaCollectionItem* cell = window.Document().CellByIndex(5);
  cell->TypeR = 2;
  cell->MaxArt = 4;
  cell->Art = {2, 17, 35, 103};
  window.CellHover(1, 5);
  for (auto _ : state) {
    window.RefreshQuickView();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_RefreshQuickView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // a desktop screen of 1600 × 1000 with room for the window at 100 %; HEXORIA_BENCH_SCALE gives it
  // a pixel ratio (2 for a high-DPI screen)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    const std::string screens = (std::filesystem::temp_directory_path() / "hexoria-bench-screens.json").string();
    std::ofstream(screens) << R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1600, "height": 1000,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(screens));
  }
  if (!qEnvironmentVariableIsEmpty("HEXORIA_BENCH_SCALE")) qputenv("QT_SCALE_FACTOR", qgetenv("HEXORIA_BENCH_SCALE"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
