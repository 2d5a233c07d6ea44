// What each program reads and writes, as lists of the names of
// file_names.h: the one place that says which files a run needs, which it
// leaves, and which must exist empty before the programs run (they write
// only into files that exist). Every list of such files in the suite is
// taken from here, so that a new file is added once.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "file_layouts/file_names.h"

namespace file_layouts::file_lists {

namespace detail {

template <std::size_t... N>
constexpr auto joined(const std::array<const char*, N>&... lists) {
  std::array<const char*, (N + ...)> all{};
  std::size_t next = 0;
  ((std::copy(lists.begin(), lists.end(), all.begin() + next), next += N), ...);
  return all;
}

}  // namespace detail

// The pattern files tessam writes as one result and korveld reads together.
inline constexpr std::array<const char*, 3> kPatternFiles = {kPatternsFile, kPatternNumbersFile,
                                                             kPatternTotalFile};

inline constexpr std::array<const char*, 2> kTessamInputs = {kTessamParametersFile,
                                                             kTessamDataFile};
inline constexpr auto kTessamOutputs =
    detail::joined(std::array<const char*, 1>{kTessamReportFile}, kPatternFiles);

// case_ids.csv is read where csvprep wrote it; without it the ids are the
// case numbers.
inline constexpr auto kKorveldInputs =
    detail::joined(std::array<const char*, 1>{kKorveldParametersFile}, kPatternFiles,
                   std::array<const char*, 1>{kCaseIdsFile});
inline constexpr std::array<const char*, 2> kKorveldOutputs = {kKorveldReportFile, kMembershipFile};
// The tables korveld replaces whole at the end of a run, where they exist.
inline constexpr std::array<const char*, 5> kKorveldTables = {
    kMembershipsTableFile, kSolutionsTableFile, kProfilesTableFile, kSilhouettesTableFile,
    kClusterCountsTableFile};

// What csvprep writes from a CSV file, and what its join writes.
inline constexpr std::array<const char*, 4> kConverterOutputs = {
    kTessamParametersFile, kTessamDataFile, kKorveldParametersFile, kCaseIdsFile};
inline constexpr std::array<const char*, 1> kJoinOutputs = {kClustersTableFile};

// The files csvprep and the editor's Run window create empty where they are
// missing, so that both programs write all they can: their outputs and the
// tables, tessam's first.
inline constexpr auto kCreatedEmpty =
    detail::joined(kTessamOutputs, kKorveldOutputs, kKorveldTables);

}  // namespace file_layouts::file_lists
