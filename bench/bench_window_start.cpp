// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the planner, from the process's start to its shown window (it closes itself at once:
// HEXORIA_TEST_HOOK=close), against a bare QMainWindow program doing the same (bare_main_window.cpp)
// and against a window of the same kinds of Qt parts as the planner's (skeleton_main_window.cpp).
// Both run as whole processes on the offscreen platform; wall time is measured, the processes' CPU
// time is reported as the counter "cpu_ms". Run with --benchmark_repetitions=N
// --benchmark_enable_random_interleaving=true and compare the medians.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "persistence/ini_file.h"
#include "persistence/settings_table.h"

extern char** environ;

namespace {

double ChildrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

bool RunProcess(const std::string& program) {
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "HEXORIA_TEST_HOOK=close", "LC_ALL=C.UTF-8"};
  for (char** e = environ; *e; ++e) {
    const std::string v(*e);
    if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("HEXORIA_TEST_HOOK=", 0) != 0 && v.rfind("LC_ALL=", 0) != 0)
      env.push_back(v);
  }
  std::vector<char*> envp;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string name = program;
  char* argv[] = {name.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunAndCount(benchmark::State& state, const std::string& program) {
  const double before = ChildrenCpuMs();
  for (auto _ : state) {
    if (!RunProcess(program)) state.SkipWithError("the program did not end cleanly");
  }
  state.counters["cpu_ms"] = benchmark::Counter((ChildrenCpuMs() - before) / static_cast<double>(state.iterations()));
}

void BM_PlannerStartToShownWindow(benchmark::State& state) {
  // the planner keeps its settings beside itself in a build folder: no donation window in front
  const std::string options = std::string(HEXORIA_PLANNER_DIR) + "/options.ini";
  const hexoria::IniKey& donate = hexoria::kIniShowDonate;
  hexoria::WriteIniValue(options, std::string(donate.section), std::string(donate.key), "0");
  RunAndCount(state, HEXORIA_PLANNER_PATH);
}
BENCHMARK(BM_PlannerStartToShownWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareMainWindowStart(benchmark::State& state) { RunAndCount(state, HEXORIA_BARE_WINDOW_PATH); }
BENCHMARK(BM_BareMainWindowStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SkeletonMainWindowStart(benchmark::State& state) { RunAndCount(state, HEXORIA_SKELETON_WINDOW_PATH); }
BENCHMARK(BM_SkeletonMainWindowStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
