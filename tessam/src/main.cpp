// The counting program: runs in the current folder on its fixed file names.
// A failure ends the run with one error line on standard output, after every
// unit is closed so that what was written stays written, and exit status 1.
#include "tessam/counting_run.h"
#include "recordio/recordio.h"

int main() { return recordio::runWithErrorStop(tessam::runCounting); }
