// The results of one korveld run as the pictures use them: the report with
// the tables korveld writes beside it where they belong to the same run,
// which reported solution is the best of its cluster count, the memberships
// of a solution (from memberships.csv, else from the member lists of a full
// report with patnums.txt), the solutions that can be compared, and the
// answer counts of profiles.csv. Pure logic: the tables come in read.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "params/case_members.h"
#include "params/case_memberships.h"
#include "params/cluster_counts_file.h"
#include "params/clustering_report.h"
#include "params/homogeneity_summary.h"
#include "params/memberships_file.h"
#include "params/profiles_file.h"
#include "params/silhouettes_file.h"
#include "params/solutions_file.h"

namespace ludrak {

// What was read from a folder; a table is empty when its file is missing,
// empty, damaged or of another run (notes then say which and why).
struct ResultsTables {
  ClusteringReport report;
  std::optional<MembershipsTable> memberships;
  std::optional<SolutionsTable> solutions;
  std::optional<ProfilesTable> profiles;
  std::optional<SilhouettesTable> silhouettes;
  std::optional<ClusterCountsTable> clusterCounts;
  std::optional<std::vector<int>> patternOfCase;  // patnums.txt
  std::vector<std::string> notes;
};

// A solution whose memberships are known.
struct KnownSolution {
  int clusterCount = 0;
  std::optional<int> repetition;
  bool best = false;                             // the best of its cluster count
  std::optional<std::size_t> reported;           // its index in the report's solutions
  std::optional<std::size_t> membershipsColumn;  // its column of memberships.csv

  bool operator==(const KnownSolution&) const = default;
};

class ClusteringResults {
 public:
  // Drops the tables that do not belong to the report's run, with a note.
  explicit ClusteringResults(ResultsTables tables);

  const ClusteringReport& report() const { return tables_.report; }
  const std::vector<CountHomogeneities>& homogeneities() const { return homogeneities_; }
  const std::vector<std::string>& notes() const { return tables_.notes; }

  // The reported solution that is the best of its cluster count (the one
  // korveld keeps, see best_solution.h); empty when it was not reported.
  std::optional<std::size_t> bestReported(int clusterCount) const;
  bool isBestOfItsCount(std::size_t reported) const;

  // The solutions whose memberships are known, by cluster count, the best
  // of each first.
  const std::vector<KnownSolution>& knownSolutions() const { return known_; }
  // The known solution of a reported one; empty when its memberships are
  // not known.
  std::optional<KnownSolution> knownOf(std::size_t reported) const;
  // The first known best of a cluster count.
  std::optional<KnownSolution> knownBest(int clusterCount) const;
  CaseMemberships memberships(const KnownSolution& solution) const;
  // The cases' ids of memberships.csv, else their numbers.
  CaseNames caseNames() const;

  // The row of profiles.csv of one cell of a reported solution (cluster and
  // item from 1), where the solution is the best of its count and the
  // table's cases agree with the report's.
  const ProfileRow* profileCell(std::size_t reported, int cluster, int item) const;

  // The silhouette widths of the best solution of a cluster count
  // (silhouettes.csv); null where the table has none.
  const CountSilhouettes* silhouettes(int clusterCount) const;
  // The mean silhouette width of the best solution of a cluster count
  // (cluster_counts.csv); empty where the table has none.
  std::optional<double> meanSilhouette(int clusterCount) const;

  // The cluster counts of the homogeneity tables, ascending.
  std::vector<int> clusterCounts() const;

 private:
  void checkTables();
  void checkSilhouetteTables();
  void findBestReported();
  void listKnownSolutions();

  ResultsTables tables_;
  std::vector<CountHomogeneities> homogeneities_;
  std::vector<KnownSolution> known_;
  std::vector<int> profiledCounts_;  // cluster counts whose profiles.csv rows match the report
  std::map<int, std::optional<std::size_t>> bestReported_;  // by cluster count
};

}  // namespace ludrak
