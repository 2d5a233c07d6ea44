// The run parameters of one korveld run, as read from line 1 of korveld.in,
// and the limits of the fixed-size tables they must fit.
//
// runLimitViolation() is asked right after the parameter echo: a run whose
// parameters would make a table overflow, or the cluster-count loop divide by
// zero, stops there with one clear error line instead of running on (IO 40,
// recordio::errors::kRunOutsideLimits).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "file_layouts/korveld_in.h"
#include "file_layouts/limits.h"

namespace korveld {

inline constexpr int kMaxPatterns = file_layouts::limits::kKorveldPatterns;
inline constexpr int kMaxVariables = file_layouts::limits::kVariableTables;
inline constexpr int kMaxClusters = file_layouts::limits::kClusterTables;
inline constexpr int kMaxRepetitions = file_layouts::limits::kRepetitionTables;

struct RunParameters {
  std::int32_t L = 0;
  std::int32_t MAPN = 0;
  std::int32_t NC1 = 0;
  std::int32_t NC2 = 0;
  std::int32_t NCS = 0;
  std::int32_t NMAX = 0;
  std::int32_t IDIST = 0;
  std::int32_t KURZ = 0;
  std::int32_t IFIX = 0;
  std::int32_t START = 0;
  std::string recordFormat;  // line 2, its first 80 characters

  // KURZ = 1: the abridged report (no listing, no member records, a
  // solution report only for a new lowest homogeneity).
  bool abridged() const { return KURZ == 1; }
  // KURZ = 0, the value the editor writes for full output: the only value
  // that also heads the member records of a cluster with column titles.
  bool fullOutput() const { return KURZ == 0; }
  // IFIX not 0: clunum.txt gets the cluster numbers of every new lowest
  // homogeneity of the run.
  bool writesMembershipFile() const { return IFIX != 0; }
  // IFIX = 1, the value the editor writes for "Save last cluster solution":
  // the only value that also ends korveld.out with the closing message.
  bool writesClosingMessage() const { return IFIX == 1; }
};

// The fields of korveld.in line 1 in the order the line holds them, for
// RunParameters or const RunParameters.
template <class Parameters>
constexpr auto parameterLineFields(Parameters& p) {
  const std::array fields{&p.L,    &p.MAPN,  &p.NC1,  &p.NC2,  &p.NCS,
                          &p.NMAX, &p.IDIST, &p.KURZ, &p.IFIX, &p.START};
  static_assert(fields.size() == file_layouts::korveld_in::kParameterFields.size());
  return fields;
}

// The cluster counts of the run, NC1, NC1 + NCS, ...: the pass count is
// computed once as (NC2 - NC1 + NCS) / NCS, truncating. Requires NCS != 0.
struct ClusterCountRange {
  std::int32_t first = 0;
  std::int32_t step = 0;
  std::int32_t passes = 0;  // 0 when the range is empty
  std::int32_t at(std::int32_t pass) const { return first + pass * step; }
};
ClusterCountRange clusterCountRange(const RunParameters& parameters);

// Empty when the run fits its tables; otherwise the message of the error
// line that stops it (the first limit broken, in the order NCS, the cluster
// counts, NMAX, M, L).
std::string runLimitViolation(const RunParameters& parameters, std::int32_t patternCount);

}  // namespace korveld
