// Reading and writing a full document against pugixml parsing and saving the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <pugixml.hpp>
#include <vector>
#include <string>

#include "../tests/core/persistence/full_document.h"
#include "persistence/document_file.h"
#include "persistence/xml_works.h"

namespace {

// The machine is shared: the fastest of the repetitions is the figure least disturbed by others.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

const hexoria::TSotaCollection& Full() {
  static const hexoria::TSotaCollection doc = hexoria::testing::FullDocument(300);
  return doc;
}

const std::string& FullText() {
  static const std::string text = hexoria::FileText(Full());
  return text;
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

void BM_ReadDocument(benchmark::State& state) {
  hexoria::TSotaCollection doc;
  doc.NewDocument();
  for (auto _ : state) {
    hexoria::ReadFromText(doc, FullText());
    benchmark::DoNotOptimize(doc.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FullText().size()));
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// What opening a file costs on top: reading into a copy, the upgrade test and the structure check.
void BM_LoadDocument(benchmark::State& state) {
  hexoria::TSotaCollection doc;
  doc.NewDocument();
  for (auto _ : state) {
    hexoria::LoadDocumentText(FullText(), "full.xml", doc);
    benchmark::DoNotOptimize(doc.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FullText().size()));
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

void BM_PugiParse(benchmark::State& state) {
  for (auto _ : state) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(FullText().data(), FullText().size());
    benchmark::DoNotOptimize(result.status);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FullText().size()));
}
BENCHMARK(BM_PugiParse)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

void BM_WriteDocument(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = hexoria::FileText(Full());
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FullText().size()));
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

void BM_PugiSave(benchmark::State& state) {
  pugi::xml_document doc;
  doc.load_buffer(FullText().data(), FullText().size());
  for (auto _ : state) {
    StringWriter writer;
    doc.save(writer, "", pugi::format_raw);
    benchmark::DoNotOptimize(writer.out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FullText().size()));
}
BENCHMARK(BM_PugiSave)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

}  // namespace

BENCHMARK_MAIN();
