// The whole main of a console program of the suite.
//
// Both programs run the same way: the command line is answered first; the
// run holds the lock of its working folder from start to end (a second run
// there waits for it, and gives up after a time); the run goes under the error stop; warnings
// collected while it ran reach standard error before the hint that may
// follow an error line, and at a normal end. A program supplies only its
// texts, its run, its hints and its files:
//
//   int main(int argc, char** argv) {
//     return recordio::runConsoleProgram(argc, argv, {kProgramText, run, hintFor, kRunFiles});
//   }
#pragma once

#include <functional>
#include <span>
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
  // The files the run connects: the new contents that an earlier run of
  // those it replaces left behind are removed before it starts.
  std::span<const UnitAssignment> files;
  // Files the run replaces whole without a unit (korveld's CSV tables),
  // whose leftover new contents are removed the same way.
  std::span<const char* const> tableFiles = {};
};

// The exit status of a run that gave up waiting for another run in its
// folder to end, and did nothing: the run may be tried again later (75,
// EX_TEMPFAIL of sysexits.h).
inline constexpr int kGaveUpWaiting = 75;

// Runs the program for argv and returns its exit status.
int runConsoleProgram(int argc, char** argv, const ConsoleProgram& program);

}  // namespace recordio
