// How a console program's run ends.
//
// A program's run goes under runWithErrorStop (runConsoleProgram, the
// programs' one main, does this):
//
//   int main() {
//     return recordio::runWithErrorStop([](recordio::UnitTable& units) { runCounting(units); });
//   }
//
// A normal end closes every unit, prints nothing and gives exit status 0.
// A RecordError, or a failed allocation (reported as IO 09 "out of memory"),
// closes every unit so that each record written stays written, prints the
// error line and gives exit status 1. SIGINT, SIGTERM and SIGHUP remove the
// new contents being written beside files before they end the program.
// Everything a program adds to the end of a run (hints, signal handling,
// checks of the closes) belongs here, so that both programs stop the same
// way.
#pragma once

#include <functional>
#include <string_view>

#include "recordio/record_error.h"
#include "recordio/unit_table.h"

namespace recordio {

// Called after the error line with the error that stopped the run; it may
// write hint lines to standard error with writeHint, or nothing.
using ErrorHints = std::function<void(const RecordError&)>;

// Runs body with the units of the run and returns the exit status.
int runWithErrorStop(const std::function<void(UnitTable&)>& body, const ErrorHints& hints = {});

// Writes "*ERR* XX-NN message" followed by CR LF to standard output (to
// standard error when standard output cannot take it).
void reportErrorStop(const RecordError& error);

// Writes "hint: text" and a line end to standard error.
void writeHint(std::string_view text);

}  // namespace recordio
