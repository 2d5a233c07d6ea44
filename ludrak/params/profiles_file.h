// profiles.csv, which korveld writes when it exists: for the best solution
// of every cluster count one row per cluster and item,
// "k,cluster,item,cases,cases_answered,percent_code1". In a run with
// missing answers cases_answered counts the cases of the cluster that
// answered the item, which the report does not show. No file access here.
#pragma once

#include <optional>
#include <vector>

#include "params/csv_table.h"
#include "params/record_stream.h"

namespace ludrak {

struct ProfileRow {
  int clusterCount = 0;
  int cluster = 0;
  int item = 0;
  int cases = 0;
  int casesAnswered = 0;
  std::optional<double> percentCode1;  // empty when no case answered

  bool operator==(const ProfileRow&) const = default;
};

struct ProfilesTable {
  std::vector<ProfileRow> rows;  // by cluster count, cluster and item

  // The row of one cell; null when the table has none.
  const ProfileRow* find(int clusterCount, int cluster, int item) const;
  // The cases of each cluster 1..clusterCount as the rows give them (index
  // k - 1, 0 for a cluster without rows); empty when the rows of a cluster
  // disagree.
  std::optional<std::vector<int>> casesPerCluster(int clusterCount) const;
};

// The table, or why it cannot be used; two rows of one cell, or an answer
// count above the cluster's cases, make the whole file unusable.
TableReading<ProfilesTable> readProfilesFile(RecordStream& stream);

}  // namespace ludrak
