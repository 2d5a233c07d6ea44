// cluster_counts.csv, which korveld writes when it exists: one row per
// cluster count, "k,lowest_homogeneity,exact_homogeneity,reached_best,
// repetitions,mean_silhouette,smallest_cluster", the figures to choose the
// number of clusters by. The homogeneity picture takes the mean silhouette
// width from it. No file access here.
#pragma once

#include <optional>
#include <vector>

#include "params/csv_table.h"
#include "params/record_stream.h"

namespace ludrak {

struct ClusterCountRow {
  int clusterCount = 0;
  std::optional<double> lowestHomogeneity;  // as the report prints it
  std::optional<double> exactHomogeneity;
  int reachedBest = 0;
  int repetitions = 0;                   // NMAX
  std::optional<double> meanSilhouette;  // empty with one cluster
  int smallestCluster = 0;

  bool operator==(const ClusterCountRow&) const = default;
};

struct ClusterCountsTable {
  std::vector<ClusterCountRow> rows;  // in run order

  // Null when the table has no row of that count.
  const ClusterCountRow* find(int clusterCount) const;
};

// The table, or why it cannot be used ("line 3: ..."); a count given twice
// makes the whole file unusable.
TableReading<ClusterCountsTable> readClusterCountsFile(RecordStream& stream);

}  // namespace ludrak
