// Speed of the clustering on latent-class data (see latent_class_data.h):
//  - Run: whole clusterings of the large set (M = 8000 patterns, L = 30,
//    about 21400 cases, 6 latent classes), one cluster count with NMAX = 10,
//    on two relocation threads and on one, back to back so that both see the
//    same machine load; the time shown is the two-thread run's, the counters
//    give both in seconds per run, their ratio, and the ratio two free cores
//    allow, from the CPU time of each repetition;
//  - Repetition: one random start and its relocation at table capacity
//    (M = 10000, L = 100) on one thread;
//  - LinkSums: the ordered sum of an examination over all patterns, which
//    squared Euclidean falls back on above 2^24, per dissimilarity;
//  - ResultTables: what memberships.csv, solutions.csv and profiles.csv add
//    to a whole clustering of the large set (collecting the results, the
//    exact criterion, the texts), in CPU time on one thread, and what the
//    exact criterion of every repetition would add where korveld gives it
//    for the best partition only;
//  - Silhouettes: the silhouette widths of one partition of the large set
//    (M x M coefficients) on one thread, per pair of patterns;
//  - SilhouetteTables: what silhouettes.csv and cluster_counts.csv add to a
//    whole clustering of the large set with NC 2 to 10 and the three other
//    tables (the widths of every best solution and the two texts), in CPU
//    time on one thread.
// IDIST 4 is the squared Euclidean distance, IDIST 1 Tanimoto.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <span>
#include <vector>

#include "korveld/clustering_driver.h"
#include "korveld/link_sum_loops.h"
#include "korveld/random_start.h"
#include "korveld/relocation.h"
#include "korveld/result_collector.h"
#include "korveld/result_tables_text.h"
#include "korveld/silhouettes.h"
#include "korveld/uniform_generator.h"
#include "latent_class_data.h"

