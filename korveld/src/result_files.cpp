// Looking for the tables at the start and replacing them at the end, each
// failure turned into a warning.
#include "result_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "file_layouts/pattern_files.h"
#include "file_layouts/result_tables.h"
#include "korveld/result_tables_text.h"
#include "korveld/silhouettes.h"
#include "recordio/format_spec.h"
#include "recordio/record_error.h"
#include "safefiles/whole_file_update.h"

namespace korveld {

namespace {

using namespace file_layouts;

bool exists(const char* name) {
  std::error_code error;
  return std::filesystem::exists(name, error);
}

recordio::Warning notWritten(const char* table, const std::string& why, const std::string& mend) {
  return {table, "the whole table", "not written: " + why, mend};
}

// The pattern numbers of the first caseCount cases, read as clunum.txt's
// writer reads them; empty, with a warning for each table that needs them,
// when patnums.txt has fewer readable records (a run with IFIX 0 never
// reads it otherwise).
std::optional<std::vector<std::int32_t>> readPatternOfCase(recordio::UnitTable& units, int unit,
                                                           std::int32_t caseCount,
                                                           const std::vector<const char*>& tables,
                                                           recordio::WarningSink& warnings) {
  static const recordio::FormatSpec numberFormat =
      recordio::FormatSpec::compile(patnums_txt::kRecordFormat);
  std::vector<std::int32_t> patternOfCase;
  try {
    units.rewind(unit);
    for (std::int32_t c = 1; c <= caseCount; ++c) {
      std::int32_t pattern = 0;
      units.read(unit, numberFormat, {pattern});
      patternOfCase.push_back(pattern);
    }
  } catch (const recordio::RecordError& error) {
    for (const char* table : tables) {
      warnings.add(notWritten(
          table, error.message(),
          std::string(kPatternNumbersFile) +
              " must give the pattern number of each of the MAPN = " + std::to_string(caseCount) +
              " cases: set MAPN to NCASES of tessam.in"));
    }
    return std::nullopt;
  }
  return patternOfCase;
}

struct TableText {
  const char* name;
  std::string text;
};

// Each table readied beside its file, then put in place; a table that
// cannot be leaves the others to be written.
void replaceTables(const std::vector<TableText>& tables, recordio::WarningSink& warnings) {
  const std::string mend =
      "the report and clunum.txt are written as always; make the file writable, or remove it "
      "where the table is not wanted";
  std::vector<std::pair<const char*, safefiles::WholeFileUpdate>> updates;
  for (const TableText& table : tables) {
    safefiles::UpdateFailure failure;
    auto update = safefiles::WholeFileUpdate::prepare(table.name, table.text,
                                                      safefiles::WhenAbsent::refuse, failure);
    if (!update) {
      warnings.add(notWritten(table.name, failure.reason, mend));
      continue;
    }
    updates.emplace_back(table.name, std::move(*update));
  }
  for (auto& [name, update] : updates) {
    safefiles::UpdateFailure failure;
    if (!update.commit(failure)) warnings.add(notWritten(name, failure.reason, mend));
  }
}

}  // namespace

ResultTableFiles existingResultTables() {
  return {exists(memberships_csv::kFileName), exists(solutions_csv::kFileName),
          exists(profiles_csv::kFileName), exists(silhouettes_csv::kFileName),
          exists(cluster_counts_csv::kFileName)};
}

void writeResultTables(const ResultTableFiles& files, const RunResults& results,
                       const PatternTable& patterns, int idist, int threads,
                       recordio::UnitTable& units, int patternNumbersUnit, std::int32_t caseCount,
                       recordio::WarningSink& warnings) {
  std::vector<const char*> caseTables;
  if (files.memberships) caseTables.push_back(memberships_csv::kFileName);
  if (files.silhouettes) caseTables.push_back(silhouettes_csv::kFileName);
  std::optional<std::vector<std::int32_t>> patternOfCase;
  if (!caseTables.empty()) {
    patternOfCase = readPatternOfCase(units, patternNumbersUnit, caseCount, caseTables, warnings);
  }
  // The widths of every best solution, computed once for both tables that
  // show them, and only where one of them is wanted.
  std::vector<Silhouettes> silhouettes;
  if ((files.silhouettes && patternOfCase) || files.clusterCounts) {
    for (const BestSolution& best : results.best) {
      silhouettes.push_back(
          silhouettesOf(patterns, best.cluster, best.clusterCount, idist, threads));
    }
  }

  std::vector<TableText> tables;
  if (files.memberships && patternOfCase) {
    tables.push_back({memberships_csv::kFileName,
                      membershipsTableText(results, *patternOfCase, patterns.patternCount())});
  }
  if (files.solutions) tables.push_back({solutions_csv::kFileName, solutionsTableText(results)});
  if (files.profiles) {
    tables.push_back({profiles_csv::kFileName, profilesTableText(results, patterns)});
  }
  if (files.silhouettes && patternOfCase) {
    tables.push_back(
        {silhouettes_csv::kFileName, silhouettesTableText(results, silhouettes, *patternOfCase)});
  }
  if (files.clusterCounts) {
    tables.push_back({cluster_counts_csv::kFileName, clusterCountsTableText(results, silhouettes)});
  }
  replaceTables(tables, warnings);
}

}  // namespace korveld
