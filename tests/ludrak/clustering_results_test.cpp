// The results behind the pictures, worked out by hand on small runs: the
// homogeneity of every repetition and how many reached the best, the items
// ordered by how much they separate the clusters, the cross-table of two
// solutions, the file Save writes, and which tables beside the report are
// used and which are another run's.
#include "params/clustering_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/item_order.h"
#include "params/pattern_numbers.h"
#include "report_fixture.h"

namespace ludrak {
namespace {

template <typename Reader>
auto tableOf(Reader reader, const std::string& text) {
  TextRecordStream stream(text);
  auto reading = reader(stream);
  EXPECT_EQ(reading.error, "");
  return reading.table;
}

ResultsTables threePatternTables(bool withPatternNumbers) {
  ResultsTables tables;
  tables.report =
      *readClusteringReport(ludrak_test::korveldReport(ludrak_test::threePatternRun())).report;
  if (withPatternNumbers) {
    TextRecordStream patnums(ludrak_test::kThreePatternNumbers);
    tables.patternOfCase = readPatternNumbers(patnums, 6).patternOfCase;
  }
  return tables;
}

TEST(HomogeneitySummary, EveryRepetitionTheLowestAndHowManyReachedIt) {
  const auto summary = summariseHomogeneities(threePatternTables(false).report, nullptr);
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0].clusterCount, 2);
  EXPECT_EQ(summary[0].repetitions,
            (std::vector<HomogeneityRow>{{2, 1, 1.5}, {2, 2, 1.5}, {2, 3, 2.0}}));
  EXPECT_EQ(summary[0].lowest, 1.5);
  EXPECT_EQ(summary[0].bestRepetition, 1);
  EXPECT_EQ(summary[0].reachingBest, 2);
  EXPECT_FALSE(summary[0].countsPartitions);
  EXPECT_EQ(summary[1].lowest, 0.0);
  EXPECT_EQ(summary[1].bestRepetition, 2);
  EXPECT_EQ(summary[1].reachingBest, 2);
}

TEST(HomogeneitySummary, SolutionsFileCountsPartitionsAndTellsEqualPrintsApart) {
  // Repetitions 1 and 3 print the same value, but only 3 ended in the best
  // partition (its exact value is lower); 2 and 4 print more and do too, as
  // different starts can reach one partition by other roads.
  ClusteringReport report;
  report.homogeneities = {{4, 1, 12.25}, {4, 2, 12.5}, {4, 3, 12.25}, {4, 4, 13.0}, {5, 1, 9.0}};
  const auto solutions = tableOf(readSolutionsFile,
                                 "k,repetition,homogeneity,exact_homogeneity,same_as_best,"
                                 "cases_per_cluster\n"
                                 "4,1,12.250,12.2504,0,1;1;1;1\n"
                                 "4,2,12.500,12.4996,1,1;1;1;1\n"
                                 "4,3,12.250,12.2496,1,1;1;1;1\n"
                                 "4,4,13.000,12.9998,1,1;1;1;1\n");
  ASSERT_TRUE(solutions);
  EXPECT_TRUE(solutionsMatchReport(*solutions, report));
  const auto summary = summariseHomogeneities(report, &*solutions);
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0].lowest, 12.25);
  EXPECT_EQ(summary[0].bestRepetition, 3);
  EXPECT_EQ(summary[0].reachingBest, 3);
  EXPECT_TRUE(summary[0].countsPartitions);
  // No rows for 5 clusters: the printed values count.
  EXPECT_EQ(summary[1].reachingBest, 1);
  EXPECT_FALSE(summary[1].countsPartitions);

  report.homogeneities[1].homogeneity = 12.75;  // not the run solutions.csv belongs to
  EXPECT_FALSE(solutionsMatchReport(*solutions, report));
}

