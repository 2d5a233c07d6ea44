// Dissimilarity coefficients: the worked pairs, the edge pairs, the
// table-driven popcount version against the per-variable formula, and the
// terms of the member walks (vector code where the processor has it)
// against the scalar version.
#include "korveld/dissimilarity.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "korveld/link_sum_loops.h"
#include "test_patterns.h"

namespace korveld {
namespace {

using testing::makePatterns;
using testing::plainDissimilarity;

struct PairCase {
  int idist;
  std::int32_t caseCountI, caseCountJ;
  float expected;
};

TEST(Dissimilarity, WorkedPairOfFourVariables) {
  // 1,1,0,0 against 1,0,1,0: both 1, either 3, differ 2.
  const PairCase cases[] = {
      {0, 1, 1, 0.5f}, {1, 1, 1, 0.6666667f}, {2, 1, 1, 0.5f},  {3, 1, 1, 1.4142135f},
      {4, 1, 1, 2.0f}, {7, 1, 1, 2.0f},       {0, 3, 5, 7.5f},  {1, 3, 5, 10.0f},
      {2, 3, 5, 7.5f}, {3, 3, 5, 21.213203f}, {4, 3, 5, 30.0f}, {9, 3, 5, 30.0f},
  };
  for (const PairCase& c : cases) {
    const auto t = makePatterns(4, {{c.caseCountI, 1, 1, 0, 0}, {c.caseCountJ, 1, 0, 1, 0}});
    const CoefficientTable coefficients(4, c.idist);
    SCOPED_TRACE(::testing::Message()
                 << "IDIST " << c.idist << " counts " << c.caseCountI << "," << c.caseCountJ);
    EXPECT_EQ(dissimilarity(t.table, coefficients, 1, 2), c.expected);
    EXPECT_EQ(dissimilarity(t.table, coefficients, 2, 1), c.expected);
  }
}

TEST(Dissimilarity, EdgePairs) {
  // Opposite patterns, an all-zero pattern against three codes 1, two
  // all-zero rows; case counts 2 and 3.
  const auto t = makePatterns(
      5, {{2, 1, 0, 1, 0, 1}, {3, 0, 1, 0, 1, 0}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}});
  struct Expectation {
    int i, j, idist;
    float expected;
  };
  const Expectation cases[] = {
      {1, 2, 0, 6.0f},  {1, 2, 1, 6.0f},
      {1, 2, 2, 6.0f},  {1, 2, 3, static_cast<float>(6.0 * static_cast<float>(std::sqrt(5.0)))},
      {1, 2, 4, 30.0f}, {1, 3, 0, static_cast<float>(4.0 * static_cast<float>(3.0 / 5.0))},
      {1, 3, 1, 4.0f},  {1, 3, 2, 4.0f},
      {3, 4, 0, 0.0f},  {3, 4, 1, 6.0f},
      {3, 4, 2, 6.0f},  {3, 4, 3, 0.0f},
      {3, 4, 4, 0.0f},
  };
  for (const Expectation& c : cases) {
    const CoefficientTable coefficients(5, c.idist);
    SCOPED_TRACE(::testing::Message() << c.i << "," << c.j << " IDIST " << c.idist);
    EXPECT_EQ(dissimilarity(t.table, coefficients, c.i, c.j), c.expected);
    EXPECT_EQ(plainDissimilarity(t.plain, c.idist, c.i, c.j), c.expected);
  }
}

TEST(Dissimilarity, TableMatchesPerVariableFormulaBitForBit) {
  std::mt19937 rng(20261213);
  const int widths[] = {1, 2, 7, 20, 63, 64, 65, 99, 100};
  const int coefficients[] = {0, 1, 2, 3, 4, 6};
  for (int L : widths) {
    // Sparse and dense rows give the extremes of both and differ; case
    // counts up to 9999 make the products round.
    for (double share : {0.1, 0.5, 0.9}) {
      const auto t = testing::randomPatterns(rng, 60, L, share, 9999);
      for (int idist : coefficients) {
        const CoefficientTable table(L, idist);
        for (int i = 1; i <= t.table.patternCount(); ++i) {
          for (int j = 1; j <= t.table.patternCount(); ++j) {
            const float expected = plainDissimilarity(t.plain, idist, i, j);
            const float actual = dissimilarity(t.table, table, i, j);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(actual), std::bit_cast<std::uint32_t>(expected))
                << "L " << L << " IDIST " << idist << " pair " << i << "," << j;
          }
        }
      }
    }
  }
}

TEST(Dissimilarity, MemberWalksGiveTheScalarValuesInEveryLoopVariant) {
  // The member walks compute each coefficient from the pair's counts (eight
  // at a time with AVX-512) instead of looking it up; they must give the
  // table's numbers for every coefficient. 45 patterns: five vector blocks
  // and a scalar rest. Case counts below 2^12 take the binary32 product of
  // the counts, larger ones the binary64 products.
  std::mt19937 rng(20261214);
  const int widths[] = {1, 7, 30, 64, 65, 100};
  const int coefficients[] = {0, 1, 2, 3, 4, 6};
  for (const int maxCases : {4095, 30000}) {
    for (int L : widths) {
      for (double share : {0.05, 0.5, 0.95}) {
        const auto t = testing::randomPatterns(rng, 45, L, share, maxCases);
        const int m = t.table.patternCount();
        for (int idist : coefficients) {
          const CoefficientTable table(L, idist);
          for (LoopVariant variant :
               {LoopVariant::best, LoopVariant::popcount, LoopVariant::portable}) {
            chooseLoopVariant(variant);
            for (int i = 1; i <= m; ++i) {
              std::vector<float> terms(static_cast<std::size_t>(m));
              memberWalkTerms(t.table, table, i, terms);
              for (int j = 1; j <= m; ++j) {
                ASSERT_EQ(std::bit_cast<std::uint32_t>(terms[j - 1]),
                          std::bit_cast<std::uint32_t>(dissimilarity(t.table, table, i, j)))
                    << "L " << L << " IDIST " << idist << " cases up to " << maxCases << " variant "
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

}  // namespace
}  // namespace korveld
