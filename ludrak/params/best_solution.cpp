// Settling the best repetition of a cluster count from the report and the
// tables beside it.
#include "params/best_solution.h"

#include <algorithm>

#include "params/case_memberships.h"

namespace ludrak {
namespace {

std::vector<const ReportedSolution*> reportedOf(const ClusteringReport& report, int clusterCount) {
  std::vector<const ReportedSolution*> reported;
  for (const ReportedSolution& solution : report.solutions) {
    if (solution.clusterCount() == clusterCount) reported.push_back(&solution);
  }
  return reported;
}

// The repetitions that print the lowest value and, where solutions.csv says,
// ended in the best partition; in the table's order.
std::vector<int> candidatesOf(const CountHomogeneities& count, const SolutionsTable* solutions) {
  std::vector<int> candidates;
  if (!count.lowest) return candidates;
  for (const HomogeneityRow& row : count.repetitions) {
    if (row.homogeneity != count.lowest || !row.repetition) continue;
    if (count.countsPartitions && solutions &&
        !solutions->sameAsBest(count.clusterCount, *row.repetition)) {
      continue;
    }
    candidates.push_back(*row.repetition);
  }
  return candidates;
}

// True when a reported solution numbers its clusters as memberships.csv's
// column: case by case where the member lists and patnums.txt tell, else
// by the cases of each cluster.
bool numberedAs(const ReportedSolution& solution, const CaseMemberships& column,
                const std::vector<int>* patternOfCase) {
  if (patternOfCase && !solution.clusterOfPattern.empty()) {
    return membershipsOfCases(solution.clusterOfPattern, solution.clusterCount(), *patternOfCase) ==
           column;
  }
  std::vector<int> cases;
  for (const ReportedCluster& cluster : solution.clusters) {
    if (!cluster.cases) return false;
    cases.push_back(*cluster.cases);
  }
  return cases == column.casesPerCluster();
}

}  // namespace

std::optional<int> bestRepetition(const CountHomogeneities& count,
                                  const BestSolutionEvidence& evidence) {
  const int k = count.clusterCount;
  if (evidence.solutions) {
    if (const auto marked = evidence.solutions->bestRepetition(k)) return marked;
  }
  const auto reported = reportedOf(evidence.report, k);
  if (evidence.report.abridged() && !reported.empty()) return reported.back()->repetition;

  const std::vector<int> candidates = candidatesOf(count, evidence.solutions);
  if (candidates.empty()) return count.bestRepetition;
  const CaseMemberships* column =
      evidence.memberships ? evidence.memberships->ofClusterCount(k) : nullptr;
  if (column) {
    for (const int candidate : candidates) {
      const auto solution = std::find_if(reported.begin(), reported.end(),
                                         [&](const auto* s) { return s->repetition == candidate; });
      if (solution != reported.end() && numberedAs(**solution, *column, evidence.patternOfCase)) {
        return candidate;
      }
    }
  }
  return candidates.front();
}

bool bestRowsMatchReport(const SolutionsTable& solutions, const ClusteringReport& report) {
  const std::vector<LowestHomogeneity> lowest = report.lowestHomogeneities();
  return std::all_of(solutions.rows.begin(), solutions.rows.end(), [&](const SolutionRow& row) {
    if (!row.best) return true;
    const auto count = std::find_if(lowest.begin(), lowest.end(), [&](const auto& l) {
      return l.clusterCount == row.clusterCount;
    });
    const auto printed = std::find_if(
        report.homogeneities.begin(), report.homogeneities.end(), [&](const HomogeneityRow& r) {
          return r.clusterCount == row.clusterCount && r.repetition == row.repetition;
        });
    if (count == lowest.end() || printed == report.homogeneities.end()) return false;
    if (count->homogeneity && printed->homogeneity &&
        *printed->homogeneity != *count->homogeneity) {
      return false;
    }
    const auto reported = reportedOf(report, row.clusterCount);
    return !report.abridged() || reported.empty() || reported.back()->repetition == row.repetition;
  });
}

}  // namespace ludrak
