// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the archive window opens on a large stock, and how fast a tab is filtered.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include "document/artifact_archive.h"
#include "document/sota_collection.h"
#include "editing/frm_spisok_art.h"
#include "widgets/settings_folder.h"

namespace {

constexpr int kEntries = 2000;

// A document whose archive holds `count` entries of all three kinds, interleaved.
hexoria::TSotaCollection LargeArchive(int count) {
  hexoria::TSotaCollection doc;
  doc.NewDocument();
  std::vector<hexoria::ArchiveEntry> entries;
  for (int i = 0; i < count; ++i) {
    switch (i % 3) {
      case 0:
        entries.push_back({i % 42 + 1, i % 5 + 1, hexoria::kArchiveLocal});
        break;
      case 1:
        entries.push_back({i % 126 + 1, i % 5 + 1, hexoria::kArchiveTower});
        break;
      default:
        entries.push_back({i % 54 + 1, i % 4 + 1, hexoria::kArchiveWar});
        break;
    }
  }
  hexoria::WriteArchive(doc, entries);
  return doc;
}

// Opening: the window with its pickers, the working list and the three views, shown and painted.
void BM_OpenArchive(benchmark::State& state) {
  QTemporaryDir settings;
  hexoria::SetSettingsFolder(settings.path());
  hexoria::TSotaCollection doc = LargeArchive(kEntries);
  for (auto _ : state) {
    hexoria::TfrmSpisokArt window(doc, nullptr);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
    benchmark::DoNotOptimize(window.Entries().size());
    state.PauseTiming();
    window.close();
    state.ResumeTiming();
  }
  state.counters["entries"] = kEntries;
}
BENCHMARK(BM_OpenArchive)->Unit(benchmark::kMillisecond);

// Filtering: clicking a filter option of the tower tab rebuilds its view and repaints the grid.
void BM_FilterArchive(benchmark::State& state) {
  QTemporaryDir settings;
  hexoria::SetSettingsFolder(settings.path());
  hexoria::TSotaCollection doc = LargeArchive(kEntries);
  hexoria::TfrmSpisokArt window(doc, nullptr);
  window.show();
  QApplication::processEvents();
  auto* caderium = window.findChild<QRadioButton*>(QStringLiteral("rad2_2"));
  auto* all = window.findChild<QRadioButton*>(QStringLiteral("rad2_1"));
  auto* grid = window.findChild<QTableView*>(QStringLiteral("Grid2"));
  bool filtered = false;
  for (auto _ : state) {
    (filtered ? all : caderium)->click();
    filtered = !filtered;
    benchmark::DoNotOptimize(grid->grab());
  }
  state.counters["entries"] = kEntries;
}
BENCHMARK(BM_FilterArchive)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
