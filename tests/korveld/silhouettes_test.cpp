// Silhouette widths of a partition: small ones worked out by hand (a case
// alone in its cluster, two cases of one pattern, a pair without an item
// both answered, equal means, one cluster), the computation over patterns
// and case counts against the case-by-case reference for every coefficient,
// with and without missing answers, the same numbers on every loop variant
// and thread count, and the widths R's cluster::silhouette gave.
#include "korveld/silhouettes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "korveld/link_sum_loops.h"
#include "plain_silhouette_reference.h"
#include "test_patterns.h"

namespace korveld {
namespace {

using testing::makePatterns;
using testing::TestPatterns;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// cluster(i) at index i from the clusters of patterns 1..M.
std::vector<std::int32_t> partitionOf(const std::vector<std::int32_t>& clusterOfPattern) {
  std::vector<std::int32_t> cluster{0};
  cluster.insert(cluster.end(), clusterOfPattern.begin(), clusterOfPattern.end());
  return cluster;
}

void expectWidth(double actual, double expected) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << actual;
  } else {
    EXPECT_DOUBLE_EQ(actual, expected);
  }
}

TEST(Silhouettes, SmallPartitionsGiveTheWidthsWorkedOutByHand) {
  struct Case {
    const char* what;
    int L, idist;
    std::vector<std::vector<std::int32_t>> rows;  // count, codes (-1 missing)
    std::vector<std::int32_t> cluster;            // of patterns 1..M
    int nc;
    std::vector<double> width;  // of patterns 1..M
    std::vector<std::int32_t> neighbour;
    double meanWidth;
  };
  const Case cases[] = {
      // Matching over the items both answered. 1 (1 -) and 2 (- 1, two
      // cases) share no item: 1 apart. 3 (1 1) is 0 from both, 4 (0 0) 1
      // from every other pattern. Pattern 1: a = 2 x 1 / 2, b = 0 (cluster
      // 2): -1. Pattern 2: a = (1 + 0) / 2 (its other case at 0), b = 0:
      // -1. Patterns 3 and 4 are alone, so 0; 4 is at 1 from clusters 1
      // ((1 + 2) / 3) and 2, and the first of equal means wins.
      {"no common item, two cases of a pattern, alone, equal means",
       2,
       0,
       {{1, 1, -1}, {2, -1, 1}, {1, 1, 1}, {1, 0, 0}},
       {1, 1, 2, 3},
       3,
       {-1.0, -1.0, 0.0, 0.0},
       {2, 2, 1, 1},
       -3.0 / 5.0},
      // Tanimoto: 1 (1 -, two cases) and 2 (1 1) agree on item 1, so 0
      // apart. Pattern 1: a = 0 (its other case), b = 0: a = b gives 0, as
      // in R. Cluster 3 is empty and nobody's neighbour.
      {"a equal to b, an empty cluster",
       2,
       1,
       {{2, 1, -1}, {1, 1, 1}},
       {1, 2},
       3,
       {0.0, 0.0},
       {2, 1},
       0.0},
      // Squared Euclidean, complete: 1 (1 1 0, two cases) and 2 (1 0 0) in
      // cluster 1, 3 (0 0 1, three cases) in 2. Pattern 1: a = (0 + 1) / 2,
      // b = 3: (3 - 0.5) / 3. Pattern 2: a = 2 / 2, b = 2: 0.5. Pattern 3:
      // a = 0, b = (2 x 3 + 2) / 3: 1.
      {"whole numbers",
       3,
       4,
       {{2, 1, 1, 0}, {1, 1, 0, 0}, {3, 0, 0, 1}},
       {1, 1, 2},
       2,
       {2.5 / 3.0, 0.5, 1.0},
       {2, 2, 1},
       (2 * (2.5 / 3.0) + 0.5 + 3.0) / 6.0},
      // One cluster: no neighbour, no width.
      {"one cluster", 2, 0, {{1, 1, 0}, {3, 0, 1}}, {1, 1}, 1, {kNone, kNone}, {0, 0}, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TestPatterns t = makePatterns(c.L, c.rows);
    const std::vector<std::int32_t> cluster = partitionOf(c.cluster);
    const Silhouettes s = silhouettesOf(t.table, cluster, c.nc, c.idist);
    for (std::size_t i = 1; i <= c.width.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "pattern " << i);
      expectWidth(s.width[i], c.width[i - 1]);
      EXPECT_EQ(s.neighbour[i], c.neighbour[i - 1]);
    }
    ASSERT_EQ(s.meanWidth.has_value(), !std::isnan(c.meanWidth));
    if (s.meanWidth) {
      EXPECT_DOUBLE_EQ(*s.meanWidth, c.meanWidth);
    }
  }
}

