// memberships.csv, which korveld writes when it exists: the header
// "case,k2,k3,..." with one column per cluster count of the run, then one
// row per case (the cases of patnums.txt, in order): its number and its
// cluster in the best solution of each cluster count, an empty field for a
// case without a kept pattern. A newer korveld puts the case's id after its
// number ("case,id,k2,..."), text that may be quoted; both layouts are read,
// with the checks of file_layouts/memberships_table.h. No file access here:
// records in, table out.
#pragma once

#include <string>
#include <vector>

#include "params/case_memberships.h"
#include "params/csv_table.h"
#include "params/record_stream.h"

namespace ludrak {

struct MembershipsTable {
  std::vector<CaseMemberships> solutions;  // one per column, in the header's order
  std::vector<std::string> ids;            // case c at index c - 1; empty without the column

  // The column of a cluster count; null when the run had none.
  const CaseMemberships* ofClusterCount(int clusterCount) const;
  // The counts of the columns, in the header's order.
  std::vector<int> clusterCounts() const;
  // The rows; the columns all have as many.
  std::size_t caseCount() const;
};

// The table, or why it cannot be used: "line 3: ...", the last line of the
// row at fault. A header that is not "case", an optional "id" and "k"
// columns, a row whose case number is not the next one, or a cluster beyond
// its column's count make the whole file unusable.
TableReading<MembershipsTable> readMembershipsFile(RecordStream& stream);

}  // namespace ludrak
