// silhouettes.csv, which korveld writes when it exists: for the best
// solution of every cluster count, one row per clustered case,
// "case,k,cluster,neighbour,silhouette"; neighbour and silhouette are empty
// where the solution has no other cluster with cases. The rows of a count
// stand together, their cases ascending. No file access here.
#pragma once

#include <optional>
#include <vector>

#include "params/csv_table.h"
#include "params/record_stream.h"

namespace ludrak {

struct CaseSilhouette {
  int caseNumber = 0;
  int cluster = 0;
  std::optional<int> neighbour;
  std::optional<double> width;  // from -1 to 1

  bool operator==(const CaseSilhouette&) const = default;
};

// The widths of the best solution of one cluster count, in case order.
struct CountSilhouettes {
  int clusterCount = 0;
  std::vector<CaseSilhouette> cases;

  bool operator==(const CountSilhouettes&) const = default;
};

struct SilhouettesTable {
  std::vector<CountSilhouettes> counts;  // in the file's order

  // Null when the file has no rows of that count.
  const CountSilhouettes* ofClusterCount(int clusterCount) const;
};

// The table, or why it cannot be used ("line 3: ..."): a bad field, a count
// whose rows are split, or cases out of order make the whole file unusable.
TableReading<SilhouettesTable> readSilhouettesFile(RecordStream& stream);

}  // namespace ludrak
