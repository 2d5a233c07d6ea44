// The command line of a console program: without arguments it runs;
// --help and --version answer on standard output and end with status 0;
// anything else shows the usage on standard error and ends with status 2,
// without running.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace recordio {

struct ProgramText {
  std::string_view name;   // "tessam"
  std::string_view usage;  // the text --help shows, lines ending in \n
};

struct ArgumentAnswer {
  bool run = true;  // no arguments: the program runs as always
  int exitStatus = 0;
  std::string standardOutput;
  std::string standardError;
};

// The version of the suite, as --version shows it.
std::string_view suiteVersion();

// args are the arguments after the program name.
ArgumentAnswer answerArguments(std::span<const std::string_view> args, const ProgramText& program);

// For main: answers argv, printing the texts; returns true when the
// program is to run, otherwise sets exitStatus.
bool acceptArguments(int argc, char** argv, const ProgramText& program, int& exitStatus);

}  // namespace recordio
