// Counting cases per cluster and per pair of clusters, and the case file of
// one solution.
#include "params/case_memberships.h"

#include <algorithm>

namespace ludrak {

std::vector<int> CaseMemberships::casesPerCluster() const {
  std::vector<int> cases(static_cast<std::size_t>(std::max(clusterCount, 0)), 0);
  for (const std::uint8_t cluster : clusterOfCase) {
    if (cluster >= 1 && cluster <= clusterCount) ++cases[cluster - 1u];
  }
  return cases;
}

std::optional<CrossTable> crossTable(const CaseMemberships& rows, const CaseMemberships& columns) {
  if (rows.caseCount() != columns.caseCount() || rows.clusterCount < 1 ||
      columns.clusterCount < 1) {
    return std::nullopt;
  }
  CrossTable table;
  table.rowClusters = rows.clusterCount;
  table.columnClusters = columns.clusterCount;
  table.counts.assign(static_cast<std::size_t>(rows.clusterCount * columns.clusterCount), 0);
  table.rowTotals.assign(static_cast<std::size_t>(rows.clusterCount), 0);
  table.columnTotals.assign(static_cast<std::size_t>(columns.clusterCount), 0);
  for (std::size_t c = 0; c < rows.caseCount(); ++c) {
    const int row = rows.clusterOfCase[c];
    const int column = columns.clusterOfCase[c];
    if (row < 1 || row > rows.clusterCount || column < 1 || column > columns.clusterCount) {
      ++table.unclustered;
      continue;
    }
    ++table.counts[static_cast<std::size_t>((row - 1) * columns.clusterCount + (column - 1))];
    ++table.rowTotals[static_cast<std::size_t>(row - 1)];
    ++table.columnTotals[static_cast<std::size_t>(column - 1)];
  }
  return table;
}

CaseMemberships membershipsOfCases(const std::vector<std::uint8_t>& clusterOfPattern,
                                   int clusterCount, const std::vector<int>& patternOfCase) {
  CaseMemberships memberships;
  memberships.clusterCount = clusterCount;
  memberships.clusterOfCase.reserve(patternOfCase.size());
  for (const int pattern : patternOfCase) {
    const bool known = pattern >= 1 && static_cast<std::size_t>(pattern) <= clusterOfPattern.size();
    memberships.clusterOfCase.push_back(
        known ? clusterOfPattern[static_cast<std::size_t>(pattern - 1)] : 0);
  }
  return memberships;
}

std::string membershipsFileText(const CaseMemberships& memberships) {
  std::string text = "case,cluster\n";
  for (std::size_t c = 0; c < memberships.caseCount(); ++c) {
    text += std::to_string(c + 1);
    text += ',';
    const int cluster = memberships.clusterOfCase[c];
    if (cluster != 0) text += std::to_string(cluster);
    text += '\n';
  }
  return text;
}

}  // namespace ludrak
