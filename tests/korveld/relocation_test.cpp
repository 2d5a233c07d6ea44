// The relocation: the worked example step by step, the edge partitions,
// and whole relocations against the plain per-pair reference.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "korveld/random_start.h"
#include "korveld/relocation.h"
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
    steps.push_back({e.pattern, e.fromCluster, std::vector<float>(e.linkSum + 1, e.linkSum + 1 + nc_),
                     e.reducedDiameter, e.gain, e.target, e.cost, e.grownDiameter, e.moved,
                     e.homogeneity});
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
  const float expectedPairs[][3] = {{1, 2, 2}, {1, 3, 4}, {1, 4, 2}, {2, 3, 1}, {2, 4, 2}, {3, 4, 1}};
  for (const auto& pair : expectedPairs) {
    EXPECT_EQ(dissimilarity(t.table, coefficients, static_cast<int>(pair[0]), static_cast<int>(pair[1])),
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
  std::mt19937 rng(7);
  struct Case {
    int m, L, nc, idist, maxCases;
    double oneShare;
  };
  const Case cases[] = {
      {40, 6, 3, 0, 5, 0.5},   {60, 12, 4, 1, 9, 0.3},   {80, 20, 5, 2, 3, 0.6},
      {50, 35, 2, 3, 20, 0.5}, {90, 64, 6, 4, 2, 0.4},   {120, 100, 8, 5, 999, 0.5},
      {30, 2, 7, 4, 4, 0.5},   {200, 9, 10, 1, 1, 0.2},
  };
  for (const Case& c : cases) {
    const auto t = testing::randomPatterns(rng, c.m, c.L, c.oneShare, c.maxCases);
    const CoefficientTable coefficients(c.L, c.idist);
    RelocationWorkspace workspace(c.m);
    std::int32_t seed = kInitialSeed;
    for (int repetition = 0; repetition < 3; ++repetition) {
      Partition p(c.m);
      randomStart(p, c.m, c.nc, seed);
      testing::PlainPartition reference;
      reference.cluster = p.cluster;
      relocate(p, t.table, coefficients, workspace);
      plainRelocate(reference, t.plain, c.idist, c.nc);
      SCOPED_TRACE(::testing::Message() << "M " << c.m << " L " << c.L << " NC " << c.nc
                                        << " IDIST " << c.idist << " repetition " << repetition);
      EXPECT_EQ(p.cluster, reference.cluster);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(p.homogeneity),
                std::bit_cast<std::uint32_t>(reference.homogeneity));
      for (int k = 1; k <= c.nc; ++k) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.diameter[k]),
                  std::bit_cast<std::uint32_t>(reference.diameter[k]));
        EXPECT_EQ(p.clusterCases[k], reference.clusterCases[k]);
      }
    }
  }
}

}  // namespace
}  // namespace korveld
