// Answering --help, --version and unknown arguments of a console program.
#include "recordio/command_line.h"

#include <cstdio>
#include <vector>

#ifndef SUITE_VERSION
#define SUITE_VERSION "unknown"
#endif

namespace recordio {

std::string_view suiteVersion() { return SUITE_VERSION; }

ArgumentAnswer answerArguments(std::span<const std::string_view> args, const ProgramText& program) {
  ArgumentAnswer answer;
  if (args.empty()) return answer;
  answer.run = false;
  if (args.size() == 1 && args[0] == "--help") {
    answer.standardOutput = std::string(program.usage);
  } else if (args.size() == 1 && args[0] == "--version") {
    answer.standardOutput = std::string(program.name) + " " + std::string(suiteVersion()) + "\n";
  } else {
    const std::string_view wrong =
        args[0] == "--help" || args[0] == "--version" ? args[1] : args[0];
    answer.exitStatus = 2;
    answer.standardError = std::string(program.name) + ": unexpected argument '" +
                           std::string(wrong) + "'; nothing was run\n" + std::string(program.usage);
  }
  return answer;
}

bool acceptArguments(int argc, char** argv, const ProgramText& program, int& exitStatus) {
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  const ArgumentAnswer answer = answerArguments(args, program);
  if (answer.run) return true;
  std::fwrite(answer.standardOutput.data(), 1, answer.standardOutput.size(), stdout);
  std::fwrite(answer.standardError.data(), 1, answer.standardError.size(), stderr);
  std::fflush(stdout);
  std::fflush(stderr);
  exitStatus = answer.exitStatus;
  return false;
}

}  // namespace recordio
