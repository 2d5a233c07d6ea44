// solutions.csv, which korveld writes when it exists: one row per
// repetition, "k,repetition,homogeneity,exact_homogeneity,same_as_best,
// cases_per_cluster", same_as_best being 1 when the repetition ended in the
// best partition of its cluster count. The pictures take from it how many
// repetitions reached that partition. No file access here.
#pragma once

#include <optional>
#include <vector>

#include "params/csv_table.h"
#include "params/record_stream.h"

namespace ludrak {

struct SolutionRow {
  int clusterCount = 0;
  int repetition = 0;
  std::optional<double> homogeneity;       // as the report prints it
  std::optional<double> exactHomogeneity;  // in double precision, where korveld computed it
  bool sameAsBest = false;
  std::vector<int> casesPerCluster;  // "43;25;21"

  bool operator==(const SolutionRow&) const = default;
};

struct SolutionsTable {
  std::vector<SolutionRow> rows;

  // The repetitions of a cluster count that reached its best partition.
  int reachingBest(int clusterCount) const;
  // True when this repetition ended in the best partition of its count.
  bool sameAsBest(int clusterCount, int repetition) const;
};

TableReading<SolutionsTable> readSolutionsFile(RecordStream& stream);

}  // namespace ludrak
