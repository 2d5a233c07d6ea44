// Reading the results of a korveld run from its folder: korveld.out, and
// where korveld wrote them memberships.csv, solutions.csv, profiles.csv,
// silhouettes.csv and cluster_counts.csv, and patnums.txt where a full
// report lists members. Every file is read as
// a stream of records, and only regular files are opened, so a huge or
// strange file can neither fill the memory nor hold the window. A table
// that is missing, empty or damaged is left out; the report alone decides
// whether there are results.
#pragma once

#include <optional>
#include <string>

#include "file_layouts/file_names.h"
#include "params/clustering_results.h"
#include "params/parameter_folder.h"

namespace ludrak {

struct ResultsReading {
  std::optional<ClusteringResults> results;
  // Why there are none, as the status line shows it: "korveld.out cannot be
  // read.", "korveld.out line 3: ...", "korveld.out holds no homogeneity
  // table."
  std::string error;
};

ResultsReading readResultsFolder(const ParameterFolder& folder);

inline constexpr std::string_view kReportFileName = file_layouts::kKorveldReportFile;
inline constexpr std::string_view kMembershipsFileName = file_layouts::kMembershipsTableFile;
inline constexpr std::string_view kSolutionsFileName = file_layouts::kSolutionsTableFile;
inline constexpr std::string_view kProfilesFileName = file_layouts::kProfilesTableFile;
inline constexpr std::string_view kSilhouettesFileName = file_layouts::kSilhouettesTableFile;
inline constexpr std::string_view kClusterCountsFileName = file_layouts::kClusterCountsTableFile;
inline constexpr std::string_view kPatternNumbersFileName = file_layouts::kPatternNumbersFile;

}  // namespace ludrak
