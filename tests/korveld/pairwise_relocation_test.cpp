// A run with missing answers: the dissimilarity over the items both
// patterns answered, the worked example of the manual step by step, and the
// kernels, kept sums and threads against the plain binary64 reference.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "korveld/clustering_driver.h"
#include "korveld/link_sum_loops.h"
#include "korveld/pairwise_dissimilarity.h"
#include "korveld/random_start.h"
#include "korveld/relocation.h"
#include "korveld/uniform_generator.h"
#include "plain_pairwise_reference.h"
#include "test_patterns.h"

namespace korveld {
namespace {

using testing::makePatterns;

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The example of the manual: four patterns of four items, - for missing:
// 1: 1 1 0 -  (1 case), 2: 0 - 1 1 (1), 3: 1 1 - 0 (2), 4: - 1 1 0 (1).
testing::TestPatterns manualExample() {
  return makePatterns(4, {{1, 1, 1, 0, -1}, {1, 0, -1, 1, 1}, {2, 1, 1, -1, 0}, {1, -1, 1, 1, 0}});
}

TEST(PairwiseDissimilarity, TheManualsPairs) {
  const auto t = manualExample();
  // Matching over the items both answered, x / n, times both case counts.
  struct Pair {
    int i, j;
    int n, a, x;
    double matching;
  };
  const Pair pairs[] = {{1, 2, 2, 0, 2, 1.0}, {1, 3, 2, 2, 0, 0.0}, {1, 4, 2, 1, 1, 0.5},
                        {2, 3, 2, 0, 2, 2.0}, {2, 4, 2, 1, 1, 0.5}, {3, 4, 2, 1, 0, 0.0}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(::testing::Message() << p.i << "," << p.j);
    const AnsweredPairCounts counts = answeredPairCounts(t.table, p.i, p.j);
    EXPECT_EQ(counts.answeredBoth, p.n);
    EXPECT_EQ(counts.onesBoth, p.a);
    EXPECT_EQ(counts.differ, p.x);
    EXPECT_EQ(pairwiseDissimilarity(t.table, 0, p.i, p.j), p.matching);
    EXPECT_EQ(pairwiseDissimilarity(t.table, 0, p.j, p.i), p.matching);
  }
}

TEST(PairwiseDissimilarity, EveryCoefficientAndThePairsWithoutACommonItem) {
  // L = 5. Pattern 1 against 2: n 3, a 1, x 2; 3 and 4 share no answered
  // item; 5 and 6 answered in common only items coded 0.
  const auto t = makePatterns(5, {{3, 1, 1, 0, -1, -1},
                                  {2, 1, 0, 1, 1, -1},
                                  {1, 1, -1, -1, -1, -1},
                                  {1, -1, 0, 1, 1, 0},
                                  {1, 0, 0, -1, 1, -1},
                                  {1, 0, 0, 1, -1, -1}});
  struct Case {
    int i, j, idist;
    double expected;
  };
  const Case cases[] = {
      {1, 2, 0, 6.0 * (2.0 / 3.0)},
      {1, 2, 1, 6.0 * (2.0 / 3.0)},
      {1, 2, 2, 6.0 * 0.5},
      {1, 2, 3, 6.0 * std::sqrt(2.0 * 5.0 / 3.0)},
      {1, 2, 4, 6.0 * (2.0 * 5.0 / 3.0)},
      {1, 2, 9, 6.0 * (2.0 * 5.0 / 3.0)},
      {3, 4, 0, 1.0},
      {3, 4, 1, 1.0},
      {3, 4, 2, 1.0},
      {3, 4, 3, std::sqrt(5.0)},
      {3, 4, 4, 5.0},
      {5, 6, 0, 0.0},
      {5, 6, 1, 1.0},
      {5, 6, 2, 1.0},
      {5, 6, 3, 0.0},
      {5, 6, 4, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.i << "," << c.j << " IDIST " << c.idist);
    EXPECT_EQ(pairwiseDissimilarity(t.table, c.idist, c.i, c.j), c.expected);
    EXPECT_EQ(testing::plainPairwiseDissimilarity(t.plain, c.idist, c.i, c.j), c.expected);
  }
}

TEST(PairwiseDissimilarity, CompletePatternsGiveTheCoefficientsOfCompletePatterns) {
  // With every item answered the pairwise coefficient, rounded once, is the
  // binary32 coefficient of the table complete patterns use.
  std::mt19937 rng(31);
  for (int L : {1, 9, 64, 100}) {
    const auto t = testing::randomPatterns(rng, 30, L, 0.4, 1);
    for (int idist : {0, 1, 2, 3, 4, 7}) {
      const CoefficientTable table(L, idist);
      for (int i = 1; i <= 30; ++i) {
        for (int j = 1; j <= 30; ++j) {
          const AnsweredPairCounts c = answeredPairCounts(t.table, i, j);
          ASSERT_EQ(c.answeredBoth, L);
          ASSERT_EQ(static_cast<float>(pairwiseCoefficient(c, L, idist)),
                    table.at(c.onesBoth, c.differ))
              << "L " << L << " IDIST " << idist << " pair " << i << "," << j;
        }
      }
    }
  }
}

TEST(PairwiseDissimilarity, WalksAndTheScalarFormAgreeWithTheReferenceInEveryLoopVariant) {
  // 45 patterns: five blocks of eight for the vector code and a scalar rest.
  // Much missing makes pairs without a common item; case counts past 2^26
  // make the product of the counts round.
  std::mt19937 rng(37);
  for (int L : {1, 5, 30, 64, 65, 100}) {
    for (double missing : {0.1, 0.6, 0.95}) {
      for (int maxCases : {9, 200000000}) {
        const auto t = testing::randomPatternsWithMissing(rng, 45, L, 0.5, missing, maxCases);
        for (int idist : {0, 1, 2, 3, 4, 6}) {
          for (LoopVariant variant :
               {LoopVariant::best, LoopVariant::popcount, LoopVariant::portable}) {
            chooseLoopVariant(variant);
            for (int i = 1; i <= 45; ++i) {
              std::vector<double> terms(45);
              pairwiseWalkTerms(t.table, idist, i, terms);
              for (int j = 1; j <= 45; ++j) {
                const double expected = testing::plainPairwiseDissimilarity(t.plain, idist, i, j);
                ASSERT_EQ(bits(pairwiseDissimilarity(t.table, idist, i, j)), bits(expected));
                ASSERT_EQ(bits(terms[j - 1]), bits(expected))
                    << "L " << L << " missing " << missing << " IDIST " << idist << " variant "
                    << static_cast<int>(variant) << " pair " << i << "," << j;
              }
            }
          }
          chooseLoopVariant(LoopVariant::best);
        }
      }
    }
  }
}

Partition startPartition(std::vector<std::int32_t> clusters, int nc) {
  Partition p(static_cast<int>(clusters.size()));
  p.clusterCount = nc;
  for (std::size_t i = 0; i < clusters.size(); ++i) p.cluster[i + 1] = clusters[i];
  return p;
}

void expectSamePartition(const Partition& p, const testing::PlainRunningPartition& reference,
                         int nc) {
  EXPECT_EQ(p.cluster, reference.cluster);
  EXPECT_EQ(bits(p.runningHomogeneity), bits(reference.homogeneity));
  EXPECT_EQ(p.homogeneity, static_cast<float>(reference.homogeneity));
  for (int k = 1; k <= nc; ++k) {
    EXPECT_EQ(bits(p.runningDiameter[k]), bits(reference.diameter[k])) << "cluster " << k;
    EXPECT_EQ(p.diameter[k], static_cast<float>(reference.diameter[k])) << "cluster " << k;
    EXPECT_EQ(p.clusterCases[k], reference.clusterCases[k]) << "cluster " << k;
  }
}

TEST(PairwiseRelocation, TheManualsExampleMovesPatternOneOnce) {
  // Start 2, 2, 1, 1 (the first random start of four patterns): cluster 1
  // {3, 4} of 3 cases has the pair sum 0, cluster 2 {1, 2} of 2 cases the
  // pair sum 1, so the homogeneity is 0 + 0.5. Pattern 1 has the link sums
  // 0.5 (to 3 and 4) and 1 (to 2): leaving cluster 2 gains 0.5 - 0,
  // joining cluster 1 costs (3 x 0 + 0.5) / 4 - 0 = 0.125, so it moves.
  // Nothing moves after that: 0.125 and 0 are the diameters.
  const auto t = manualExample();
  Partition p = startPartition({2, 2, 1, 1}, 2);
  RelocationWorkspace workspace(t.table);
  relocate(p, t.table, CoefficientTable(4, 0), workspace);
  EXPECT_EQ(p.cluster, (std::vector<std::int32_t>{0, 1, 2, 1, 1}));
  EXPECT_EQ(p.runningDiameter[1], 0.125);
  EXPECT_EQ(p.runningDiameter[2], 0.0);
  EXPECT_EQ(p.runningHomogeneity, 0.125);
  EXPECT_EQ(p.clusterCases[1], 4);
  EXPECT_EQ(p.clusterCases[2], 1);
  const ExactCriterionValues fresh = exactCriterionOverPairs(t.table, p, 0);
  EXPECT_EQ(fresh.diameter[1], 0.125);
  EXPECT_EQ(fresh.diameter[2], 0.0);
  EXPECT_EQ(fresh.homogeneity, 0.125);
}

TEST(PairwiseRelocation, MatchesThePlainReferenceOnRandomPartitions) {
  std::mt19937 rng(41);
  struct Case {
    int m, L, nc, idist, maxCases;
    double missing;
  };
  const Case cases[] = {
      {40, 6, 3, 0, 5, 0.1},     {60, 12, 4, 1, 9, 0.3},    {80, 20, 5, 2, 3, 0.2},
      {50, 35, 2, 3, 20, 0.1},   {90, 64, 6, 4, 2, 0.15},   {120, 100, 8, 5, 999, 0.1},
      {30, 2, 7, 4, 4, 0.4},     {200, 9, 10, 1, 1, 0.05},  {70, 80, 5, 1, 7, 0.3},
      {60, 100, 3, 2, 4, 0.5},   {50, 1, 2, 0, 3, 0.5},     {280, 8, 2, 1, 3, 0.1},
      {140, 70, 1, 3, 4, 0.2},   {60, 30, 4, 1, 9999, 0.1}, {50, 70, 3, 2, 30000, 0.2},
      {40, 20, 2, 0, 8000, 0.9}, {9, 5, 12, 1, 4, 0.3},     {9, 5, 9, 0, 4, 0.3},
  };
  for (const Case& c : cases) {
    const auto t = testing::randomPatternsWithMissing(rng, c.m, c.L, 0.45, c.missing, c.maxCases);
    const CoefficientTable coefficients(c.L, c.idist);
    RelocationWorkspace workspace(t.table);
    std::int32_t seed = kInitialSeed;
    for (int repetition = 0; repetition < 2; ++repetition) {
      Partition start(c.m);
      randomStart(start, c.m, c.nc, seed);
      testing::PlainRunningPartition reference;
      reference.cluster = start.cluster;
      plainPairwiseRelocate(reference, t.plain, c.idist, c.nc);
      for (LoopVariant variant :
           {LoopVariant::best, LoopVariant::popcount, LoopVariant::portable}) {
        chooseLoopVariant(variant);
        Partition p = start;
        relocate(p, t.table, coefficients, workspace);
        SCOPED_TRACE(::testing::Message()
                     << "M " << c.m << " L " << c.L << " NC " << c.nc << " IDIST " << c.idist
                     << " repetition " << repetition << " variant " << static_cast<int>(variant));
        expectSamePartition(p, reference, std::min(c.nc, c.m));
      }
      chooseLoopVariant(LoopVariant::best);
    }
  }
}

TEST(PairwiseRelocation, AFreshCriterionIsTheReferencesStartCriterion) {
  // Of patterns with missing answers and of complete ones alike.
  std::mt19937 rng(43);
  for (double missing : {0.0, 0.2}) {
    const auto t = missing > 0 ? testing::randomPatternsWithMissing(rng, 150, 70, 0.5, missing, 50)
                               : testing::randomPatterns(rng, 150, 70, 0.5, 50);
    for (int idist : {0, 1, 2, 3, 4}) {
      std::int32_t seed = kInitialSeed;
      Partition p(150);
      randomStart(p, 150, 6, seed);
      testing::PlainRunningPartition reference;
      reference.cluster = p.cluster;
      ASSERT_TRUE(plainPairwiseCriterion(reference, t.plain, idist, 6));
      const ExactCriterionValues fresh = exactCriterionOverPairs(t.table, p, idist);
      SCOPED_TRACE(::testing::Message() << "missing " << missing << " IDIST " << idist);
      for (int k = 1; k <= 6; ++k) EXPECT_EQ(bits(fresh.diameter[k]), bits(reference.diameter[k]));
      EXPECT_EQ(bits(fresh.homogeneity), bits(reference.homogeneity));
    }
  }
}

// Every repetition of a driver run, recorded for comparison.
class RepetitionLog : public DriverOutput {
 public:
  void solutionReport(std::int32_t, std::int32_t, const Partition& p) override {
    partitions.push_back(p);
  }
  void membershipFile(const Partition& p) override { saved.push_back(p.runningHomogeneity); }
  void homogeneityTable(std::int32_t, std::span<const double>) override {}
  void closingMessage() override {}
  std::vector<Partition> partitions;
  std::vector<double> saved;
};

TEST(PairwiseRelocation, DriverRunsMatchThePlainReferenceOnOneAndTwoThreads) {
  // Heavy case counts beside light ones, L over 64, and cluster counts up
  // to more clusters than patterns.
  std::mt19937 rng(47);
  std::vector<std::vector<std::int32_t>> rows;
  std::bernoulli_distribution one(0.4), missing(0.15), heavy(0.2);
  std::uniform_int_distribution<int> light(1, 9), large(1000, 3000);
  for (int i = 0; i < 60; ++i) {
    std::vector<std::int32_t> row{heavy(rng) ? large(rng) : light(rng)};
    for (int j = 0; j < 70; ++j) row.push_back(missing(rng) ? -1 : one(rng) ? 1 : 0);
    rows.push_back(row);
  }
  const auto t = makePatterns(70, rows);
  ASSERT_TRUE(t.table.hasMissingAnswers());
  for (int idist : {0, 1, 2, 3, 4}) {
    RunParameters parameters;
    parameters.L = 70;
    parameters.NC1 = 2;
    parameters.NC2 = 62;
    parameters.NCS = 30;
    parameters.NMAX = 3;
    parameters.IDIST = idist;
    parameters.IFIX = 1;
    parameters.START = 3;
    std::vector<testing::PlainRunningPartition> expected;
    std::int32_t seed = kInitialSeed;
    for (int step = 1; step < parameters.START; ++step) nextUniform(seed);
    for (int nc = 2; nc <= 62; nc += 30) {
      for (int r = 1; r <= parameters.NMAX; ++r) {
        Partition start(60);
        randomStart(start, 60, nc, seed);
        testing::PlainRunningPartition reference;
        reference.cluster = start.cluster;
        plainPairwiseRelocate(reference, t.plain, idist, nc);
        expected.push_back(reference);
      }
    }
    std::vector<double> savedOnOne;
    for (int threads : {1, 2}) {
      RepetitionLog log;
      runClustering(parameters, t.table, log, threads);
      ASSERT_EQ(log.partitions.size(), expected.size());
      for (std::size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(::testing::Message()
                     << "IDIST " << idist << " threads " << threads << " repetition " << r);
        const int nc = log.partitions[r].clusterCount;
        expectSamePartition(log.partitions[r], expected[r], std::min(nc, 60));
      }
      if (threads == 1) savedOnOne = log.saved;
      EXPECT_EQ(log.saved, savedOnOne);
    }
  }
}

}  // namespace
}  // namespace korveld
