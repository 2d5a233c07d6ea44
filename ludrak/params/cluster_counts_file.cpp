// Reading cluster_counts.csv row by row, each field checked as it comes.
#include "params/cluster_counts_file.h"

#include <algorithm>
#include <limits>
#include <string>

#include "file_layouts/result_tables.h"
#include "params/case_memberships.h"

namespace ludrak {
namespace {

constexpr const auto& kColumns = file_layouts::cluster_counts_csv::kColumns;
// NMAX has two digits.
constexpr int kMaxRepetitions = 99;
constexpr double kNoLimit = std::numeric_limits<double>::max();

ClusterCountsTable readTable(CsvRows& rows, const std::vector<std::string>& header) {
  if (!std::equal(header.begin(), header.end(), kColumns.begin(), kColumns.end())) {
    rows.fail("the header must be " + file_layouts::result_csv::headerLine(kColumns));
  }
  ClusterCountsTable table;
  std::vector<std::string> fields;
  while (rows.next(fields)) {
    ClusterCountRow row;
    row.clusterCount = *wholeNumberField(rows, fields[0], "k", 1, kMaxClusters);
    if (table.find(row.clusterCount)) {
      rows.fail("a second row for k " + std::to_string(row.clusterCount));
    }
    row.lowestHomogeneity =
        decimalNumberField(rows, fields[1], "lowest_homogeneity", 0, kNoLimit, true);
    row.exactHomogeneity =
        decimalNumberField(rows, fields[2], "exact_homogeneity", 0, kNoLimit, true);
    row.repetitions = *wholeNumberField(rows, fields[4], "repetitions", 1, kMaxRepetitions);
    row.reachedBest = *wholeNumberField(rows, fields[3], "reached_best", 0, row.repetitions);
    row.meanSilhouette = decimalNumberField(rows, fields[5], "mean_silhouette", -1, 1, true);
    row.smallestCluster = *wholeNumberField(rows, fields[6], "smallest_cluster", 0, kMaxCases);
    table.rows.push_back(row);
  }
  return table;
}

}  // namespace

const ClusterCountRow* ClusterCountsTable::find(int clusterCount) const {
  const auto found = std::find_if(
      rows.begin(), rows.end(), [&](const auto& row) { return row.clusterCount == clusterCount; });
  return found == rows.end() ? nullptr : &*found;
}

TableReading<ClusterCountsTable> readClusterCountsFile(RecordStream& stream) {
  return readCsvTable(stream, readTable);
}

}  // namespace ludrak
