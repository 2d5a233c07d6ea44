// A driver output that keeps no report and no file: it collects the
// results, tells the progress and asks whether to stop.
#include "clustering_stage.h"

#include <optional>

#include "korveld/clustering_driver.h"
#include "korveld/run_parameters.h"
#include "refusals.h"

namespace analysis {

namespace {

// Turns the driver's calls into results and callbacks: each finished repetition goes to the
// collector, then to the progress count and callback, then to a stop check; files and reports are
// dropped.
class CollectingOutput final : public korveld::DriverOutput {
 public:
  CollectingOutput(korveld::ResultCollector& collector, const Callbacks& callbacks,
                   int repetitionsTotal)
      : collector_(collector), callbacks_(callbacks) {
    progress_.repetitionsTotal = repetitionsTotal;
  }

  // Empty, because the results come from the collector, not from these outputs.
  void solutionReport(std::int32_t, std::int32_t, const korveld::Partition&) override {}
  void membershipFile(const korveld::Partition&) override {}
  void closingMessage() override {}

  void repetitionFinished(std::int32_t clusterCount, std::int32_t repetition,
                          const korveld::Partition& partition) override {
    // The collector is told before the progress callback runs, and the stop check comes after it,
    // so a stop asked for inside the callback ends the run at once.
    collector_.repetitionFinished(clusterCount, repetition, partition);
    ++progress_.repetitionsDone;
    progress_.clusterCount = clusterCount;
    progress_.repetition = repetition;
    if (callbacks_.progress) callbacks_.progress(progress_);
    whileWaiting();
  }
  // As korveld settles the best partition of a count when its homogeneity
  // table is written.
  void homogeneityTable(std::int32_t, std::span<const double>) override {
    collector_.clusterCountFinished();
  }

  // The driver is asked to poll whileWaiting only when there is a stopRequested to ask.
  bool watchesWhileWaiting() const override { return static_cast<bool>(callbacks_.stopRequested); }
  void whileWaiting() override {
    // refuseStopped throws out of the driver; an exception thrown by stopRequested itself passes
    // through as it was thrown.
    if (callbacks_.stopRequested && callbacks_.stopRequested()) refuseStopped();
  }

 private:
  korveld::ResultCollector& collector_;
  // A reference: the Callbacks must outlive this output, which lives only within clusterPatterns.
  const Callbacks& callbacks_;
  Progress progress_;
};

// The threads of the relocation, as korveld counts them.
int threadsOf(const Settings& settings) {
  // A positive setting is used as given; any value not above 0 takes korveld's count from the
  // environment.
  return settings.threads > 0 ? settings.threads : korveld::relocationThreadsFromEnvironment();
}

}  // namespace

korveld::RunResults clusterPatterns(const korveld::PatternTable& patterns, const Settings& settings,
                                    const Callbacks& callbacks) {
  korveld::RunParameters parameters;
  parameters.L = patterns.variableCount();
  parameters.NMAX = settings.repetitions;
  parameters.IDIST = static_cast<std::int32_t>(settings.distance);
  parameters.START = settings.start;
  // Neither report nor clunum.txt is written: the rules that choose them
  // have nothing to do.
  parameters.KURZ = 1;
  parameters.IFIX = 0;

  korveld::ResultCollector collector(patterns, parameters.IDIST,
                                     korveld::exactCoverageFor(patterns, parameters.IDIST));
  const std::vector<std::int32_t> counts(settings.clusterCounts.begin(),
                                         settings.clusterCounts.end());
  // Counted in 64 bits, since counts times repetitions can pass the largest int: 100 counts of
  // INT32_MAX repetitions would. The total is clamped for Progress, whose fields are int.
  const std::int64_t total = static_cast<std::int64_t>(counts.size()) * settings.repetitions;
  CollectingOutput output(collector, callbacks,
                          static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
  korveld::runClustering(parameters, counts, patterns, output, threadsOf(settings));
  return collector.results();
}

std::vector<korveld::Silhouettes> bestSolutionSilhouettes(const korveld::PatternTable& patterns,
                                                          const korveld::RunResults& results,
                                                          const Settings& settings,
                                                          const Callbacks& callbacks) {
  // The silhouettes use the same number of threads as the relocation.
  const int threads = threadsOf(settings);
  std::vector<korveld::Silhouettes> silhouettes;
  for (const korveld::BestSolution& best : results.best) {
    // Asked before each best solution, so a stop is honoured between two of them, while one
    // already started runs to its end.
    if (callbacks.stopRequested && callbacks.stopRequested()) refuseStopped();
    silhouettes.push_back(korveld::silhouettesOf(patterns, best.cluster, best.clusterCount,
                                                 static_cast<int>(settings.distance), threads));
  }
  return silhouettes;
}

}  // namespace analysis
