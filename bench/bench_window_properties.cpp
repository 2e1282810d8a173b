// SPDX-License-Identifier: GPL-3.0-or-later
// How long the properties window takes to open on a full document: every settlement in use, every
// cell filled, both towers full. Opening fills both statistics pages.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "../tests/core/persistence/full_document.h"
#include "persistence/document_file.h"
#include "stats/frm_prop.h"

namespace {

// Opens the window on a full document of ten settlements in use (state.range(0) == 1) or on a new
// document of three empty settlements, so that one run shows what the document's figures cost
// beside building the window's controls.
void BM_OpenProperties(benchmark::State& state) {
  QTemporaryDir dir;
  hexoria::TSotaCollection doc;
  doc.NewDocument();
  if (state.range(0) == 1) {
    doc = hexoria::testing::FullDocument(300);
    doc.HowSotas = hexoria::kSettlements;
  }
  const QString path = dir.filePath(QStringLiteral("full.xml"));
  hexoria::SaveDocumentFile(doc, path.toStdString());
  const QString ini = dir.filePath(QStringLiteral("options.ini"));
  for (auto _ : state) {
    auto window = std::make_unique<hexoria::TfrmProp>(doc, path, ini);
    window->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->RememberedSotaIndex());
    state.PauseTiming();
    window->reject();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenProperties)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
