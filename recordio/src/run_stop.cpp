// The error line that ends a run. It goes to standard output as one CR LF
// record; if standard output cannot take it, standard error gets it instead,
// since a console program has no message box to fall back on.
#include "recordio/run_stop.h"

#include <cstdio>
#include <string>

namespace recordio {

void reportErrorStop(const RecordError& error) {
  const std::string line = error.errorLine() + "\r\n";
  const bool written = std::fwrite(line.data(), 1, line.size(), stdout) == line.size() &&
                       std::fflush(stdout) == 0;
  if (!written) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
}

}  // namespace recordio
