// The answers as handed over: numbers in either order, and every value that
// is no answer or no weight refused with its case, item and text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/analysis.h"

namespace analysis {
namespace {

// NaN is how a missing answer is handed over in double input.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(AnswerTable, ValuesInEitherOrderGiveTheSameAnswers) {
  // Two cases of three items: (1, 0, missing) and (0, missing, 1).
  const std::vector<double> byCase = {1, 0, kNaN, 0, kNaN, 1};
  // Item by item: item 1 of cases 1 and 2, then item 2, then item 3.
  const std::vector<double> byItem = {1, 0, 0, kNaN, kNaN, 1};
  const AnswerTable a = AnswerTable::fromValues(byCase, 2, 3, ValueOrder::caseByCase);
  const AnswerTable b = AnswerTable::fromValues(byItem, 2, 3, ValueOrder::itemByItem);
  const int expected[2][3] = {{1, 0, kMissingAnswer}, {0, kMissingAnswer, 1}};
  for (int c = 0; c < 2; ++c) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(a.answer(c, j), expected[c][j]) << c << "," << j;
      EXPECT_EQ(b.answer(c, j), expected[c][j]) << c << "," << j;
    }
  }
  // With no weights set, a case weighs 1.
  EXPECT_EQ(a.weight(1), 1.0f);
}

TEST(AnswerTable, WeightIsRoundedOnceToSinglePrecision) {
  AnswerTable table(3, 1);
  // 1e-50 lies below the smallest binary32 and so rounds to 0.
  table.setWeights(std::vector<double>{0.35, -2.5, 1e-50});
  EXPECT_EQ(table.weight(0), 0.35f);  // the binary32 nearest to the double 0.35
  EXPECT_EQ(table.weight(1), -2.5f);  // taken, as tessam takes it
  EXPECT_EQ(table.weight(2), 0.0f);
}

struct BadValue {
  double value;
  int caseNumber, itemNumber;
  const char* text;
};

TEST(AnswerTable, ValueOtherThanAnAnswerIsRefusedWithItsPlace) {
  const BadValue cases[] = {
      {2, 2, 3, "2"},
      {-1, 1, 1, "-1"},  // the programs' missing code is no value: NaN is
      {0.5, 2, 1, "0.5"},
      {std::numeric_limits<double>::infinity(), 1, 2, "inf"},
  };
  for (const BadValue& bad : cases) {
    std::vector<double> values(6, 1.0);
    // Case and item numbers are 1-based while setValue takes 0-based indices; e.g. case 2, item 3
    // lands at (2 - 1) * 3 + 3 - 1 = 5.
    values[static_cast<std::size_t>((bad.caseNumber - 1) * 3 + bad.itemNumber - 1)] = bad.value;
    try {
      AnswerTable table(2, 3);
      table.setItemNames({"crime", "immigration", "water"});
      for (int c = 0; c < 2; ++c)
        for (int j = 0; j < 3; ++j)
          table.setValue(c, j, values[static_cast<std::size_t>(c * 3 + j)]);
      // This is reached only when none of the six values is refused.
      ADD_FAILURE() << bad.text << " taken";
    } catch (const AnalysisError& error) {
      const ErrorFacts& facts = error.facts();
      EXPECT_EQ(facts.kind, ErrorKind::invalidAnswer);
      EXPECT_EQ(facts.caseNumber, bad.caseNumber);
      EXPECT_EQ(facts.itemNumber, bad.itemNumber);
      EXPECT_EQ(facts.offendingValue, bad.text);
      const char* names[] = {"crime", "immigration", "water"};
      EXPECT_EQ(facts.itemName, names[bad.itemNumber - 1]);
    }
  }
  // Without names, from a block of values, and as a code.
  try {
    // Item by item, {1, 0} is item 1 of cases 1 and 2, so 7 is case 2, item 2; with no item names
    // set, the message names only the numbers.
    AnswerTable::fromValues(std::vector<double>{1, 0, 0, 7}, 2, 2, ValueOrder::itemByItem);
    ADD_FAILURE();
  } catch (const AnalysisError& error) {
    EXPECT_EQ(std::string(error.what()),
              "case 2, item 2: 7 is not an answer; "
              "an answer is 1, 0 or missing");
  }
  AnswerTable table(1, 1);
  // setAnswer takes an integer code and refuses 2 like setValue does.
  EXPECT_THROW(table.setAnswer(0, 0, 2), AnalysisError);
}

TEST(AnswerTable, WeightThatIsNoFiniteBinary32IsRefused) {
  // 1e39 exceeds the largest finite binary32 (about 3.4e38), so it cannot be held as a
  // single-precision weight.
  for (const double weight : {kNaN, 1e39, -std::numeric_limits<double>::infinity()}) {
    AnswerTable table(2, 1);
    try {
      table.setWeight(1, weight);
      ADD_FAILURE() << weight;
    } catch (const AnalysisError& error) {
      EXPECT_EQ(error.facts().kind, ErrorKind::invalidWeight);
      // Index 1 is reported as case 2.
      EXPECT_EQ(error.facts().caseNumber, 2);
    }
  }
}

TEST(AnswerTable, SizesThatDoNotFitAreRefused) {
  // This gives the setting named by the refusal, or "taken" when nothing throws.
  const auto kindOf = [](auto&& make) {
    try {
      make();
    } catch (const AnalysisError& error) {
      return error.facts().setting;
    }
    return std::string("taken");
  };
  EXPECT_EQ(kindOf([] { AnswerTable(-1, 2); }), "cases");
  EXPECT_EQ(kindOf([] {
              // Five values cannot fill 2 cases of 3 items, which needs six.
              AnswerTable::fromValues(std::vector<double>(5, 1.0), 2, 3, ValueOrder::caseByCase);
            }),
            "values");
  EXPECT_EQ(kindOf([] { AnswerTable(2, 1).setWeights(std::vector<double>{1.0}); }), "weights");
  EXPECT_EQ(kindOf([] { AnswerTable(2, 2).setItemNames({"a"}); }), "itemNames");
  AnswerTable table(2, 2);
  // Indices out of range throw std::out_of_range, not AnalysisError.
  EXPECT_THROW(table.setAnswer(2, 0, 1), std::out_of_range);
  EXPECT_THROW(table.setValue(0, -1, 1.0), std::out_of_range);
}

}  // namespace
}  // namespace analysis
