// The check of the run settings: each must fit the columns its file gives it
// and mean something to the programs, or the usage names the option.
#include "run_settings.h"

#include <algorithm>

#include "conversion_error.h"

namespace csvprep {

namespace {

void requireRange(int value, int lowest, int highest, const char* option, const char* why) {
  if (value < lowest || value > highest) {
    throw UsageError(std::string(option) + " " + std::to_string(value) + " is outside " +
                     std::to_string(lowest) + " to " + std::to_string(highest) + " (" + why + ")");
  }
}

}  // namespace

void checkRunSettings(const RunSettings& s) {
  if (s.nmiss) requireRange(*s.nmiss, 0, 99, "--nmiss", "two columns in tessam.in");
  requireRange(s.mincnt, 0, 99999, "--mincnt", "five columns in tessam.in");
  requireRange(s.tessamKurz, 0, 1, "--tessam-kurz", "0 full report, 1 abridged");
  requireRange(s.nc1, 1, 99, "--nc1", "two columns in korveld.in");
  requireRange(s.nc2, 1, 99, "--nc2", "two columns in korveld.in");
  requireRange(s.ncs, -9, 99, "--ncs", "two columns in korveld.in");
  if (s.ncs == 0) throw UsageError("--ncs 0 is no step; use 1 or more");
  if ((s.nc2 - s.nc1 + s.ncs) / s.ncs <= 0) {
    throw UsageError("--nc1 " + std::to_string(s.nc1) + " --nc2 " + std::to_string(s.nc2) +
                     " --ncs " + std::to_string(s.ncs) +
                     " gives no cluster count; a positive step needs NC1 <= NC2");
  }
  requireRange(s.nmax, 1, 99, "--nmax", "two columns in korveld.in");
  requireRange(s.distance, 0, 4, "--idist", "the five coefficients");
  requireRange(s.korveldKurz, 0, 9, "--korveld-kurz", "one column in korveld.in");
  requireRange(s.ifix, 0, 9, "--ifix", "one column in korveld.in");
  requireRange(s.start, 0, 99, "--start", "two columns in korveld.in");
  if (s.separator == '"' || s.separator == '\r' || s.separator == '\n') {
    throw UsageError("--separator cannot be a quote or a line end");
  }
}

int nmissFor(const RunSettings& settings, int itemCount) {
  return settings.nmiss.value_or(std::max(itemCount - 1, 0));
}

}  // namespace csvprep
