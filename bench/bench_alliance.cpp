// SPDX-License-Identifier: GPL-3.0-or-later
// The alliance summary over a folder of full documents against the yardstick of reading the same
// files' bytes and parsing each with rapidxml's fastest parse, on the same number of threads.
//
// The folder (HEXORIA_ALLIANCE_BENCH_DIR, default /tmp/orma-hexoria-alliance-bench) is filled once
// with HEXORIA_ALLIANCE_BENCH_FILES full documents (default 1000, about 0.7 MB each) and kept for
// later runs. Both benchmarks measure wall time; the files are in the page cache after the first
// pass, as they are for a leader who reads his folder again. Run with
// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true and compare medians.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <rapidxml/rapidxml.hpp>
#include <string>
#include <thread>
#include <vector>

#include "../tests/core/persistence/full_document.h"
#include "persistence/document_file.h"
#include "persistence/xml_works.h"
#include "reports/alliance_summary.h"

namespace {

namespace fs = std::filesystem;

std::string Folder() {
  const char* env = std::getenv("HEXORIA_ALLIANCE_BENCH_DIR");
  return env && *env ? env : "/tmp/orma-hexoria-alliance-bench";
}

int FileCount() {
  const char* env = std::getenv("HEXORIA_ALLIANCE_BENCH_FILES");
  return env && *env ? std::atoi(env) : 1000;
}

const std::vector<std::string>& Files() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> names;
    fs::create_directories(Folder());
    hexoria::TSotaCollection doc = hexoria::testing::FullDocument(300);
    for (int i = 0; i < FileCount(); ++i) {
      const std::string name = Folder() + "/member" + std::to_string(10000 + i) + ".xml";
      if (!fs::exists(name)) {
        doc.PlayerName = "Игрок " + std::to_string(i);
        hexoria::SaveDocumentFile(doc, name);
      }
      names.push_back(name);
    }
    return names;
  }();
  return files;
}

constexpr int kThreads = 2;

void BM_AllianceSummary(benchmark::State& state) {
  Files();
  hexoria::AllianceReadOptions options;
  options.jobs = kThreads;
  for (auto _ : state) {
    const hexoria::AllianceSummary s = hexoria::ReadAlliance({Folder()}, options);
    if (s.members.size() != Files().size()) state.SkipWithError("not every document was read");
    benchmark::DoNotOptimize(s.members.data());
  }
  state.counters["files"] = static_cast<double>(Files().size());
}
BENCHMARK(BM_AllianceSummary)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: every file's bytes read into memory and parsed in place with rapidxml
// parse_fastest, the files shared out to the same number of threads the same way.
void BM_ReadBytesRapidxmlYardstick(benchmark::State& state) {
  const std::vector<std::string>& files = Files();
  for (auto _ : state) {
    std::atomic<size_t> next{0};
    std::atomic<size_t> nodes{0};
    auto work = [&] {
      for (size_t i; (i = next.fetch_add(1)) < files.size();) {
        std::string bytes = hexoria::ReadFileBytes(files[i]);
        rapidxml::xml_document<char> doc;
        doc.parse<rapidxml::parse_fastest>(bytes.data());
        if (doc.first_node()) nodes.fetch_add(1);
      }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < kThreads; ++t) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    benchmark::DoNotOptimize(nodes.load());
  }
}
BENCHMARK(BM_ReadBytesRapidxmlYardstick)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
