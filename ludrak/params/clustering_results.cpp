// Tying the tables beside korveld.out to its solutions, and the memberships
// of each solution to where they are known.
#include "params/clustering_results.h"

#include <algorithm>
#include <cmath>

#include "file_layouts/korveld_run.h"
#include "params/best_solution.h"

namespace ludrak {

// The order of these steps matters. checkTables drops foreign memberships and solutions before
// summariseHomogeneities reads the solutions. checkSilhouetteTables compares against the lowest
// values in homogeneities_. Each count's bestRepetition must be set before findBestReported looks
// it up, and listKnownSolutions reads bestReported_.
ClusteringResults::ClusteringResults(ResultsTables tables) : tables_(std::move(tables)) {
  checkTables();
  homogeneities_ =
      summariseHomogeneities(tables_.report, tables_.solutions ? &*tables_.solutions : nullptr);
  checkSilhouetteTables();
  // The evidence points into tables_, which nothing changes during the loop below, so the pointers
  // stay valid for it.
  const BestSolutionEvidence evidence{tables_.report,
                                      tables_.solutions ? &*tables_.solutions : nullptr,
                                      tables_.memberships ? &*tables_.memberships : nullptr,
                                      tables_.patternOfCase ? &*tables_.patternOfCase : nullptr};
  for (CountHomogeneities& count : homogeneities_) {
    count.bestRepetition = bestRepetition(count, evidence);
  }
  findBestReported();
  listKnownSolutions();
  // A count is profiled only when profiles.csv's cases per cluster equal, in cluster order, the
  // case counts of that count's best reported solution. A case count printed as asterisks takes
  // part as -1. A count whose best was not reported is never profiled.
  if (tables_.profiles) {
    for (const int count : clusterCounts()) {
      const auto best = bestReported(count);
      if (!best) continue;
      std::vector<int> reportedCases;
      for (const ReportedCluster& cluster : report().solutions[*best].clusters) {
        reportedCases.push_back(cluster.cases.value_or(-1));
      }
      if (tables_.profiles->casesPerCluster(count) == reportedCases) {
        profiledCounts_.push_back(count);
      }
    }
  }
}

std::vector<int> ClusteringResults::clusterCounts() const {
  // Sorting and dropping duplicates turns rows with counts 3, 2, 3, 4 into 2, 3, 4.
  // checkSilhouetteTables relies on this ascending order for binary_search.
  std::vector<int> counts;
  for (const HomogeneityRow& row : tables_.report.homogeneities) counts.push_back(row.clusterCount);
  std::sort(counts.begin(), counts.end());
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  return counts;
}

void ClusteringResults::checkTables() {
  const std::vector<int> counts = clusterCounts();
  // memberships.csv is kept only when its cluster counts and case count fit the report's cases and
  // cluster counts.
  if (tables_.memberships) {
    namespace run = file_layouts::korveld_out;
    if (!run::membershipsBelongToRun(tables_.memberships->clusterCounts(),
                                     tables_.memberships->caseCount(),
                                     run::RunSummary{tables_.report.cases, counts})) {
      tables_.memberships.reset();
      tables_.notes.push_back(std::string(run::kOtherRunMemberships) + "; not used");
    }
  }
  // The else-if means a dropped solutions.csv gets one note, naming the first check it failed.
  if (tables_.solutions && !solutionsMatchReport(*tables_.solutions, tables_.report)) {
    tables_.solutions.reset();
    tables_.notes.push_back(
        "solutions.csv does not belong to this korveld.out (other repetitions or values); not "
        "used");
  } else if (tables_.solutions && !bestRowsMatchReport(*tables_.solutions, tables_.report)) {
    tables_.solutions.reset();
    tables_.notes.push_back(
        "solutions.csv does not belong to this korveld.out (other best repetitions); not used");
  }
}

// cluster_counts.csv belongs to the run when its counts, repetitions and
// lowest values are those of the report; silhouettes.csv when its counts
// and cases are, and its clusters those of memberships.csv where that has
// the count.
void ClusteringResults::checkSilhouetteTables() {
  const std::vector<int> counts = clusterCounts();
  const auto isCount = [&](int count) {
    return std::binary_search(counts.begin(), counts.end(), count);
  };
  if (tables_.clusterCounts) {
    // Every row must name a count of homogeneities_, carry the report's repetitions when those are
    // known, and agree on the lowest value when both sides have one. For example, 0.1234 against
    // 0.123 differs by 0.0004 and matches. A table with no rows passes.
    const bool sameRun = std::all_of(
        tables_.clusterCounts->rows.begin(), tables_.clusterCounts->rows.end(),
        [&](const ClusterCountRow& row) {
          const auto count =
              std::find_if(homogeneities_.begin(), homogeneities_.end(),
                           [&](const auto& c) { return c.clusterCount == row.clusterCount; });
          if (count == homogeneities_.end()) return false;
          if (tables_.report.repetitions && row.repetitions != *tables_.report.repetitions) {
            return false;
          }
          // The report prints three decimals.
          return !count->lowest || !row.lowestHomogeneity ||
                 std::abs(*count->lowest - *row.lowestHomogeneity) < 0.0005;
        });
    if (!sameRun) {
      tables_.clusterCounts.reset();
      tables_.notes.push_back(
          "cluster_counts.csv does not belong to this korveld.out (other cluster counts or "
          "values); not used");
    }
  }
  if (tables_.silhouettes) {
    // Each count must be a reported cluster count. Only its last case's number is checked against
    // the report's cases. Its clusters are compared only where memberships.csv survived and has
    // that count.
    const bool sameRun = std::all_of(
        tables_.silhouettes->counts.begin(), tables_.silhouettes->counts.end(),
        [&](const CountSilhouettes& count) {
          if (!isCount(count.clusterCount)) return false;
          if (!count.cases.empty() && tables_.report.cases &&
              count.cases.back().caseNumber > *tables_.report.cases) {
            return false;
          }
          const CaseMemberships* members =
              tables_.memberships ? tables_.memberships->ofClusterCount(count.clusterCount)
                                  : nullptr;
          return !members ||
                 std::all_of(count.cases.begin(), count.cases.end(), [&](const auto& c) {
                   // A case number of 0 or below wraps to a huge index: 0 gives -1 cast to size_t,
                   // which fails the bound check and rejects the table.
                   const auto index = static_cast<std::size_t>(c.caseNumber - 1);
                   return index < members->caseCount() &&
                          members->clusterOfCase[index] == c.cluster;
                 });
        });
    if (!sameRun) {
      tables_.silhouettes.reset();
      tables_.notes.push_back(
          "silhouettes.csv does not belong to this korveld.out (other cluster counts, cases or "
          "clusters); not used");
    }
  }
}

const CountSilhouettes* ClusteringResults::silhouettes(int clusterCount) const {
  return tables_.silhouettes ? tables_.silhouettes->ofClusterCount(clusterCount) : nullptr;
}

std::optional<double> ClusteringResults::meanSilhouette(int clusterCount) const {
  const ClusterCountRow* row =
      tables_.clusterCounts ? tables_.clusterCounts->find(clusterCount) : nullptr;
  return row ? row->meanSilhouette : std::nullopt;
}

std::optional<std::size_t> ClusteringResults::bestReported(int clusterCount) const {
  // Empty both for a count never entered and for one entered by findBestReported with no matching
  // solution.
  const auto found = bestReported_.find(clusterCount);
  return found == bestReported_.end() ? std::nullopt : found->second;
}

void ClusteringResults::findBestReported() {
  const auto& solutions = tables_.report.solutions;
  for (const CountHomogeneities& count : homogeneities_) {
    // operator[] enters every count, and a count stays empty when no solution matches.
    std::optional<std::size_t>& best = bestReported_[count.clusterCount];
    // The scan stops at the first solution of this count with the best repetition. It does not run
    // at all when the best repetition is unknown.
    for (std::size_t i = 0; i < solutions.size() && count.bestRepetition && !best; ++i) {
      if (solutions[i].clusterCount() == count.clusterCount &&
          solutions[i].repetition == count.bestRepetition) {
        best = i;
      }
    }
  }
}

bool ClusteringResults::isBestOfItsCount(std::size_t reported) const {
  // An index past the report's solutions gives false instead of reading out of range.
  return reported < report().solutions.size() &&
         bestReported(report().solutions[reported].clusterCount()) == reported;
}

void ClusteringResults::listKnownSolutions() {
  const auto& solutions = tables_.report.solutions;
  const bool patternsKnown = tables_.patternOfCase.has_value();
  // For each count the best comes first, then the other reported solutions of that count in report
  // order.
  for (const int count : clusterCounts()) {
    const auto best = bestReported(count);
    const auto bestCount = std::find_if(homogeneities_.begin(), homogeneities_.end(),
                                        [&](const auto& c) { return c.clusterCount == count; });
    if (bestCount == homogeneities_.end()) continue;
    // The memberships column is filled in below when memberships.csv has this count.
    KnownSolution bestSolution{count, bestCount->bestRepetition, true, best, std::nullopt};
    if (tables_.memberships) {
      const auto& columns = tables_.memberships->solutions;
      for (std::size_t column = 0; column < columns.size(); ++column) {
        // There is no break here, so the last column with this count wins.
        if (columns[column].clusterCount == count) bestSolution.membershipsColumn = column;
      }
    }
    // The best is known through memberships.csv, or through its member lists together with
    // patnums.txt.
    if (bestSolution.membershipsColumn ||
        (best && patternsKnown && !solutions[*best].clusterOfPattern.empty())) {
      known_.push_back(bestSolution);
    }
    for (std::size_t i = 0; i < solutions.size(); ++i) {
      // When the best was not reported, best is empty and never equals i, so every solution of
      // this count is treated as a non-best one.
      if (solutions[i].clusterCount() != count || best == i) continue;
      // The other solutions can only be known through their member lists and patnums.txt, never
      // through memberships.csv.
      if (patternsKnown && !solutions[i].clusterOfPattern.empty()) {
        known_.push_back({count, solutions[i].repetition, false, i, std::nullopt});
      }
    }
  }
}

std::optional<KnownSolution> ClusteringResults::knownOf(std::size_t reported) const {
  for (const KnownSolution& solution : known_) {
    // Returns the first entry for this index, as a copy.
    if (solution.reported == reported) return solution;
  }
  return std::nullopt;
}

std::optional<KnownSolution> ClusteringResults::knownBest(int clusterCount) const {
  for (const KnownSolution& solution : known_) {
    // Only entries marked best match, so a count whose best is not known gives nothing, even when
    // its other solutions are known.
    if (solution.clusterCount == clusterCount && solution.best) return solution;
  }
  return std::nullopt;
}

CaseMemberships ClusteringResults::memberships(const KnownSolution& solution) const {
  // memberships.csv is preferred. Otherwise the report's pattern clusters are mapped onto cases
  // through patnums.txt. Otherwise the result has the count and no cases.
  if (solution.membershipsColumn && tables_.memberships) {
    return tables_.memberships->solutions[*solution.membershipsColumn];
  }
  if (solution.reported && tables_.patternOfCase) {
    const ReportedSolution& reported = tables_.report.solutions[*solution.reported];
    return membershipsOfCases(reported.clusterOfPattern, reported.clusterCount(),
                              *tables_.patternOfCase);
  }
  return {solution.clusterCount, {}};
}

CaseNames ClusteringResults::caseNames() const {
  return tables_.memberships ? CaseNames(tables_.memberships->ids) : CaseNames();
}

const ProfileRow* ClusteringResults::profileCell(std::size_t reported, int cluster,
                                                 int item) const {
  // A cell is given only when profiles.csv was read, the solution is the best of its count, and
  // the constructor found that count's case numbers equal to the report's.
  if (!tables_.profiles || !isBestOfItsCount(reported)) return nullptr;
  const int count = report().solutions[reported].clusterCount();
  if (std::find(profiledCounts_.begin(), profiledCounts_.end(), count) == profiledCounts_.end()) {
    return nullptr;
  }
  return tables_.profiles->find(count, cluster, item);
}

}  // namespace ludrak
