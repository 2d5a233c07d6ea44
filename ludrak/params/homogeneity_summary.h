// What the homogeneity picture shows of each cluster count: the value every
// repetition reached, the lowest of them and the best repetition (the
// solution clunum.txt and memberships.csv keep), and how many
// repetitions reached the best partition: from solutions.csv where korveld
// wrote it, else those whose printed value equals the lowest.
#pragma once

#include <optional>
#include <vector>

#include "params/clustering_report.h"
#include "params/solutions_file.h"

namespace ludrak {

struct CountHomogeneities {
  int clusterCount = 0;
  std::vector<HomogeneityRow> repetitions;  // in the table's order
  std::optional<double> lowest;             // empty when every value was asterisks
  // The first repetition with the lowest value; with solutions.csv the
  // first of them that ended in the best partition, which tells apart
  // values equal only in their printed decimals. ClusteringResults settles
  // it from all the tables (best_solution.h).
  std::optional<int> bestRepetition;
  int reachingBest = 0;
  // True when reachingBest counts repetitions that ended in the best
  // partition (solutions.csv); false when it counts equal printed values.
  bool countsPartitions = false;

  bool operator==(const CountHomogeneities&) const = default;
};

// One entry per cluster count of the homogeneity tables, in ascending
// cluster count; solutions may be null.
std::vector<CountHomogeneities> summariseHomogeneities(const ClusteringReport& report,
                                                       const SolutionsTable* solutions);

// True when every row of solutions.csv stands in the report's homogeneity
// tables with the same value, so that it belongs to the same run.
bool solutionsMatchReport(const SolutionsTable& solutions, const ClusteringReport& report);

}  // namespace ludrak
