// korveld: cluster analysis of the distinct response patterns in the
// current directory. Takes no arguments but --help and --version; the files
// have fixed names. Warnings about slips in the input, the progress on a
// terminal and a hint after the error line go to standard error.
#include <unistd.h>

#include "korveld/clustering_driver.h"
#include "korveld/korveld_run.h"
#include "korveld/run_hints.h"
#include "recordio/console_program.h"
#include "units.h"

int main(int argc, char** argv) {
  return recordio::runConsoleProgram(
      argc, argv,
      {korveld::kProgramText,
       [](recordio::UnitTable& units, recordio::WarningSink& warnings) {
         // The progress line only on a terminal: redrawn text in a log file
         // would be noise.
         korveld::RunConsole console{warnings, isatty(STDERR_FILENO) ? stderr : nullptr};
         korveld::runKorveld(units, korveld::relocationThreadsFromEnvironment(), console);
       },
       korveld::runHint, korveld::kRunFiles, korveld::kResultTableFiles});
}
