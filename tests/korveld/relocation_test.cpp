// The relocation: the worked example step by step, the edge partitions,
// and whole relocations against the plain per-pair reference.
#include "korveld/relocation.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "korveld/clustering_driver.h"
#include "korveld/link_sum_loops.h"
#include "korveld/random_start.h"
#include "korveld/uniform_generator.h"
#include "test_patterns.h"

namespace korveld {
namespace {

using testing::makePatterns;

struct Recorded {
  int pattern, from;
  std::vector<float> linkSum;  // clusters 1..NC
  float reducedDiameter, gain;
  int target;
  float cost, grownDiameter;
  bool moved;
  float homogeneity;
};

class RecordingObserver : public RelocationObserver {
 public:
  explicit RecordingObserver(int nc) : nc_(nc) {}
  void examined(const Examination& e) override {
    steps.push_back({e.pattern, e.fromCluster,
                     std::vector<float>(e.linkSum + 1, e.linkSum + 1 + nc_), e.reducedDiameter,
                     e.gain, e.target, e.cost, e.grownDiameter, e.moved, e.homogeneity});
  }
  std::vector<Recorded> steps;

 private:
  int nc_;
};

Partition startPartition(std::vector<std::int32_t> clusters, int nc) {
  Partition p(static_cast<int>(clusters.size()));
  p.clusterCount = nc;
  for (std::size_t i = 0; i < clusters.size(); ++i) p.cluster[i + 1] = clusters[i];
  return p;
}

// Four patterns 1,1 / 1,0 / 0,0 / 0,1 with case counts 2, 1, 1, 1.
testing::TestPatterns fourPatterns() {
  return makePatterns(2, {{2, 1, 1}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}});
}

TEST(Relocation, WorkedExampleEveryStep) {
  const auto t = fourPatterns();
  const CoefficientTable coefficients(2, 4);
  const float expectedPairs[][3] = {{1, 2, 2}, {1, 3, 4}, {1, 4, 2},
                                    {2, 3, 1}, {2, 4, 2}, {3, 4, 1}};
  for (const auto& pair : expectedPairs) {
    EXPECT_EQ(
        dissimilarity(t.table, coefficients, static_cast<int>(pair[0]), static_cast<int>(pair[1])),
        pair[2]);
  }

  Partition p = startPartition({1, 2, 1, 2}, 2);
  RelocationWorkspace workspace(4);
  RecordingObserver observer(2);
  workspace.observer = &observer;
  relocate(p, t.table, coefficients, workspace);

  ASSERT_EQ(observer.steps.size(), 6u);
  const Recorded& first = observer.steps[0];
  EXPECT_EQ(first.pattern, 1);
  EXPECT_EQ(first.linkSum, (std::vector<float>{4.0f, 4.0f}));
  EXPECT_EQ(first.reducedDiameter, 1.1920929e-7f);
  EXPECT_EQ(first.gain, 1.3333333f);
  EXPECT_EQ(first.target, 2);
  EXPECT_EQ(first.grownDiameter, 1.5f);
  EXPECT_EQ(first.cost, 0.5f);
  EXPECT_TRUE(first.moved);
  EXPECT_EQ(first.homogeneity, 1.5000002f);

  const Recorded& second = observer.steps[1];
  EXPECT_EQ(second.pattern, 2);
  EXPECT_EQ(second.linkSum, (std::vector<float>{1.0f, 4.0f}));
  EXPECT_EQ(second.reducedDiameter, 0.6666667f);
  EXPECT_EQ(second.gain, 0.8333333f);
  EXPECT_EQ(second.target, 1);
  EXPECT_EQ(second.grownDiameter, 0.50000006f);
  EXPECT_EQ(second.cost, 0.49999994f);
  EXPECT_TRUE(second.moved);
  EXPECT_EQ(second.homogeneity, 1.1666669f);

  const int patterns[] = {3, 4, 1, 2};
  const float costs[] = {1.0833333f, 0.8333333f, 1.25f, 0.8333333f};
  const float gains[] = {0.49999994f, 0.6666666f, 0.6666666f, 0.49999994f};
  for (int s = 0; s < 4; ++s) {
    const Recorded& step = observer.steps[2 + s];
    EXPECT_EQ(step.pattern, patterns[s]);
    EXPECT_EQ(step.cost, costs[s]) << "step " << s + 3;
    EXPECT_EQ(step.gain, gains[s]) << "step " << s + 3;
    EXPECT_FALSE(step.moved);
  }

  EXPECT_EQ(std::vector<std::int32_t>(p.cluster.begin() + 1, p.cluster.end()),
            (std::vector<std::int32_t>{2, 1, 1, 2}));
  EXPECT_EQ(p.diameter[1], 0.50000006f);
  EXPECT_EQ(p.diameter[2], 0.6666667f);
  EXPECT_EQ(p.clusterCases[1], 2);
  EXPECT_EQ(p.clusterCases[2], 3);
  EXPECT_EQ(p.homogeneity, 1.1666669f);
}

TEST(Relocation, StartCriterionOfTheWorkedExample) {
  const auto t = fourPatterns();
  Partition p = startPartition({1, 2, 1, 2}, 1);  // NC = 1: one cluster, no move
  p.cluster = {0, 1, 1, 1, 1};
  RelocationWorkspace workspace(4);
  relocate(p, t.table, CoefficientTable(2, 4), workspace);
  // Pair sum 12 over 5 cases.
  EXPECT_EQ(p.homogeneity, 2.4f);
  EXPECT_EQ(p.diameter[1], 2.4f);
  EXPECT_EQ(p.clusterCases[1], 5);
}

TEST(Relocation, PartitionsThatCannotMove) {
  const auto t = fourPatterns();
  const CoefficientTable coefficients(2, 4);
  struct Case {
    const char* name;
    std::vector<std::int32_t> start;
    int nc;
    float homogeneity;
  };
  const Case cases[] = {
      // More clusters than patterns: empty clusters, criterion 0.
      {"NC > M", {1, 2, 3, 4}, 6, 0.0f},
      // Every cluster one pattern: every pattern is passed over.
      {"NC = M", {3, 1, 4, 2}, 4, 0.0f},
  };
  for (const Case& c : cases) {
    Partition p = startPartition(c.start, c.nc);
    RelocationWorkspace workspace(4);
    RecordingObserver observer(c.nc);
    workspace.observer = &observer;
    relocate(p, t.table, coefficients, workspace);
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(observer.steps.empty());
    EXPECT_EQ(std::vector<std::int32_t>(p.cluster.begin() + 1, p.cluster.end()), c.start);
    EXPECT_EQ(p.homogeneity, c.homogeneity);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.diameter[k], 0.0f);
  }
}

