// The one main of the console programs: arguments, the folder's lock, error
// stop, warnings and hints, in that order.
#include "recordio/console_program.h"

#include <cstdio>

#include "recordio/run_stop.h"
#include "run_folder.h"

namespace recordio {

int runConsoleProgram(int argc, char** argv, const ConsoleProgram& program) {
  int exitStatus = 0;
  if (!acceptArguments(argc, argv, program.text, exitStatus)) return exitStatus;
  // Held until the units are closed and the hint is written.
  const RunFolder folder(program.files, program.tableFiles);
  if (folder.gaveUp()) return kGaveUpWaiting;
  WarningSink warnings;
  exitStatus =
      runWithErrorStop([&](UnitTable& units) { program.run(units, warnings); },
                       [&](const RecordError& error) {
                         // What was seen before the error explains it
                         // best, so the warnings come first.
                         warnings.flush(stderr);
                         writeHintIfAny(program.hintFor(error, lookAtFile(error.facts().file)));
                       });
  warnings.flush(stderr);
  return exitStatus;
}

}  // namespace recordio
