// korveld: cluster analysis of the distinct response patterns in the
// current directory. Takes no arguments; the files have fixed names.
#include "korveld/clustering_driver.h"
#include "korveld/korveld_run.h"
#include "recordio/recordio.h"

int main() {
  recordio::UnitTable units;
  try {
    korveld::runKorveld(units, korveld::relocationThreadsFromEnvironment());
  } catch (const recordio::RecordError& error) {
    units.closeAll();
    recordio::reportErrorStop(error);
    return 1;
  }
  units.closeAll();
  return 0;
}
