// A small korveld run written out as korveld.out lays it out, column by
// column, for the tests of the results: the patterns with their codes and
// case counts, and per cluster count the value of every repetition and the
// partitions of the repetitions the report shows. The percentages and
// totals of each cluster follow from the patterns as the report computes
// them, so a fixture is given by its partitions alone.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace ludrak_test {

struct FixturePattern {
  int cases = 1;
  std::vector<int> codes;
};

struct FixtureSolution {
  int repetition = 1;
  std::vector<std::vector<int>> clusters;  // the member patterns of each cluster, from 1
};

struct FixtureClusterCount {
  int clusterCount = 2;
  std::vector<double> homogeneities;  // of repetitions 1, 2, ...
  std::vector<FixtureSolution> reported;
};

struct FixtureRun {
  int cases = 0;  // MAPN
  int distance = 1;
  int kurz = 0;
  std::vector<FixturePattern> patterns;
  std::vector<FixtureClusterCount> counts;
};

inline std::string formatted(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// The report's text, each record ended by CR LF.
inline std::string korveldReport(const FixtureRun& run) {
  const int variables = static_cast<int>(run.patterns.front().codes.size());
  const int repetitions = static_cast<int>(run.counts.front().homogeneities.size());
  std::string text;
  const auto record = [&](const std::string& line) { text += line + "\r\n"; };
  record(formatted(" L = %3d MAPN = %5d M = %4d", variables, run.cases,
                   static_cast<int>(run.patterns.size())));
  record(formatted(" NC1 = %2d NC2 = %2d NCS = %2d NMAX = %2d", run.counts.front().clusterCount,
                   run.counts.back().clusterCount, 1, repetitions));
  record(formatted(" IDIST = %1d KURZ = %1d IFIX = 0 START =  1", run.distance, run.kurz));
  for (const FixtureClusterCount& count : run.counts) {
    for (const FixtureSolution& solution : count.reported) {
      record("");
      record("");
      record("");
      record(formatted("NR=%2d", solution.repetition));
      for (std::size_t k = 0; k < solution.clusters.size(); ++k) {
        const std::vector<int>& members = solution.clusters[k];
        record("");
        record("");
        record(formatted("CLUSTER %2d: DIAMETER=%10.4f", static_cast<int>(k + 1), 0.0));
        if (run.kurz == 0) record(" NR:  NR OF CASES:       RESPONSE PATTERN:");
        record("");
        if (members.empty()) continue;
        int cases = 0;
        std::vector<int> ones(static_cast<std::size_t>(variables), 0);
        for (const int p : members) {
          const FixturePattern& pattern = run.patterns[static_cast<std::size_t>(p - 1)];
          cases += pattern.cases;
          std::string member = formatted(" %3d        %3d         ", p, pattern.cases);
          for (int j = 0; j < variables; ++j) {
            member += formatted("%2d", pattern.codes[static_cast<std::size_t>(j)]);
            ones[static_cast<std::size_t>(j)] +=
                pattern.codes[static_cast<std::size_t>(j)] == 1 ? pattern.cases : 0;
          }
          if (run.kurz != 1) record(member);
        }
        std::string numbers = " ";
        std::string percentages = " ";
        for (int j = 0; j < variables; ++j) {
          numbers += formatted("%4d", j + 1);
          const double percent = 100.0 * ones[static_cast<std::size_t>(j)] / cases;
          percentages += formatted("%3d.", static_cast<int>(std::floor(percent + 0.5)));
        }
        record(" RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:");
        record(numbers);
        record(percentages);
        record(formatted(" NR OF CASES IN CLUSTER %2d = %5d", static_cast<int>(k + 1), cases));
        record(formatted(" NR OF RESPONSE PATTERNS IN CLUSTER %2d = %5d", static_cast<int>(k + 1),
                         static_cast<int>(members.size())));
      }
    }
    record("");
    record(" HOMOGENEITY ACHIEVED OVER ITERATIONS:");
    for (std::size_t r = 0; r < count.homogeneities.size(); ++r) {
      record(formatted(" %8d%8d%9.3f", count.clusterCount, static_cast<int>(r + 1),
                       count.homogeneities[r]));
    }
  }
  return text;
}

// Three patterns of three items over six cases (case 3 has no kept
// pattern), clustered into 2 and 3 clusters with three repetitions each;
// every repetition reported (full output).
//   pattern 1: codes 1 1 1, cases 1 and 5
//   pattern 2: codes 1 1 0, case 4
//   pattern 3: codes 1 0 0, cases 2 and 6
// 2 clusters: repetitions 1 and 2 reach 1.500 with {1,2} {3} (numbered the
// other way round in 2), repetition 3 ends at 2.000 with {1} {2,3}.
// 3 clusters: repetition 1 ends at 0.500 with {1,2} {3} and an empty
// cluster, repetitions 2 and 3 reach 0.000 with {1} {2} {3} and {3} {1} {2}.
inline FixtureRun threePatternRun() {
  FixtureRun run;
  run.cases = 6;
  run.distance = 1;
  run.kurz = 0;
  run.patterns = {{2, {1, 1, 1}}, {1, {1, 1, 0}}, {2, {1, 0, 0}}};
  run.counts = {
      {2, {1.5, 1.5, 2.0}, {{1, {{1, 2}, {3}}}, {2, {{3}, {1, 2}}}, {3, {{1}, {2, 3}}}}},
      {3, {0.5, 0.0, 0.0}, {{1, {{1, 2}, {3}, {}}}, {2, {{1}, {2}, {3}}}, {3, {{3}, {1}, {2}}}}},
  };
  return run;
}

// patnums.txt of that run, as I4 records.
inline const char* const kThreePatternNumbers = "   1\r\n   3\r\n  -1\r\n   2\r\n   1\r\n   3\r\n";

// memberships.csv of that run: the best of 2 clusters (NR 1) and of 3 (NR 2).
inline const char* const kThreePatternMemberships =
    "case,k2,k3\n1,1,1\n2,2,3\n3,,\n4,1,2\n5,1,1\n6,2,3\n";

// silhouettes.csv of the same solutions. Tanimoto puts patterns 1 and 2 at
// 1/3, 1 and 3 at 2/3, 2 and 3 at 1/2. With 2 clusters case 1 has a = (0 +
// 1/3) / 2 and b = 2/3, so (b - a) / b = 0.75; case 4 has a = 1/3, b = 1/2,
// so 1/3; cases 2 and 6 have a = 0. With 3 clusters case 4 is alone (0) and
// every other case has a = 0 (1).
inline const char* const kThreePatternSilhouettes =
    "case,k,cluster,neighbour,silhouette\n"
    "1,2,1,2,0.75\n2,2,2,1,1\n4,2,1,2,0.3333333333333333\n5,2,1,2,0.75\n6,2,2,1,1\n"
    "1,3,1,2,1\n2,3,3,2,1\n4,3,2,1,0\n5,3,1,2,1\n6,3,3,2,1\n";

// cluster_counts.csv of that run: the means of those widths, 3.8333 / 5 and
// 4 / 5.
inline const char* const kThreePatternClusterCounts =
    "k,lowest_homogeneity,exact_homogeneity,reached_best,repetitions,mean_silhouette,"
    "smallest_cluster\n"
    "2,1.500,1.5,2,3,0.7666666666666667,2\n3,0.000,0,2,3,0.8,1\n";

// The same patterns where the later of two repetitions that end in one
// partition, numbered otherwise, is the one korveld keeps: its running sum
// came out lower in the last bits, so an abridged report (kurz 1) reports it
// as an improvement although it prints the same value.
// 2 clusters: 1.500 1.500 2.000; repetition 1 {1,2} {3}, repetition 2 {3}
// {1,2}, kept. 3 clusters: 0.500 0.000 0.000; repetition 2 {1} {2} {3},
// repetition 3 {3} {1} {2}, kept. A full report (kurz 0) shows every
// repetition.
inline FixtureRun laterRepetitionKeptRun(int kurz) {
  FixtureRun run = threePatternRun();
  run.kurz = kurz;
  if (kurz == 1) run.counts[0].reported.pop_back();
  return run;
}

// The tables korveld writes for that run, numbered as the kept repetitions:
// cases 1..6 have the patterns 1, 3, -, 2, 1, 3.
inline const char* const kLaterKeptMemberships =
    "case,k2,k3\n1,2,2\n2,1,1\n3,,\n4,2,3\n5,2,2\n6,1,1\n";
inline const char* const kLaterKeptSolutions =
    "k,repetition,homogeneity,exact_homogeneity,same_as_best,cases_per_cluster\n"
    "2,1,1.500,1.5,1,3;2\n2,2,1.500,1.5,1,2;3\n2,3,2.000,2.0,0,2;3\n"
    "3,1,0.500,0.5,0,3;2;0\n3,2,0.000,0.0,1,2;1;2\n3,3,0.000,0.0,1,2;2;1\n";
inline const char* const kLaterKeptSolutionsWithBest =
    "k,repetition,homogeneity,exact_homogeneity,same_as_best,best,cases_per_cluster\n"
    "2,1,1.500,1.5,1,0,3;2\n2,2,1.500,1.5,1,1,2;3\n2,3,2.000,2.0,0,0,2;3\n"
    "3,1,0.500,0.5,0,0,3;2;0\n3,2,0.000,0.0,1,0,2;1;2\n3,3,0.000,0.0,1,1,2;2;1\n";
// profiles.csv's cells of item 1 (every pattern answers 1).
inline const char* const kLaterKeptProfiles =
    "k,cluster,item,cases,cases_answered,percent_code1\n"
    "2,1,1,2,2,100\n2,2,1,3,3,100\n3,1,1,2,2,100\n3,2,1,2,2,100\n3,3,1,1,1,100\n";

}  // namespace ludrak_test
