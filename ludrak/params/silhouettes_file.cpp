// Reading silhouettes.csv row by row into one list per cluster count.
#include "params/silhouettes_file.h"

#include <algorithm>
#include <string>

#include "file_layouts/result_tables.h"
#include "params/case_memberships.h"

namespace ludrak {
namespace {

constexpr const auto& kColumns = file_layouts::silhouettes_csv::kColumns;
// As many as profiles.csv may hold: more would only fill the memory.
constexpr std::size_t kMaxRows = 2'000'000;

CaseSilhouette readRow(const CsvRows& rows, const std::vector<std::string>& fields,
                       int clusterCount) {
  CaseSilhouette row;
  row.caseNumber = *wholeNumberField(rows, fields[0], "case", 1, kMaxCases);
  row.cluster = *wholeNumberField(rows, fields[2], "cluster", 1, clusterCount);
  row.neighbour = wholeNumberField(rows, fields[3], "neighbour", 1, clusterCount, true);
  row.width = decimalNumberField(rows, fields[4], "silhouette", -1, 1, true);
  if (row.neighbour.has_value() != row.width.has_value()) {
    rows.fail("neighbour and silhouette must be both given or both empty");
  }
  if (row.neighbour == row.cluster) rows.fail("the neighbour must be another cluster");
  return row;
}

SilhouettesTable readTable(CsvRows& rows, const std::vector<std::string>& header) {
  if (!std::equal(header.begin(), header.end(), kColumns.begin(), kColumns.end())) {
    rows.fail("the header must be " + file_layouts::result_csv::headerLine(kColumns));
  }
  SilhouettesTable table;
  std::size_t read = 0;
  std::vector<std::string> fields;
  while (rows.next(fields)) {
    if (++read > kMaxRows) rows.fail("more rows than the window reads");
    const int clusterCount = *wholeNumberField(rows, fields[1], "k", 1, kMaxClusters);
    if (table.counts.empty() || table.counts.back().clusterCount != clusterCount) {
      if (table.ofClusterCount(clusterCount)) {
        rows.fail("the rows of k " + std::to_string(clusterCount) + " must stand together");
      }
      table.counts.push_back({clusterCount, {}});
    }
    std::vector<CaseSilhouette>& cases = table.counts.back().cases;
    CaseSilhouette row = readRow(rows, fields, clusterCount);
    if (!cases.empty() && row.caseNumber <= cases.back().caseNumber) {
      rows.fail("case " + std::to_string(row.caseNumber) + " must come after case " +
                std::to_string(cases.back().caseNumber) + " of k " + std::to_string(clusterCount));
    }
    cases.push_back(row);
  }
  return table;
}

}  // namespace

const CountSilhouettes* SilhouettesTable::ofClusterCount(int clusterCount) const {
  const auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& count) {
    return count.clusterCount == clusterCount;
  });
  return found == counts.end() ? nullptr : &*found;
}

TableReading<SilhouettesTable> readSilhouettesFile(RecordStream& stream) {
  return readCsvTable(stream, readTable);
}

}  // namespace ludrak
