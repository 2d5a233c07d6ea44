// Reading solutions.csv row by row, each field checked as it comes.
#include "params/solutions_file.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "file_layouts/result_tables.h"
#include "params/case_memberships.h"
#include "params/csv_fields.h"

namespace ludrak {
namespace {

// The layout with the best column; the older one lacks that column.
constexpr const auto& kColumns = file_layouts::solutions_csv::kColumns;
constexpr std::size_t kBestAt = 5;
constexpr std::string_view kBestColumn = kColumns[kBestAt];
// NMAX has two digits.
constexpr int kMaxRepetitions = 99;

std::optional<double> homogeneityField(const CsvRows& rows, const std::string& field,
                                       std::string_view column) {
  if (field.empty()) return std::nullopt;
  const auto value = csvDecimalNumber(field);
  if (!value || *value < 0) rows.fail(std::string(column) + " must be a number of at least 0");
  return value;
}

std::vector<int> casesField(const CsvRows& rows, const std::string& field, int clusterCount) {
  const std::string_view text = field;
  std::vector<int> cases;
  for (std::size_t start = 0;;) {
    const std::size_t end =
        std::min(text.find(file_layouts::solutions_csv::kCasesSeparator, start), text.size());
    const auto count = csvWholeNumber(text.substr(start, end - start));
    if (!count || *count < 0) rows.fail("cases_per_cluster must be counts as 43;25;21");
    cases.push_back(*count);
    if (end == text.size()) break;
    start = end + 1;
  }
  if (static_cast<int>(cases.size()) != clusterCount) {
    rows.fail("cases_per_cluster must give " + std::to_string(clusterCount) + " counts");
  }
  return cases;
}

// The header of either layout: true for the one with the best column.
bool readHeader(const CsvRows& rows, const std::vector<std::string>& header) {
  std::vector<std::string_view> withoutBest(kColumns.begin(), kColumns.end());
  withoutBest.erase(withoutBest.begin() + kBestAt);
  if (std::equal(header.begin(), header.end(), withoutBest.begin(), withoutBest.end())) {
    return false;
  }
  if (std::equal(header.begin(), header.end(), kColumns.begin(), kColumns.end())) return true;
  rows.fail("the header must be " + file_layouts::result_csv::headerLine(withoutBest) + " or " +
            file_layouts::result_csv::headerLine(kColumns));
}

// Each cluster count of the rows has one best row, and it reached the best.
void checkBestRows(const CsvRows& rows, const SolutionsTable& table) {
  const SolutionRow& last = table.rows.back();
  if (!last.best) return;
  if (!last.sameAsBest) rows.fail("a best row must have same_as_best 1");
  const auto sameCount = [&](const SolutionRow& row) {
    return row.clusterCount == last.clusterCount && row.best;
  };
  if (std::count_if(table.rows.begin(), table.rows.end(), sameCount) > 1) {
    rows.fail("k " + std::to_string(last.clusterCount) + " has a second best row");
  }
}

void checkEveryCountHasABest(const CsvRows& rows, const SolutionsTable& table) {
  for (const SolutionRow& row : table.rows) {
    if (!table.bestRepetition(row.clusterCount)) {
      rows.fail("no row of k " + std::to_string(row.clusterCount) + " is marked best");
    }
  }
}

SolutionsTable readTable(CsvRows& rows, const std::vector<std::string>& header) {
  SolutionsTable table;
  table.marksBest = readHeader(rows, header);
  const std::size_t casesAt = table.marksBest ? kBestAt + 1 : kBestAt;
  std::vector<std::string> fields;
  while (rows.next(fields)) {
    if (table.rows.size() >= static_cast<std::size_t>(kMaxClusters * kMaxRepetitions)) {
      rows.fail("more repetitions than a run can have");
    }
    SolutionRow row;
    row.clusterCount = *wholeNumberField(rows, fields[0], "k", 1, kMaxClusters);
    row.repetition = *wholeNumberField(rows, fields[1], "repetition", 1, kMaxRepetitions);
    row.homogeneity = homogeneityField(rows, fields[2], "homogeneity");
    row.exactHomogeneity = homogeneityField(rows, fields[3], "exact_homogeneity");
    row.sameAsBest = *wholeNumberField(rows, fields[4], "same_as_best", 0, 1) == 1;
    if (table.marksBest) {
      row.best = *wholeNumberField(rows, fields[kBestAt], kBestColumn, 0, 1) == 1;
    }
    row.casesPerCluster = casesField(rows, fields[casesAt], row.clusterCount);
    table.rows.push_back(std::move(row));
    if (table.marksBest) checkBestRows(rows, table);
  }
  if (table.marksBest) checkEveryCountHasABest(rows, table);
  return table;
}

}  // namespace

int SolutionsTable::reachingBest(int clusterCount) const {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const SolutionRow& row) {
    return row.clusterCount == clusterCount && row.sameAsBest;
  }));
}

bool SolutionsTable::sameAsBest(int clusterCount, int repetition) const {
  return std::any_of(rows.begin(), rows.end(), [&](const SolutionRow& row) {
    return row.clusterCount == clusterCount && row.repetition == repetition && row.sameAsBest;
  });
}

std::optional<int> SolutionsTable::bestRepetition(int clusterCount) const {
  for (const SolutionRow& row : rows) {
    if (row.clusterCount == clusterCount && row.best) return row.repetition;
  }
  return std::nullopt;
}

TableReading<SolutionsTable> readSolutionsFile(RecordStream& stream) {
  return readCsvTable(stream, readTable);
}

}  // namespace ludrak
