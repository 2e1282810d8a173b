// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a full document against pugixml parsing and saving the same bytes, and against
// rapidxml's fastest parse (no entity translation, no data nodes), the fastest parser at hand.
//
// The heap is fixed for every benchmark here: glibc would otherwise give freed memory back to the
// kernel after each iteration of a parser that frees its document, and the page faults of taking
// it again would weigh more than the parsing. Rates are read from the median of the repetitions
// (run with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>
#include <pugixml.hpp>
#include <rapidxml/rapidxml.hpp>
#include <string>
#include <vector>

#include "../tests/core/persistence/full_document.h"
#include "persistence/document_file.h"
#include "persistence/xml_works.h"

namespace {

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
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

void BM_PugiParse(benchmark::State& state) {
  for (auto _ : state) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(FullText().data(), FullText().size());
    benchmark::DoNotOptimize(result.status);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FullText().size()));
}
BENCHMARK(BM_PugiParse)->Unit(benchmark::kMillisecond);

// rapidxml parses in place and writes into its text: every iteration parses a fresh copy of the
// bytes (the copy is a small part of the time and is counted, as reading a file gives a copy too).
void BM_RapidxmlParseFastest(benchmark::State& state) {
  std::vector<char> buffer(FullText().size() + 1);
  for (auto _ : state) {
    std::memcpy(buffer.data(), FullText().data(), FullText().size());
    buffer.back() = '\0';
    rapidxml::xml_document<char> doc;
    doc.parse<rapidxml::parse_fastest>(buffer.data());
    benchmark::DoNotOptimize(doc.first_node());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FullText().size()));
}
BENCHMARK(BM_RapidxmlParseFastest)->Unit(benchmark::kMillisecond);

void BM_WriteDocument(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = hexoria::FileText(Full());
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FullText().size()));
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PugiSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // No trimming of the heap's top and no separate mappings for blocks of these sizes: memory freed
  // by one iteration is taken again by the next without asking the kernel.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TOP_PAD, 16 << 20);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
