// The whole main of a console program of the suite.
//
// Both programs run the same way: the command line is answered first; the
// run goes under the error stop; warnings collected while it ran reach
// standard error before the hint that may follow an error line, and at a
// normal end. A program supplies only its texts, its run and its hints:
//
//   int main(int argc, char** argv) {
//     return recordio::runConsoleProgram(argc, argv, {kProgramText, run, hintFor});
//   }
#pragma once

#include <functional>
#include <string>

#include "recordio/command_line.h"
#include "recordio/error_hints.h"
#include "recordio/record_error.h"
#include "recordio/unit_table.h"
#include "recordio/warnings.h"

namespace recordio {

struct ConsoleProgram {
  ProgramText text;
  // The run itself, with the units and the sink for its warnings.
  std::function<void(UnitTable&, WarningSink&)> run;
  // The hint for the error that stopped the run, given what the start of the
  // file it names holds; empty for none.
  std::function<std::string(const RecordError&, const FileLook&)> hintFor;
};

// Runs the program for argv and returns its exit status.
int runConsoleProgram(int argc, char** argv, const ConsoleProgram& program);

}  // namespace recordio
