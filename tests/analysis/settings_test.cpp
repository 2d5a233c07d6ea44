// The settings: every one out of range refused before anything is counted,
// and the cluster counts of NC1, NC2 and NCS as korveld runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis.h"

namespace analysis {
namespace {

// items sets the item count of a 4-case table; kind, setting and value are what the refusal must
// report, the value as text.
struct BadSetting {
  const char* name;
  Settings settings;
  int items;
  ErrorKind kind;
  const char* setting;
  const char* value;
};

// The auto parameter makes this a function template that applies one change to default settings.
Settings with(auto change) {
  Settings s;
  change(s);
  return s;
}

TEST(Settings, OutOfRangeIsRefusedBeforeCounting) {
  // Item counts outside 1 to 128 are reported as beyondLimit; every other setting as
  // invalidSetting.
  const BadSetting cases[] = {
      {"no item", {}, 0, ErrorKind::beyondLimit, "items", "0"},
      {"129 items", {}, 129, ErrorKind::beyondLimit, "items", "129"},
      {"no count", with([](Settings& s) { s.clusterCounts = {}; }), 3, ErrorKind::invalidSetting,
       "clusterCounts", "none"},
      {"count 0", with([](Settings& s) {
         // The reported value is the offending count, 0, not the first count of the list.
         s.clusterCounts = {2, 0};
       }),
       3, ErrorKind::invalidSetting, "clusterCounts", "0"},
      {"count 101", with([](Settings& s) { s.clusterCounts = {101}; }), 3,
       ErrorKind::invalidSetting, "clusterCounts", "101"},
      {"count twice", with([](Settings& s) {
         // A repeated count is refused with the repeated value, 3.
         s.clusterCounts = {3, 2, 3};
       }),
       3, ErrorKind::invalidSetting, "clusterCounts", "3"},
      {"no repetition", with([](Settings& s) { s.repetitions = 0; }), 3, ErrorKind::invalidSetting,
       "repetitions", "0"},
      {"start 0", with([](Settings& s) { s.start = 0; }), 3, ErrorKind::invalidSetting, "start",
       "0"},
      {"coefficient 7", with([](Settings& s) { s.distance = static_cast<Distance>(7); }), 3,
       ErrorKind::invalidSetting, "distance", "7"},
      {"negative NMISS", with([](Settings& s) { s.missingTolerated = -1; }), 3,
       ErrorKind::invalidSetting, "missingTolerated", "-1"},
      {"negative threads", with([](Settings& s) { s.threads = -2; }), 3, ErrorKind::invalidSetting,
       "threads", "-2"},
  };
  for (const BadSetting& bad : cases) {
    // No answer is ever set: the refusal must come before counting, so the table's content plays
    // no part.
    AnswerTable answers(4, bad.items);
    try {
      clusterAnswers(answers, bad.settings);
      ADD_FAILURE() << bad.name << " taken";
    } catch (const AnalysisError& error) {
      EXPECT_EQ(error.facts().kind, bad.kind) << bad.name;
      EXPECT_EQ(error.facts().setting, bad.setting) << bad.name;
      EXPECT_EQ(error.facts().offendingValue, bad.value) << bad.name;
      // Each refusal must also say what range was expected.
      EXPECT_FALSE(error.facts().expected.empty()) << bad.name;
    }
  }
}

TEST(Settings, ExtremesWithinTheLimitsAreTaken) {
  // 128 items, count 100 (more clusters than patterns leaves some empty, as
  // korveld does), START far into the sequence, NMISS of 0.
  AnswerTable answers(3, 128);
  for (int c = 0; c < 3; ++c)
    for (int j = 0; j < 128; ++j) answers.setAnswer(c, j, (c + j) % 2);
  Settings settings;
  settings.clusterCounts = {100, 1};
  settings.repetitions = 2;
  settings.start = 500;
  settings.missingTolerated = 0;
  const ClusteringResult result = clusterAnswers(answers, settings);
  EXPECT_EQ(result.patternCount, 2);
  ASSERT_EQ(result.best.size(), 2u);
  EXPECT_EQ(result.best[0].clusterCount, 100);
  // 2 cluster counts with 2 repetitions each give 4 solutions.
  EXPECT_EQ(result.repetitions.size(), 4u);
  // One cell for every cluster of every count and every item: (100 + 1) clusters times 128 items.
  EXPECT_EQ(result.profiles.size(), (100u + 1u) * 128u);
}

TEST(Settings, ClusterCountRangeAsKorveldRunsIt) {
  struct RangeCase {
    int first, last, step;
    std::vector<int> counts;
  };
  // The step must head toward the last count; 5 down to 2 with step 1 gives an empty list, not a
  // refusal.
  const RangeCase cases[] = {
      {2, 5, 1, {2, 3, 4, 5}},  {2, 7, 2, {2, 4, 6}},
      {5, 2, -1, {5, 4, 3, 2}}, {5, 2, 1, {}},  // nothing to run, as in korveld
      {100, 100, 1, {100}},
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(clusterCountRange(c.first, c.last, c.step), c.counts)
        << c.first << ".." << c.last << " step " << c.step;
  }
  // Step 0, a count of 0 and a range reaching 101 are refused, the last because 101 is above the
  // 100 allowed.
  EXPECT_THROW(clusterCountRange(2, 5, 0), AnalysisError);
  EXPECT_THROW(clusterCountRange(0, 3, 1), AnalysisError);
  EXPECT_THROW(clusterCountRange(99, 101, 1), AnalysisError);
}

}  // namespace
}  // namespace analysis
