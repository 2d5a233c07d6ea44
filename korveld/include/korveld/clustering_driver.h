// The clustering driver: for every cluster count of the run and every
// repetition, a random start partition and its relocation, then the
// decisions which solutions are reported and saved.
//
// Start partitions are drawn in order on the calling thread (the generator
// state after a random start does not depend on the relocation), the
// relocations run on worker threads, and every output goes to the
// DriverOutput in the run's order, with the report and file rules applied
// one repetition after the other. The output therefore does not depend on
// the number of threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "korveld/dissimilarity.h"
#include "korveld/partition.h"
#include "korveld/pattern_table.h"
#include "korveld/run_parameters.h"

namespace korveld {

// Where the driver's results go, called in the run's order on the calling
// thread. An exception thrown here ends the run; the driver stops its
// workers first.
class DriverOutput {
 public:
  virtual ~DriverOutput() = default;
  virtual void solutionReport(std::int32_t clusterCount, std::int32_t repetition,
                              const Partition& partition) = 0;
  // Writes clunum.txt for the partition and rewinds it.
  virtual void membershipFile(const Partition& partition) = 0;
  // The running homogeneity of each repetition (binary32 values for
  // complete patterns, binary64 with missing answers).
  virtual void homogeneityTable(std::int32_t clusterCount,
                                std::span<const double> homogeneities) = 0;
  virtual void closingMessage() = 0;
  // After the rules of each repetition, in the run's order: for the progress
  // display and the watch over binary32 drift.
  virtual void repetitionFinished(std::int32_t /*clusterCount*/, std::int32_t /*repetition*/,
                                  const Partition& /*partition*/) {}
  // An output that must answer while a long relocation runs (a request to
  // stop from the user, who cannot wait for the repetition to end) says so
  // here. The relocations then run on worker threads even for one thread,
  // which leaves the results as they are, and whileWaiting() is called on
  // the calling thread about every kWatchInterval while it waits for one;
  // it may throw to end the run.
  virtual bool watchesWhileWaiting() const { return false; }
  virtual void whileWaiting() {}
};

inline constexpr std::chrono::milliseconds kWatchInterval{50};

// Relocation threads from KORVELD_THREADS when it holds a positive number,
// otherwise the hardware's thread count (at least 1).
int relocationThreadsFromEnvironment();

// Runs the whole clustering. Requires runLimitViolation(parameters, M) to be
// empty. threads is the number of relocation threads; 1 or less relocates on
// the calling thread.
void runClustering(const RunParameters& parameters, const PatternTable& patterns,
                   DriverOutput& output, int threads);

// The same run for a list of cluster counts in place of NC1 to NC2 in steps
// of NCS (which are not read): the random starts follow each other over the
// counts in the order given, as over the passes of the range. Requires
// every count in 1..kMaxClusters and NMAX at least 0; M and L are bounded by
// memory only, L by PatternTable::kPackedVariables.
void runClustering(const RunParameters& parameters, std::span<const std::int32_t> clusterCounts,
                   const PatternTable& patterns, DriverOutput& output, int threads);

}  // namespace korveld
