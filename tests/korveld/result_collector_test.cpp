// What the CSV tables take of a run: the exact criterion against the plain
// double-precision reference (and its whole-number shortcut against the
// walk over the pairs, bit for bit), the best partition of each cluster
// count, and which repetitions ended in it, whatever their numbering.
#include "korveld/result_collector.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "korveld/clustering_driver.h"
#include "korveld/exact_criterion.h"
#include "korveld/random_start.h"
#include "korveld/relocation.h"
#include "korveld/uniform_generator.h"
#include "plain_pairwise_reference.h"
#include "test_patterns.h"

namespace korveld {
namespace {

using testing::makePatterns;
using testing::TestPatterns;

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

Partition partitionOf(const std::vector<std::int32_t>& clusterOfPattern, int clusterCount,
                      double runningHomogeneity = 0.0) {
  Partition p(static_cast<int>(clusterOfPattern.size()));
  p.clusterCount = clusterCount;
  for (std::size_t i = 0; i < clusterOfPattern.size(); ++i) p.cluster[i + 1] = clusterOfPattern[i];
  p.runningHomogeneity = runningHomogeneity;
  p.homogeneity = static_cast<float>(runningHomogeneity);
  return p;
}

// The plain reference's criterion with the diameters added in the order of
// the clusters' first patterns.
double plainExactHomogeneity(const TestPatterns& t, const Partition& p, int idist) {
  testing::PlainRunningPartition reference;
  reference.cluster = p.cluster;
  plainPairwiseCriterion(reference, t.plain, idist, p.clusterCount);
  std::vector<bool> added(static_cast<std::size_t>(p.clusterCount) + 1, false);
  double homogeneity = 0.0;
  for (int i = 1; i <= t.plain.m(); ++i) {
    const auto k = static_cast<std::size_t>(p.cluster[i]);
    if (added[k]) continue;
    added[k] = true;
    homogeneity += reference.diameter[k];
  }
  return homogeneity;
}

TEST(ExactCriterion, IsTheFreshCriterionBitForBit) {
  // Squared Euclidean on complete patterns takes the whole-number totals:
  // pair sums within 2^24, beyond it (large case counts), and beyond 2^53,
  // where only the walk over the pairs gives the value the reference does.
  // The other coefficients, and missing answers, walk the pairs.
  std::mt19937 rng(19);
  struct Case {
    int m, L, nc, maxCases;
    double missing;
  };
  const Case cases[] = {{60, 12, 3, 4, 0.0},    {200, 40, 2, 9999, 0.0}, {9, 5, 12, 3, 0.0},
                        {120, 100, 7, 50, 0.0}, {70, 20, 4, 9, 0.2},     {1, 3, 1, 5, 0.0},
                        {40, 64, 1, 9999, 0.0}};
  for (const Case& c : cases) {
    const TestPatterns t = c.missing > 0 ? testing::randomPatternsWithMissing(rng, c.m, c.L, 0.4,
                                                                              c.missing, c.maxCases)
                                         : testing::randomPatterns(rng, c.m, c.L, 0.4, c.maxCases);
    for (int idist : {0, 1, 2, 3, 4, 7}) {
      ExactCriterion criterion(t.table, idist);
      std::int32_t seed = kInitialSeed;
      Partition p(c.m);
      randomStart(p, c.m, c.nc, seed);
      SCOPED_TRACE(::testing::Message() << "M " << c.m << " NC " << c.nc << " IDIST " << idist);
      const std::vector<double> diameter = criterion.diameters(p);
      const ExactCriterionValues fresh = exactCriterionOverPairs(t.table, p, idist);
      ASSERT_EQ(diameter.size(), fresh.diameter.size());
      for (std::size_t k = 1; k < diameter.size(); ++k) {
        EXPECT_EQ(bits(diameter[k]), bits(fresh.diameter[k])) << "cluster " << k;
      }
      EXPECT_EQ(bits(homogeneityOf(diameter)), bits(fresh.homogeneity));
    }
  }
  // Two patterns of many cases that differ in 99 items: a pair sum beyond
  // 2^53, where binary64 no longer holds every whole number, and one beyond
  // the 64-bit range of the totals.
  for (std::int32_t cases : {100'000'001, 1'000'000'000}) {
    std::vector<std::int32_t> first(100, 1), second(100, 0);
    first[0] = 0;
    PatternTable huge(100, 2);
    huge.append(cases, first);
    huge.append(cases, second);
    ExactCriterion criterion(huge, 4);
    const Partition together = partitionOf({1, 1}, 1);
    EXPECT_EQ(bits(criterion.diameters(together)[1]),
              bits(exactCriterionOverPairs(huge, together, 4).diameter[1]))
        << cases << " cases";
  }
}

// Four patterns of two items (squared Euclidean): 1,1 x2 / 1,0 / 0,0 / 0,1.
TestPatterns fourPatterns() {
  return makePatterns(2, {{2, 1, 1}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}});
}

TEST(ResultCollector, TheBestIsTheFirstLowestAndItsRepeatsAreFoundUnderAnyNumbering) {
  // One cluster count, five repetitions. Repetitions 2 and 4 end in the
  // partition of repetition 1 under other numbers; repetition 3 reaches the
  // same value in another partition, which is not the best: the first of
  // equal values is. Repetition 5 is worse.
  const TestPatterns t = fourPatterns();
  const Partition repetitions[] = {
      partitionOf({2, 2, 1, 1}, 2, 7.0 / 6.0), partitionOf({1, 1, 2, 2}, 2, 7.0 / 6.0),
      partitionOf({1, 2, 2, 1}, 2, 7.0 / 6.0), partitionOf({2, 2, 1, 1}, 2, 7.0 / 6.0),
      partitionOf({1, 1, 1, 2}, 2, 2.5)};
  for (ExactCoverage coverage : {ExactCoverage::everyRepetition, ExactCoverage::bestPartition}) {
    ResultCollector collector(t.table, 4, coverage);
    for (int r = 0; r < 5; ++r) collector.repetitionFinished(2, r + 1, repetitions[r]);
    collector.clusterCountFinished();
    const RunResults& results = collector.results();
    SCOPED_TRACE(coverage == ExactCoverage::everyRepetition ? "every repetition" : "best only");

    ASSERT_EQ(results.best.size(), 1u);
    EXPECT_EQ(results.best[0], (BestSolution{2, 1, {0, 2, 2, 1, 1}}));
    ASSERT_EQ(results.repetitions.size(), 5u);
    const bool expectedSame[] = {true, true, false, true, false};
    const std::vector<std::int64_t> expectedCases[] = {{2, 3}, {3, 2}, {3, 2}, {2, 3}, {4, 1}};
    for (int r = 0; r < 5; ++r) {
      const RepetitionResult& row = results.repetitions[r];
      EXPECT_EQ(row.clusterCount, 2);
      EXPECT_EQ(row.repetition, r + 1);
      EXPECT_EQ(row.sameAsBest, expectedSame[r]) << "repetition " << r + 1;
      EXPECT_EQ(row.best, r == 0) << "repetition " << r + 1;
      EXPECT_EQ(row.casesPerCluster, expectedCases[r]) << "repetition " << r + 1;
    }
    // The best partition: {1, 2} (3 cases, pair sum 2) and {3, 4} (2 cases,
    // pair sum 1), 2/3 + 1/2 in that order, for every numbering of it.
    const double bestExact = 2.0 / 3.0 + 0.5;
    for (int r : {0, 1, 3}) {
      ASSERT_TRUE(results.repetitions[r].exactHomogeneity) << "repetition " << r + 1;
      EXPECT_EQ(bits(*results.repetitions[r].exactHomogeneity), bits(bestExact));
      EXPECT_EQ(bits(*results.repetitions[r].exactHomogeneity),
                bits(plainExactHomogeneity(t, repetitions[r], 4)));
    }
    if (coverage == ExactCoverage::everyRepetition) {
      // {1, 4} (3 cases, pair sum 2) and {2, 3}; {1, 2, 3} (4 cases, pair
      // sum 2 + 4 + 1) and {4} alone.
      EXPECT_EQ(results.repetitions[2].exactHomogeneity, 2.0 / 3.0 + 0.5);
      EXPECT_EQ(results.repetitions[4].exactHomogeneity, 7.0 / 4.0);
    } else {
      EXPECT_EQ(results.repetitions[2].exactHomogeneity, std::nullopt);
      EXPECT_EQ(results.repetitions[4].exactHomogeneity, std::nullopt);
    }
  }
}

TEST(ResultCollector, ARepeatWhoseRunningValueIsAHairLowerIsTheBestWithItsNumbering) {
  // Repetitions 1 and 3 end in one partition under two numberings with one
  // exact criterion, but the running sums of repetition 3 ended a last bit
  // lower: it is the improvement the report shows, so the best solution,
  // numbering and all, is its own, and only its row is the best.
  const TestPatterns t = fourPatterns();
  const double exact = 2.0 / 3.0 + 0.5;
  ResultCollector collector(t.table, 4, ExactCoverage::bestPartition);
  collector.repetitionFinished(2, 1, partitionOf({2, 2, 1, 1}, 2, exact));
  collector.repetitionFinished(2, 2, partitionOf({1, 1, 1, 2}, 2, 2.5));
  collector.repetitionFinished(2, 3, partitionOf({1, 1, 2, 2}, 2, std::nextafter(exact, 0.0)));
  collector.repetitionFinished(2, 4, partitionOf({2, 2, 1, 1}, 2, exact));
  collector.clusterCountFinished();
  const RunResults& results = collector.results();
  ASSERT_EQ(results.best.size(), 1u);
  EXPECT_EQ(results.best[0], (BestSolution{2, 3, {0, 1, 1, 2, 2}}));
  ASSERT_EQ(results.repetitions.size(), 4u);
  const bool expectedSame[] = {true, false, true, true};
  for (int r = 0; r < 4; ++r) {
    const RepetitionResult& row = results.repetitions[r];
    EXPECT_EQ(row.sameAsBest, expectedSame[r]) << "repetition " << r + 1;
    EXPECT_EQ(row.best, r == 2) << "repetition " << r + 1;
    if (expectedSame[r]) {
      EXPECT_EQ(row.exactHomogeneity, exact) << "repetition " << r + 1;
    }
  }
}

TEST(ResultCollector, EachClusterCountHasItsOwnBestAndACountWithoutRepetitionsNone) {
  const TestPatterns t = fourPatterns();
  ResultCollector collector(t.table, 4, ExactCoverage::everyRepetition);
  collector.repetitionFinished(2, 1, partitionOf({1, 1, 2, 2}, 2, 3.0));
  collector.repetitionFinished(2, 2, partitionOf({1, 2, 2, 1}, 2, 1.5));
  collector.clusterCountFinished();
  collector.clusterCountFinished();  // a count with NMAX 0
  // NC 5 > M: cluster 5 stays empty, with no cases and a diameter of 0.
  collector.repetitionFinished(5, 1, partitionOf({3, 1, 2, 4}, 5, 0.0));
  collector.clusterCountFinished();
  const RunResults& results = collector.results();
  ASSERT_EQ(results.best.size(), 2u);
  EXPECT_EQ(results.best[0], (BestSolution{2, 2, {0, 1, 2, 2, 1}}));
  EXPECT_EQ(results.best[1], (BestSolution{5, 1, {0, 3, 1, 2, 4}}));
  ASSERT_EQ(results.repetitions.size(), 3u);
  EXPECT_FALSE(results.repetitions[0].sameAsBest);
  EXPECT_TRUE(results.repetitions[1].sameAsBest);
  EXPECT_FALSE(results.repetitions[0].best);
  EXPECT_TRUE(results.repetitions[1].best);
  EXPECT_TRUE(results.repetitions[2].best);
  EXPECT_EQ(results.repetitions[2].casesPerCluster, (std::vector<std::int64_t>{1, 1, 2, 1, 0}));
  EXPECT_EQ(results.repetitions[2].exactHomogeneity, 0.0);
  EXPECT_TRUE(results.repetitions[2].sameAsBest);
}

// Hands every repetition of a driver run to a collector.
class CollectingOutput : public DriverOutput {
 public:
  explicit CollectingOutput(ResultCollector& collector) : collector_(collector) {}
  void solutionReport(std::int32_t, std::int32_t, const Partition&) override {}
  void membershipFile(const Partition&) override {}
  void homogeneityTable(std::int32_t, std::span<const double>) override {
    collector_.clusterCountFinished();
  }
  void closingMessage() override {}
  void repetitionFinished(std::int32_t clusterCount, std::int32_t repetition,
                          const Partition& partition) override {
    collector_.repetitionFinished(clusterCount, repetition, partition);
    partitions.push_back(partition);
  }
  std::vector<Partition> partitions;

