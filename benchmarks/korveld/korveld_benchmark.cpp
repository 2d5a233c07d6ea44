// Benchmarks of the clustering at table capacity (M = 10000 patterns):
//  - LinkSums: the inner loop of an examination, per dissimilarity;
//  - Repetition: one random start and its relocation;
//  - Driver: a whole cluster count with NMAX = 10 on one and on two
//    relocation threads, and the speed-up of two over one.
// The data are drawn around a few prototype patterns with noise, so the
// relocation behaves as on real response data, not on pure noise.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <vector>

#include "korveld/clustering_driver.h"
#include "korveld/random_start.h"
#include "korveld/relocation.h"
#include "korveld/uniform_generator.h"

namespace {

using namespace korveld;

constexpr int kPatterns = 10000;

const PatternTable& syntheticPatterns(int L) {
  static std::vector<std::pair<int, PatternTable>> made;
  for (const auto& entry : made) {
    if (entry.first == L) return entry.second;
  }
  std::mt19937 rng(1000 + L);
  std::bernoulli_distribution half(0.5), flip(0.15);
  std::uniform_int_distribution<int> prototypeOf(0, 5), cases(1, 5);
  std::vector<std::vector<std::int32_t>> prototypes(6, std::vector<std::int32_t>(L));
  for (auto& prototype : prototypes) {
    for (auto& code : prototype) code = half(rng) ? 1 : 0;
  }
  PatternTable table(L, kPatterns);
  std::vector<std::int32_t> codes(L);
  for (int i = 0; i < kPatterns; ++i) {
    const auto& prototype = prototypes[prototypeOf(rng)];
    for (int j = 0; j < L; ++j) codes[j] = flip(rng) ? 1 - prototype[j] : prototype[j];
    table.append(cases(rng), codes);
  }
  made.emplace_back(L, std::move(table));
  return made.back().second;
}

void LinkSums(benchmark::State& state) {
  const int L = static_cast<int>(state.range(0));
  const PatternTable& patterns = syntheticPatterns(L);
  const CoefficientTable coefficients(L, 1);
  Partition partition(kPatterns);
  std::int32_t seed = kInitialSeed;
  randomStart(partition, kPatterns, static_cast<int>(state.range(1)), seed);
  std::vector<float> linkSum(kMaxClusters + 1, 0.0f);
  int i = 1;
  for (auto _ : state) {
    accumulateLinkSums(patterns, coefficients, partition.cluster.data(), i, linkSum.data());
    benchmark::DoNotOptimize(linkSum.data());
    i = i % kPatterns + 1;
  }
  state.counters["ns_per_dissimilarity"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * (kPatterns - 1),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(state.iterations() * (kPatterns - 1));
}

class CountingObserver : public RelocationObserver {
 public:
  void examined(const Examination&) override { ++examinations; }
  std::int64_t examinations = 0;
};

void Repetition(benchmark::State& state) {
  const int L = static_cast<int>(state.range(0));
  const int nc = static_cast<int>(state.range(1));
  const PatternTable& patterns = syntheticPatterns(L);
  const CoefficientTable coefficients(L, 4);
  Partition partition(kPatterns);
  RelocationWorkspace workspace(kPatterns);
  CountingObserver observer;
  workspace.observer = &observer;
  std::int32_t seed = kInitialSeed;
  std::int64_t dissimilarities = 0;
  for (auto _ : state) {
    randomStart(partition, kPatterns, nc, seed);
    // Phase 1 evaluates one dissimilarity per pair within each cluster.
    std::vector<std::int64_t> sizes(nc + 1, 0);
    for (int i = 1; i <= kPatterns; ++i) ++sizes[partition.cluster[i]];
    for (int k = 1; k <= nc; ++k) dissimilarities += sizes[k] * (sizes[k] - 1) / 2;
    const std::int64_t before = observer.examinations;
    relocate(partition, patterns, coefficients, workspace);
    dissimilarities += (observer.examinations - before) * (kPatterns - 1);
  }
  state.counters["dissimilarities_per_second"] =
      benchmark::Counter(static_cast<double>(dissimilarities), benchmark::Counter::kIsRate);
  state.counters["examinations"] = benchmark::Counter(
      static_cast<double>(observer.examinations), benchmark::Counter::kAvgIterations);
}

class DiscardingOutput : public DriverOutput {
 public:
  void solutionReport(std::int32_t, std::int32_t, const Partition& p) override {
    benchmark::DoNotOptimize(p.homogeneity);
  }
  void membershipFile(const Partition&) override {}
  void homogeneityTable(std::int32_t, std::span<const float>) override {}
  void closingMessage() override {}
};

// CPU time of the calling thread, in seconds.
double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Notes the calling thread's CPU time at every report: on one thread each
// interval is one repetition's random start and relocation.
class RepetitionClock : public DiscardingOutput {
 public:
  void solutionReport(std::int32_t, std::int32_t, const Partition&) override {
    const double now = threadCpuSeconds();
    durations.push_back(now - last);
    last = now;
  }
  double last = threadCpuSeconds();
  std::vector<double> durations;
};

// The wall time of the repetitions on two free cores when each job goes, in
// order, to the worker that is free first, as the relocation pool does.
double twoWorkerMakespan(const std::vector<double>& durations) {
  double free[2] = {0.0, 0.0};
  for (double d : durations) {
    double& worker = free[0] <= free[1] ? free[0] : free[1];
    worker += d;
  }
  return std::max(free[0], free[1]);
}

// One run of the driver with NMAX = 10, once on one thread and once on two,
// back to back so that both see the same machine load. The reported time
// is the two-thread run's; the counters give both and their ratio.
void Driver(benchmark::State& state) {
  const int L = static_cast<int>(state.range(0));
  RunParameters parameters;
  parameters.L = L;
  parameters.NC1 = parameters.NC2 = static_cast<std::int32_t>(state.range(1));
  parameters.NCS = 1;
  parameters.NMAX = 10;
  parameters.IDIST = 4;
  parameters.KURZ = 0;
  parameters.IFIX = 1;
  parameters.START = 1;
  const PatternTable& patterns = syntheticPatterns(L);
  DiscardingOutput output;
  auto timedRun = [&](int threads) {
    const auto start = std::chrono::steady_clock::now();
    runClustering(parameters, patterns, output, threads);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double oneThread = 0.0, twoThreads = 0.0, scheduleBound = 0.0;
  for (auto _ : state) {
    // The machine is shared, so the wall-clock speed-up depends on the load;
    // the CPU time per repetition gives the speed-up two free cores allow.
    RepetitionClock clock;
    runClustering(parameters, patterns, clock, 1);
    double total = 0.0;
    for (double d : clock.durations) total += d;
    scheduleBound += total / twoWorkerMakespan(clock.durations);

    const double one = timedRun(1);
    const double two = timedRun(2);
    oneThread += one;
    twoThreads += two;
    state.SetIterationTime(two);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["one_thread_s_per_repetition"] = oneThread / runs / parameters.NMAX;
  state.counters["two_threads_s_per_repetition"] = twoThreads / runs / parameters.NMAX;
  state.counters["speedup"] = oneThread / twoThreads;
  state.counters["speedup_two_free_cores"] = scheduleBound / runs;
}

BENCHMARK(LinkSums)->ArgNames({"L", "NC"})->ArgsProduct({{20, 100}, {2, 10}});
BENCHMARK(Repetition)
    ->ArgNames({"L", "NC"})
    ->ArgsProduct({{20, 100}, {2, 5, 10}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(Driver)
    ->ArgNames({"L", "NC"})
    ->ArgsProduct({{20, 100}, {2, 5, 10}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
