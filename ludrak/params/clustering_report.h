// What the results window draws, read from the clustering report
// korveld.out: the reported cluster solutions (per cluster its diameter, the
// percentage of code 1 per variable, its numbers of cases and patterns) and
// the homogeneity of every repetition. The report is fixed-layout text; a
// value the program printed as asterisks (too wide for its field) is read as
// missing, never as 0. No file access here: text in, values out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ludrak {

// One cluster of a reported solution. An empty cluster has no percentages
// and 0 cases and patterns.
struct ReportedCluster {
  int number = 0;
  std::optional<double> diameter;
  std::vector<std::optional<int>> percentages;  // variable 1, 2, ...
  std::optional<int> cases;
  std::optional<int> patterns;

  bool operator==(const ReportedCluster&) const = default;
};

// One solution report ("NR=" and its cluster blocks); the number of clusters
// is the number of its blocks.
struct ReportedSolution {
  std::optional<int> repetition;
  std::vector<ReportedCluster> clusters;
  // The homogeneity of this repetition from the table that follows it.
  std::optional<double> homogeneity;

  int clusterCount() const { return static_cast<int>(clusters.size()); }
  bool operator==(const ReportedSolution&) const = default;
};

// One row of a homogeneity table.
struct HomogeneityRow {
  int clusterCount = 0;
  std::optional<int> repetition;
  std::optional<double> homogeneity;

  bool operator==(const HomogeneityRow&) const = default;
};

// The lowest homogeneity reached for one cluster count; empty when every
// repetition's value was printed as asterisks.
struct LowestHomogeneity {
  int clusterCount = 0;
  std::optional<double> homogeneity;

  bool operator==(const LowestHomogeneity&) const = default;
};

struct ClusteringReport {
  std::optional<int> variables;  // L of the parameter echo
  std::vector<ReportedSolution> solutions;
  std::vector<HomogeneityRow> homogeneities;

  // One entry per cluster count of the homogeneity tables, in ascending
  // cluster count.
  std::vector<LowestHomogeneity> lowestHomogeneities() const;
};

// The report, or why it could not be read: "line 12: ..." naming the first
// record that does not fit the report's layout.
struct ReportReading {
  std::optional<ClusteringReport> report;
  std::string error;
};

ReportReading readClusteringReport(std::string_view text);

}  // namespace ludrak