 private:
  ResultCollector& collector_;
};

TEST(ResultCollector, ADriverRunGivesTheSameResultsOnAnyNumberOfThreads) {
  // Small enough that many repetitions end in the same partition; each
  // exact criterion against the plain reference, the best against the
  // lowest criterion the relocation kept.
  std::mt19937 rng(23);
  for (double missing : {0.0, 0.15}) {
    const TestPatterns t = missing > 0
                               ? testing::randomPatternsWithMissing(rng, 30, 6, 0.4, missing, 5)
                               : testing::randomPatterns(rng, 30, 6, 0.4, 5);
    for (int idist : {1, 4}) {
      RunParameters p;
      p.L = 6;
      p.NC1 = 2;
      p.NC2 = 4;
      p.NCS = 1;
      p.NMAX = 12;
      p.IDIST = idist;
      p.KURZ = 1;
      p.START = 3;
      SCOPED_TRACE(::testing::Message() << "missing " << missing << " IDIST " << idist);
      ResultCollector single(t.table, idist, ExactCoverage::everyRepetition);
      CollectingOutput singleOutput(single);
      runClustering(p, t.table, singleOutput, 1);
      ResultCollector several(t.table, idist, ExactCoverage::everyRepetition);
      CollectingOutput severalOutput(several);
      runClustering(p, t.table, severalOutput, 2);
      EXPECT_EQ(several.results().repetitions, single.results().repetitions);
      EXPECT_EQ(several.results().best, single.results().best);

      const RunResults& results = single.results();
      ASSERT_EQ(results.repetitions.size(), 36u);
      ASSERT_EQ(results.best.size(), 3u);
      int repeats = 0;
      for (std::size_t r = 0; r < results.repetitions.size(); ++r) {
        const Partition& partition = singleOutput.partitions[r];
        ASSERT_TRUE(results.repetitions[r].exactHomogeneity);
        EXPECT_EQ(bits(*results.repetitions[r].exactHomogeneity),
                  bits(plainExactHomogeneity(t, partition, idist)))
            << "row " << r;
        const BestSolution& best = results.best[r / 12];
        EXPECT_GE(partition.runningHomogeneity,
                  singleOutput.partitions[r / 12 * 12 + best.repetition - 1].runningHomogeneity);
        repeats += results.repetitions[r].sameAsBest ? 1 : 0;
      }
      EXPECT_GT(repeats, 3);
    }
  }
}

}  // namespace
}  // namespace korveld
