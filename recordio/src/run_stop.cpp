// The end of a run. The error line goes to standard output as one CR LF
// record; if standard output cannot take it, standard error gets it instead,
// since a console program has no message box to fall back on.
#include "recordio/run_stop.h"

#include <cstdio>
#include <new>
#include <string>

namespace recordio {

namespace {

int stopWithError(UnitTable& units, const RecordError& error, const ErrorHints& hints) {
  units.closeAll();
  reportErrorStop(error);
  if (hints) hints(error);
  return 1;
}

}  // namespace

int runWithErrorStop(const std::function<void(UnitTable&)>& body, const ErrorHints& hints) {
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
  const bool written = std::fwrite(line.data(), 1, line.size(), stdout) == line.size() &&
                       std::fflush(stdout) == 0;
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
