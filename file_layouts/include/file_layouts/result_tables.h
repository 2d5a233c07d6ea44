// The layouts of the CSV tables korveld writes beside its report where they
// exist (memberships.csv, solutions.csv, profiles.csv, silhouettes.csv,
// cluster_counts.csv) and of clusters.csv,
// the user's CSV file with the memberships joined on. korveld writes them,
// the editor's results window and csvprep's join read them: the header
// names and their order are given here once.
//
// The tables are CSV as spreadsheets and R read it: fields separated by
// commas, a header row, numbers with a decimal point, LF line ends, UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "file_layouts/file_names.h"

namespace file_layouts {

namespace result_csv {

inline constexpr char kSeparator = ',';
inline constexpr char kLineEnd = '\n';

// The header line of columns, without its line end.
inline std::string headerLine(std::span<const std::string_view> columns) {
  std::string line;
  for (const std::string_view column : columns) {
    if (!line.empty()) line += kSeparator;
    line += column;
  }
  return line;
}

}  // namespace result_csv

// One row per case (the first MAPN records of patnums.txt, in order): its
// number, its id (from case_ids.csv where that holds the run's cases, else
// the number again), then its cluster in the best solution of every cluster count of
// the run, in run order; an empty field for a case without a kept pattern.
namespace memberships_csv {

inline constexpr const char* kFileName = kMembershipsTableFile;
inline constexpr std::string_view kCaseColumn = "case";
inline constexpr std::string_view kIdColumn = "id";
// A cluster count's column: the prefix and the count, "k2", "k3", ...
inline constexpr std::string_view kClusterCountPrefix = "k";

inline std::string clusterCountColumn(int clusterCount) {
  return std::string(kClusterCountPrefix) + std::to_string(clusterCount);
}

}  // namespace memberships_csv

// One row per repetition: the homogeneity as the report prints it, the
// criterion of the same partition computed afresh in double precision
// (empty where it was not computed), 1 when the repetition ended in the
// best partition of its cluster count (up to the numbering of the clusters),
// 1 on the one repetition of each cluster count whose partition, with its
// numbering, the best-solution tables hold (the first of the lowest running
// homogeneity), and the cases of every cluster joined by semicolons
// ("43;25;21").
namespace solutions_csv {

inline constexpr const char* kFileName = kSolutionsTableFile;
inline constexpr std::array<std::string_view, 7> kColumns = {
    "k",    "repetition",       "homogeneity", "exact_homogeneity", "same_as_best",
    "best", "cases_per_cluster"};
inline constexpr char kCasesSeparator = ';';

// The cases_per_cluster field of cluster 1, 2, ...: "43;25;21".
inline std::string casesPerClusterField(std::span<const std::int64_t> casesPerCluster) {
  std::string field;
  for (const std::int64_t cases : casesPerCluster) {
    if (!field.empty()) field += kCasesSeparator;
    field += std::to_string(cases);
  }
  return field;
}

}  // namespace solutions_csv

// For the best solution of every cluster count, one row per cluster and
// item: the cluster's cases, those of them that answered the item, and the
// percentage of code 1 among those (empty when none answered).
namespace profiles_csv {

inline constexpr const char* kFileName = kProfilesTableFile;
inline constexpr std::array<std::string_view, 6> kColumns = {
    "k", "cluster", "item", "cases", "cases_answered", "percent_code1"};

}  // namespace profiles_csv

// For the best solution of every cluster count, in run order, one row per
// clustered case in case order: its cluster, the nearest other cluster (the
// one of the smallest mean dissimilarity to its cases, the lowest number of
// equal means) and the case's silhouette width, (b - a) / max(a, b), 0 for a
// case alone in its cluster. neighbour and silhouette are empty where the
// solution has no other cluster with cases (one cluster).
namespace silhouettes_csv {

inline constexpr const char* kFileName = kSilhouettesTableFile;
inline constexpr std::array<std::string_view, 5> kColumns = {"case", "k", "cluster", "neighbour",
                                                             "silhouette"};

}  // namespace silhouettes_csv

// One row per cluster count that ran a repetition, in run order: the lowest
// homogeneity as the report prints it, the exact criterion of the best
// partition, how many of the repetitions ended in it, the repetitions
// (NMAX), the mean silhouette width of the best partition over its cases
// (empty with one cluster) and the cases of its smallest cluster (0 where a
// cluster stayed empty): the figures to choose the number of clusters by.
namespace cluster_counts_csv {

inline constexpr const char* kFileName = kClusterCountsTableFile;
inline constexpr std::array<std::string_view, 7> kColumns = {
    "k",           "lowest_homogeneity", "exact_homogeneity", "reached_best",
    "repetitions", "mean_silhouette",    "smallest_cluster"};

}  // namespace cluster_counts_csv

// The user's CSV file, every row and column as given, followed by one
// column per column of memberships.csv but the case number and id: "cluster_k2",
// "cluster_k3", ...
namespace clusters_csv {

inline constexpr const char* kFileName = kClustersTableFile;
inline constexpr std::string_view kJoinedColumnPrefix = "cluster_";

inline std::string joinedColumn(std::string_view membershipsColumn) {
  return std::string(kJoinedColumnPrefix) + std::string(membershipsColumn);
}

}  // namespace clusters_csv

}  // namespace file_layouts
