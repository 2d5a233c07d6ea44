// korveld: cluster analysis of the distinct response patterns in the
// current directory. Takes no arguments but --help and --version; the files
// have fixed names. Warnings about slips in the input, the progress on a
// terminal and a hint after the error line go to standard error.
#include <unistd.h>

#include "korveld/clustering_driver.h"
#include "korveld/korveld_run.h"
#include "korveld/run_hints.h"
#include "recordio/command_line.h"
#include "recordio/error_hints.h"
#include "recordio/recordio.h"
#include "recordio/warnings.h"

int main(int argc, char** argv) {
  int exitStatus = 0;
  if (!recordio::acceptArguments(argc, argv, korveld::kProgramText, exitStatus)) return exitStatus;
  recordio::WarningSink warnings;
  korveld::RunConsole console{warnings, isatty(STDERR_FILENO) ? stderr : nullptr};
  exitStatus = recordio::runWithErrorStop(
      [&](recordio::UnitTable& units) {
        korveld::runKorveld(units, korveld::relocationThreadsFromEnvironment(), console);
      },
      [&](const recordio::RecordError& error) {
        warnings.flush(stderr);
        recordio::writeHintIfAny(korveld::runHint(error, recordio::lookAtFile(recordio::fileNamedIn(error))));
      });
  warnings.flush(stderr);
  return exitStatus;
}
