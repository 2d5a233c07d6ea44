// Running a console program in a folder, the way a user starts it there:
// that folder as the working folder, the given environment variables and
// arguments added (none unless given), and standard output and standard
// error kept.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct ProgramOutcome {
  int exitStatus = -1;  // -1 when the program did not end normally
  std::string standardOutput;
  std::string standardError;
};

using EnvironmentVariables = std::vector<std::pair<std::string, std::string>>;

ProgramOutcome runProgram(const std::filesystem::path& program, const std::filesystem::path& folder,
                          const EnvironmentVariables& environment = {},
                          const std::vector<std::string>& arguments = {});

}  // namespace test_support
