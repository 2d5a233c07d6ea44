// Reading case_ids.csv as a regular file only (a FIFO put in its place
// would hang the end of the run), and falling back to the case numbers.
#include "case_ids_reading.h"

#include <filesystem>
#include <optional>

#include "file_layouts/case_ids.h"
#include "safefiles/regular_file.h"

namespace korveld {

namespace {

namespace case_ids_csv = file_layouts::case_ids_csv;

// Far more than the ids of the most cases csvprep converts take.
constexpr std::size_t kMaxCaseIdsBytes = 64u << 20;

std::vector<std::string> caseNumbers(std::int32_t caseCount) {
  std::vector<std::string> ids;
  for (std::int32_t c = 1; c <= caseCount; ++c) ids.push_back(std::to_string(c));
  return ids;
}

recordio::Warning notUsed(const std::string& where, const std::string& seen) {
  return {case_ids_csv::kFileName, where, seen,
          "memberships.csv gives the case numbers as ids instead; convert the CSV file again "
          "with csvprep in this folder, or remove case_ids.csv"};
}

}  // namespace

std::vector<std::string> caseIdsOfRun(std::int32_t caseCount, recordio::WarningSink& warnings) {
  std::error_code error;
  const std::filesystem::path path = case_ids_csv::kFileName;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    return caseNumbers(caseCount);
  }
  const std::optional<safefiles::FileStart> file =
      safefiles::readRegularFile(path, kMaxCaseIdsBytes);
  if (!file || !file->whole) {
    warnings.add(notUsed("the whole file", file ? "larger than any list of ids can be"
                                                : "cannot be read as a regular file"));
    return caseNumbers(caseCount);
  }
  try {
    case_ids_csv::CaseIds cases = case_ids_csv::readTable(file->bytes);
    if (cases.caseCount() != static_cast<std::size_t>(std::max(caseCount, 0))) {
      warnings.add(notUsed("the whole file",
                           "holds " + std::to_string(cases.caseCount()) +
                               " cases, but this run MAPN = " + std::to_string(caseCount)));
      return caseNumbers(caseCount);
    }
    return std::move(cases.ids);
  } catch (const file_layouts::TableError& damaged) {
    std::string where = "line " + std::to_string(damaged.line());
    if (damaged.column() > 0) where += ", column " + std::to_string(damaged.column());
    warnings.add(notUsed(where, damaged.what()));
    return caseNumbers(caseCount);
  }
}

}  // namespace korveld