TEST(Relocation, LonePatternIsPassedOverAndEqualCostPicksLowerCluster) {
  // Patterns 2 and 3 sit alone in clusters 2 and 3 and are never examined.
  // Patterns 1 and 4 (equal) share cluster 1; for each of them clusters 2
  // and 3 cost the same, and the lower number is the target.
  const auto t = makePatterns(2, {{1, 1, 1}, {1, 0, 0}, {1, 0, 0}, {1, 1, 1}});
  Partition p = startPartition({1, 2, 3, 1}, 3);
  RelocationWorkspace workspace(4);
  RecordingObserver observer(3);
  workspace.observer = &observer;
  relocate(p, t.table, CoefficientTable(2, 4), workspace);
  for (const Recorded& step : observer.steps) {
    EXPECT_NE(step.pattern, 2);
    EXPECT_NE(step.pattern, 3);
    // 1 and 4 each see clusters 2 and 3 (one pattern 0,0 each) at equal cost.
    EXPECT_EQ(step.target, 2);
    EXPECT_FALSE(step.moved);  // moving costs 1 and gains 0
  }
  EXPECT_EQ(observer.steps.size(), 4u);
}

TEST(Relocation, MatchesThePlainReferenceOnRandomPartitions) {
  // Every compiled variant of the inner loops this processor runs.
  std::mt19937 rng(7);
  struct Case {
    int m, L, nc, idist, maxCases;
    double oneShare;
  };
  const Case cases[] = {
      {40, 6, 3, 0, 5, 0.5},
      {60, 12, 4, 1, 9, 0.3},
      {80, 20, 5, 2, 3, 0.6},
      {50, 35, 2, 3, 20, 0.5},
      {90, 64, 6, 4, 2, 0.4},
      {120, 100, 8, 5, 999, 0.5},
      {30, 2, 7, 4, 4, 0.5},
      {200, 9, 10, 1, 1, 0.2},
      {70, 80, 5, 1, 7, 0.5},
      {60, 100, 3, 2, 4, 0.1},
      {50, 1, 2, 0, 3, 0.5},
      // Clusters longer than the loops' blocks of terms.
      {280, 8, 2, 1, 3, 0.4},
      {140, 70, 1, 3, 4, 0.5},
      // Case counts of 2^12 and more, whose products need binary64.
      {60, 30, 4, 1, 9999, 0.5},
      {50, 70, 3, 2, 30000, 0.5},
      {40, 20, 2, 0, 8000, 0.5},
  };
  for (const Case& c : cases) {
    const auto t = testing::randomPatterns(rng, c.m, c.L, c.oneShare, c.maxCases);
    const CoefficientTable coefficients(c.L, c.idist);
    RelocationWorkspace workspace(c.m);
    std::int32_t seed = kInitialSeed;
    for (int repetition = 0; repetition < 2; ++repetition) {
      Partition start(c.m);
      randomStart(start, c.m, c.nc, seed);
      testing::PlainPartition reference;
      reference.cluster = start.cluster;
      plainRelocate(reference, t.plain, c.idist, c.nc);
      for (LoopVariant variant :
           {LoopVariant::best, LoopVariant::popcount, LoopVariant::portable}) {
        chooseLoopVariant(variant);
        Partition p = start;
        relocate(p, t.table, coefficients, workspace);
        SCOPED_TRACE(::testing::Message()
                     << "M " << c.m << " L " << c.L << " NC " << c.nc << " IDIST " << c.idist
                     << " repetition " << repetition << " variant " << static_cast<int>(variant));
        EXPECT_EQ(p.cluster, reference.cluster);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.homogeneity),
                  std::bit_cast<std::uint32_t>(reference.homogeneity));
        for (int k = 1; k <= c.nc; ++k) {
          EXPECT_EQ(std::bit_cast<std::uint32_t>(p.diameter[k]),
                    std::bit_cast<std::uint32_t>(reference.diameter[k]));
          EXPECT_EQ(p.clusterCases[k], reference.clusterCases[k]);
        }
      }
      chooseLoopVariant(LoopVariant::best);
    }
  }
}