TEST(Silhouettes, CasesTakeTheirPatternsRowAndCasesWithoutAKeptPatternNone) {
  const TestPatterns t = makePatterns(2, {{1, 1, -1}, {2, -1, 1}, {1, 1, 1}, {1, 0, 0}});
  const std::vector<std::int32_t> cluster = partitionOf({1, 1, 2, 3});
  const Silhouettes s = silhouettesOf(t.table, cluster, 3, 0);
  const std::vector<std::int32_t> patternOfCase = {2, -1, 4, 5, 2, 0, 1};
  const std::vector<CaseSilhouette> rows = caseSilhouettes(s, cluster, patternOfCase);
  ASSERT_EQ(rows.size(), 4u);
  const std::int32_t expected[][3] = {{1, 1, 2}, {3, 3, 1}, {5, 1, 2}, {7, 1, 2}};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r].caseNumber, expected[r][0]);
    EXPECT_EQ(rows[r].cluster, expected[r][1]);
    EXPECT_EQ(rows[r].neighbour, expected[r][2]);
  }
  EXPECT_EQ(rows[0].width, -1.0);
  EXPECT_EQ(rows[1].width, 0.0);
}

TEST(Silhouettes, APartitionThatDoesNotFitThePatternsIsRefused) {
  const TestPatterns t = makePatterns(2, {{1, 1, 0}, {1, 0, 1}});
  struct Bad {
    std::vector<std::int32_t> cluster;
    int nc;
  };
  const Bad bad[] = {{{0, 1, 2}, 0}, {{0, 1, 2}, 101}, {{0, 1}, 2}, {{0, 1, 3}, 2}, {{0, 0, 1}, 2}};
  for (const Bad& b : bad) {
    EXPECT_THROW(silhouettesOf(t.table, b.cluster, b.nc, 0), std::invalid_argument);
  }
}

// The pattern-by-pattern reference adds the sums in the order the
// computation does, so the widths agree bit for bit. The case-by-case
// reference adds each coefficient once per case, the computation once per
// pattern, times its case count: the sums differ by their rounding, a few
// units in the last place of binary64 for the few hundred cases here, so
// widths and means agree to 1e-12. Under squared Euclidean on complete
// patterns every sum is a whole number, exact both ways, and the widths
// agree bit for bit. A neighbour may differ only where the two means are
// equal up to that rounding.
TEST(Silhouettes, PatternsAndCountsGiveTheWidthsOfThePlainReferences) {
  std::mt19937 rng(27);
  struct Case {
    int m, L, nc, maxCases;
    double missing;
  };
  const Case cases[] = {{40, 12, 3, 4, 0.0},  {150, 9, 5, 3, 0.0}, {25, 70, 4, 3, 0.0},
                        {12, 8, 9, 2, 0.0},   {40, 12, 3, 4, 0.3}, {150, 9, 5, 3, 0.2},
                        {25, 70, 4, 3, 0.25}, {12, 4, 2, 5, 0.6},  {20, 6, 1, 3, 0.2}};
  for (const Case& c : cases) {
    const TestPatterns t = c.missing > 0 ? testing::randomPatternsWithMissing(rng, c.m, c.L, 0.4,
                                                                              c.missing, c.maxCases)
                                         : testing::randomPatterns(rng, c.m, c.L, 0.4, c.maxCases);
    std::uniform_int_distribution<std::int32_t> anyCluster(1, c.nc);
    std::vector<std::int32_t> cluster(static_cast<std::size_t>(c.m) + 1, 0);
    for (int i = 1; i <= c.m; ++i) cluster[i] = anyCluster(rng);
    for (int idist : {0, 1, 2, 3, 4, 7}) {
      SCOPED_TRACE(::testing::Message() << "M " << c.m << " L " << c.L << " NC " << c.nc
                                        << " missing " << c.missing << " IDIST " << idist);
      const Silhouettes s = silhouettesOf(t.table, cluster, c.nc, idist);
      const testing::PlainPatternSilhouettes byPattern =
          testing::plainPatternSilhouettes(t.plain, idist, cluster, c.nc);
      for (int i = 1; i <= c.m; ++i) {
        ASSERT_EQ(bits(s.width[i]), bits(byPattern.width[i])) << "pattern " << i;
        ASSERT_EQ(s.neighbour[i], byPattern.neighbour[i]) << "pattern " << i;
      }
      const std::vector<testing::PlainCaseSilhouette> reference =
          testing::plainCaseSilhouettes(t.plain, idist, cluster, c.nc);
      const bool wholeNumbers = c.missing == 0 && (idist == 4 || idist == 7);
      double widthSum = 0.0;
      bool anyWidth = false;
      for (const testing::PlainCaseSilhouette& r : reference) {
        const int i = r.pattern;
        if (r.neighbour == 0) {
          EXPECT_EQ(s.neighbour[i], 0);
          EXPECT_TRUE(std::isnan(s.width[i]));
          continue;
        }
        anyWidth = true;
        widthSum += r.width;
        if (wholeNumbers) {
          EXPECT_EQ(bits(s.width[i]), bits(r.width)) << "pattern " << i;
          EXPECT_EQ(s.neighbour[i], r.neighbour) << "pattern " << i;
        } else {
          EXPECT_NEAR(s.width[i], r.width, 1e-12) << "pattern " << i;
          ASSERT_GE(s.neighbour[i], 1);
          EXPECT_NEAR(r.meanTo[s.neighbour[i]], r.meanTo[r.neighbour],
                      1e-12 * std::max(1.0, r.meanTo[r.neighbour]))
              << "pattern " << i;
        }
      }
      ASSERT_EQ(s.meanWidth.has_value(), anyWidth);
      if (anyWidth) {
        EXPECT_NEAR(*s.meanWidth, widthSum / reference.size(), 1e-12);
      }
    }
  }
}

