// The counting program: runs in the current folder on its fixed file names.
// A failure ends the run with one error line on standard output, after every
// unit is closed so that what was written stays written, and exit status 1.
// Warnings about slips in the input, and a hint after the error line, go to
// standard error.
#include "program_text.h"
#include "recordio/console_program.h"
#include "tessam/counting_run.h"
#include "tessam/run_hints.h"
#include "units.h"

int main(int argc, char** argv) {
  return recordio::runConsoleProgram(
      argc, argv,
      {tessam::kProgramText,
       [](recordio::UnitTable& units, recordio::WarningSink& warnings) {
         tessam::runCounting(units, warnings);
       },
       tessam::runHint, tessam::kRunFiles});
}
