// Gathering what the pictures show from the results of a run: the same for
// the Results window and for the pictures written without a window.
#include "gui/results_data.h"

#include <algorithm>

#include "params/tessam_parameters.h"

namespace ludrak {

// Used when no solution's memberships are known: by showComparison, and by the window for Save and
// for the CSV export.
const QString kNoMembershipsAdvice = QStringLiteral(
    "The cases' clusters are not known: run korveld again with memberships.csv in the folder "
    "(the Run window creates it), or with full output (KURZ 0) beside patnums.txt.");

// Example: 3 clusters, repetition 8, homogeneity 28.8149 give "3 clusters, NR 8, homogeneity
// 28.815"; the homogeneity is always printed to three decimals.
QString solutionTitle(const ReportedSolution& solution) {
  QString title = QStringLiteral("%1 clusters").arg(solution.clusterCount());
  if (solution.repetition) title += QStringLiteral(", NR %1").arg(*solution.repetition);
  title += solution.homogeneity
               ? QStringLiteral(", homogeneity %1").arg(*solution.homogeneity, 0, 'f', 3)
               : QStringLiteral(", homogeneity missing");
  return title;
}

// IDIST 0 to 4; any other value gives an empty name.
QString distanceName(int distance) {
  switch (distance) {
    case 0: return QStringLiteral("matching");
    case 1: return QStringLiteral("Tanimoto");
    case 2: return QStringLiteral("Dice");
    case 3: return QStringLiteral("binary Euclidean");
    case 4: return QStringLiteral("squared binary Euclidean");
  }
  return {};
}

// Without a tessam file the list is empty; a label that is blank after trimming becomes its
// position from 1, so a blank third line gives "3".
QStringList variableLabelsOf(const std::optional<std::string>& tessamFile) {
  QStringList labels;
  if (!tessamFile) return labels;
  for (const std::string& line : tessamLabelLines(*tessamFile)) {
    QString label = QString::fromLatin1(printedLabel(line)).trimmed();
    labels.append(label.isEmpty() ? QString::number(labels.size() + 1) : label);
  }
  return labels;
}

// Fills only what is the same for every solution; solution, answered cells, memberships,
// silhouettes and comparison stay empty until showSolution, showSilhouettes and showComparison
// fill them.
ResultsData resultsDataOf(const ClusteringResults& results, QStringList labels) {
  ResultsData data;
  data.homogeneities = results.homogeneities();
  for (const CountHomogeneities& count : data.homogeneities) {
    // One entry per homogeneities entry, in the same order, so index i of both speaks of the same
    // cluster count.
    data.meanSilhouettes.push_back(results.meanSilhouette(count.clusterCount));
  }
  data.repetitions = results.report().repetitions;
  data.distance = results.report().distance;
  data.variableLabels = std::move(labels);
  data.noComparison = kNoMembershipsAdvice;
  data.caseNames = results.caseNames();
  return data;
}

void showSolution(ResultsData& data, const ClusteringResults& results,
                  std::optional<std::size_t> reported) {
  // Clears the parts of the previous solution first, so an unset or out-of-range index leaves none
  // of its cells or memberships behind.
  data.answered.clear();
  data.shownMemberships.reset();
  data.shownKnown.reset();
  if (!reported || *reported >= results.report().solutions.size()) {
    data.solution.reset();
    return;
  }
  data.solution = results.report().solutions[*reported];
  data.shownKnown = results.knownOf(*reported);
  // Memberships are filled only when knownOf finds the solution among those with known cases.
  if (data.shownKnown) data.shownMemberships = results.memberships(*data.shownKnown);
  for (const ReportedCluster& cluster : data.solution->clusters) {
    std::vector<std::optional<AnsweredCell>> cells;
    // profiles.csv numbers items from 1 and answered from 0, so answered[c][j] is the cell of item
    // j + 1; each cluster gets one entry per percentage, empty where the file has no row.
    for (std::size_t j = 0; j < cluster.percentages.size(); ++j) {
      const ProfileRow* row =
          results.profileCell(*reported, cluster.number, static_cast<int>(j + 1));
      cells.push_back(
          row ? std::optional<AnsweredCell>({row->cases, row->casesAnswered, row->percentCode1})
              : std::nullopt);
    }
    data.answered.push_back(std::move(cells));
  }
}

void showSilhouettes(ResultsData& data, const ClusteringResults& results, int clusterCount) {
  // Only the failure paths set noSilhouettes; on success it keeps its old text, and silhouettes
  // being set is what tells a picture there are widths.
  data.silhouettes.reset();
  const CountSilhouettes* count = results.silhouettes(clusterCount);
  if (!count) {
    data.noSilhouettes =
        QStringLiteral(
            "No silhouette widths of %1 clusters: run korveld again with silhouettes.csv in the "
            "folder (the Run window creates it).")
            .arg(clusterCount);
    return;
  }
  auto summary = summariseSilhouettes(*count);
  if (!summary) {
    data.noSilhouettes =
        QStringLiteral(
            "The best solution of %1 clusters has no second cluster with cases: no "
            "silhouette widths.")
            .arg(clusterCount);
    return;
  }
  // The repetition is taken from the homogeneities entry of the same count; it is empty when that
  // count is not listed there.
  const auto& counts = results.homogeneities();
  const auto at = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& c) { return c.clusterCount == clusterCount; });
  data.silhouettes = SilhouetteView{
      clusterCount, at == counts.end() ? std::nullopt : at->bestRepetition, std::move(*summary)};
}

