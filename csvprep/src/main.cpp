// The converter from a CSV file of answers to the input files of tessam and
// korveld, and back: --join puts the memberships korveld found beside the
// rows of the same CSV file. A refused CSV value or setting prints one error
// line on standard error and writes nothing; warnings go to standard error
// as well, and a short note of what was written to standard output.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "conversion.h"
#include "conversion_error.h"
#include "csv_file.h"
#include "file_layouts/file_lists.h"
#include "file_layouts/file_names.h"
#include "file_layouts/result_tables.h"
#include "file_output.h"
#include "join_files.h"
#include "membership_join.h"
#include "safefiles/terminating_signals.h"

namespace {

// The files the two programs write, which must exist before they run; the
// tables beside korveld's report too, so that every CSV user gets them.
const std::vector<std::string> kOutputFiles(file_layouts::file_lists::kCreatedEmpty.begin(),
                                            file_layouts::file_lists::kCreatedEmpty.end());

// memberships.csv of the folder, or its error line and false.
bool readMemberships(const std::filesystem::path& path, csvprep::MembershipTable& table) {
  using namespace csvprep;
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    std::cerr << withoutControlBytes("error: " + path.string() +
                                     ": missing; korveld fills it only where it exists: create it "
                                     "empty, run korveld again, then join")
              << '\n';
    return false;
  }
  try {
    table = readMembershipTable(regularFileText(path));
  } catch (const ConversionError& refused) {
    std::cerr << errorLine(path.string(), refused) << '\n';
    return false;
  }
  return true;
}

// case_ids.csv of the folder; a folder converted before csvprep wrote it
// is joined by the number of rows alone, with a warning.
std::optional<csvprep::CaseIds> readCaseIdsOf(const std::filesystem::path& folder) {
  using namespace csvprep;
  const std::filesystem::path path = folder / file_layouts::case_ids_csv::kFileName;
  const std::optional<std::string> text = regularFileTextIfThere(path);
  if (!text) {
    std::cerr << warningLine(path.string(),
                             {{},
                              "missing, so the rows are matched by their number alone; "
                              "csvprep writes it when it converts the CSV file"})
              << '\n';
    return std::nullopt;
  }
  try {
    return readCaseIds(*text);
  } catch (const ConversionError& refused) {
    throw ConversionError(refused.line(), refused.column(),
                          std::string(refused.what()) + " (in " + path.string() + ")");
  }
}

int join(const csvprep::CommandLine& line) {
  using namespace csvprep;
  const std::filesystem::path folder = line.folder;
  const std::filesystem::path membershipsPath = folder / file_layouts::memberships_csv::kFileName;
  csvprep::MembershipTable memberships;
  if (!readMemberships(membershipsPath, memberships)) return 1;
  const file_layouts::korveld_out::RunSummary run =
      korveldRunOf(folder / file_layouts::korveld_out::kFileName);
  const std::optional<CaseIds> caseIds = readCaseIdsOf(folder);
  try {
    checkMembershipsOfRun(memberships, run, caseIds ? &*caseIds : nullptr);
  } catch (const ConversionError& refused) {
    std::cerr << errorLine(membershipsPath.string(), refused) << '\n';
    return 1;
  }
  const std::string joined = joinMemberships(regularFileText(line.csvPath), line.settings.separator,
                                             memberships, caseIds ? &*caseIds : nullptr);
  writeBesideAndRename(folder, {{file_layouts::clusters_csv::kFileName, joined}});
  std::cout << "wrote " << (folder / file_layouts::clusters_csv::kFileName).string() << ": "
            << memberships.caseCount() << " cases, with the clusters of "
            << memberships.clusterCounts.size() << " cluster count"
            << (memberships.clusterCounts.size() == 1 ? "" : "s") << '\n';
  return 0;
}

int convert(const csvprep::CommandLine& line) {
  using namespace csvprep;
  using namespace file_layouts;
  CsvFile csv(line.csvPath);
  const Conversion conversion = convertCsv(csv.bytes(), line.settings);
  for (const Warning& warning : conversion.warnings) {
    std::cerr << warningLine(line.csvPath, warning) << '\n';
  }
  const InputFiles& files = conversion.files;
  std::filesystem::create_directories(line.folder);
  refuseLinksToNothing(line.folder, kOutputFiles);
  writeBesideAndRename(line.folder, {{kTessamParametersFile, files.tessamIn},
                                     {kTessamDataFile, files.tessamDat},
                                     {kKorveldParametersFile, files.korveldIn},
                                     {kCaseIdsFile, files.caseIds}});
  createMissingFiles(line.folder, kOutputFiles);
  std::cout << "wrote " << kTessamParametersFile << ", " << kTessamDataFile << " and "
            << kKorveldParametersFile << ": " << conversion.caseCount << " cases, "
            << conversion.itemCount << " items, "
            << (conversion.weighted ? "weights from column \"" + line.settings.weightColumn + "\""
                                    : std::string("every case weighing 1"))
            << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace csvprep;
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  CommandLine line;
  try {
    line = parseCommandLine(arguments);
  } catch (const UsageError& error) {
    std::cerr << "error: " << error.what() << '\n' << usageLine() << '\n';
    return 2;
  }
  switch (line.action) {
    case CommandLine::Action::help: std::cout << helpText(); return 0;
    case CommandLine::Action::version: std::cout << versionText(); return 0;
    case CommandLine::Action::convert:
    case CommandLine::Action::join: break;
  }
  // Ctrl+C while the new files are written leaves none of them behind.
  safefiles::removeTemporariesOnTerminatingSignals();
  try {
    return line.action == CommandLine::Action::join ? join(line) : convert(line);
  } catch (const ConversionError& error) {
    std::cerr << errorLine(line.csvPath, error) << '\n';
  } catch (const std::exception& error) {
    // The reason may quote a file name, which may hold any byte.
    std::cerr << withoutControlBytes(std::string("error: ") + error.what()) << '\n';
  }
  return 1;
}
