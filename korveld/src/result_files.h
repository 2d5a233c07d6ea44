// The CSV tables beside the report on disk: which of them the folder holds
// when the run starts (korveld writes a table only where it exists, as
// every file of a run, so that the folders of earlier analyses stay as they
// were), and their writing at the end of a run.
//
// The tables are replaced whole (each written beside it, flushed, renamed)
// and all together or not at all, so that they never hold the tables of two
// runs. Nothing about the tables changes what the run reads, writes or
// prints: a table that cannot be written is named in a warning on standard
// error that says what became of the others (as they were), and the run
// ends as it would without them.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "file_layouts/result_tables.h"
#include "korveld/pattern_table.h"
#include "korveld/result_collector.h"
#include "recordio/unit_table.h"
#include "recordio/warnings.h"

namespace korveld {

struct ResultTableFiles {
  bool memberships = false;
  bool solutions = false;
  bool profiles = false;
  bool silhouettes = false;
  bool clusterCounts = false;

  bool any() const { return memberships || solutions || profiles || silhouettes || clusterCounts; }
  // Each table with its file name, in the order the tables are written.
  std::array<std::pair<bool, const char*>, 5> named() const {
    using namespace file_layouts;
    return {{{memberships, memberships_csv::kFileName},
             {solutions, solutions_csv::kFileName},
             {profiles, profiles_csv::kFileName},
             {silhouettes, silhouettes_csv::kFileName},
             {clusterCounts, cluster_counts_csv::kFileName}}};
  }
};

// The tables that exist in the current folder.
ResultTableFiles existingResultTables();

// Writes the existing tables from the results; memberships.csv and
// silhouettes.csv take the pattern numbers of the first caseCount (MAPN)
// cases from the unit of patnums.txt, read from its start. The silhouettes
// are computed under the coefficient IDIST on up to `threads` threads.
void writeResultTables(const ResultTableFiles& files, const RunResults& results,
                       const PatternTable& patterns, int idist, int threads,
                       recordio::UnitTable& units, int patternNumbersUnit, std::int32_t caseCount,
                       recordio::WarningSink& warnings);

}  // namespace korveld
