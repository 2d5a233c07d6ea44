// A run worked out by hand: four patterns of four items with missing
// answers, the matching coefficient, 2 clusters, one repetition, START 1 (the
// example of the README's "Missing answers"), with a case left out and a
// weight that drops a pattern.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/analysis.h"

namespace analysis {
namespace {

constexpr int M = kMissingAnswer;

TEST(WorkedRun, PatternsClustersRepetitionAndProfiles) {
  // Cases 1-5 make the patterns 1, 2, 3, 3, 4; case 6 answered nothing and
  // is left out; case 7 is a pattern of its own whose weight 0.5 counts 0,
  // below MINCNT 1, so it is dropped.
  const int rows[7][4] = {{1, 1, 0, M}, {0, M, 1, 1}, {1, 1, M, 0}, {1, 1, M, 0},
                          {M, 1, 1, 0}, {M, M, M, M}, {0, 0, 0, 0}};
  AnswerTable answers(7, 4);
  for (int c = 0; c < 7; ++c)
    for (int j = 0; j < 4; ++j) answers.setAnswer(c, j, rows[c][j]);
  answers.setWeight(6, 0.5);
  Settings settings;
  settings.clusterCounts = {2};
  settings.repetitions = 1;

  const ClusteringResult result = clusterAnswers(answers, settings);

  EXPECT_EQ(result.patternCount, 4);
  EXPECT_EQ(result.patternOfCase, (std::vector<int>{1, 2, 3, 3, 4, kNoPattern, kNoPattern}));
  // The start puts patterns 3 and 4 in cluster 1 and 1 and 2 in cluster 2;
  // pattern 1 moves to cluster 1, and nothing else moves.
  ASSERT_EQ(result.best.size(), 1u);
  EXPECT_EQ(result.best[0].clusterCount, 2);
  EXPECT_EQ(result.best[0].repetition, 1);
  EXPECT_EQ(result.best[0].clusterOfCase,
            (std::vector<int>{1, 2, 1, 1, 1, kNoCluster, kNoCluster}));

  ASSERT_EQ(result.repetitions.size(), 1u);
  const RepetitionSolution& repetition = result.repetitions[0];
  EXPECT_EQ(repetition.homogeneity, 0.125f);
  EXPECT_EQ(repetition.homogeneityText, "0.125");
  EXPECT_EQ(repetition.exactHomogeneity, 0.125);
  EXPECT_TRUE(repetition.sameAsBest);
  EXPECT_EQ(repetition.casesPerCluster, (std::vector<std::int64_t>{4, 1}));

  // Cluster 1 (patterns 1, 3 and 4, 4 cases): item 1 answered by 3, all 1;
  // item 2 by 4, all 1; item 3 by 2, one 1; item 4 by 3, none 1. Cluster 2
  // (pattern 2): item 2 answered by nobody.
  struct Cell {
    int cluster, item, cases, answered, ones;
    double percent;  // NaN: none
  };
  const double none = std::nan("");
  const Cell expected[] = {{1, 1, 4, 3, 3, 100}, {1, 2, 4, 4, 4, 100}, {1, 3, 4, 2, 1, 50},
                           {1, 4, 4, 3, 0, 0},   {2, 1, 1, 1, 0, 0},   {2, 2, 1, 0, 0, none},
                           {2, 3, 1, 1, 1, 100}, {2, 4, 1, 1, 1, 100}};
  ASSERT_EQ(result.profiles.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ProfileCell& cell = result.profiles[i];
    const Cell& e = expected[i];
    EXPECT_EQ(cell.clusterCount, 2);
    EXPECT_EQ(cell.cluster, e.cluster);
    EXPECT_EQ(cell.item, e.item);
    EXPECT_EQ(cell.cases, e.cases) << i;
    EXPECT_EQ(cell.casesAnswered, e.answered) << i;
    EXPECT_EQ(cell.casesCode1, e.ones) << i;
    if (std::isnan(e.percent)) {
      EXPECT_FALSE(cell.percentCode1) << i;
    } else {
      EXPECT_EQ(cell.percentCode1, e.percent) << i;
    }
  }
}

TEST(WorkedRun, SilhouettesAndClusterCountSummary) {
  // The answers of the run above without the dropped case: cases 1-5 of
  // the patterns 1, 2, 3, 3, 4 in the clusters 1, 2, 1, 1, 1; case 6 left out.
  const int rows[6][4] = {{1, 1, 0, M}, {0, M, 1, 1}, {1, 1, M, 0},
                          {1, 1, M, 0}, {M, 1, 1, 0}, {M, M, M, M}};
  AnswerTable answers(6, 4);
  for (int c = 0; c < 6; ++c)
    for (int j = 0; j < 4; ++j) answers.setAnswer(c, j, rows[c][j]);
  Settings settings;
  settings.clusterCounts = {2};
  settings.repetitions = 1;

  const ClusteringResult result = clusterAnswers(answers, settings);

  // Case to case (x / n, not times the case counts): patterns 1-3 and 3-4
  // at 0, 1-4 and 2-4 at 0.5, 1-2 and 2-3 at 1. Case 1: a = (0 + 0 + 0.5)
  // / 3, b = 1; cases 3 and 4: a = 0, b = 1; case 5: a = (0.5 + 0 + 0) /
  // 3, b = 0.5; case 2 is alone: 0.
  struct Row {
    int caseNumber, cluster, neighbour;
    double width;
  };
  const Row expected[] = {
      {1, 1, 2, 5.0 / 6.0}, {2, 2, 1, 0.0}, {3, 1, 2, 1.0}, {4, 1, 2, 1.0}, {5, 1, 2, 2.0 / 3.0}};
  ASSERT_EQ(result.silhouettes.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const CaseSilhouette& s = result.silhouettes[i];
    EXPECT_EQ(s.clusterCount, 2);
    EXPECT_EQ(s.caseNumber, expected[i].caseNumber);
    EXPECT_EQ(s.cluster, expected[i].cluster) << i;
    EXPECT_EQ(s.neighbour, expected[i].neighbour) << i;
    ASSERT_TRUE(s.width) << i;
    EXPECT_DOUBLE_EQ(*s.width, expected[i].width) << i;
  }

  ASSERT_EQ(result.clusterCounts.size(), 1u);
  const ClusterCountSummary& summary = result.clusterCounts[0];
  EXPECT_EQ(summary.clusterCount, 2);
  EXPECT_EQ(summary.lowestHomogeneity, 0.125f);
  EXPECT_EQ(summary.lowestHomogeneityText, "0.125");
  EXPECT_EQ(summary.exactHomogeneity, 0.125);
  EXPECT_EQ(summary.reachedBest, 1);
  EXPECT_EQ(summary.repetitions, 1);
  ASSERT_TRUE(summary.meanSilhouette);
  EXPECT_DOUBLE_EQ(*summary.meanSilhouette, (5.0 / 6.0 + 0.0 + 1.0 + 1.0 + 2.0 / 3.0) / 5.0);
  EXPECT_EQ(summary.smallestCluster, 1);
}

TEST(WorkedRun, OneClusterHasNoNeighbourAndNoWidth) {
  AnswerTable answers(3, 2);
  const int rows[3][2] = {{1, 0}, {0, 1}, {1, 1}};
  for (int c = 0; c < 3; ++c)
    for (int j = 0; j < 2; ++j) answers.setAnswer(c, j, rows[c][j]);
  Settings settings;
  settings.clusterCounts = {1};
  settings.repetitions = 2;
  const ClusteringResult result = clusterAnswers(answers, settings);
  ASSERT_EQ(result.silhouettes.size(), 3u);
  for (const CaseSilhouette& s : result.silhouettes) {
    EXPECT_EQ(s.cluster, 1);
    EXPECT_EQ(s.neighbour, 0);
    EXPECT_FALSE(s.width);
  }
  ASSERT_EQ(result.clusterCounts.size(), 1u);
  EXPECT_FALSE(result.clusterCounts[0].meanSilhouette);
  EXPECT_EQ(result.clusterCounts[0].reachedBest, 2);
  EXPECT_EQ(result.clusterCounts[0].smallestCluster, 3);
}

TEST(WorkedRun, NoPatternKeptLeavesEveryCaseWithoutACluster) {
  // NMISS 0 leaves out both cases, as tessam would; korveld then clusters
  // no pattern, and the cluster counts still have their repetitions.
  AnswerTable answers(2, 3);
  answers.setAnswer(0, 0, 1);
  answers.setAnswer(1, 2, 0);
  Settings settings;
  settings.clusterCounts = {2, 3};
  settings.repetitions = 2;
  settings.missingTolerated = 0;
  const ClusteringResult result = clusterAnswers(answers, settings);
  EXPECT_EQ(result.patternCount, 0);
  ASSERT_EQ(result.best.size(), 2u);
  EXPECT_EQ(result.best[1].clusterOfCase, (std::vector<int>{kNoCluster, kNoCluster}));
  ASSERT_EQ(result.repetitions.size(), 4u);
  EXPECT_EQ(result.repetitions[3].casesPerCluster, (std::vector<std::int64_t>{0, 0, 0}));
  EXPECT_EQ(result.profiles.size(), (2u + 3u) * 3u);
  EXPECT_FALSE(result.profiles[0].percentCode1);
  EXPECT_TRUE(result.silhouettes.empty());
  ASSERT_EQ(result.clusterCounts.size(), 2u);
  EXPECT_FALSE(result.clusterCounts[1].meanSilhouette);
  EXPECT_EQ(result.clusterCounts[1].smallestCluster, 0);
}

}  // namespace
}  // namespace analysis
