// Reading korveld.out for the results window, on small reports laid out by
// hand column by column: full and abridged output, more than 10 and more
// than 30 variables, values printed as asterisks, and damaged reports.
#include "params/clustering_report.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "temporary_folder.h"

namespace ludrak {
namespace {

// The records of a report, each ended by CR LF as the program writes them.
std::string report(std::initializer_list<const char*> records) {
  std::string text;
  for (const char* record : records) text += std::string(record) + "\r\n";
  return text;
}

ClusteringReport readOrFail(const std::string& text) {
  const ReportReading reading = readClusteringReport(text);
  EXPECT_EQ(reading.error, "");
  return reading.report.value_or(ClusteringReport{});
}

// Full output (KURZ 0): listing, column heading and member records; two
// patterns of three variables in two clusters, the closing message last.
const std::string fullOutput = report({
    " L =   3 MAPN =     4 M =    2",
    " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1",
    " IDIST = 0 KURZ = 0 IFIX = 1 START =  1",
    " RESPONSE PATTERN NR   1 (NR OF CASES =   3 ) :  1 0 1",
    " RESPONSE PATTERN NR   2 (NR OF CASES =   1 ) :  0 0 1",
    "",
    "",
    "",
    "NR= 1",
    "",
    "",
    "CLUSTER  1: DIAMETER=    0.0000",
    " NR:  NR OF CASES:       RESPONSE PATTERN:",
    "",
    "   1          3          1 0 1",
    " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
    "    1   2   3",
    " 100.  0.100.",
    " NR OF CASES IN CLUSTER  1 =     3",
    " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     1",
    "",
    "",
    "CLUSTER  2: DIAMETER=    0.0000",
    " NR:  NR OF CASES:       RESPONSE PATTERN:",
    "",
    "   2          1          0 0 1",
    " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
    "    1   2   3",
    "   0.  0.100.",
    " NR OF CASES IN CLUSTER  2 =     1",
    " NR OF RESPONSE PATTERNS IN CLUSTER  2 =     1",
    "",
    " HOMOGENEITY ACHIEVED OVER ITERATIONS:",
    "        2       1    0.000",
    "",
    " CLUSTER NUMBERS ON FILE clunum.txt",
    "",
});

// Abridged output (KURZ 1): reports only for a new lowest homogeneity, no
// listing and no member records; cluster 3 of the second report is empty.
const std::string abridgedOutput = report({
    " L =   2 MAPN =     5 M =    3",
    " NC1 =  2 NC2 =  3 NCS =  1 NMAX =  2",
    " IDIST = 4 KURZ = 1 IFIX = 0 START =  1",
    "",
    "",
    "",
    "NR= 1",
    "",
    "",
    "CLUSTER  1: DIAMETER=    1.5000",
    "",
    " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
    "    1   2",
    " 100. 25.",
    " NR OF CASES IN CLUSTER  1 =     4",
    " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     2",
    "",
    "",
    "CLUSTER  2: DIAMETER=    0.0000",
    "",
    " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
    "    1   2",
    "   0.  0.",
    " NR OF CASES IN CLUSTER  2 =     1",
    " NR OF RESPONSE PATTERNS IN CLUSTER  2 =     1",
    "",
    " HOMOGENEITY ACHIEVED OVER ITERATIONS:",
    "        2       1    1.500",
    "        2       2    1.500",
    "",
    "",
    "",
    "NR= 2",
    "",
    "",
    "CLUSTER  1: DIAMETER=    0.5000",
    "",
    " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
    "    1   2",
    "  67. 33.",
    " NR OF CASES IN CLUSTER  1 =     3",
    " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     2",
    "",
    "",
    "CLUSTER  2: DIAMETER=    0.0000",
    "",
    " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
    "    1   2",
    "   0.100.",
    " NR OF CASES IN CLUSTER  2 =     2",
    " NR OF RESPONSE PATTERNS IN CLUSTER  2 =     1",
    "",
    "",
    "CLUSTER  3: DIAMETER=    0.0000",
    "",
    "",
    " HOMOGENEITY ACHIEVED OVER ITERATIONS:",
    "        3       1    2.000",
    "        3       2    0.500",
});

// Twelve variables with member records but no column heading (KURZ 2): a
// listing record and a member record each go on in a second record that
// carries codes 11 and 12 in the number fields. The listing break heading
// between listing records holds no homogeneity rows.
const std::string twelveVariables = report({
    " L =  12 MAPN =     2 M =    1",
    " NC1 =  1 NC2 =  1 NCS =  1 NMAX =  1",
    " IDIST = 0 KURZ = 2 IFIX = 0 START =  1",
    "",
    " HOMOGENEITY ACHIEVED OVER ITERATIONS:",
    " RESPONSE PATTERN NR   1 (NR OF CASES =   2 ) :  1 0 1 0 1 0 1 0 1 0",
    " RESPONSE PATTERN NR   1 (NR OF CASES =   1 ) : ",
    "",
    "",
    "",
    "NR= 1",
    "",
    "",
    "CLUSTER  1: DIAMETER=    0.0000",
    "",
    "   1          2          1 0 1 0 1 0 1 0 1 0",
    "   1          1",
    " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
    "    1   2   3   4   5   6   7   8   9  10  11  12",
    " 100.  0.100.  0.100.  0.100.  0.100.  0.100.100.",
    " NR OF CASES IN CLUSTER  1 =     2",
    " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     1",
    "",
    " HOMOGENEITY ACHIEVED OVER ITERATIONS:",
    "        1       1    0.000",
});

// 35 variables: the heading and the numbers 1-30, the heading and 31-35,
// then the percentages 1-30 and 31-35. Values too wide for their fields are
// asterisks: a diameter, a percentage, the case total and a homogeneity.
const std::string thirtyFiveVariables = report({
    " L =  35 MAPN =*****",
    " NC1 =  1 NC2 =  1 NCS =  1 NMAX =  2",
    " IDIST = 1 KURZ = 1 IFIX = 0 START =  1",
    "",
    "",
    "",
    "NR= 1",
    "",
    "",
    "CLUSTER  1: DIAMETER=**********",
    "",
    " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
    "    1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20"
    "  21  22  23  24  25  26  27  28  29  30",
    " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
    "   31  32  33  34  35",
    "  10. 20. 30. 40. 50. 60. 70. 80. 90.100.  0.  1.  2.  3.  4.  5.  6.  7.  8.  9."
    " 11. 12. 13. 14. 15. 16. 17. 18. 19. 21.",
    " **** 22. 23. 24. 25.",
    " NR OF CASES IN CLUSTER  1 =*****",
    " NR OF RESPONSE PATTERNS IN CLUSTER  1 =  9999",
    "",
    " HOMOGENEITY ACHIEVED OVER ITERATIONS:",
    "        1       1*********",
    "        1       2*********",
});

TEST(ClusteringReport, FullOutputGivesEveryClusterOfTheSolution) {
  const ClusteringReport read = readOrFail(fullOutput);
  EXPECT_EQ(read.variables, 3);
  EXPECT_EQ(read.cases, 4);
  EXPECT_EQ(read.patterns, 2);
  EXPECT_EQ(read.repetitions, 1);
  EXPECT_EQ(read.distance, 0);
  ASSERT_EQ(read.solutions.size(), 1u);
  const ReportedSolution& solution = read.solutions[0];
  EXPECT_EQ(solution.repetition, 1);
  EXPECT_EQ(solution.clusterCount(), 2);
  EXPECT_EQ(solution.homogeneity, 0.0);
  EXPECT_EQ(solution.clusters[0], (ReportedCluster{1, 0.0, {100, 0, 100}, 3, 1}));
  EXPECT_EQ(solution.clusters[1], (ReportedCluster{2, 0.0, {0, 0, 100}, 1, 1}));
  EXPECT_EQ(read.homogeneities, (std::vector<HomogeneityRow>{{2, 1, 0.0}}));
  EXPECT_EQ(read.lowestHomogeneities(), (std::vector<LowestHomogeneity>{{2, 0.0}}));
  // The member lists: pattern 1 in cluster 1, pattern 2 in cluster 2.
  EXPECT_EQ(solution.clusterOfPattern, (std::vector<std::uint8_t>{1, 2}));
}

TEST(ClusteringReport, AbridgedOutputGivesTheReportedSolutionsAndEveryRow) {
  const ClusteringReport read = readOrFail(abridgedOutput);
  ASSERT_EQ(read.solutions.size(), 2u);
  EXPECT_EQ(read.solutions[0].clusterCount(), 2);
  EXPECT_EQ(read.solutions[0].repetition, 1);
  EXPECT_EQ(read.solutions[0].homogeneity, 1.5);
  EXPECT_EQ(read.solutions[0].clusters[0], (ReportedCluster{1, 1.5, {100, 25}, 4, 2}));
  const ReportedSolution& second = read.solutions[1];
  EXPECT_EQ(second.clusterCount(), 3);
  EXPECT_EQ(second.repetition, 2);
  EXPECT_EQ(second.homogeneity, 0.5);
  EXPECT_EQ(second.clusters[0], (ReportedCluster{1, 0.5, {67, 33}, 3, 2}));
  EXPECT_EQ(second.clusters[1], (ReportedCluster{2, 0.0, {0, 100}, 2, 1}));
  EXPECT_EQ(second.clusters[2], (ReportedCluster{3, 0.0, {}, 0, 0}));  // empty
  EXPECT_EQ(read.homogeneities.size(), 4u);
  EXPECT_EQ(read.lowestHomogeneities(), (std::vector<LowestHomogeneity>{{2, 1.5}, {3, 0.5}}));
}

TEST(ClusteringReport, MoreThanTenVariablesAndAListingBreak) {
  const ClusteringReport read = readOrFail(twelveVariables);
  EXPECT_EQ(read.variables, 12);
  ASSERT_EQ(read.solutions.size(), 1u);
  EXPECT_EQ(read.solutions[0].clusters[0],
            (ReportedCluster{1, 0.0, {100, 0, 100, 0, 100, 0, 100, 0, 100, 0, 100, 100}, 2, 1}));
  // The member's second record (codes 11 and 12 in the number fields) is
  // not taken for a second member.
  EXPECT_EQ(read.solutions[0].clusterOfPattern, (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(read.homogeneities, (std::vector<HomogeneityRow>{{1, 1, 0.0}}));
}

TEST(ClusteringReport, MoreThanThirtyVariablesAndAsterisksAsMissing) {
  const ClusteringReport read = readOrFail(thirtyFiveVariables);
  EXPECT_EQ(read.variables, 35);
  ASSERT_EQ(read.solutions.size(), 1u);
  const ReportedCluster& cluster = read.solutions[0].clusters[0];
  EXPECT_EQ(cluster.diameter, std::nullopt);
  ASSERT_EQ(cluster.percentages.size(), 35u);
  EXPECT_EQ(cluster.percentages[0], 10);
  EXPECT_EQ(cluster.percentages[9], 100);
  EXPECT_EQ(cluster.percentages[10], 0);
  EXPECT_EQ(cluster.percentages[29], 21);
  EXPECT_EQ(cluster.percentages[30], std::nullopt);
  EXPECT_EQ(cluster.percentages[34], 25);
  EXPECT_EQ(cluster.cases, std::nullopt);
  EXPECT_EQ(cluster.patterns, 9999);
  EXPECT_EQ(read.solutions[0].homogeneity, std::nullopt);
  EXPECT_EQ(read.lowestHomogeneities(), (std::vector<LowestHomogeneity>{{1, std::nullopt}}));
}

TEST(ClusteringReport, ARunWithMissingAnswersReadsLikeAnyOther) {
  // The record after the echo, -1 for a missing code, and asterisks for an
  // item no case of the cluster answered.
  const ClusteringReport read = readOrFail(report({
      " L =   2 MAPN =     3 M =    2",
      " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1",
      " IDIST = 0 KURZ = 0 IFIX = 0 START =  1",
      " PATTERNS WITH MISSING ANSWERS =     1 (NR OF CASES =        1 ): PAIRS COMPARED OVER THE "
      "ITEMS BOTH ANSWERED",
      " RESPONSE PATTERN NR   1 (NR OF CASES =   2 ) :  1 0",
      " RESPONSE PATTERN NR   2 (NR OF CASES =   1 ) :  0-1",
      "",
      "",
      "",
      "NR= 1",
      "",
      "",
      "CLUSTER  1: DIAMETER=    0.0000",
      " NR:  NR OF CASES:       RESPONSE PATTERN:",
      "",
      "   1          2          1 0",
      " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
      "    1   2",
      " 100.  0.",
      " NR OF CASES IN CLUSTER  1 =     2",
      " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     1",
      "",
      "",
      "CLUSTER  2: DIAMETER=    0.0000",
      " NR:  NR OF CASES:       RESPONSE PATTERN:",
      "",
      "   2          1          0-1",
      " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:",
      "    1   2",
      "   0.****",
      " NR OF CASES IN CLUSTER  2 =     1",
      " NR OF RESPONSE PATTERNS IN CLUSTER  2 =     1",
      "",
      " HOMOGENEITY ACHIEVED OVER ITERATIONS:",
      "        2       1    0.000",
  }));
  ASSERT_EQ(read.solutions.size(), 1u);
  EXPECT_EQ(read.solutions[0].clusters[1], (ReportedCluster{2, 0.0, {0, std::nullopt}, 1, 1}));
}

TEST(ClusteringReport, ARunStoppedBeforeTheClusteringHasNoResults) {
  const ClusteringReport read = readOrFail(report({
      " L =   3 MAPN =     4 M =    2",
      " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1",
      " IDIST = 0 KURZ = 0 IFIX = 1 START =  1",
      " RESPONSE PATTERN NR   1 (NR OF CASES =   3 ) :  1 0 1",
  }));
  EXPECT_TRUE(read.solutions.empty());
  EXPECT_TRUE(read.lowestHomogeneities().empty());
}

TEST(ClusteringReport, ADamagedReportNamesItsFirstBadRecord) {
  const std::string echo =
      report({" L =   2 MAPN =     5 M =    3", " NC1 =  2 NC2 =  3 NCS =  1 NMAX =  2",
              " IDIST = 4 KURZ = 1 IFIX = 0 START =  1"});
  const std::string cluster1 =
      report({"NR= 1", "", "", "CLUSTER  1: DIAMETER=    1.5000", "",
              " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:", "    1   2"});
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"", "line 1: the report is empty"},
      {report({"*ERR* something"}), "line 1: the parameter echo (L = ...) expected"},
      {report({" L =   2 MAPN =     5 M =    3", " NC1 =  2"}),
       "line 3: the options of the echo expected"},
      // One record of no known kind right after the echo is passed over.
      {echo + report({"stray text", "stray text"}), "line 5: a record of no known kind"},
      {echo + report({"NR= 1", "", "HOMOGENEITY"}), "line 6: a cluster block expected after NR="},
      {echo + report({"NR= 1", "CLUSTER  2: DIAMETER=    1.5000"}), "line 5: cluster 1 expected"},
      {echo + report({"NR= 1", "CLUSTER  1: DIAMETER=    1,5000"}),
       "line 5: the diameter expected in columns 22-31"},
      {echo + cluster1, "line 11: the report ends before percentages"},
      {echo + cluster1 + report({" 100. 2x."}), "line 11: a percentage expected in columns 6-9"},
      {echo + cluster1 + report({" 100."}),
       "line 11: 2 percentages in fields of 4 columns expected"},
      {echo + cluster1 + report({" 100. 25.", " NR OF CASES IN CLUSTER  2 =     4"}),
       "line 12: cluster 1 expected"},
      {echo + cluster1 + report({" 100. 25.", " NR OF CASES IN CLUSTER  1 =     4"}),
       "line 13: the report ends before the number of patterns of the cluster"},
      {echo + report({"NR= 1", "CLUSTER  1: DIAMETER=    1.5000",
                      " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:", "    1   3"}),
       "line 7: variable 2 expected"},
  };
  for (const auto& c : cases) {
    const ReportReading reading = readClusteringReport(c.text);
    EXPECT_FALSE(reading.report.has_value()) << c.error;
    EXPECT_EQ(reading.error, c.error);
  }
}

TEST(ClusteringReport, AbridgedOutputListsNoMembers) {
  const ClusteringReport read = readOrFail(abridgedOutput);
  for (const ReportedSolution& solution : read.solutions) {
    EXPECT_TRUE(solution.clusterOfPattern.empty());
  }
  EXPECT_EQ(read.repetitions, 2);
  EXPECT_EQ(read.distance, 4);
}

// A full report of three patterns of one variable in two clusters, with
// the member records of each cluster as given.
std::string threePatterns(const char* patternsEchoed, std::initializer_list<const char*> first,
                          std::initializer_list<const char*> second, const char* firstCount) {
  std::string text = report({
      patternsEchoed,
      " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1",
      " IDIST = 0 KURZ = 0 IFIX = 1 START =  1",
      "",
      "",
      "",
      "NR= 1",
      "",
      "",
      "CLUSTER  1: DIAMETER=    0.0000",
      " NR:  NR OF CASES:       RESPONSE PATTERN:",
      "",
  });
  text += report(first);
  text += report({" RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:", "    1", " 100.",
                  " NR OF CASES IN CLUSTER  1 =     3"});
  text += std::string(" NR OF RESPONSE PATTERNS IN CLUSTER  1 =") + firstCount + "\r\n";
  text += report({"", "", "CLUSTER  2: DIAMETER=    0.0000",
                  " NR:  NR OF CASES:       RESPONSE PATTERN:", ""});
  text += report(second);
  text += report({" RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:", "    1", "   0.",
                  " NR OF CASES IN CLUSTER  2 =     1",
                  " NR OF RESPONSE PATTERNS IN CLUSTER  2 =     1", "",
                  " HOMOGENEITY ACHIEVED OVER ITERATIONS:", "        2       1    0.000"});
  return text;
}

TEST(ClusteringReport, MemberListsGiveTheClusterOfEveryPattern) {
  const char* const echo = " L =   1 MAPN =     4 M =    3";
  const ClusteringReport read =
      readOrFail(threePatterns(echo, {"   1          2          1", "   3          1          1"},
                               {"   2          1          0"}, "     2"));
  ASSERT_EQ(read.solutions.size(), 1u);
  EXPECT_EQ(read.solutions[0].clusterOfPattern, (std::vector<std::uint8_t>{1, 2, 1}));

  // A pattern with a missing answer lists the code -1.
  const ClusteringReport missing =
      readOrFail(threePatterns(echo, {"   1          2          1", "   3          1         -1"},
                               {"   2          1          0"}, "     2"));
  EXPECT_EQ(missing.solutions[0].clusterOfPattern, (std::vector<std::uint8_t>{1, 2, 1}));
}

TEST(ClusteringReport, MemberListsThatDoNotGiveEveryPatternOnceAreNotUsed) {
  const char* const echo = " L =   1 MAPN =     4 M =    3";
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"a pattern number above 999 (printed as asterisks)",
       threePatterns(echo, {"   1          2          1", " ***          1          1"},
                     {"   2          1          0"}, "     2")},
      {"a pattern listed twice",
       threePatterns(echo, {"   1          2          1", "   2          1          1"},
                     {"   2          1          0"}, "     2")},
      {"out of order",
       threePatterns(echo, {"   3          2          1", "   1          1          1"},
                     {"   2          1          0"}, "     2")},
      {"a pattern missing", threePatterns(echo, {"   1          2          1"},
                                          {"   2          1          0"}, "     1")},
      {"fewer members than the count",
       threePatterns(" L =   1 MAPN =     4 M =    2", {"   1          2          1"},
                     {"   2          1          0"}, "     2")},
      {"M unknown", threePatterns(" L =   1 MAPN =     4 M =****",
                                  {"   1          2          1", "   3          1          1"},
                                  {"   2          1          0"}, "     2")},
  };
  for (const auto& c : cases) {
    const ClusteringReport read = readOrFail(c.text);
    ASSERT_EQ(read.solutions.size(), 1u) << c.why;
    EXPECT_TRUE(read.solutions[0].clusterOfPattern.empty()) << c.why;
    // The pictures are drawn all the same.
    EXPECT_EQ(read.solutions[0].clusters[0].percentages, (std::vector<std::optional<int>>{100}));
  }
}