namespace {

using namespace korveld;
using benchmarking::LatentClassModel;

const benchmarking::LatentClassData& largeData() {
  static const auto data = benchmarking::latentClassData(LatentClassModel{
      .variables = 30, .classes = 6, .patternTarget = 8000, .beta = 0.2, .seed = 4});
  return data;
}
const PatternTable& largeSet() { return largeData().patterns; }

const PatternTable& capacitySet() {
  static const auto data =
      benchmarking::latentClassData(LatentClassModel{.variables = kMaxVariables,
                                                     .classes = 6,
                                                     .patternTarget = kMaxPatterns,
                                                     .beta = 0.2,
                                                     .seed = 44});
  return data.patterns;
}

class DiscardingOutput : public DriverOutput {
 public:
  void solutionReport(std::int32_t, std::int32_t, const Partition& p) override {
    benchmark::DoNotOptimize(p.homogeneity);
  }
  void membershipFile(const Partition&) override {}
  void homogeneityTable(std::int32_t, std::span<const double>) override {}
  void closingMessage() override {}
};

// CPU time of the calling thread, in seconds.
double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Notes the calling thread's CPU time at every report: on one thread with
// KURZ = 0 each interval is one repetition's random start and relocation.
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

// The large set clustered into the cluster counts nc1 to nc2, ten
// repetitions each, under the coefficient idist.
RunParameters largeSetRun(int idist, int nc1, int nc2) {
  RunParameters parameters;
  parameters.L = largeSet().variableCount();
  parameters.IDIST = idist;
  parameters.NC1 = nc1;
  parameters.NC2 = nc2;
  parameters.NCS = 1;
  parameters.NMAX = 10;
  parameters.KURZ = 1;
  parameters.IFIX = 1;
  parameters.START = 1;
  return parameters;
}

// One cluster count, as the benchmarks' arguments (IDIST, NC) ask.
RunParameters oneClusterCountOfLargeSet(const benchmark::State& state) {
  const auto nc = static_cast<int>(state.range(1));
  return largeSetRun(static_cast<int>(state.range(0)), nc, nc);
}

void Run(benchmark::State& state) {
  const RunParameters parameters = oneClusterCountOfLargeSet(state);
  DiscardingOutput output;
  auto timedRun = [&](int threads) {
    const auto start = std::chrono::steady_clock::now();
    runClustering(parameters, largeSet(), output, threads);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double oneThread = 0.0, twoThreads = 0.0, scheduleBound = 0.0;
  for (auto _ : state) {
    const double two = timedRun(2);
    oneThread += timedRun(1);
    twoThreads += two;
    state.SetIterationTime(two);
    // On a shared machine the wall-clock ratio depends on the load; the CPU
    // time of each repetition gives the ratio two free cores allow.
    RunParameters everyRepetition = parameters;
    everyRepetition.KURZ = 0;
    RepetitionClock clock;
    runClustering(everyRepetition, largeSet(), clock, 1);
    double total = 0.0;
    for (double d : clock.durations) total += d;
    scheduleBound += total / twoWorkerMakespan(clock.durations);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["s_per_run_2_threads"] = twoThreads / runs;
  state.counters["s_per_run_1_thread"] = oneThread / runs;
  state.counters["speedup"] = oneThread / twoThreads;
  state.counters["speedup_two_free_cores"] = scheduleBound / runs;
  state.counters["cases"] = largeData().cases;
}

void Repetition(benchmark::State& state) {
  const PatternTable& patterns = capacitySet();
  const int m = patterns.patternCount();
  const CoefficientTable coefficients(patterns.variableCount(), static_cast<int>(state.range(0)));
  const int nc = static_cast<int>(state.range(1));
  Partition partition(m);
  RelocationWorkspace workspace(m);
  std::int32_t seed = kInitialSeed;
  for (auto _ : state) {
    randomStart(partition, m, nc, seed);
    relocate(partition, patterns, coefficients, workspace);
    benchmark::DoNotOptimize(partition.homogeneity);
  }
}

void LinkSums(benchmark::State& state) {
  const PatternTable& patterns = capacitySet();
  const int m = patterns.patternCount();
  const CoefficientTable coefficients(patterns.variableCount(), 4);
  Partition partition(m);
  std::int32_t seed = kInitialSeed;
  randomStart(partition, m, static_cast<int>(state.range(0)), seed);
  std::vector<float> linkSum(kMaxClusters + 1, 0.0f);
  int i = 1;
  for (auto _ : state) {
    accumulateLinkSums(patterns, coefficients, partition.cluster.data(), i, linkSum.data());
    benchmark::DoNotOptimize(linkSum.data());
    i = i % m + 1;
  }
  state.counters["ns_per_dissimilarity"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * (m - 1),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Hands every repetition to a collector, as korveld's output does where the
// folder holds the tables.
class CollectingOutput : public DiscardingOutput {
 public:
  explicit CollectingOutput(ResultCollector& collector) : collector_(collector) {}
  void homogeneityTable(std::int32_t, std::span<const double>) override {
    collector_.clusterCountFinished();
  }
  void repetitionFinished(std::int32_t clusterCount, std::int32_t repetition,
                          const Partition& partition) override {
    collector_.repetitionFinished(clusterCount, repetition, partition);
  }

 private:
  ResultCollector& collector_;
};

// Every case of a pattern in a row, as patnums.txt would give them.
std::vector<std::int32_t> patternOfEveryCase(const PatternTable& patterns) {
  std::vector<std::int32_t> patternOfCase;
  for (int i = 1; i <= patterns.patternCount(); ++i) {
    patternOfCase.insert(patternOfCase.end(), static_cast<std::size_t>(patterns.caseCount(i)), i);
  }
  return patternOfCase;
}

// The CPU time of run() on the calling thread: on one thread the whole
// work, and less dependent on the machine's load than the wall time.
template <class Run>
double cpuSecondsOf(Run&& run) {
  const double start = threadCpuSeconds();
  run();
  return threadCpuSeconds() - start;
}

// A clustering with the three tables memberships.csv, solutions.csv and
// profiles.csv, their texts made; the collector keeps the results.
void runWithThreeTables(const RunParameters& parameters, const PatternTable& patterns,
                        std::span<const std::int32_t> patternOfCase, ResultCollector& collector) {
  CollectingOutput output(collector);
  runClustering(parameters, patterns, output, 1);
  std::vector<std::string> ids;
  for (std::size_t c = 1; c <= patternOfCase.size(); ++c) ids.push_back(std::to_string(c));
  benchmark::DoNotOptimize(
      membershipsTableText(collector.results(), patternOfCase, patterns.patternCount(), ids));
  benchmark::DoNotOptimize(solutionsTableText(collector.results()));
  benchmark::DoNotOptimize(profilesTableText(collector.results(), patterns));
}

void ResultTables(benchmark::State& state) {
  const PatternTable& patterns = largeSet();
  const RunParameters parameters = oneClusterCountOfLargeSet(state);
  const std::vector<std::int32_t> patternOfCase = patternOfEveryCase(patterns);
  auto withTables = [&](ExactCoverage coverage) {
    ResultCollector collector(patterns, parameters.IDIST, coverage);
    runWithThreeTables(parameters, patterns, patternOfCase, collector);
  };
  // The three kinds in turn, each iteration; the least time of each kind
  // is the one least disturbed by other work on the machine.
  const ExactCoverage chosen = exactCoverageFor(patterns, parameters.IDIST);
  double plain = 1e30, tables = 1e30, everyRepetition = 1e30;
  for (auto _ : state) {
    DiscardingOutput output;
    plain = std::min(plain, cpuSecondsOf([&] { runClustering(parameters, patterns, output, 1); }));
    const double with = cpuSecondsOf([&] { withTables(chosen); });
    tables = std::min(tables, with);
    everyRepetition = std::min(everyRepetition,
                               cpuSecondsOf([&] { withTables(ExactCoverage::everyRepetition); }));
    state.SetIterationTime(with);
  }
  state.counters["cpu_s_without"] = plain;
  state.counters["cpu_s_with_tables"] = tables;
  state.counters["tables_added_pct"] = (tables / plain - 1.0) * 100.0;
  state.counters["exact_every_repetition_added_pct"] = (everyRepetition / plain - 1.0) * 100.0;
}

void SilhouetteTables(benchmark::State& state) {
  const PatternTable& patterns = largeSet();
  const RunParameters parameters = largeSetRun(static_cast<int>(state.range(0)), 2, 10);
  const std::vector<std::int32_t> patternOfCase = patternOfEveryCase(patterns);
  // The run with the three tables, then the part the two add, timed on its
  // own: a few percent of a run vary less alone than as the difference of
  // two runs. The least time of each is the one least disturbed by other
  // work on the machine.
  double run = 1e30, added = 1e30;
  for (auto _ : state) {
    ResultCollector collector(patterns, parameters.IDIST,
                              exactCoverageFor(patterns, parameters.IDIST));
    const double runTime =
        cpuSecondsOf([&] { runWithThreeTables(parameters, patterns, patternOfCase, collector); });
    const double addedTime = cpuSecondsOf([&] {
      std::vector<Silhouettes> widths;
      for (const BestSolution& best : collector.results().best) {
        widths.push_back(
            silhouettesOf(patterns, best.cluster, best.clusterCount, parameters.IDIST, 1));
      }
      benchmark::DoNotOptimize(silhouettesTableText(collector.results(), widths, patternOfCase));
      benchmark::DoNotOptimize(clusterCountsTableText(collector.results(), widths));
    });
    run = std::min(run, runTime);
    added = std::min(added, addedTime);
    state.SetIterationTime(runTime + addedTime);
  }
  state.counters["cpu_s_three_tables"] = run;
  state.counters["cpu_s_two_added"] = added;
  state.counters["added_pct"] = added / run * 100.0;
}

void Silhouettes(benchmark::State& state) {
  const PatternTable& patterns = largeSet();
  const int m = patterns.patternCount();
  Partition partition(m);
  std::int32_t seed = kInitialSeed;
  randomStart(partition, m, static_cast<int>(state.range(1)), seed);
  for (auto _ : state) {
    benchmark::DoNotOptimize(silhouettesOf(patterns, partition.cluster, partition.clusterCount,
                                           static_cast<int>(state.range(0)), 1));
  }
  state.counters["ns_per_pair"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * m * m,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(Run)
    ->ArgNames({"IDIST", "NC"})
    ->ArgsProduct({{4, 1}, {2, 5, 10}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();
BENCHMARK(Repetition)
    ->ArgNames({"IDIST", "NC"})
    ->ArgsProduct({{4, 1}, {2, 5, 10}})
    ->Unit(benchmark::kSecond)
    ->Iterations(2);
BENCHMARK(LinkSums)->ArgNames({"NC"})->Arg(2)->Arg(10);
BENCHMARK(ResultTables)
    ->ArgNames({"IDIST", "NC"})
    ->ArgsProduct({{0, 1, 4}, {2, 5, 10}})
    ->Unit(benchmark::kSecond)
    ->Iterations(7)
    ->UseManualTime();
BENCHMARK(Silhouettes)
    ->ArgNames({"IDIST", "NC"})
    ->ArgsProduct({{0, 1, 3, 4}, {2, 10}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SilhouetteTables)
    ->ArgName("IDIST")
    ->Arg(0)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kSecond)
    ->Iterations(5)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
