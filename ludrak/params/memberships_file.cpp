// Reading memberships.csv column by column into one solution per cluster
// count, checking every field as it comes.
#include "params/memberships_file.h"

#include <algorithm>

#include "file_layouts/result_tables.h"
#include "params/csv_fields.h"

namespace ludrak {

const CaseMemberships* MembershipsTable::ofClusterCount(int clusterCount) const {
  for (const CaseMemberships& solution : solutions) {
    if (solution.clusterCount == clusterCount) return &solution;
  }
  return nullptr;
}

namespace {

namespace layout = file_layouts::memberships_csv;
// The newer layout's column of the cases' ids, right after "case".
constexpr std::string_view kIdColumn = layout::kIdColumn;
// The ids come from a CSV file csvprep converted, itself at most 64 MiB; a
// table holding more is damage, and is not kept in memory.
constexpr std::size_t kMaxIdBytes = 64 * 1024 * 1024;

MembershipsTable readTable(CsvRows& rows, const std::vector<std::string>& header) {
  MembershipsTable table;
  if (header.empty() || header[0] != layout::kCaseColumn) {
    rows.fail("the header must start with \"" + std::string(layout::kCaseColumn) + "\"");
  }
  const bool withIds = header.size() > 1 && header[1] == kIdColumn;
  const std::size_t firstCount = withIds ? 2 : 1;
  for (std::size_t f = firstCount; f < header.size(); ++f) {
    const std::string& name = header[f];
    const std::string_view prefix = layout::kClusterCountPrefix;
    const auto count = name.size() > prefix.size() && name.starts_with(prefix)
                           ? csvWholeNumber(std::string_view(name).substr(prefix.size()))
                           : std::nullopt;
    if (!count || *count < 1 || *count > kMaxClusters) {
      rows.fail("column " + std::to_string(f + 1) +
                " of the header must name a cluster count as k2, k3, ...");
    }
    if (table.ofClusterCount(*count) != nullptr) {
      rows.fail("the cluster count " + name + " has two columns");
    }
    table.solutions.push_back({*count, {}});
  }

  std::vector<std::string> fields;
  std::size_t idBytes = 0;
  for (int expectedCase = 1; rows.next(fields); ++expectedCase) {
    if (expectedCase > kMaxCases) rows.fail("more cases than a run can have");
    const auto number = csvWholeNumber(fields[0]);
    if (number != expectedCase) rows.fail("case " + std::to_string(expectedCase) + " expected");
    if (withIds) {
      idBytes += fields[1].size();
      if (idBytes > kMaxIdBytes) rows.fail("more text in the ids than a converted file holds");
      table.ids.push_back(std::move(fields[1]));
    }
    for (std::size_t f = firstCount; f < fields.size(); ++f) {
      CaseMemberships& solution = table.solutions[f - firstCount];
      const auto cluster =
          wholeNumberField(rows, fields[f], header[f], 1, solution.clusterCount, true);
      solution.clusterOfCase.push_back(static_cast<std::uint8_t>(cluster.value_or(0)));
    }
  }
  return table;
}

}  // namespace

TableReading<MembershipsTable> readMembershipsFile(RecordStream& stream) {
  return readCsvTable(stream, readTable);
}

}  // namespace ludrak
