// Each case's cluster through its pattern, the homogeneity with the digits
// of the report, and the profile cells, silhouette rows and cluster count
// summaries korveld writes into its tables.
#include "result_assembly.h"

#include "file_layouts/korveld_out.h"
#include "korveld/cluster_count_summaries.h"
#include "korveld/cluster_profiles.h"
#include "recordio/fixed_decimal.h"

namespace analysis {

namespace {

BestSolution bestSolutionOf(const korveld::BestSolution& best,
                            const std::vector<std::int32_t>& patternOfCase, int patternCount) {
  BestSolution solution;
  solution.clusterCount = best.clusterCount;
  solution.repetition = best.repetition;
  solution.clusterOfCase.reserve(patternOfCase.size());
  for (const std::int32_t pattern : patternOfCase) {
    const bool kept = pattern >= 1 && pattern <= patternCount;
    solution.clusterOfCase.push_back(kept ? best.cluster[static_cast<std::size_t>(pattern)]
                                          : kNoCluster);
  }
  return solution;
}

std::string homogeneityText(float homogeneity) {
  return recordio::fixedDecimalText(homogeneity, file_layouts::korveld_out::kHomogeneityDecimals)
      .value_or("");
}

RepetitionSolution repetitionOf(const korveld::RepetitionResult& row) {
  RepetitionSolution solution;
  solution.clusterCount = row.clusterCount;
  solution.repetition = row.repetition;
  solution.homogeneity = row.homogeneity;
  solution.homogeneityText = homogeneityText(row.homogeneity);
  solution.exactHomogeneity = row.exactHomogeneity;
  solution.sameAsBest = row.sameAsBest;
  solution.best = row.best;
  solution.casesPerCluster = row.casesPerCluster;
  return solution;
}

ProfileCell profileOf(const korveld::ProfileCell& cell) {
  return {cell.clusterCount,  cell.cluster,    cell.item,          cell.cases,
          cell.casesAnswered, cell.casesCode1, cell.percentCode1()};
}

ClusterCountSummary summaryOf(const korveld::ClusterCountSummary& row) {
  return {row.clusterCount,     row.lowestHomogeneity, homogeneityText(row.lowestHomogeneity),
          row.exactHomogeneity, row.reachedBest,       row.repetitions,
          row.meanSilhouette,   row.smallestCluster};
}

void addSilhouettes(std::vector<CaseSilhouette>& rows, const korveld::BestSolution& best,
                    const korveld::Silhouettes& silhouettes,
                    std::span<const std::int32_t> patternOfCase) {
  for (const korveld::CaseSilhouette& row :
       korveld::caseSilhouettes(silhouettes, best.cluster, patternOfCase)) {
    CaseSilhouette silhouette{best.clusterCount, row.caseNumber, row.cluster, row.neighbour, {}};
    if (row.neighbour > 0) silhouette.width = row.width;
    rows.push_back(silhouette);
  }
}

}  // namespace

ClusteringResult assembleResult(const AnswerTable& answers, const CountedPatterns& counted,
                                const korveld::RunResults& results,
                                std::span<const korveld::Silhouettes> silhouettes) {
  ClusteringResult result;
  result.caseCount = answers.caseCount();
  result.itemCount = answers.itemCount();
  result.patternCount = counted.counting.patternTotal;
  result.patternOfCase.assign(counted.counting.casePattern.begin(),
                              counted.counting.casePattern.end());
  for (const korveld::BestSolution& best : results.best) {
    result.best.push_back(
        bestSolutionOf(best, counted.counting.casePattern, counted.counting.patternTotal));
  }
  for (const korveld::RepetitionResult& row : results.repetitions) {
    result.repetitions.push_back(repetitionOf(row));
  }
  for (const korveld::ProfileCell& cell : korveld::clusterProfiles(results, counted.patterns)) {
    result.profiles.push_back(profileOf(cell));
  }
  for (std::size_t j = 0; j < results.best.size() && j < silhouettes.size(); ++j) {
    addSilhouettes(result.silhouettes, results.best[j], silhouettes[j],
                   counted.counting.casePattern);
  }
  for (const korveld::ClusterCountSummary& row :
       korveld::clusterCountSummaries(results, silhouettes)) {
    result.clusterCounts.push_back(summaryOf(row));
  }
  return result;
}

}  // namespace analysis
