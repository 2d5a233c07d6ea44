// The command line of the converter: the CSV file, where to write, and the
// run settings as options (--name VALUE or --name=VALUE), each with the
// default of RunSettings. --help and --version ask for their texts instead;
// --join FOLDER asks for the memberships of FOLDER joined onto the CSV file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run_settings.h"

namespace csvprep {

struct CommandLine {
  enum class Action { convert, join, help, version };
  Action action = Action::convert;
  RunSettings settings;
  std::string csvPath;
  std::string folder = ".";  // where the three files are written; for join, where
                             // memberships.csv is read and clusters.csv written

  bool operator==(const CommandLine&) const = default;
};

// arguments without the program name. Throws UsageError for an unknown
// option, a missing or malformed value, a second file name or none, a
// setting that checkRunSettings refuses, and --join with an option other
// than --separator (a join reads no run settings).
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// The usage line, and the whole text --help prints.
std::string usageLine();
std::string helpText();
std::string versionText();

}  // namespace csvprep
