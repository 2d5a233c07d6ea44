// Reading profiles.csv into rows sorted by cell, so that a cell is found by
// a binary search and the table takes no more than its rows.
#include "params/profiles_file.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "file_layouts/result_tables.h"
#include "params/case_memberships.h"
#include "params/csv_fields.h"

namespace ludrak {
namespace {

constexpr const auto& kColumns = file_layouts::profiles_csv::kColumns;
// L has three digits in the report.
constexpr int kMaxItems = 999;
// More rows than the best solutions of any run have cells would only fill
// the memory.
constexpr std::size_t kMaxRows = 2'000'000;

auto cellOf(const ProfileRow& row) { return std::tuple(row.clusterCount, row.cluster, row.item); }

ProfilesTable readTable(CsvRows& rows, const std::vector<std::string>& header) {
  if (!std::equal(header.begin(), header.end(), kColumns.begin(), kColumns.end())) {
    rows.fail("the header must be " + file_layouts::result_csv::headerLine(kColumns));
  }
  // Each row with its line, so that a cell given twice is named where it
  // comes the second time.
  std::vector<std::pair<ProfileRow, std::size_t>> read;
  std::vector<std::string> fields;
  while (rows.next(fields)) {
    if (read.size() >= kMaxRows) rows.fail("more rows than a run can have");
    ProfileRow row;
    row.clusterCount = *wholeNumberField(rows, fields[0], "k", 1, kMaxClusters);
    row.cluster = *wholeNumberField(rows, fields[1], "cluster", 1, row.clusterCount);
    row.item = *wholeNumberField(rows, fields[2], "item", 1, kMaxItems);
    row.cases = *wholeNumberField(rows, fields[3], "cases", 0, kMaxCases);
    row.casesAnswered = *wholeNumberField(rows, fields[4], "cases_answered", 0, row.cases);
    if (!fields[5].empty()) {
      row.percentCode1 = csvDecimalNumber(fields[5]);
      if (!row.percentCode1 || *row.percentCode1 < 0 || *row.percentCode1 > 100) {
        rows.fail("percent_code1 must be a number from 0 to 100");
      }
    }
    read.emplace_back(row, rows.line());
  }
  std::stable_sort(read.begin(), read.end(),
                   [](const auto& a, const auto& b) { return cellOf(a.first) < cellOf(b.first); });
  ProfilesTable table;
  table.rows.reserve(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    const ProfileRow& row = read[i].first;
    if (i > 0 && cellOf(read[i - 1].first) == cellOf(row)) {
      throw TableLayoutError{std::max(read[i - 1].second, read[i].second),
                             "a second row for k " + std::to_string(row.clusterCount) +
                                 ", cluster " + std::to_string(row.cluster) + ", item " +
                                 std::to_string(row.item)};
    }
    table.rows.push_back(row);
  }
  return table;
}

}  // namespace

const ProfileRow* ProfilesTable::find(int clusterCount, int cluster, int item) const {
  const auto cell = std::tuple(clusterCount, cluster, item);
  const auto found = std::lower_bound(
      rows.begin(), rows.end(), cell,
      [](const ProfileRow& row, const auto& wanted) { return cellOf(row) < wanted; });
  return found != rows.end() && cellOf(*found) == cell ? &*found : nullptr;
}

std::optional<std::vector<int>> ProfilesTable::casesPerCluster(int clusterCount) const {
  // A cluster without rows is empty.
  std::vector<std::optional<int>> cases(static_cast<std::size_t>(std::max(clusterCount, 0)));
  for (const ProfileRow& row : rows) {
    if (row.clusterCount != clusterCount) continue;
    auto& known = cases[static_cast<std::size_t>(row.cluster - 1)];
    if (known && *known != row.cases) return std::nullopt;
    known = row.cases;
  }
  std::vector<int> result;
  for (const auto& count : cases) result.push_back(count.value_or(0));
  return result;
}

TableReading<ProfilesTable> readProfilesFile(RecordStream& stream) {
  return readCsvTable(stream, readTable);
}

}  // namespace ludrak
