// The counting pass on small hand-made case tables, and the fast pass against
// the plain scan on random tables (codes, weights and rules all random).
#include "tessam/pattern_counting.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "case_table_builder.h"
#include "reference_counting.h"

namespace tessam {
namespace {

using testing::makeCases;
using Rows = std::vector<std::vector<std::int32_t>>;

struct CountingExample {
  std::string name;
  int variables;
  Rows codes;
  std::vector<float> weights;
  CountingRules rules;
  std::vector<std::int32_t> casePattern;
  std::vector<std::int32_t> patternCount;
};

const std::vector<float> kOnes5(5, 1.0f);
const Rows kPatternsABACB = {{1, 0, 1}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 0, 1}};

const CountingExample kExamples[] = {
    {"FirstOccurrenceOrder", 3, kPatternsABACB, kOnes5, {0, 1}, {1, 2, 1, 3, 2}, {2, 2, 1}},
    {"BelowMinimumDropped", 3, kPatternsABACB, kOnes5, {0, 2}, {1, 2, 1, -1, 2}, {2, 2}},
    {"MissingCodeComparedLikeAnyCode", 3, {{1, -1, 0}, {1, -1, 0}}, {1, 1}, {1, 1}, {1, 1}, {2}},
    {"MissingDiffersFromZero", 3, {{1, -1, 0}, {1, 0, 0}}, {1, 1}, {1, 1}, {1, 2}, {1, 1}},
    {"TooManyMissingLeftOut", 3, {{-1, -1, 0}, {1, 0, 0}}, {1, 1}, {1, 1}, {-1, 1}, {1}},
    {"NoMissingTolerated", 3, {{1, -1, 0}, {1, 0, 0}}, {1, 1}, {0, 1}, {-1, 1}, {1}},
    {"OtherNegativeCodesAreNotMissing", 2, {{-2, 1}, {-2, 1}}, {1, 1}, {0, 1}, {1, 1}, {2}},
    {"WeightsSumToJustBelowSeven",
     1,
     Rows(20, {1}),
     std::vector<float>(20, 0.35f),
     {0, 1},
     std::vector<std::int32_t>(20, 1),
     {6}},
    {"CountZeroDropped", 1, {{1}, {1}}, {0.4f, 0.5f}, {0, 1}, {-1, -1}, {}},
    {"CountZeroKeptWithMinimumZero", 1, {{1}, {1}}, {0.4f, 0.5f}, {0, 0}, {1, 1}, {0}},
    {"NegativeSumTruncatesTowardZero", 1, {{1}, {0}}, {-0.5f, -1.5f}, {0, -5}, {1, 2}, {0, -1}},
    {"AllMissingNeverMerged",
     2,
     {{-1, -1}, {-1, -1}, {1, 0}, {1, 0}},
     {1, 1, 1, 1},
     {2, 1},
     {1, 2, 3, 3},
     {1, 1, 2}},
    {"SumOfMinusLNeverMerged",
     2,
     {{-3, 1}, {-3, 1}, {-2, -2}, {-2, -2}},
     {1, 1, 1, 1},
     {0, 1},
     {1, 2, 3, 4},
     {1, 1, 1, 1}},
    {"NoVariablesNoMerging", 0, {{}, {}, {}}, {2.5f, 1, 0.5f}, {0, 0}, {1, 2, 3}, {2, 1, 0}},
    {"DroppedCasesStayMerged",
     1,
     {{1}, {1}, {0}, {0}},
     {0.5f, 0.5f, 1, 1},
     {0, 2},
     {-1, -1, 1, 1},
     {2}},
    {"NoCases", 3, {}, {}, {0, 1}, {}, {}},
    {"ExtremeCodesSumWithoutOverflow",
     2,
     {{2147483647, 2147483647},
      {2147483647, 2147483647},
      {-2147483647 - 1, -2147483647 - 1},
      {-2147483647 - 1, -2147483647 - 1}},
     {1, 1, 1, 1},
     {0, 1},
     {1, 1, 2, 3},
     {2, 1, 1}},
};

void PrintTo(const CountingExample& example, std::ostream* os) { *os << example.name; }

class CountingExamples : public ::testing::TestWithParam<CountingExample> {};

TEST_P(CountingExamples, NumbersCasesAndCountsPatterns) {
  const CountingExample& example = GetParam();
  CaseTable cases = makeCases(example.codes, example.weights, example.variables);
  const CountingResult result = countPatterns(cases, example.rules);

  EXPECT_EQ(result.casePattern, example.casePattern);
  EXPECT_EQ(result.patternCount, example.patternCount);
  EXPECT_EQ(result.patternTotal, static_cast<std::int32_t>(example.patternCount.size()));
  std::int64_t total = 0;
  for (std::int32_t count : example.patternCount) total += count;
  EXPECT_EQ(result.respondentTotal, total);
}

INSTANTIATE_TEST_SUITE_P(Examples, CountingExamples, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return info.param.name; });