// Example: the best of 3 with repetition 8 gives "best of 3 clusters (NR 8)"; a solution that is
// not the best and has no repetition prints NR 0.
QString knownSolutionTitle(const KnownSolution& solution) {
  if (solution.best) {
    return solution.repetition ? QStringLiteral("best of %1 clusters (NR %2)")
                                     .arg(solution.clusterCount)
                                     .arg(*solution.repetition)
                               : QStringLiteral("best of %1 clusters").arg(solution.clusterCount);
  }
  return QStringLiteral("%1 clusters, NR %2")
      .arg(solution.clusterCount)
      .arg(solution.repetition.value_or(0));
}

// Example: with counts {2, 3, 4}, count 3 gives best of 3 against best of 4 and count 4 gives best
// of 3 against best of 4; an unlisted count, or a run with a single count, gives both empty.
std::pair<std::optional<KnownSolution>, std::optional<KnownSolution>> defaultComparison(
    const ClusteringResults& results, int clusterCount) {
  const std::vector<int> counts = results.clusterCounts();
  const auto at = std::find(counts.begin(), counts.end(), clusterCount);
  if (at == counts.end()) return {};
  if (at + 1 != counts.end()) return {results.knownBest(*at), results.knownBest(*(at + 1))};
  if (at != counts.begin()) return {results.knownBest(*(at - 1)), results.knownBest(*at)};
  return {};
}

void showComparison(ResultsData& data, const ClusteringResults& results,
                    const std::optional<KnownSolution>& rows,
                    const std::optional<KnownSolution>& columns) {
  // The old table goes first, so each failing case leaves only its message in noComparison.
  data.comparison.reset();
  if (!rows || !columns) {
    data.noComparison = results.knownSolutions().empty()
                            ? kNoMembershipsAdvice
                            : QStringLiteral("Choose two solutions to compare.");
    return;
  }
  // crossTable gives nothing when the two memberships do not cover the same cases.
  const auto table = crossTable(results.memberships(*rows), results.memberships(*columns));
  if (!table) {
    data.noComparison = QStringLiteral("The two solutions do not cover the same cases.");
    return;
  }
  data.comparison = Comparison{knownSolutionTitle(*rows), knownSolutionTitle(*columns), *table,
                               results.memberships(*rows), results.memberships(*columns)};
}

QString caseNameList(const ResultsData& data, const std::vector<int>& cases) {
  // nameList gets at most 20 names to show from the cases.
  constexpr std::size_t kNamesShown = 20;
  return QString::fromStdString(nameList(cases, data.caseNames, kNamesShown));
}

}  // namespace ludrak