TEST(ClusteringReport, ARecordOfNoKnownKindRightAfterTheEchoIsPassedOver) {
  // A later korveld may say there how it treats missing answers.
  std::string withNote = abridgedOutput;
  const std::size_t afterEcho = withNote.find("START =  1\r\n") + 12;
  withNote.insert(afterEcho, " A NOTE THIS READER DOES NOT KNOW:  12 OF  40\r\n");
  const ClusteringReport plain = readOrFail(abridgedOutput);
  const ClusteringReport noted = readOrFail(withNote);
  EXPECT_EQ(noted.solutions, plain.solutions);
  EXPECT_EQ(noted.homogeneities, plain.homogeneities);
}

class ClusteringReportFileTest : public ludrak_test::TemporaryFolderTest {};

TEST_F(ClusteringReportFileTest, ReadsAFileRecordByRecord) {
  put("korveld.out", fullOutput);
  FileRecordStream::Opening opening{};
  auto stream = FileRecordStream::open(folder_ / "korveld.out", kMaxReportRecordLength, opening);
  ASSERT_TRUE(stream);
  const ReportReading fromFile = readClusteringReport(*stream);
  ASSERT_TRUE(fromFile.report);
  EXPECT_EQ(fromFile.report->solutions, readOrFail(fullOutput).solutions);

  // A record longer than korveld writes is damage; the reading stops there.
  put("korveld.out", fullOutput.substr(0, 100) + std::string(5000, '1') + "\r\n");
  stream = FileRecordStream::open(folder_ / "korveld.out", kMaxReportRecordLength, opening);
  ASSERT_TRUE(stream);
  EXPECT_EQ(readClusteringReport(*stream).error, "line 3: a record longer than 1024 characters");
}

}  // namespace
}  // namespace ludrak
