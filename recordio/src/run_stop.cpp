// The end of a run. The error line goes to standard output as one CR LF
// record; if standard output cannot take it, standard error gets it instead,
// since a console program has no message box to fall back on.
#include "recordio/run_stop.h"

#include <csignal>
#include <cstdio>
#include <new>
#include <string>

#include "safefiles/terminating_signals.h"

namespace recordio {

namespace {

// A pipe whose reader has gone (SIGPIPE) and the file size limit (SIGXFSZ)
// would end the process without a word; ignored, they make the failing
// write return an error, which ends the run with its error line.
void ignoreWriteFailureSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

int stopWithError(UnitTable& units, const RecordError& error, const ErrorHints& hints) {
  units.closeAfterError();
  reportErrorStop(error);
  if (hints) hints(error);
  return 1;
}

}  // namespace

int runWithErrorStop(const std::function<void(UnitTable&)>& body, const ErrorHints& hints) {
  ignoreWriteFailureSignals();
  // Ctrl+C, kill or a closed terminal leave no half-written new file behind.
  safefiles::removeTemporariesOnTerminatingSignals();
  // Made before the run, so that reporting a failed allocation needs none.
  const RecordError outOfMemory(errors::kFileOperationFailed, "out of memory");
  UnitTable units;
  try {
    body(units);
    // Inside the try: a close that fails is a stop like any other.
    units.closeAll();
    return 0;
  } catch (const RecordError& error) {
    return stopWithError(units, error, hints);
  } catch (const std::bad_alloc&) {
    return stopWithError(units, outOfMemory, hints);
  }
}

void reportErrorStop(const RecordError& error) {
  const std::string line = error.errorLine() + "\r\n";
  const bool written =
      std::fwrite(line.data(), 1, line.size(), stdout) == line.size() && std::fflush(stdout) == 0;
  if (!written) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
}

void writeHint(std::string_view text) {
  std::fprintf(stderr, "hint: %.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(stderr);
}

}  // namespace recordio
