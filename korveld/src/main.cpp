// korveld: cluster analysis of the distinct response patterns in the
// current directory. Takes no arguments; the files have fixed names.
#include "korveld/clustering_driver.h"
#include "korveld_run.h"
#include "recordio/recordio.h"

int main() {
  return recordio::runWithErrorStop([](recordio::UnitTable& units) {
    korveld::runKorveld(units, korveld::relocationThreadsFromEnvironment());
  });
}
