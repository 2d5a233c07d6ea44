// The counting program: runs in the current folder on its fixed file names.
// A failure ends the run with one error line on standard output, after every
// unit is closed so that what was written stays written, and exit status 1.
#include "counting_run.h"
#include "recordio/recordio.h"

int main() {
  recordio::UnitTable units;
  try {
    tessam::runCounting(units);
  } catch (const recordio::RecordError& error) {
    units.closeAll();
    recordio::reportErrorStop(error);
    return 1;
  }
  units.closeAll();
  return 0;
}
