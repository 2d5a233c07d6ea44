// The uniform generator and the random start partition.
#include "korveld/random_start.h"

#include <gtest/gtest.h>

#include <vector>

#include "korveld/uniform_generator.h"

namespace korveld {
namespace {

std::vector<std::int32_t> clustersOf(const Partition& p, int m) {
  return std::vector<std::int32_t>(p.cluster.begin() + 1, p.cluster.begin() + 1 + m);
}

TEST(UniformGenerator, FirstStatesAndDraws) {
  const std::int32_t states[] = {1351503296, 133601845, 1751947310, 1456054651, 1362545196};
  const float draws[] = {0.6293428f, 0.06221321f, 0.815814f, 0.6780283f, 0.6344845f};
  std::int32_t seed = kInitialSeed;
  for (int step = 0; step < 5; ++step) {
    const float draw = static_cast<float>(nextUniform(seed));
    EXPECT_EQ(seed, states[step]) << "step " << step + 1;
    EXPECT_EQ(draw, draws[step]) << "step " << step + 1;
  }
}

TEST(UniformGenerator, WrapsAndClearsTheSignBit) {
  // Largest state: the product wraps; the result stays in 0..2^31-1 and
  // a state at or above 2147483584 draws exactly 1.0 in single precision.
  for (std::int32_t start : {0, 1, 2147483647, 2147483584, 123456789}) {
    std::int32_t seed = start;
    const double u = nextUniform(seed);
    const std::uint64_t expected =
        (std::uint64_t{2147437301} * static_cast<std::uint32_t>(start) + 453816693u) % 2147483648u;
    EXPECT_EQ(static_cast<std::uint64_t>(seed), expected) << start;
    EXPECT_EQ(u, seed / 2147483648.0);
  }
  std::int32_t high = 2147483584;
  EXPECT_EQ(static_cast<float>(high / 2147483648.0), 1.0f);
}

TEST(RandomStart, FourPatternsTwoClustersTwice) {
  Partition p(4);
  std::int32_t seed = kInitialSeed;
  randomStart(p, 4, 2, seed);
  EXPECT_EQ(clustersOf(p, 4), (std::vector<std::int32_t>{2, 2, 1, 1}));
  EXPECT_EQ(seed, 776730328);

  // The second call takes 22 draws.
  std::int32_t expectedSeed = seed;
  for (int d = 0; d < 22; ++d) nextUniform(expectedSeed);
  randomStart(p, 4, 2, seed);
  EXPECT_EQ(clustersOf(p, 4), (std::vector<std::int32_t>{1, 2, 2, 1}));
  EXPECT_EQ(seed, expectedSeed);
}

TEST(RandomStart, SizesAndDrawsOfEdgeCases) {
  struct Case {
    int m, nc;
    std::vector<std::int32_t> clusterSizes;  // patterns per cluster 1..nc
  };
  const Case cases[] = {
      {1, 3, {1, 0, 0}},        // one pattern: no draw at all
      {5, 1, {5}},              // one cluster: picks still draw
      {3, 5, {1, 1, 1, 0, 0}},  // more clusters than patterns
      {10, 3, {4, 3, 3}},
      {100, 7, {15, 15, 14, 14, 14, 14, 14}},
  };
  for (const Case& c : cases) {
    Partition p(c.m);
    std::int32_t seed = kInitialSeed;
    randomStart(p, c.m, c.nc, seed);
    std::vector<std::int32_t> sizes(c.nc, 0);
    for (int i = 1; i <= c.m; ++i) {
      ASSERT_GE(p.cluster[i], 1);
      ASSERT_LE(p.cluster[i], c.nc);
      ++sizes[p.cluster[i] - 1];
    }
    EXPECT_EQ(sizes, c.clusterSizes) << "M " << c.m << " NC " << c.nc;
    EXPECT_EQ(p.cluster[c.m], 1);
    if (c.m == 1) {
      EXPECT_EQ(seed, kInitialSeed);
    } else {
      EXPECT_NE(seed, kInitialSeed);
    }
  }
}

TEST(RandomStart, NoPatternsDealsNothing) {
  Partition p(0);
  std::int32_t seed = kInitialSeed;
  randomStart(p, 0, 2, seed);
  EXPECT_EQ(seed, kInitialSeed);
  EXPECT_EQ(p.clusterCount, 2);
}

}  // namespace
}  // namespace korveld
