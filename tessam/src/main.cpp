// The counting program: runs in the current folder on its fixed file names.
// A failure ends the run with one error line on standard output, after every
// unit is closed so that what was written stays written, and exit status 1.
// Warnings about slips in the input, and a hint after the error line, go to
// standard error.
#include "program_text.h"
#include "recordio/command_line.h"
#include "recordio/error_hints.h"
#include "recordio/recordio.h"
#include "recordio/warnings.h"
#include "tessam/counting_run.h"
#include "tessam/run_hints.h"

int main(int argc, char** argv) {
  int exitStatus = 0;
  if (!recordio::acceptArguments(argc, argv, tessam::kProgramText, exitStatus)) return exitStatus;
  recordio::WarningSink warnings;
  exitStatus = recordio::runWithErrorStop(
      [&](recordio::UnitTable& units) { tessam::runCounting(units, warnings); },
      [&](const recordio::RecordError& error) {
        warnings.flush(stderr);
        recordio::writeHintIfAny(tessam::runHint(error, recordio::lookAtFile(recordio::fileNamedIn(error))));
      });
  warnings.flush(stderr);
  return exitStatus;
}
