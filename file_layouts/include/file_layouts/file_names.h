// The names of the files of one analysis, as the console programs open them
// in their working folder. Every component that opens, creates or names one
// of them takes its name from here.
#pragma once

namespace file_layouts {

// The counting program's files.
inline constexpr const char* kTessamParametersFile = "tessam.in";
inline constexpr const char* kTessamDataFile = "tessam.dat";
inline constexpr const char* kTessamReportFile = "tessam.out";

// The id and row digest of every case csvprep converted, written beside
// tessam.dat; korveld takes the ids for memberships.csv, the join checks the
// rows with the digests.
inline constexpr const char* kCaseIdsFile = "case_ids.csv";

// The pattern files tessam writes and korveld reads.
inline constexpr const char* kPatternsFile = "patterns.txt";
inline constexpr const char* kPatternNumbersFile = "patnums.txt";
inline constexpr const char* kPatternTotalFile = "numpats.txt";

// The clustering program's files.
inline constexpr const char* kKorveldParametersFile = "korveld.in";
inline constexpr const char* kKorveldReportFile = "korveld.out";
inline constexpr const char* kMembershipFile = "clunum.txt";

// The result tables korveld writes where they exist, for spreadsheets, R and
// the editor's results window.
inline constexpr const char* kMembershipsTableFile = "memberships.csv";
inline constexpr const char* kSolutionsTableFile = "solutions.csv";
inline constexpr const char* kProfilesTableFile = "profiles.csv";
inline constexpr const char* kSilhouettesTableFile = "silhouettes.csv";
inline constexpr const char* kClusterCountsTableFile = "cluster_counts.csv";

// The user's CSV file with the memberships joined on, which csvprep writes.
inline constexpr const char* kClustersTableFile = "clusters.csv";

}  // namespace file_layouts
