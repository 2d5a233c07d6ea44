// Looking for the tables at the start and replacing them at the end, each
// failure turned into a warning.
#include "result_files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "case_ids_reading.h"
#include "file_layouts/pattern_files.h"
#include "file_layouts/result_tables.h"
#include "korveld/result_tables_text.h"
#include "korveld/silhouettes.h"
#include "recordio/format_spec.h"
#include "recordio/record_error.h"
#include "safefiles/whole_file_set.h"

namespace korveld {

namespace {

using namespace file_layouts;

bool exists(const char* name) {
  std::error_code error;
  return std::filesystem::exists(name, error);
}

recordio::Warning notWritten(const std::string& table, const std::string& why,
                             const std::string& mend) {
  return {table, "the whole table", "not written: " + why, mend};
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

const std::string kAsAlways = "the report and clunum.txt are written as always";

// What became of the tables after a failure, for the end of its warning:
// all of them as they were, or which hold this run's tables.
std::string tablesLeft(const std::vector<std::string>& tables,
                       const std::vector<std::string>& replaced) {
  if (replaced.empty()) {
    return "none of the tables " + listed(tables) +
           " is replaced, so that they never hold tables of two runs: all are as they were; " +
           kAsAlways;
  }
  std::vector<std::string> old;
  for (const std::string& table : tables)
    if (std::find(replaced.begin(), replaced.end(), table) == replaced.end()) old.push_back(table);
  return listed(replaced) + (replaced.size() == 1 ? " holds" : " hold") + " this run's table" +
         (replaced.size() == 1 ? "" : "s") + " and " + listed(old) + " an earlier run's: run " +
         "korveld again once the file can be written; " + kAsAlways;
}

// The pattern numbers of the first caseCount cases, read as clunum.txt's
// writer reads them; empty, with the reason in why, when patnums.txt has
// fewer readable records (a run with IFIX 0 never reads it otherwise).
std::optional<std::vector<std::int32_t>> readPatternOfCase(recordio::UnitTable& units, int unit,
                                                           std::int32_t caseCount,
                                                           std::string& why) {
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
    why = error.message();
    return std::nullopt;
  }
  return patternOfCase;
}

struct TableText {
  const char* name;
  std::string text;
};

// The tables replaced all together or not at all.
void replaceTables(const std::vector<TableText>& tables, recordio::WarningSink& warnings) {
  std::vector<safefiles::NewContent> contents;
  std::vector<std::string> names;
  for (const TableText& table : tables) {
    contents.push_back({table.name, table.text});
    names.push_back(table.name);
  }
  const safefiles::FileSetOutcome outcome =
      safefiles::replaceAllOrNone(contents, safefiles::WhenAbsent::refuse);
  std::vector<std::string> replaced;
  for (const std::filesystem::path& name : outcome.replaced) replaced.push_back(name.string());
  for (const safefiles::FileFailure& failed : outcome.failures) {
    const int error = failed.failure.error;
    const std::string mend = error == ENOSPC || error == EDQUOT || error == EFBIG
                                 ? "make room on the disk and run korveld again; "
                                 : "make the file writable, or remove it where the table is not "
                                   "wanted; ";
    warnings.add(notWritten(failed.name.string(), failed.failure.reason,
                            mend + tablesLeft(names, replaced)));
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
  // The tables of cases need each case's pattern; without it none of the
  // tables is written, so that the others never belong to another run.
  std::vector<std::string> caseTables;
  if (files.memberships) caseTables.push_back(memberships_csv::kFileName);
  if (files.silhouettes) caseTables.push_back(silhouettes_csv::kFileName);
  std::optional<std::vector<std::int32_t>> patternOfCase;
  if (!caseTables.empty()) {
    std::string unmade;  // why the tables of cases cannot be made
    patternOfCase = readPatternOfCase(units, patternNumbersUnit, caseCount, unmade);
    if (!patternOfCase) {
      std::vector<std::string> names;
      for (const auto& [wanted, name] : files.named()) {
        if (wanted) names.push_back(name);
      }
      warnings.add(notWritten(
          caseTables.front(), unmade,
          std::string(kPatternNumbersFile) +
              " must give the pattern number of each of the MAPN = " + std::to_string(caseCount) +
              " cases: set MAPN to NCASES of tessam.in; " + tablesLeft(names, {})));
      return;
    }
  }
  // The widths of every best solution, computed once for both tables that
  // show them, and only where one of them is wanted.
  std::vector<Silhouettes> silhouettes;
  if (files.silhouettes || files.clusterCounts) {
    for (const BestSolution& best : results.best) {
      silhouettes.push_back(
          silhouettesOf(patterns, best.cluster, best.clusterCount, idist, threads));
    }
  }

  std::vector<TableText> tables;
  if (files.memberships) {
    const std::vector<std::string> ids = caseIdsOfRun(caseCount, warnings);
    tables.push_back({memberships_csv::kFileName,
                      membershipsTableText(results, *patternOfCase, patterns.patternCount(), ids)});
  }
  if (files.solutions) tables.push_back({solutions_csv::kFileName, solutionsTableText(results)});
  if (files.profiles) {
    tables.push_back({profiles_csv::kFileName, profilesTableText(results, patterns)});
  }
  if (files.silhouettes) {
    tables.push_back(
        {silhouettes_csv::kFileName, silhouettesTableText(results, silhouettes, *patternOfCase)});
  }
  if (files.clusterCounts) {
    tables.push_back({cluster_counts_csv::kFileName, clusterCountsTableText(results, silhouettes)});
  }
  replaceTables(tables, warnings);
}

}  // namespace korveld
