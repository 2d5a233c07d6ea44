// The ranking by sorting against repeated taking of the largest count.
#include "tessam/count_ranking.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "reference_counting.h"

namespace tessam {
namespace {

using Counts = std::vector<std::int32_t>;

TEST(CountRanking, ListsPositiveCountsDescendingThenZeros) {
  const std::pair<Counts, Counts> table[] = {
      {{2, 5, 5, 1}, {5, 5, 2, 1}},
      {{2, 2, 1}, {2, 2, 1}},
      {{0, 3, -2, 7}, {7, 3, 0, 0}},
      {{-1, 0}, {0, 0}},
      {{}, {}},
  };
  for (const auto& [counts, ranked] : table) {
    EXPECT_EQ(rankCounts(counts), ranked);
    EXPECT_EQ(reference::plainRankCounts(counts), ranked);
  }
}

TEST(CountRanking, AgreesWithTakingTheLargestOnRandomCounts) {
  std::mt19937 random(4);
  for (int round = 0; round < 2000; ++round) {
    const int m = std::uniform_int_distribution<int>(0, 60)(random);
    const std::int32_t spread = std::uniform_int_distribution<std::int32_t>(1, 1000)(random);
    std::uniform_int_distribution<std::int32_t> count(-spread / 4, spread);
    Counts counts(static_cast<std::size_t>(m));
    for (std::int32_t& c : counts) c = count(random);
    ASSERT_EQ(rankCounts(counts), reference::plainRankCounts(counts)) << "round " << round;
  }
}

}  // namespace
}  // namespace tessam
