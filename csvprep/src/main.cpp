// The converter from a CSV file of answers to the input files of tessam and
// korveld. A refused CSV value or setting prints one error line on standard
// error and writes nothing; warnings go to standard error as well, and a
// short note of what was written to standard output.
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "conversion.h"
#include "conversion_error.h"
#include "csv_file.h"
#include "file_layouts/file_names.h"
#include "file_output.h"
#include "safefiles/terminating_signals.h"

namespace {

// The files the two programs write, which must exist before they run.
const std::vector<std::string> kOutputFiles = {
    file_layouts::kTessamReportFile,   file_layouts::kPatternsFile,
    file_layouts::kPatternNumbersFile, file_layouts::kPatternTotalFile,
    file_layouts::kKorveldReportFile,  file_layouts::kMembershipFile};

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
                                     {kKorveldParametersFile, files.korveldIn}});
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
    case CommandLine::Action::convert: break;
  }
  // Ctrl+C while the new files are written leaves none of them behind.
  safefiles::removeTemporariesOnTerminatingSignals();
  try {
    return convert(line);
  } catch (const ConversionError& error) {
    std::cerr << errorLine(line.csvPath, error) << '\n';
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
  }
  return 1;
}
