// The counting pass at capacity against the plain quadratic scan, and the
// whole program run (reading, counting, report and pattern files) on the
// same data, with many distinct patterns and with few.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "capacity_data.h"
#include "recordio/unit_table.h"
#include "reference_counting.h"
#include "tessam/counting_run.h"
#include "tessam/pattern_counting.h"
#include "test_support/scratch_folder.h"

namespace {

// Distinct pattern counts of the benchmark data: 0 means almost all distinct.
constexpr int kManyDistinct = 0;
constexpr int kFewDistinct = 20;

const tessam::CountingRules kRules{99, 1};

void fastCountingPass(benchmark::State& state) {
  const tessam::CaseTable data = capacity::makeCases(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    tessam::CaseTable cases = data;
    state.ResumeTiming();
    const tessam::CountingResult result = tessam::countPatterns(cases, kRules);
    benchmark::DoNotOptimize(result.patternTotal);
    state.counters["patterns"] = result.patternTotal;
  }
}

void plainCountingPass(benchmark::State& state) {
  const tessam::CaseTable data = capacity::makeCases(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    tessam::CaseTable cases = data;
    state.ResumeTiming();
    const tessam::CountingResult result = tessam::reference::plainCountPatterns(cases, kRules);
    benchmark::DoNotOptimize(result.patternTotal);
    state.counters["patterns"] = result.patternTotal;
  }
}

BENCHMARK(fastCountingPass)->Arg(kManyDistinct)->Arg(kFewDistinct)->Unit(benchmark::kMillisecond);
BENCHMARK(plainCountingPass)
    ->Arg(kManyDistinct)
    ->Arg(kFewDistinct)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The program's whole run in a scratch folder, as the executable does it.
void wholeRun(benchmark::State& state) {
  namespace fs = std::filesystem;
  const test_support::ScratchFolder folder("tessam-benchmark");
  capacity::writeRunFiles(folder.path(), capacity::makeCases(static_cast<int>(state.range(0))));
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  for (auto _ : state) {
    recordio::UnitTable units;
    recordio::WarningSink warnings;  // the input checks are part of a run
    tessam::runCounting(units, warnings);
    units.closeAll();
  }
  fs::current_path(previous);
}
BENCHMARK(wholeRun)->Arg(kManyDistinct)->Arg(kFewDistinct)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
