// The cluster of every case in one solution, and the cross-table of two
// solutions over the same cases: how the clusters of one split or merge in
// the other. Cluster numbers are at most 99 (two digits in every file of
// the suite), so a case's cluster takes one byte and a solution of 12000
// cases twelve kilobytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ludrak {

// Every case number a report can give (MAPN has five digits).
inline constexpr int kMaxCases = 99999;
// Every cluster count and cluster number (two digits).
inline constexpr int kMaxClusters = 99;

// 0 stands for a case without a kept pattern, which belongs to no cluster.
struct CaseMemberships {
  int clusterCount = 0;
  std::vector<std::uint8_t> clusterOfCase;  // case c at index c - 1

  std::size_t caseCount() const { return clusterOfCase.size(); }
  // The cases of clusters 1..clusterCount, at index k - 1.
  std::vector<int> casesPerCluster() const;

  bool operator==(const CaseMemberships&) const = default;
};

// Cases by the cluster of one solution (rows) and of another (columns).
struct CrossTable {
  int rowClusters = 0;
  int columnClusters = 0;
  std::vector<int> counts;  // row-major, rowClusters x columnClusters
  std::vector<int> rowTotals;
  std::vector<int> columnTotals;
  int unclustered = 0;  // cases in no cluster of one solution or of both

  // The cases in cluster row of the first and cluster column of the second
  // (both from 1).
  int count(int row, int column) const {
    return counts[static_cast<std::size_t>((row - 1) * columnClusters + (column - 1))];
  }
};

// Empty when the two solutions do not cover the same number of cases.
std::optional<CrossTable> crossTable(const CaseMemberships& rows, const CaseMemberships& columns);

// The memberships of the cases from the cluster of every pattern (pattern p
// at index p - 1, 0 for none) and the pattern of every case as patnums.txt
// gives it; a case whose pattern number is -1, 0 or beyond the patterns
// belongs to no cluster, as it gets no cluster number in clunum.txt.
CaseMemberships membershipsOfCases(const std::vector<std::uint8_t>& clusterOfPattern,
                                   int clusterCount, const std::vector<int>& patternOfCase);

// The file Save writes for one solution: the header "case,cluster", then
// one line per case, its number and its cluster, empty for a case in no
// cluster; LF line ends, as spreadsheets and R read CSV.
std::string membershipsFileText(const CaseMemberships& memberships);

}  // namespace ludrak
