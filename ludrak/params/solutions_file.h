// solutions.csv, which korveld writes when it exists: one row per
// repetition, "k,repetition,homogeneity,exact_homogeneity,same_as_best,
// cases_per_cluster", same_as_best being 1 when the repetition ended in the
// best partition of its cluster count. A newer korveld adds "best" after
// same_as_best, 1 on the one repetition per count whose numbering the other
// tables keep; both layouts are read. The pictures take from it how many
// repetitions reached that partition and which one is the best. No file
// access here.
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
  bool best = false;                 // always false without the best column
  std::vector<int> casesPerCluster;  // "43;25;21"

  bool operator==(const SolutionRow&) const = default;
};

struct SolutionsTable {
  std::vector<SolutionRow> rows;
  // True when the file has the best column; every cluster count of its rows
  // then has exactly one best row, itself one that reached the best.
  bool marksBest = false;

  // The repetitions of a cluster count that reached its best partition.
  int reachingBest(int clusterCount) const;
  // True when this repetition ended in the best partition of its count.
  bool sameAsBest(int clusterCount, int repetition) const;
  // The repetition the best column marks; empty without that column or
  // without rows of the count.
  std::optional<int> bestRepetition(int clusterCount) const;
};

TableReading<SolutionsTable> readSolutionsFile(RecordStream& stream);

}  // namespace ludrak
