// Grouping the rows of the homogeneity tables by cluster count.
#include "params/homogeneity_summary.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ludrak {
namespace {

// The report prints three decimals; solutions.csv repeats that value.
constexpr double kPrintedTolerance = 0.0005;

}  // namespace

std::vector<CountHomogeneities> summariseHomogeneities(const ClusteringReport& report,
                                                       const SolutionsTable* solutions) {
  std::map<int, CountHomogeneities> byCount;
  for (const HomogeneityRow& row : report.homogeneities) {
    CountHomogeneities& count = byCount[row.clusterCount];
    count.clusterCount = row.clusterCount;
    count.repetitions.push_back(row);
    if (row.homogeneity && (!count.lowest || *row.homogeneity < *count.lowest)) {
      count.lowest = row.homogeneity;
      count.bestRepetition = row.repetition;
    }
  }
  std::vector<CountHomogeneities> result;
  for (auto& [clusterCount, count] : byCount) {
    const int partitions = solutions ? solutions->reachingBest(clusterCount) : 0;
    if (partitions > 0) {
      count.reachingBest = partitions;
      count.countsPartitions = true;
      for (const HomogeneityRow& row : count.repetitions) {
        if (row.homogeneity == count.lowest && row.repetition &&
            solutions->sameAsBest(clusterCount, *row.repetition)) {
          count.bestRepetition = row.repetition;
          break;
        }
      }
    } else if (count.lowest) {
      count.reachingBest = static_cast<int>(std::count_if(
          count.repetitions.begin(), count.repetitions.end(),
          [&](const HomogeneityRow& row) { return row.homogeneity == count.lowest; }));
    }
    result.push_back(std::move(count));
  }
  return result;
}

bool solutionsMatchReport(const SolutionsTable& solutions, const ClusteringReport& report) {
  return std::all_of(solutions.rows.begin(), solutions.rows.end(), [&](const SolutionRow& row) {
    return std::any_of(report.homogeneities.begin(), report.homogeneities.end(),
                       [&](const HomogeneityRow& r) {
                         if (r.clusterCount != row.clusterCount || r.repetition != row.repetition)
                           return false;
                         return !r.homogeneity || !row.homogeneity ||
                                std::fabs(*r.homogeneity - *row.homogeneity) <= kPrintedTolerance;
                       });
  });
}

}  // namespace ludrak
