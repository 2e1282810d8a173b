// How fast the planner window comes up on a full document, and how long redrawing a settlement takes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "../tests/core/persistence/full_document.h"
#include "main/frm_main.h"
#include "persistence/document_file.h"
#include "persistence/ini_file.h"
#include "persistence/settings_table.h"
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

void BM_RedrawAll(benchmark::State& state) {
  FullDocumentSettings settings;
  hexoria::TfrmMain window;
  window.show();
  QApplication::processEvents();
  for (auto _ : state) window.RedrawAll();
}
BENCHMARK(BM_RedrawAll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