TEST(ItemOrder, TheItemsThatSeparateTheClustersComeFirst) {
  // 2 clusters, best: {1,2} with 100 100 67 and {3} with 100 0 0.
  const ReportedSolution best = threePatternTables(false).report.solutions[0];
  EXPECT_EQ(percentageSpread(best, 0), 0);
  EXPECT_EQ(percentageSpread(best, 1), 100);
  EXPECT_EQ(percentageSpread(best, 2), 67);
  EXPECT_EQ(itemsInOrder(best, 3, ItemOrder::File), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(itemsInOrder(best, 3, ItemOrder::Separation), (std::vector<std::size_t>{1, 2, 0}));

  // Asterisks and empty clusters give no value; an item without any comes
  // last, equal spreads keep the file's order.
  ReportedSolution printed;
  printed.clusters = {{1, 0.0, {40, std::nullopt, 10, std::nullopt}, 5, 2},
                      {2, 0.0, {}, 0, 0},
                      {3, 0.0, {60, 50, 30, std::nullopt}, 5, 2}};
  EXPECT_EQ(percentageSpread(printed, 1), 0);
  EXPECT_EQ(percentageSpread(printed, 3), std::nullopt);
  EXPECT_EQ(itemsInOrder(printed, 4, ItemOrder::Separation),
            (std::vector<std::size_t>{0, 2, 1, 3}));
}

TEST(CrossTable, CountsTheCasesOfEachPairOfClusters) {
  const ClusteringResults results(threePatternTables(true));
  const auto two = results.knownBest(2);
  const auto three = results.knownBest(3);
  ASSERT_TRUE(two && three);
  // Cases 1..6 have the patterns 1, 3, -, 2, 1, 3.
  EXPECT_EQ(results.memberships(*two), (CaseMemberships{2, {1, 2, 0, 1, 1, 2}}));
  EXPECT_EQ(results.memberships(*three), (CaseMemberships{3, {1, 3, 0, 2, 1, 3}}));
  const auto table = crossTable(results.memberships(*two), results.memberships(*three));
  ASSERT_TRUE(table);
  // Cluster 1 of 2 splits into clusters 1 and 2 of 3; cluster 2 becomes 3.
  EXPECT_EQ(table->counts, (std::vector<int>{2, 1, 0, 0, 0, 2}));
  EXPECT_EQ(table->count(2, 3), 2);
  EXPECT_EQ(table->rowTotals, (std::vector<int>{3, 2}));
  EXPECT_EQ(table->columnTotals, (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(table->unclustered, 1);

  EXPECT_FALSE(crossTable(CaseMemberships{2, {1, 2}}, CaseMemberships{2, {1, 2, 1}}));
}

TEST(CaseMembershipsFile, OneLinePerCaseAndNoClusterForACaseWithoutPattern) {
  EXPECT_EQ(membershipsFileText(CaseMemberships{2, {1, 2, 0, 1, 1, 2}}),
            "case,cluster\n1,1\n2,2\n3,\n4,1\n5,1\n6,2\n");
  EXPECT_EQ(membershipsFileText(CaseMemberships{2, {}}), "case,cluster\n");
}

TEST(CaseMembers, TheCasesOfEachClusterByTheirIds) {
  const CaseMemberships two{2, {1, 2, 0, 1, 1, 2}};
  const CaseMemberships three{3, {1, 3, 0, 2, 1, 3}};
  EXPECT_EQ(casesOfClusters(two), (std::vector<std::vector<int>>{{1, 4, 5}, {2, 6}}));
  EXPECT_EQ(casesInBoth(two, 1, three, 1), (std::vector<int>{1, 5}));
  EXPECT_EQ(casesInBoth(two, 2, three, 1), (std::vector<int>{}));
  const CaseNames ids({"anna", "Bert, jr.", "carl", "say \"hi\"", "eve", "two\nlines"});
  EXPECT_EQ(nameList({1, 4, 5}, ids, 2), "anna; say \"hi\" and 1 more");
  EXPECT_EQ(nameList({1, 4, 5}, ids, 3), "anna; say \"hi\"; eve");
  EXPECT_EQ(membersFileText(two, ids),
            "cluster,case,id\n1,1,anna\n1,4,\"say \"\"hi\"\"\"\n1,5,eve\n"
            "2,2,\"Bert, jr.\"\n2,6,\"two\nlines\"\n");
  // Without ids the case numbers name the cases.
  EXPECT_EQ(membersFileText(two, CaseNames()),
            "cluster,case,id\n1,1,1\n1,4,4\n1,5,5\n2,2,2\n2,6,6\n");
}

TEST(ClusteringResults, MemberListsWithPatternNumbersMakeEverySolutionKnown) {
  const ClusteringResults results(threePatternTables(true));
  EXPECT_EQ(results.bestReported(2), 0u);
  EXPECT_EQ(results.bestReported(3), 4u);
  EXPECT_TRUE(results.isBestOfItsCount(4));
  EXPECT_FALSE(results.isBestOfItsCount(5));
  using Known = KnownSolution;
  EXPECT_EQ(results.knownSolutions(), (std::vector<Known>{{2, 1, true, 0u, std::nullopt},
                                                          {2, 2, false, 1u, std::nullopt},
                                                          {2, 3, false, 2u, std::nullopt},
                                                          {3, 2, true, 4u, std::nullopt},
                                                          {3, 1, false, 3u, std::nullopt},
                                                          {3, 3, false, 5u, std::nullopt}}));
  // Repetition 2 of 2 clusters is repetition 1 numbered the other way round.
  EXPECT_EQ(results.memberships(*results.knownOf(1)), (CaseMemberships{2, {2, 1, 0, 2, 2, 1}}));
  EXPECT_TRUE(results.notes().empty());

  // Without patnums.txt member lists alone tell no case's cluster.
  EXPECT_TRUE(ClusteringResults(threePatternTables(false)).knownSolutions().empty());
}

TEST(ClusteringResults, MembershipsFileGivesTheBestOfEachCount) {
  ResultsTables tables = threePatternTables(false);
  tables.memberships =
      tableOf(readMembershipsFile, "case,k2,k3\n1,1,1\n2,2,3\n3,,\n4,1,2\n5,1,1\n6,2,3\n");
  const ClusteringResults results(std::move(tables));
  EXPECT_EQ(results.knownSolutions(),
            (std::vector<KnownSolution>{{2, 1, true, 0u, 0u}, {3, 2, true, 4u, 1u}}));
  EXPECT_EQ(results.memberships(*results.knownOf(4)), (CaseMemberships{3, {1, 3, 0, 2, 1, 3}}));
  EXPECT_FALSE(results.knownOf(1));
  EXPECT_TRUE(results.notes().empty());
}

TEST(ClusteringResults, TablesOfAnotherRunAreLeftOutWithANote) {
  const struct {
    const char* memberships;
    const char* solutions;
    const char* note;
  } cases[] = {
      {"case,k2\n1,1\n2,2\n3,\n4,1\n5,1\n", nullptr,
       "memberships.csv does not belong to this korveld.out (other cluster counts or cases); "
       "not used"},
      {"case,k2,k4\n1,1,1\n2,2,3\n3,,\n4,1,2\n5,1,1\n6,2,4\n", nullptr,
       "memberships.csv does not belong to this korveld.out (other cluster counts or cases); "
       "not used"},
      {nullptr,
       "k,repetition,homogeneity,exact_homogeneity,same_as_best,cases_per_cluster\n"
       "2,1,1.700,,1,3;2\n",
       "solutions.csv does not belong to this korveld.out (other repetitions or values); not "
       "used"},
      {nullptr,
       "k,repetition,homogeneity,exact_homogeneity,same_as_best,cases_per_cluster\n"
       "2,4,1.500,,1,3;2\n",
       "solutions.csv does not belong to this korveld.out (other repetitions or values); not "
       "used"},
  };
  for (const auto& c : cases) {
    ResultsTables tables = threePatternTables(true);
    if (c.memberships) tables.memberships = tableOf(readMembershipsFile, c.memberships);
    if (c.solutions) tables.solutions = tableOf(readSolutionsFile, c.solutions);
    const ClusteringResults results(std::move(tables));
    EXPECT_EQ(results.notes(), std::vector<std::string>{c.note});
    // The member lists still tell the memberships.
    EXPECT_EQ(results.knownSolutions().size(), 6u);
    EXPECT_FALSE(results.homogeneities()[0].countsPartitions);
  }
}

TEST(ClusteringResults, ProfileCellsOfTheBestSolutionWhereTheCasesAgree) {
  const std::string header = "k,cluster,item,cases,cases_answered,percent_code1\n";
  ResultsTables tables = threePatternTables(false);
  tables.profiles = tableOf(readProfilesFile, header +
                                                  "2,1,3,3,3,66.66666666666667\n"
                                                  "2,2,3,2,2,0\n"
                                                  "3,1,1,9,9,100\n");
  const ClusteringResults results(std::move(tables));
  ASSERT_NE(results.profileCell(0, 1, 3), nullptr);
  EXPECT_EQ(results.profileCell(0, 1, 3)->casesAnswered, 3);
  EXPECT_EQ(results.profileCell(0, 1, 2), nullptr);  // no row
  EXPECT_EQ(results.profileCell(1, 1, 3), nullptr);  // not the best of 2 clusters
  EXPECT_EQ(results.profileCell(4, 1, 1), nullptr);  // 9 cases against the report's 2
}

TEST(ClusteringResults, EveryViewNumbersTheBestAsTheTablesKeepIt) {
  // Repetitions 2 of 2 clusters and 3 of 3 clusters are kept, each the later
  // of two that end in one partition numbered otherwise (report_fixture.h).
  namespace fixture = ludrak_test;
  const struct {
    const char* what;
    int kurz;
    const char* solutions;
    bool withPatternNumbers;
  } cases[] = {
      {"abridged report", 1, fixture::kLaterKeptSolutions, false},
      {"best column, abridged report", 1, fixture::kLaterKeptSolutionsWithBest, false},
      {"best column, full report", 0, fixture::kLaterKeptSolutionsWithBest, true},
      {"full report, memberships case by case", 0, fixture::kLaterKeptSolutions, true},
      {"full report, memberships by their cases", 0, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResultsTables tables;
    tables.report =
        *readClusteringReport(fixture::korveldReport(fixture::laterRepetitionKeptRun(c.kurz)))
             .report;
    if (c.withPatternNumbers) {
      TextRecordStream patnums(fixture::kThreePatternNumbers);
      tables.patternOfCase = readPatternNumbers(patnums, 6).patternOfCase;
    }
    tables.memberships = tableOf(readMembershipsFile, fixture::kLaterKeptMemberships);
    if (c.solutions) tables.solutions = tableOf(readSolutionsFile, c.solutions);
    tables.profiles = tableOf(readProfilesFile, fixture::kLaterKeptProfiles);
    const ClusteringResults results(std::move(tables));
    EXPECT_TRUE(results.notes().empty());
    for (const auto& [count, kept] : {std::pair{2, 2}, std::pair{3, 3}}) {
      // The homogeneity picture, the Profiles and Cases pictures, Compare
      // and Save: one repetition, one numbering.
      EXPECT_EQ(results.homogeneities()[static_cast<std::size_t>(count - 2)].bestRepetition, kept);
      const auto reported = results.bestReported(count);
      ASSERT_TRUE(reported);
      const ReportedSolution& shown = results.report().solutions[*reported];
      EXPECT_EQ(shown.repetition, kept);
      const auto known = results.knownBest(count);
      ASSERT_TRUE(known);
      EXPECT_EQ(known->repetition, kept);
      EXPECT_EQ(known->reported, reported);
      std::vector<int> shownCases;
      for (const ReportedCluster& cluster : shown.clusters) shownCases.push_back(*cluster.cases);
      EXPECT_EQ(results.memberships(*known).casesPerCluster(), shownCases);
      // profiles.csv's cells agree with the shown clusters.
      ASSERT_NE(results.profileCell(*reported, 1, 1), nullptr);
      EXPECT_EQ(results.profileCell(*reported, 1, 1)->cases, shownCases[0]);
    }
  }
}

TEST(ClusteringResults, ABestColumnTheReportDisagreesWithIsLeftOut) {
  // The abridged report reports repetition 2 of 2 clusters last; a table
  // that keeps repetition 1 belongs to another run.
  std::string solutions = ludrak_test::kLaterKeptSolutionsWithBest;
  solutions.replace(solutions.find("2,1,1.500,1.5,1,0"), 17, "2,1,1.500,1.5,1,1");
  solutions.replace(solutions.find("2,2,1.500,1.5,1,1"), 17, "2,2,1.500,1.5,1,0");
  ResultsTables tables;
  tables.report =
      *readClusteringReport(ludrak_test::korveldReport(ludrak_test::laterRepetitionKeptRun(1)))
           .report;
  tables.solutions = tableOf(readSolutionsFile, solutions);
  const ClusteringResults results(std::move(tables));
  EXPECT_EQ(results.notes(),
            std::vector<std::string>{"solutions.csv does not belong to this korveld.out (other "
                                     "best repetitions); not used"});
  EXPECT_EQ(results.homogeneities()[0].bestRepetition, 2);
}

using ludrak_test::kThreePatternClusterCounts;
using ludrak_test::kThreePatternMemberships;
using ludrak_test::kThreePatternSilhouettes;

TEST(ClusteringResults, SilhouettesAndMeanWidthsOfTheRun) {
  ResultsTables tables = threePatternTables(false);
  tables.memberships = tableOf(readMembershipsFile, kThreePatternMemberships);
  tables.silhouettes = tableOf(readSilhouettesFile, kThreePatternSilhouettes);
  tables.clusterCounts = tableOf(readClusterCountsFile, kThreePatternClusterCounts);
  const ClusteringResults results(std::move(tables));
  EXPECT_TRUE(results.notes().empty());
  EXPECT_EQ(results.meanSilhouette(2), 0.7666666666666667);
  EXPECT_EQ(results.meanSilhouette(4), std::nullopt);
  ASSERT_NE(results.silhouettes(3), nullptr);
  EXPECT_EQ(results.silhouettes(3)->cases.size(), 5u);
}

TEST(ClusteringResults, SilhouetteTablesOfAnotherRunAreLeftOutWithANote) {
  const std::string countsHeader =
      "k,lowest_homogeneity,exact_homogeneity,reached_best,repetitions,mean_silhouette,"
      "smallest_cluster\n";
  const std::string widthsHeader = "case,k,cluster,neighbour,silhouette\n";
  const std::string otherCounts =
      "cluster_counts.csv does not belong to this korveld.out (other cluster counts or values); "
      "not used";
  const std::string otherWidths =
      "silhouettes.csv does not belong to this korveld.out (other cluster counts, cases or "
      "clusters); not used";
  const struct {
    std::string clusterCounts;
    std::string silhouettes;
    std::string note;
  } cases[] = {
      {countsHeader + "2,1.700,1.7,2,3,0.6,2\n", "", otherCounts},   // another lowest value
      {countsHeader + "2,1.500,1.5,2,10,0.6,2\n", "", otherCounts},  // another NMAX
      {countsHeader + "4,1.500,1.5,2,3,0.6,2\n", "", otherCounts},   // another count
      {"", widthsHeader + "1,4,1,2,0.5\n", otherWidths},
      {"", widthsHeader + "7,2,1,2,0.5\n", otherWidths},  // beyond MAPN
      {"", widthsHeader + "1,2,2,1,0.5\n", otherWidths},  // case 1 is in cluster 1
  };
  for (const auto& c : cases) {
    ResultsTables tables = threePatternTables(false);
    tables.memberships = tableOf(readMembershipsFile, kThreePatternMemberships);
    if (!c.clusterCounts.empty()) {
      tables.clusterCounts = tableOf(readClusterCountsFile, c.clusterCounts);
    }
    if (!c.silhouettes.empty()) tables.silhouettes = tableOf(readSilhouettesFile, c.silhouettes);
    const ClusteringResults results(std::move(tables));
    EXPECT_EQ(results.notes(), std::vector<std::string>{c.note});
    EXPECT_EQ(results.meanSilhouette(2), std::nullopt);
    EXPECT_EQ(results.silhouettes(2), nullptr);
  }
}

}  // namespace
}  // namespace ludrak
