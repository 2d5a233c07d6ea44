// What the pictures of the results show, gathered by the Results window (or
// the export without a window) from the run's results: the homogeneity of
// every repetition per cluster count, the shown solution with its item
// labels and order, what profiles.csv adds to its cells, and the
// cross-table of two solutions. The pictures only read it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "params/case_members.h"
#include "params/case_memberships.h"
#include "params/clustering_report.h"
#include "params/clustering_results.h"
#include "params/homogeneity_summary.h"
#include "params/item_order.h"
#include "params/silhouette_summary.h"

namespace ludrak {

// What profiles.csv tells of one cell of the shown solution.
struct AnsweredCell {
  int cases = 0;
  int casesAnswered = 0;
  std::optional<double> percentCode1;
};

// The silhouette widths of the best solution of a cluster count.
struct SilhouetteView {
  int clusterCount = 0;
  std::optional<int> repetition;  // the best of its count
  SilhouetteSummary summary;
};

// Two solutions side by side: the clusters of the first are the rows.
struct Comparison {
  QString rowsTitle;
  QString columnsTitle;
  CrossTable table;
  CaseMemberships rows;  // the cases behind the table, for its tooltips
  CaseMemberships columns;
};

struct ResultsData {
  std::vector<CountHomogeneities> homogeneities;
  // The mean silhouette width of each count's best solution, one per entry
  // of homogeneities (cluster_counts.csv); all empty without the table.
  std::vector<std::optional<double>> meanSilhouettes;
  std::optional<int> repetitions;  // NMAX
  std::optional<int> distance;     // IDIST

  std::optional<ReportedSolution> solution;  // the shown one
  QStringList variableLabels;                // variable j at index j - 1
  ItemOrder itemOrder = ItemOrder::File;
  // Per cluster of the shown solution and item (both from 0), where
  // profiles.csv has the cell.
  std::vector<std::vector<std::optional<AnsweredCell>>> answered;
  // The cases' clusters in the shown solution, where they are known, and
  // the names of the cases (their ids, else their numbers).
  std::optional<CaseMemberships> shownMemberships;
  std::optional<KnownSolution> shownKnown;
  CaseNames caseNames;

  std::optional<Comparison> comparison;
  QString noComparison;  // why there is none: what to run

  std::optional<SilhouetteView> silhouettes;
  QString noSilhouettes;  // why there are none
};

// A short title of a reported solution: "3 clusters, NR 8, homogeneity 28.815".
QString solutionTitle(const ReportedSolution& solution);

// The name of a dissimilarity coefficient by its IDIST.
QString distanceName(int distance);

// A variable's label as tessam prints it, without the padding; its number
// when the line is blank or missing.
QStringList variableLabelsOf(const std::optional<std::string>& tessamFile);

// What every picture of a run shows: the homogeneities, NMAX, IDIST and the
// labels; no solution chosen yet.
ResultsData resultsDataOf(const ClusteringResults& results, QStringList labels);

// Shows a reported solution (or none) in the profiles and cases.
void showSolution(ResultsData& data, const ClusteringResults& results,
                  std::optional<std::size_t> reported);

// Shows the silhouette widths of the best solution of a cluster count, or
// says why there are none.
void showSilhouettes(ResultsData& data, const ClusteringResults& results, int clusterCount);

// A known solution as the Compare tab lists it: "best of 3 clusters (NR 8)",
// "3 clusters, NR 2".
QString knownSolutionTitle(const KnownSolution& solution);

// The two solutions compared first for a cluster count: its best against
// the best of the next count, or at the last count the previous count's
// best against its own.
std::pair<std::optional<KnownSolution>, std::optional<KnownSolution>> defaultComparison(
    const ClusteringResults& results, int clusterCount);

// Shows the cross-table of two solutions, or says why there is none.
void showComparison(ResultsData& data, const ClusteringResults& results,
                    const std::optional<KnownSolution>& rows,
                    const std::optional<KnownSolution>& columns);

// The names of the cases in a tooltip, the first 20 of them.
QString caseNameList(const ResultsData& data, const std::vector<int>& cases);

// What to run to get memberships, for the Compare tab and Save.
extern const QString kNoMembershipsAdvice;

}  // namespace ludrak