// Patterns whose case counts are mostly small with a few large ones, so
// that squared Euclidean link sums and pair sums lie on both sides of 2^24
// (where whole-number totals stop being exact) and cross it as patterns move.
testing::TestPatterns heavyAndLightPatterns(std::mt19937& rng, int m, int L) {
  std::bernoulli_distribution one(0.4), heavy(0.2);
  std::uniform_int_distribution<int> light(1, 9), large(1000, 3000);
  std::vector<std::vector<std::int32_t>> rows;
  for (int i = 0; i < m; ++i) {
    std::vector<std::int32_t> row{heavy(rng) ? large(rng) : light(rng)};
    for (int j = 0; j < L; ++j) row.push_back(one(rng) ? 1 : 0);
    rows.push_back(row);
  }
  return makePatterns(L, rows);
}

void expectSamePartition(const Partition& p, const testing::PlainPartition& reference, int nc) {
  EXPECT_EQ(p.cluster, reference.cluster);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(p.homogeneity),
            std::bit_cast<std::uint32_t>(reference.homogeneity));
  for (int k = 1; k <= nc; ++k) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p.diameter[k]),
              std::bit_cast<std::uint32_t>(reference.diameter[k]))
        << "cluster " << k;
    EXPECT_EQ(p.clusterCases[k], reference.clusterCases[k]) << "cluster " << k;
  }
}

// Notes whether link sums above and at most 2^24 were both seen.
class ExactLimitObserver : public RelocationObserver {
 public:
  explicit ExactLimitObserver(int nc) : nc_(nc) {}
  void examined(const Examination& e) override {
    for (int k = 1; k <= nc_; ++k) (e.linkSum[k] > 16777216.0f ? above : atMost) = true;
  }
  bool above = false, atMost = false;

 private:
  int nc_;
};

