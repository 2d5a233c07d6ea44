// The texts of the CSV tables korveld writes beside its report, made from
// the collected results: memberships.csv (the cluster of every case in the
// best solution of each cluster count), solutions.csv (one row per
// repetition), profiles.csv (the answers of every cluster and item of each
// best solution), silhouettes.csv (every case's width in each best
// solution) and cluster_counts.csv (one row per cluster count, to choose
// one by). Layouts from file_layouts/result_tables.h; numbers
// in double precision are written with the fewest digits that read back
// as the same value. No file access here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "korveld/pattern_table.h"
#include "korveld/result_collector.h"
#include "korveld/silhouettes.h"

namespace korveld {

// patternOfCase: the pattern number of each case as patnums.txt gives it,
// case c at index c - 1; a case whose number is not 1..M belongs to no kept
// pattern and gets an empty field. ids: the id of each case, in the same
// order, quoted as CSV needs.
std::string membershipsTableText(const RunResults& results,
                                 std::span<const std::int32_t> patternOfCase, int patternCount,
                                 std::span<const std::string> ids);

std::string solutionsTableText(const RunResults& results);

// In a run with missing answers cases_answered counts the cases of the
// cluster that answered the item, and the percentage is taken over them;
// for complete patterns it equals cases.
std::string profilesTableText(const RunResults& results, const PatternTable& patterns);

// silhouettes: the widths of results.best[j] at index j, for every j.
// patternOfCase as for memberships.csv; a case without a kept pattern has no
// row.
std::string silhouettesTableText(const RunResults& results,
                                 std::span<const Silhouettes> silhouettes,
                                 std::span<const std::int32_t> patternOfCase);

std::string clusterCountsTableText(const RunResults& results,
                                   std::span<const Silhouettes> silhouettes);

}  // namespace korveld
