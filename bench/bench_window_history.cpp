// SPDX-License-Identifier: GPL-3.0-or-later
// How long one undo step takes on a full document, how long a recovery copy keeps the window busy,
// and how much memory a hundred steps keep.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include "../tests/core/persistence/full_document.h"
#include "../tests/ui/unattended_settings.h"
#include "document/document_delta.h"
#include "main/document_history.h"
#include "main/frm_main.h"
#include "main/recovery_keeper.h"
#include "persistence/document_file.h"
#include "widgets/settings_folder.h"

namespace {

// A planner window on a full document, with its settings and recovery copies in a scratch folder
// and nothing that waits for a click (a new settings folder would show the donation window).
class FullWindow {
 public:
  FullWindow() {
    const QString document = settings_.Dir().filePath(QStringLiteral("full.xml"));
    hexoria::SaveDocumentFile(hexoria::testing::FullDocument(300), document.toStdString());
    window_ = std::make_unique<hexoria::TfrmMain>();
    window_->show();
    QApplication::processEvents();
    window_->OpenRecentFile(document);  // opened as a user opens it: a new history on the full document
  }
  hexoria::TfrmMain& Window() { return *window_; }

 private:
  hexoria::test::UnattendedSettings settings_;
  std::unique_ptr<hexoria::TfrmMain> window_;
};

// One cell changed as the cell editor changes it, recorded as a step and undone, with the redraw
// of the settlement the undo brings.
void BM_UndoStep(benchmark::State& state) {
  FullWindow full;
  hexoria::TfrmMain& w = full.Window();
  QAction* undo = w.findChild<QAction*>(QStringLiteral("cmdUndo"));
  int round = 0;
  for (auto _ : state) {
    w.Document().CellByKey("1_15")->Art[0] = 1 + round++ % 42;
    w.MarkModified(QStringLiteral("Изменение соты 1_15"));
    undo->trigger();
  }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond);

// The undo alone (the step is pushed with the clock stopped).
void BM_UndoOnly(benchmark::State& state) {
  FullWindow full;
  hexoria::TfrmMain& w = full.Window();
  QAction* undo = w.findChild<QAction*>(QStringLiteral("cmdUndo"));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.Document().CellByKey("1_15")->Art[0] = 1 + round++ % 42;
    w.MarkModified(QStringLiteral("Изменение соты 1_15"));
    state.ResumeTiming();
    undo->trigger();
  }
}
BENCHMARK(BM_UndoOnly)->Unit(benchmark::kMillisecond);

// The worst step: every cell of every settlement changed at once (an import of everything), undone
// and redone.
void BM_UndoWholeDocumentStep(benchmark::State& state) {
  FullWindow full;
  hexoria::TfrmMain& w = full.Window();
  for (size_t i = 0; i < w.Document().Count(); ++i) w.Document().ItemAt(i).Art[3] = 7;
  w.MarkModified(QStringLiteral("Импорт"));
  QAction* undo = w.findChild<QAction*>(QStringLiteral("cmdUndo"));
  QAction* redo = w.findChild<QAction*>(QStringLiteral("cmdRedo"));
  for (auto _ : state) {
    undo->trigger();
    redo->trigger();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoWholeDocumentStep)->Unit(benchmark::kMillisecond);

// For comparison in the same run: redrawing the settlement, which every undo does.
void BM_RedrawAllForComparison(benchmark::State& state) {
  FullWindow full;
  for (auto _ : state) full.Window().RedrawAll();
}
BENCHMARK(BM_RedrawAllForComparison)->Unit(benchmark::kMillisecond);

// The parts of a step: recording the difference alone, and one undo with its redraw.
void BM_RecordStep(benchmark::State& state) {
  FullWindow full;
  hexoria::TfrmMain& w = full.Window();
  int round = 0;
  for (auto _ : state) {
    w.Document().CellByKey("1_15")->Art[0] = 1 + round++ % 42;
    w.MarkModified(QStringLiteral("Изменение соты 1_15"));
  }
}
BENCHMARK(BM_RecordStep)->Unit(benchmark::kMicrosecond);

// What the window does itself for a recovery copy: the copy of the document handed to the worker.
void BM_RecoveryCopyOnWindowThread(benchmark::State& state) {
  const hexoria::TSotaCollection doc = hexoria::testing::FullDocument(300);
  for (auto _ : state) {
    auto copy = std::make_shared<hexoria::TSotaCollection>(doc);
    benchmark::DoNotOptimize(copy->Count());
  }
}
BENCHMARK(BM_RecoveryCopyOnWindowThread)->Unit(benchmark::kMicrosecond);

// Memory a hundred steps keep in the window's history: each step one cell ("all:0"), or every cell
// of the document ("all:1", an import of every settlement, the worst a step can be). "heap_MB" is
// what the heap grew by, "counted_MB" what the steps count themselves.
void BM_HundredStepsMemory(benchmark::State& state) {
  const bool everyCell = state.range(0) != 0;
  double heap = 0, counted = 0;
  for (auto _ : state) {
    FullWindow full;
    hexoria::TfrmMain& w = full.Window();
    w.MarkModified(QStringLiteral("start"));
    const size_t heapBefore = mallinfo2().uordblks;
    for (int step = 0; step < hexoria::DocumentHistory::kDepth; ++step) {
      hexoria::TSotaCollection& doc = w.Document();
      if (everyCell) {
        for (size_t i = 0; i < doc.Count(); ++i) doc.ItemAt(i).Art[3] = (doc.ItemAt(i).Art[3] + 1) % 43;
      } else {
        doc.ItemAt(static_cast<size_t>(step)).TypeR = 1 + step % 11;
      }
      w.MarkModified(QStringLiteral("Импорт"));
    }
    heap = static_cast<double>(mallinfo2().uordblks - heapBefore) / (1024.0 * 1024.0);
    hexoria::TSotaCollection before = w.Document();
    size_t bytes = 0;
    for (int step = 0; step < hexoria::DocumentHistory::kDepth; ++step) {
      hexoria::TSotaCollection after = before;
      if (everyCell) {
        for (size_t i = 0; i < after.Count(); ++i) after.ItemAt(i).Art[3] = (after.ItemAt(i).Art[3] + 1) % 43;
      } else {
        after.ItemAt(static_cast<size_t>(step)).TypeR = 1 + step % 11;
      }
      bytes += hexoria::DocumentDelta::Between(before, after).MemoryBytes();
      before = std::move(after);
    }
    counted = static_cast<double>(bytes) / (1024.0 * 1024.0);
  }
  state.counters["heap_MB"] = heap;
  state.counters["counted_MB"] = counted;
}
BENCHMARK(BM_HundredStepsMemory)->Arg(0)->Arg(1)->ArgNames({"all"})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
