// What the results window draws, read from the clustering report
// korveld.out: the run's parameters, the reported cluster solutions (per
// cluster its diameter, the percentage of code 1 per variable, its numbers
// of cases and patterns, and in a full report its member patterns) and the
// homogeneity of every repetition. The report is fixed-layout text; a value
// the program printed as asterisks (too wide for its field) is read as
// missing, never as 0. No file access here: records in, values out, one
// record at a time, keeping only what the pictures draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/record_stream.h"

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
  // The cluster of every pattern (pattern p at index p - 1) from the member
  // lists of a full report; empty when the report lists no members or not
  // every pattern by its number (one above 999 is printed as asterisks).
  std::vector<std::uint8_t> clusterOfPattern;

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
  // From the parameter echo.
  std::optional<int> variables;    // L
  std::optional<int> cases;        // MAPN
  std::optional<int> patterns;     // M
  std::optional<int> repetitions;  // NMAX, per cluster count
  std::optional<int> distance;     // IDIST, the dissimilarity coefficient
  std::optional<int> outputMode;   // KURZ
  std::vector<ReportedSolution> solutions;
  std::vector<HomogeneityRow> homogeneities;

  // One entry per cluster count of the homogeneity tables, in ascending
  // cluster count.
  std::vector<LowestHomogeneity> lowestHomogeneities() const;
  // KURZ 1: a solution is reported only when it lowers the run's best, so
  // the last one reported of a cluster count is its best.
  bool abridged() const { return outputMode == 1; }
};

// The report, or why it could not be read: "line 12: ..." naming the first
// record that does not fit the report's layout.
struct ReportReading {
  std::optional<ClusteringReport> report;
  std::string error;
};

ReportReading readClusteringReport(RecordStream& records);
ReportReading readClusteringReport(std::string_view text);

// korveld.out's records are at most 1024 columns long; a longer one is
// damage, and the reading stops there rather than hold it.
inline constexpr std::size_t kMaxReportRecordLength = 1024;

}  // namespace ludrak