TEST(CountingPass, ListsTheCasesOverTheMissingLimitButNotThoseThatAnsweredNothing) {
  // Case 4 repeats case 1 and is left out as well; case 2 answered nothing.
  const Rows codes = {{1, -1, -1}, {-1, -1, -1}, {1, 0, 0}, {1, -1, -1}, {0, -1, 1}};
  const std::vector<float> weights(5, 1.0f);
  struct Case {
    std::int32_t nmiss;
    std::vector<int> leftOut;
    std::vector<std::int32_t> casePattern;
  };
  for (const Case& c : {Case{0, {0, 3, 4}, {-1, -1, 1, -1, -1}},
                        Case{1, {0, 3}, {-1, -1, 1, -1, 2}}, Case{3, {}, {1, 2, 3, 1, 4}}}) {
    CaseTable cases = makeCases(codes, weights, 3);
    const CountingResult result = countPatterns(cases, {c.nmiss, 1});
    EXPECT_EQ(result.casesOverMissingLimit, c.leftOut) << "NMISS " << c.nmiss;
    EXPECT_EQ(result.casePattern, c.casePattern) << "NMISS " << c.nmiss;
  }
}

TEST(CountingPass, KeepsFirstCaseCodesAndOverwritesMergedCases) {
  CaseTable cases = makeCases(kPatternsABACB, kOnes5, 3);
  std::vector<std::string> kept;
  countPatterns(cases, {0, 1}, [&](const KeptPattern& pattern) {
    std::string codes;
    for (std::int32_t code : pattern.codes) codes += std::to_string(code) + " ";
    kept.push_back(std::to_string(pattern.number) + ":" + std::to_string(pattern.count) + ":" +
                   codes);
  });
  EXPECT_EQ(kept, (std::vector<std::string>{"1:2:1 0 1 ", "2:2:0 0 1 ", "3:1:1 1 1 "}));

  const CaseTable after =
      makeCases({{1, 0, 1}, {0, 0, 1}, {-1, -1, -1}, {1, 1, 1}, {-1, -1, -1}}, kOnes5, 3);
  EXPECT_EQ(cases, after);
}

TEST(CountingPass, TruncatesAndSaturatesCounts) {
  const std::pair<float, std::int32_t> table[] = {
      {6.9999986f, 6},
      {-0.5f, 0},
      {-1.9f, -1},
      {2147483520.0f, 2147483520},
      {3.0e9f, std::numeric_limits<std::int32_t>::max()},
      {-3.0e9f, std::numeric_limits<std::int32_t>::min()},
      {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
  };
  for (const auto& [sum, count] : table) EXPECT_EQ(truncatedCount(sum), count) << sum;
}

// Random tables whose codes come from a small alphabet (so patterns repeat),
// sometimes with extreme values, and whose weights mix tiny, fractional,
// negative and huge values so that rounding and saturation show.
CaseTable randomCases(std::mt19937& random) {
  const int n = std::uniform_int_distribution<int>(0, 200)(random);
  const int variables = std::uniform_int_distribution<int>(0, 5)(random);
  const std::int32_t alphabets[][4] = {{1, 0, 0, 1},
                                       {1, 0, -1, -1},
                                       {1, 0, -1, 2},
                                       {-1, -2, -3, 0},
                                       {2147483647, -2147483647 - 1, -1, 0},
                                       {-2147483647 - 1, -2147483647 - 1, 1, -1}};
  const auto& alphabet = alphabets[std::uniform_int_distribution<int>(0, 5)(random)];
  const float weights[] = {1.0f, 0.35f, 0.1f, 0.5f, -0.75f, 0.0f, 3.3f, 1.0e9f, 2.5e38f, 1e-7f};
  const int weightChoices = std::uniform_int_distribution<int>(1, 10)(random);

  CaseTable cases(n, variables);
  std::uniform_int_distribution<int> pickCode(0, 3);
  std::uniform_int_distribution<int> pickWeight(0, weightChoices - 1);
  for (int i = 0; i < n; ++i) {
    for (std::int32_t& code : cases.codes(i)) code = alphabet[pickCode(random)];
    cases.weight(i) = weights[pickWeight(random)];
  }
  return cases;
}

struct KeptRecord {
  std::int32_t number;
  std::int32_t count;
  std::vector<std::int32_t> codes;
  bool operator==(const KeptRecord&) const = default;
};

TEST(CountingPass, AgreesWithPlainScanOnRandomTables) {
  std::mt19937 random(20261213);
  for (int round = 0; round < 3000; ++round) {
    CaseTable fastCases = randomCases(random);
    CaseTable plainCases = fastCases;
    const CountingRules rules{std::uniform_int_distribution<std::int32_t>(-1, 6)(random),
                              std::uniform_int_distribution<std::int32_t>(-2, 4)(random)};

    std::vector<KeptRecord> fastKept, plainKept;
    const CountingResult fast = countPatterns(fastCases, rules, [&](const KeptPattern& p) {
      fastKept.push_back({p.number, p.count, {p.codes.begin(), p.codes.end()}});
    });
    const CountingResult plain =
        reference::plainCountPatterns(plainCases, rules, [&](const KeptPattern& p) {
          plainKept.push_back({p.number, p.count, {p.codes.begin(), p.codes.end()}});
        });

    ASSERT_EQ(fast.casePattern, plain.casePattern) << "round " << round;
    ASSERT_EQ(fast.patternCount, plain.patternCount) << "round " << round;
    ASSERT_EQ(fast.patternTotal, plain.patternTotal) << "round " << round;
    ASSERT_EQ(fast.respondentTotal, plain.respondentTotal) << "round " << round;
    ASSERT_TRUE(fast.droppedPatterns == plain.droppedPatterns) << "round " << round;
    ASSERT_TRUE(fastKept == plainKept) << "round " << round;
    ASSERT_TRUE(fastCases == plainCases) << "round " << round;
  }
}

}  // namespace
}  // namespace tessam
