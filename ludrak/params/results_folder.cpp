// Opening each result file of the folder as a record stream and reading it
// with its reader; a table that cannot be used leaves a note.
#include "params/results_folder.h"

#include <algorithm>

#include "params/pattern_numbers.h"

namespace ludrak {
namespace {

std::unique_ptr<FileRecordStream> openIn(const ParameterFolder& folder, std::string_view name,
                                         std::size_t maxRecordLength,
                                         FileRecordStream::Opening& opening) {
  return FileRecordStream::open(folder.resolve(name), maxRecordLength, opening);
}

// A table beside the report: left out silently when missing or empty, with
// a note when it cannot be read.
template <typename Table, typename Reader>
std::optional<Table> readTable(const ParameterFolder& folder, std::string_view name, Reader reader,
                               std::vector<std::string>& notes) {
  FileRecordStream::Opening opening{};
  const auto stream = openIn(folder, name, kMaxTableLineLength, opening);
  if (opening == FileRecordStream::Opening::Missing) return std::nullopt;
  if (!stream) {
    notes.push_back(std::string(name) + " cannot be read; not used");
    return std::nullopt;
  }
  TableReading<Table> reading = reader(*stream);
  if (!reading.error.empty()) {
    notes.push_back(std::string(name) + " " + reading.error + "; not used");
  }
  return std::move(reading.table);
}

}  // namespace

ResultsReading readResultsFolder(const ParameterFolder& folder) {
  FileRecordStream::Opening opening{};
  const auto reportStream = openIn(folder, kReportFileName, kMaxReportRecordLength, opening);
  if (!reportStream) {
    return {std::nullopt, opening == FileRecordStream::Opening::NotARegularFile
                              ? "korveld.out is not a regular file."
                              : "korveld.out cannot be read."};
  }
  ReportReading reading = readClusteringReport(*reportStream);
  if (!reading.report) return {std::nullopt, "korveld.out " + reading.error + "."};
  if (reading.report->homogeneities.empty()) {
    return {std::nullopt, "korveld.out holds no homogeneity table."};
  }

  ResultsTables tables;
  tables.report = std::move(*reading.report);
  tables.memberships =
      readTable<MembershipsTable>(folder, kMembershipsFileName, readMembershipsFile, tables.notes);
  tables.solutions =
      readTable<SolutionsTable>(folder, kSolutionsFileName, readSolutionsFile, tables.notes);
  tables.profiles =
      readTable<ProfilesTable>(folder, kProfilesFileName, readProfilesFile, tables.notes);
  tables.silhouettes =
      readTable<SilhouettesTable>(folder, kSilhouettesFileName, readSilhouettesFile, tables.notes);
  tables.clusterCounts = readTable<ClusterCountsTable>(folder, kClusterCountsFileName,
                                                       readClusterCountsFile, tables.notes);

  // patnums.txt turns member lists into the cluster of every case.
  const auto& solutions = tables.report.solutions;
  const bool listsMembers = std::any_of(solutions.begin(), solutions.end(),
                                        [](const auto& s) { return !s.clusterOfPattern.empty(); });
  if (listsMembers && tables.report.cases) {
    const auto stream = openIn(folder, kPatternNumbersFileName, kMaxTableLineLength, opening);
    if (stream) {
      PatternNumbersReading patterns = readPatternNumbers(*stream, *tables.report.cases);
      if (patterns.patternOfCase) {
        tables.patternOfCase = std::move(patterns.patternOfCase);
      } else {
        tables.notes.push_back("patnums.txt " + patterns.error + "; not used");
      }
    } else if (opening != FileRecordStream::Opening::Missing) {
      tables.notes.push_back("patnums.txt cannot be read; not used");
    }
  }
  return {ClusteringResults(std::move(tables)), {}};
}

}  // namespace ludrak