TEST(Silhouettes, EveryLoopVariantAndThreadCountGivesTheSameNumbers) {
  // Enough patterns for several blocks per thread; missing answers and the
  // coefficients that are not whole numbers take the member walks.
  std::mt19937 rng(2727);
  const TestPatterns complete = testing::randomPatterns(rng, 700, 70, 0.4, 5);
  const TestPatterns missing = testing::randomPatternsWithMissing(rng, 700, 20, 0.4, 0.2, 5);
  for (const TestPatterns* t : {&complete, &missing}) {
    std::uniform_int_distribution<std::int32_t> anyCluster(1, 6);
    std::vector<std::int32_t> cluster(701, 0);
    for (int i = 1; i <= 700; ++i) cluster[i] = anyCluster(rng);
    for (int idist : {0, 1, 2, 3, 4}) {
      SCOPED_TRACE(::testing::Message() << "L " << t->table.variableCount() << " IDIST " << idist);
      chooseLoopVariant(LoopVariant::portable);
      const Silhouettes reference = silhouettesOf(t->table, cluster, 6, idist, 1);
      for (LoopVariant variant : {LoopVariant::best, LoopVariant::popcount}) {
        chooseLoopVariant(variant);
        for (int threads : {1, 2, 5}) {
          const Silhouettes s = silhouettesOf(t->table, cluster, 6, idist, threads);
          for (int i = 1; i <= 700; ++i) {
            ASSERT_EQ(bits(s.width[i]), bits(reference.width[i])) << "pattern " << i;
            ASSERT_EQ(s.neighbour[i], reference.neighbour[i]) << "pattern " << i;
          }
          EXPECT_EQ(bits(*s.meanWidth), bits(*reference.meanWidth));
        }
      }
    }
  }
  chooseLoopVariant(LoopVariant::best);
}

// patterns.csv and expected.csv of silhouettes_from_r: R's widths of the
// cases of nine patterns with missing answers in three clusters, under
// every coefficient (make_expected.R beside them made expected.csv).
std::vector<std::vector<std::string>> csvRows(const std::string& name) {
  std::ifstream file(std::string(SILHOUETTES_FROM_R_DIR) + "/" + name);
  EXPECT_TRUE(file) << name;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(file, line);  // the header
  while (std::getline(file, line)) {
    std::vector<std::string> fields;
    std::stringstream fieldsOfLine(line);
    for (std::string field; std::getline(fieldsOfLine, field, ',');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

TEST(Silhouettes, AreTheWidthsOfRsClusterPackage) {
  std::vector<std::vector<std::int32_t>> patternRows;
  std::vector<std::int32_t> clusterOfPattern;
  std::vector<std::int32_t> patternOfCase;
  for (const std::vector<std::string>& fields : csvRows("patterns.csv")) {
    std::vector<std::int32_t> row;
    for (std::size_t f = 0; f + 1 < fields.size(); ++f) {
      row.push_back(fields[f] == "NA" ? -1 : std::stoi(fields[f]));
    }
    patternRows.push_back(row);
    clusterOfPattern.push_back(std::stoi(fields.back()));
    for (int c = 0; c < row[0]; ++c) {
      patternOfCase.push_back(static_cast<std::int32_t>(patternRows.size()));
    }
  }
  const TestPatterns t = makePatterns(static_cast<int>(patternRows[0].size()) - 1, patternRows);
  const std::vector<std::int32_t> cluster = partitionOf(clusterOfPattern);
  const std::vector<std::vector<std::string>> expected = csvRows("expected.csv");
  ASSERT_EQ(expected.size(), 5 * patternOfCase.size());
  for (int idist = 0; idist <= 4; ++idist) {
    SCOPED_TRACE(::testing::Message() << "IDIST " << idist);
    const Silhouettes s = silhouettesOf(t.table, cluster, 3, idist);
    const std::vector<CaseSilhouette> rows = caseSilhouettes(s, cluster, patternOfCase);
    double widthSum = 0.0;
    for (const CaseSilhouette& row : rows) {
      const std::vector<std::string>& r =
          expected[static_cast<std::size_t>(idist) * rows.size() + row.caseNumber - 1];
      ASSERT_EQ(std::stoi(r[0]), idist);
      ASSERT_EQ(std::stoi(r[1]), row.caseNumber);
      EXPECT_EQ(std::stoi(r[2]), row.cluster) << "case " << row.caseNumber;
      EXPECT_EQ(std::stoi(r[3]), row.neighbour) << "case " << row.caseNumber;
      EXPECT_NEAR(std::stod(r[4]), row.width, 1e-14) << "case " << row.caseNumber;
      widthSum += std::stod(r[4]);
    }
    EXPECT_NEAR(*s.meanWidth, widthSum / rows.size(), 1e-14);
  }
}

}  // namespace
}  // namespace korveld