// One workspace through a whole run of repetitions and cluster counts, as a
// relocation thread of the driver uses it: every coefficient, patterns of up
// to 64 and of more variables, and case counts on both sides of 2^24.
TEST(Relocation, WholeRunsMatchThePlainReferenceForEveryCoefficient) {
  std::mt19937 rng(19);
  struct Case {
    int m, L;
    bool heavy;
  };
  const Case data[] = {{50, 9, false}, {60, 40, true}, {40, 90, false}, {40, 70, true}};
  for (const Case& c : data) {
    const auto t = c.heavy ? heavyAndLightPatterns(rng, c.m, c.L)
                           : testing::randomPatterns(rng, c.m, c.L, 0.45, 6);
    for (int idist : {0, 1, 2, 3, 4, 8}) {
      const CoefficientTable coefficients(c.L, idist);
      RelocationWorkspace workspace(c.m);
      std::int32_t seed = kInitialSeed;
      for (int nc : {2, 7, 3}) {
        ExactLimitObserver limits(nc);
        workspace.observer = &limits;
        for (int repetition = 1; repetition <= 2; ++repetition) {
          Partition p(c.m);
          randomStart(p, c.m, nc, seed);
          testing::PlainPartition reference;
          reference.cluster = p.cluster;
          relocate(p, t.table, coefficients, workspace);
          plainRelocate(reference, t.plain, idist, nc);
          SCOPED_TRACE(::testing::Message() << "M " << c.m << " L " << c.L << " IDIST " << idist
                                            << " NC " << nc << " repetition " << repetition);
          expectSamePartition(p, reference, nc);
        }
        if (c.heavy && (idist == 4 || idist == 8)) {
          EXPECT_TRUE(limits.above && limits.atMost) << "NC " << nc << ": data do not cross 2^24";
        }
      }
    }
  }
}

TEST(Relocation, MoreClustersThanPatternsMatchThePlainReference) {
  // Clusters that stay empty end phase 1 early; a workspace that served a
  // run with fewer clusters must not carry anything over.
  std::mt19937 rng(23);
  const auto t = testing::randomPatterns(rng, 9, 5, 0.5, 4);
  for (int idist : {1, 4}) {
    const CoefficientTable coefficients(5, idist);
    RelocationWorkspace workspace(9);
    std::int32_t seed = kInitialSeed;
    for (int nc : {3, 9, 12, 2}) {
      Partition p(9);
      randomStart(p, 9, nc, seed);
      testing::PlainPartition reference;
      reference.cluster = p.cluster;
      relocate(p, t.table, coefficients, workspace);
      plainRelocate(reference, t.plain, idist, nc);
      SCOPED_TRACE(::testing::Message() << "IDIST " << idist << " NC " << nc);
      EXPECT_EQ(p.cluster, reference.cluster);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(p.homogeneity),
                std::bit_cast<std::uint32_t>(reference.homogeneity));
    }
  }
}

// Every repetition of a driver run, recorded for comparison.
class RepetitionLog : public DriverOutput {
 public:
  void solutionReport(std::int32_t, std::int32_t, const Partition& p) override {
    partitions.push_back(p);
  }
  void membershipFile(const Partition&) override {}
  void homogeneityTable(std::int32_t, std::span<const double>) override {}
  void closingMessage() override {}
  std::vector<Partition> partitions;
};

TEST(Relocation, DriverRunsMatchThePlainReferenceOnAnyNumberOfThreads) {
  std::mt19937 rng(29);
  const auto t = heavyAndLightPatterns(rng, 80, 30);
  for (int idist : {1, 4}) {
    RunParameters parameters;
    parameters.L = 30;
    parameters.NC1 = 2;
    parameters.NC2 = 6;
    parameters.NCS = 2;
    parameters.NMAX = 4;
    parameters.IDIST = idist;
    parameters.START = 3;
    std::vector<testing::PlainPartition> expected;
    std::int32_t seed = kInitialSeed;
    for (int step = 1; step < parameters.START; ++step) nextUniform(seed);
    for (int nc = 2; nc <= 6; nc += 2) {
      for (int r = 1; r <= parameters.NMAX; ++r) {
        Partition start(80);
        randomStart(start, 80, nc, seed);
        testing::PlainPartition reference;
        reference.cluster = start.cluster;
        plainRelocate(reference, t.plain, idist, nc);
        expected.push_back(reference);
      }
    }
    for (int threads : {1, 2}) {
      RepetitionLog log;
      runClustering(parameters, t.table, log, threads);
      ASSERT_EQ(log.partitions.size(), expected.size());
      for (std::size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(::testing::Message()
                     << "IDIST " << idist << " threads " << threads << " repetition " << r);
        expectSamePartition(log.partitions[r], expected[r], log.partitions[r].clusterCount);
      }
    }
  }
}

}  // namespace
}  // namespace korveld
