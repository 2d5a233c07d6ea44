// The counting pass at capacity against the plain quadratic scan, and the
// whole program run (reading, counting, report and pattern files) on the
// same data, with many distinct patterns and with few.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "capacity_data.h"
#include "tessam/pattern_counting.h"
#include "reference_counting.h"

#ifdef TESSAM_WHOLE_RUN
#include "tessam/counting_run.h"
#include "recordio/recordio.h"
#endif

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

#ifdef TESSAM_WHOLE_RUN
// The program's whole run in a scratch folder, as the executable does it.
void wholeRun(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() /
                          ("tessam-benchmark-" + std::to_string(getpid()) + "-" +
                           std::to_string(state.range(0)));
  fs::remove_all(folder);
  fs::create_directories(folder);
  capacity::writeRunFiles(folder, capacity::makeCases(static_cast<int>(state.range(0))));
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  for (auto _ : state) {
    recordio::UnitTable units;
    recordio::WarningSink warnings;  // the input checks are part of a run
    tessam::runCounting(units, warnings);
    units.closeAll();
  }
  fs::current_path(previous);
  fs::remove_all(folder);
}
BENCHMARK(wholeRun)->Arg(kManyDistinct)->Arg(kFewDistinct)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
