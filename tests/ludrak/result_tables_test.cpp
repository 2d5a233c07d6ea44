// The tables korveld writes beside its report and the pattern numbers of
// patnums.txt, read from small texts written by hand: CSV fields with and
// without quotes, each table as it should be, and tables whose first bad
// line is named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/cluster_counts_file.h"
#include "params/csv_fields.h"
#include "params/memberships_file.h"
#include "params/pattern_numbers.h"
#include "params/profiles_file.h"
#include "params/silhouette_summary.h"
#include "params/silhouettes_file.h"
#include "params/solutions_file.h"

namespace ludrak {
namespace {

using Fields = std::vector<std::string>;

// Each line is paired with the fields it should split into. An empty line gives one empty field. A
// doubled quote inside quotes stands for one quote mark, and a comma inside quotes stays in the
// field.
TEST(CsvFields, SplitsAtCommasOutsideQuotes) {
  const struct {
    const char* line;
    // std::nullopt where csvFields must refuse the line: a quote left open, or text after a
    // closing quote.
    std::optional<Fields> fields;
  } cases[] = {
      {"", Fields{""}},
      {"a,b,c", Fields{"a", "b", "c"}},
      {"1,,3,", Fields{"1", "", "3", ""}},
      {"\"case\",\"k2\"", Fields{"case", "k2"}},
      {"\"a,b\",c", Fields{"a,b", "c"}},
      {"\"say \"\"yes\"\"\",1", Fields{"say \"yes\"", "1"}},
      {"\"\",x", Fields{"", "x"}},
      {"\"open,1", std::nullopt},
      {"\"closed\"x,1", std::nullopt},
  };
  // The line is streamed with a failure so the failing case can be told apart from the others.
  for (const auto& c : cases) EXPECT_EQ(csvFields(c.line), c.fields) << c.line;
}

// csvWholeNumber takes only digits with an optional leading minus that fill the whole field.
// Spaces on either side, a plus sign, a fraction and the eleven-digit 99999999999 all give
// nullopt.
TEST(CsvFields, NumbersTakeTheWholeField) {
  EXPECT_EQ(csvWholeNumber("12"), 12);
  EXPECT_EQ(csvWholeNumber("-1"), -1);
  for (const char* bad : {"", " 2", "2 ", "1.5", "+3", "99999999999"}) {
    EXPECT_EQ(csvWholeNumber(bad), std::nullopt) << bad;
  }
  // Exact equality is expected here, so the parse must give the same double as the literal
  // 504.856. A field without a point, such as "12", reads as 12.0.
  EXPECT_EQ(csvDecimalNumber("504.856"), 504.856);
  EXPECT_EQ(csvDecimalNumber("12"), 12.0);
  // A comma is not taken as a decimal point, and nan, inf and trailing letters are refused.
  for (const char* bad : {"", "1,5", "3.0x", "nan", "inf"}) {
    EXPECT_EQ(csvDecimalNumber(bad), std::nullopt) << bad;
  }
}

// Wraps the text in a TextRecordStream and hands it to the given reader, so each test can pass
// plain text. It returns whatever the reader returns: here a reading with a table, or an error
// naming a line.
template <typename Reader>
auto readText(Reader reader, const std::string& text) {
  TextRecordStream stream(text);
  return reader(stream);
}

// The header is quoted and the lines end in CRLF. An empty field marks a case with no cluster and
// reads as 0. There is one solution per kN column, so k2 and k3 give 2.
TEST(MembershipsFile, GivesTheBestSolutionOfEachClusterCount) {
  // Case 2 has no kept pattern; the header as a spreadsheet may quote it.
  const auto reading =
      readText(readMembershipsFile, "\"case\",\"k2\",\"k3\"\r\n1,1,2\r\n2,,\r\n3,2,3\r\n4,2,1\r\n");
  EXPECT_EQ(reading.error, "");
  ASSERT_TRUE(reading.table);
  ASSERT_EQ(reading.table->solutions.size(), 2u);
  // Memberships are in case order, with 0 for case 2, which has no cluster.
  EXPECT_EQ(*reading.table->ofClusterCount(2), (CaseMemberships{2, {1, 0, 2, 2}}));
  EXPECT_EQ(*reading.table->ofClusterCount(3), (CaseMemberships{3, {2, 0, 3, 1}}));
  // A cluster count with no column gives nullptr, not an empty solution.
  EXPECT_EQ(reading.table->ofClusterCount(4), nullptr);
  // casesPerCluster counts the cases of clusters 1 to k and skips 0. For k3 the memberships {2, 0,
  // 3, 1} put one case in each of the three clusters.
  EXPECT_EQ(reading.table->ofClusterCount(3)->casesPerCluster(), (std::vector<int>{1, 1, 1}));
}

// An id column may stand between case and the kN columns. A quoted line break does not end the
// record, so the five cases still read as five rows. Case 5 has an empty id, and an empty k2 field
// again gives 0.
TEST(MembershipsFile, TakesTheIdsOfTheCasesWhereThereAreAny) {
  // Ids as a spreadsheet quotes them: a comma, a doubled quote, a line
  // break inside the quotes.
  const auto reading = readText(readMembershipsFile,
                                "case,id,k2\n1,anna,1\n2,\"Bert, jr.\",\n3,\"say \"\"hi\"\"\",2\n"
                                "4,\"two\r\nlines\",2\n5,,1\n");
  EXPECT_EQ(reading.error, "");
  ASSERT_TRUE(reading.table);
  // The quoted CRLF comes back as "\n" alone, and the empty id stays as "".
  EXPECT_EQ(reading.table->ids,
            (std::vector<std::string>{"anna", "Bert, jr.", "say \"hi\"", "two\nlines", ""}));
  EXPECT_EQ(*reading.table->ofClusterCount(2), (CaseMemberships{2, {1, 0, 2, 2, 1}}));
  // Without the column there are none.
  EXPECT_TRUE(readText(readMembershipsFile, "case,k2\n1,1\n").table->ids.empty());
}

// Empty text gives neither a table nor an error, so callers can tell a file with nothing in it
// from a damaged one.
TEST(MembershipsFile, AnEmptyFileIsNoTableAndNoError) {
  const auto reading = readText(readMembershipsFile, "");
  EXPECT_FALSE(reading.table);
  EXPECT_EQ(reading.error, "");
}

TEST(MembershipsFile, ADamagedFileNamesItsFirstBadLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"id,k2\n1,1\n", "line 1: the header must start with \"case\""},
      {"case,k2,x\n", "line 1: column 3 of the header must name a cluster count as k2, k3, ..."},
      {"case,k0\n", "line 1: column 2 of the header must name a cluster count as k2, k3, ..."},
      {"case,k2,k2\n", "line 1: the cluster count k2 has two columns"},
      {"case,k2\n2,1\n", "line 2: case 1 expected"},
      {"case,k2\n1,1\n3,1\n", "line 3: case 2 expected"},
      {"case,k2\n1,3\n", "line 2: k2 must be a whole number from 1 to 2, not \"3\""},
      {"case,k2\n1,x\n", "line 2: k2 must be a whole number from 1 to 2, not \"x\""},
      {"case,k2\n1\n", "line 2: 2 fields expected, 1 found"},
      {"case,k2\n\"1,1\n", "line 2: a quoted field is not closed before the end of the file"},
      {"case,k2\n\"1\"x,1\n", "line 2: a quoted field is not closed before the end of the line"},
      {"case,id,k2\n1,a,1\n3,b,2\n", "line 3: case 2 expected"},
      {"case,id,k2\n1,\"a\nb\",1\n2,c\n", "line 4: 3 fields expected, 2 found"},
      {"case,id\n1,\"a\n2,b\n", "line 3: a quoted field is not closed before the end of the file"},
      {"case,k2\n1,1\n\n2,1\n", "line 3: a blank line between rows"},
      {"case,k2\n1,1,2\n", "line 2: 2 fields expected, 3 found"},
  };
  for (const auto& c : cases) {
    const auto reading = readText(readMembershipsFile, c.text);
    // Any bad line means no table at all, even after good rows.
    EXPECT_FALSE(reading.table) << c.text;
    EXPECT_EQ(reading.error, c.error);
  }
}

// The form without the best column: six fields per row, with cases_per_cluster as counts split by
// semicolons.
const char* const kSolutionsHeader =
    "k,repetition,homogeneity,exact_homogeneity,same_as_best,cases_per_cluster\n";

// reachingBest counts the rows of a k whose same_as_best is 1, and gives 0 for a k with no rows.
// Without a best column, marksBest is false and bestRepetition gives nullopt for every k.
TEST(SolutionsFile, CountsTheRepetitionsThatReachedTheBestPartition) {
  const auto reading = readText(readSolutionsFile, std::string(kSolutionsHeader) +
                                                       "2,1,28.815,28.81493,1,43;25\n"
                                                       "2,2,30.100,,0,40;28\n"
                                                       "2,3,28.815,28.81493,1,25;43\n"
                                                       "3,1,20.5,20.4987,1,43;20;5\n");
  EXPECT_EQ(reading.error, "");
  ASSERT_TRUE(reading.table);
  const SolutionsTable& table = *reading.table;
  ASSERT_EQ(table.rows.size(), 4u);
  // An empty exact_homogeneity reads as nullopt. The sixth field, best, is false because the file
  // has no best column.
  EXPECT_EQ(table.rows[1], (SolutionRow{2, 2, 30.1, std::nullopt, false, false, {40, 28}}));
  EXPECT_EQ(table.reachingBest(2), 2);
  EXPECT_EQ(table.reachingBest(3), 1);
  EXPECT_EQ(table.reachingBest(4), 0);
  // sameAsBest(k, repetition) reads the flag of that one row: repetition 3 of k 2 is 1, repetition
  // 2 is 0.
  EXPECT_TRUE(table.sameAsBest(2, 3));
  EXPECT_FALSE(table.sameAsBest(2, 2));
  EXPECT_FALSE(table.marksBest);
  EXPECT_EQ(table.bestRepetition(2), std::nullopt);
}

const char* const kSolutionsHeaderWithBest =
    "k,repetition,homogeneity,exact_homogeneity,same_as_best,best,cases_per_cluster\n";

// With the best column, each k has one row marked 1, and bestRepetition gives that row's
// repetition. A k with no rows, here 4, gives nullopt.
TEST(SolutionsFile, TheBestColumnNamesTheRepetitionKept) {
  // Repetitions 1 and 3 of 2 clusters end in one partition; 3 is kept.
  const auto reading = readText(readSolutionsFile, std::string(kSolutionsHeaderWithBest) +
                                                       "2,1,28.815,28.81493,1,0,43;25\n"
                                                       "2,2,30.100,,0,0,40;28\n"
                                                       "2,3,28.815,28.81493,1,1,25;43\n"
                                                       "3,1,20.5,20.4987,1,1,43;20;5\n");
  EXPECT_EQ(reading.error, "");
  ASSERT_TRUE(reading.table);
  const SolutionsTable& table = *reading.table;
  EXPECT_TRUE(table.marksBest);
  EXPECT_EQ(table.rows[2], (SolutionRow{2, 3, 28.815, 28.81493, true, true, {25, 43}}));
  EXPECT_EQ(table.reachingBest(2), 2);
  EXPECT_EQ(table.bestRepetition(2), 3);
  EXPECT_EQ(table.bestRepetition(3), 1);
  EXPECT_EQ(table.bestRepetition(4), std::nullopt);
}

TEST(SolutionsFile, ADamagedFileNamesItsFirstBadLine) {
  const std::string header = kSolutionsHeader;
  const std::string withBest = kSolutionsHeaderWithBest;
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"k,repetition,homogeneity\n",
       "line 1: the header must be k,repetition,homogeneity,exact_homogeneity,same_as_best,"
       "cases_per_cluster or k,repetition,homogeneity,exact_homogeneity,same_as_best,best,"
       "cases_per_cluster"},
      {header + "2,1,1.5,,1,43\n", "line 2: cases_per_cluster must give 2 counts"},
      {header + "2,1,1.5,,1,43;\n", "line 2: cases_per_cluster must be counts as 43;25;21"},
      {header + "2,1,1.5,,1,\n", "line 2: cases_per_cluster must be counts as 43;25;21"},
      {header + "2,1,1.5,,2,4;3\n",
       "line 2: same_as_best must be a whole number from 0 to 1, not \"2\""},
      {header + "2,0,1.5,,1,4;3\n",
       "line 2: repetition must be a whole number from 1 to 99, not \"0\""},
      {header + "2,1,-1.5,,1,4;3\n", "line 2: homogeneity must be a number of at least 0"},
      {header + "2,1,1,5,,1,4;3\n", "line 2: 6 fields expected, 7 found"},
      // The best column: one row per count, one that reached the best.
      {withBest + "2,1,1.5,,1,2,4;3\n",
       "line 2: best must be a whole number from 0 to 1, not \"2\""},
      {withBest + "2,1,1.5,,0,1,4;3\n", "line 2: a best row must have same_as_best 1"},
      {withBest + "2,1,1.5,,1,1,4;3\n2,2,1.5,,1,1,3;4\n", "line 3: k 2 has a second best row"},
      {withBest + "2,1,1.5,,1,1,4;3\n3,1,1.0,,1,0,4;2;1\n", "line 3: no row of k 3 is marked best"},
  };
  for (const auto& c : cases) {
    const auto reading = readText(readSolutionsFile, c.text);
    EXPECT_FALSE(reading.table) << c.text;
    EXPECT_EQ(reading.error, c.error);
  }
}

// Each row gives one cell: cluster count k, cluster and item.
const char* const kProfilesHeader = "k,cluster,item,cases,cases_answered,percent_code1\n";

// find(k, cluster, item) finds a row whatever the order of the rows, and gives nullptr for a
// cluster or count not in the file.
TEST(ProfilesFile, FindsTheAnswersOfEveryCell) {
  // Rows in any order; item 2 of cluster 1 was answered by 3 of 4 cases.
  const auto reading = readText(readProfilesFile, std::string(kProfilesHeader) +
                                                      "2,2,1,1,1,0\n"
                                                      "2,1,2,4,3,33.333333333333336\n"
                                                      "2,1,1,4,4,100\n"
                                                      "2,2,2,1,0,\n");
  EXPECT_EQ(reading.error, "");
  ASSERT_TRUE(reading.table);
  const ProfilesTable& table = *reading.table;
  ASSERT_NE(table.find(2, 1, 2), nullptr);
  EXPECT_EQ(*table.find(2, 1, 2), (ProfileRow{2, 1, 2, 4, 3, 33.333333333333336}));
  // When no case answered, percent_code1 is empty and reads as nullopt.
  EXPECT_EQ(table.find(2, 2, 2)->percentCode1, std::nullopt);
  EXPECT_EQ(table.find(2, 3, 1), nullptr);
  EXPECT_EQ(table.find(3, 1, 1), nullptr);
  // casesPerCluster(k) takes the cases field of each cluster 1 to k: 4 for cluster 1 and 1 for
  // cluster 2. A count with no rows gives k zeros, as with {0, 0, 0} for k 3.
  EXPECT_EQ(table.casesPerCluster(2), (std::vector<int>{4, 1}));
  EXPECT_EQ(table.casesPerCluster(3), (std::vector<int>{0, 0, 0}));
}

TEST(ProfilesFile, ADamagedFileNamesItsFirstBadLine) {
  const std::string header = kProfilesHeader;
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"k,cluster\n",
       "line 1: the header must be k,cluster,item,cases,cases_answered,percent_code1"},
      {header + "2,3,1,4,4,50\n", "line 2: cluster must be a whole number from 1 to 2, not \"3\""},
      {header + "2,1,1,4,5,50\n",
       "line 2: cases_answered must be a whole number from 0 to 4, not \"5\""},
      {header + "2,1,1,4,4,100.5\n", "line 2: percent_code1 must be a number from 0 to 100"},
      {header + "2,1,1,4,4,50\n2,1,2,4,4,50\n2,1,1,4,4,50\n",
       "line 4: a second row for k 2, cluster 1, item 1"},
  };
  for (const auto& c : cases) {
    const auto reading = readText(readProfilesFile, c.text);
    EXPECT_FALSE(reading.table) << c.text;
    EXPECT_EQ(reading.error, c.error);
  }
}

// One row per case and cluster count, naming the nearest other cluster and the silhouette width.
const char* const kSilhouettesHeader = "case,k,cluster,neighbour,silhouette\n";

// Rows are grouped by k and stored in case order. A missing case, here case 3, is simply absent
// rather than an error. With one cluster there is no neighbour, so neighbour and width are both
// empty and read as nullopt.
TEST(SilhouettesFile, GivesTheWidthsOfEachClusterCountInCaseOrder) {
  // Case 3 has no pattern; one cluster leaves neighbour and width empty.
  const auto reading = readText(readSilhouettesFile, std::string(kSilhouettesHeader) +
                                                         "1,1,1,,\n2,1,1,,\n"
                                                         "1,2,2,1,0.753862859700644\n"
                                                         "2,2,1,2,-1\n"
                                                         "4,2,1,2,0\n");
  EXPECT_EQ(reading.error, "");
  ASSERT_TRUE(reading.table);
  ASSERT_EQ(reading.table->counts.size(), 2u);
  EXPECT_EQ(reading.table->ofClusterCount(1)->cases[1],
            (CaseSilhouette{2, 1, std::nullopt, std::nullopt}));
  EXPECT_EQ(*reading.table->ofClusterCount(2),
            (CountSilhouettes{2, {{1, 2, 1, 0.753862859700644}, {2, 1, 2, -1.0}, {4, 1, 2, 0.0}}}));
  EXPECT_EQ(reading.table->ofClusterCount(3), nullptr);
}

// The neighbour must differ from the case's own cluster, and neighbour and width go together.
// Within one k the cases must rise strictly, so case 1 twice fails. Once another k has begun, k 2
// may not come back.
TEST(SilhouettesFile, ADamagedFileNamesItsFirstBadLine) {
  const std::string header = kSilhouettesHeader;
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"case,k,cluster,silhouette\n",
       "line 1: the header must be case,k,cluster,neighbour,silhouette"},
      {header + "1,2,3,1,0.5\n", "line 2: cluster must be a whole number from 1 to 2, not \"3\""},
      {header + "1,2,1,1,0.5\n", "line 2: the neighbour must be another cluster"},
      {header + "1,2,1,2,\n", "line 2: neighbour and silhouette must be both given or both empty"},
      {header + "1,2,1,2,1.5\n", "line 2: silhouette must be a number from -1 to 1, not \"1.5\""},
      {header + "1,2,1,2,0,5\n", "line 2: 5 fields expected, 6 found"},
      {header + "1,2,1,2,0.5\n1,2,2,1,0.5\n", "line 3: case 1 must come after case 1 of k 2"},
      {header + "1,2,1,2,0.5\n1,3,1,2,0.5\n2,2,2,1,0.5\n",
       "line 4: the rows of k 2 must stand together"},
  };
  for (const auto& c : cases) {
    const auto reading = readText(readSilhouettesFile, c.text);
    EXPECT_FALSE(reading.table) << c.text;
    EXPECT_EQ(reading.error, c.error);
  }
}

TEST(SilhouetteSummary, SortsEachClusterWidestFirstAndCountsThoseBelowZero) {
  // Cluster 2 has no cases and is left out; case 7 has no width.
  const CountSilhouettes count{3,
                               {{1, 1, 3, 0.25},
                                {2, 3, 1, -0.5},
                                {3, 1, 3, 0.75},
                                {4, 3, 1, 0.5},
                                {5, 1, 3, -0.25},
                                {6, 3, 1, 0.5},
                                {7, 1, std::nullopt, std::nullopt}}};
  const auto summary = summariseSilhouettes(count);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->clusters,
            (std::vector<ClusterSilhouettes>{{1, {0.75, 0.25, -0.25}, 0.25, 1},
                                             {3, {0.5, 0.5, -0.5}, 0.5 / 3, 1}}));
  // Only the six cases with a width count: case 7 is left out. Their widths sum to 1.25, so the
  // mean is 1.25 / 6, and two lie below zero.
  EXPECT_EQ(summary->cases, 6u);
  EXPECT_EQ(summary->mean, 1.25 / 6);
  EXPECT_EQ(summary->belowZero, 2);
  // With no width in any case there is no summary.
  EXPECT_FALSE(summariseSilhouettes({1, {{1, 1, std::nullopt, std::nullopt}}}));
}

// One row per cluster count, with seven fields.
const char* const kClusterCountsHeader =
    "k,lowest_homogeneity,exact_homogeneity,reached_best,repetitions,mean_silhouette,"
    "smallest_cluster\n";

TEST(ClusterCountsFile, GivesTheFiguresOfEveryCount) {
  const auto reading = readText(readClusterCountsFile,
                                std::string(kClusterCountsHeader) +
                                    "1,80.000,80,10,10,,434\n"
                                    "2,59.649,59.64876455017044,10,10,0.5730116721570336,205\n");
  EXPECT_EQ(reading.error, "");
  ASSERT_TRUE(reading.table);
  // An empty mean_silhouette, as for a single cluster, reads as nullopt.
  EXPECT_EQ(reading.table->find(1)->meanSilhouette, std::nullopt);
  EXPECT_EQ(*reading.table->find(2),
            (ClusterCountRow{2, 59.649, 59.64876455017044, 10, 10, 0.5730116721570336, 205}));
  EXPECT_EQ(reading.table->find(3), nullptr);

  // reached_best may not exceed repetitions, 11 against 10 here. mean_silhouette must lie in -1 to
  // 1, and lowest_homogeneity must be at least 0. A repeated k is named at its second row.
  const std::string header = kClusterCountsHeader;
  const struct {
    std::string text;
    const char* error;
  } bad[] = {
      {"k,lowest_homogeneity\n",
       "line 1: the header must be k,lowest_homogeneity,exact_homogeneity,reached_best,"
       "repetitions,mean_silhouette,smallest_cluster"},
      {header + "2,1.5,1.5,11,10,0.5,3\n",
       "line 2: reached_best must be a whole number from 0 to 10, not \"11\""},
      {header + "2,1.5,1.5,1,10,-1.5,3\n",
       "line 2: mean_silhouette must be a number from -1 to 1, not \"-1.5\""},
      {header + "2,-1,1.5,1,10,0.5,3\n",
       "line 2: lowest_homogeneity must be a number of at least 0, not \"-1\""},
      {header + "2,1.5,1.5,1,10,0.5,3\n2,1.5,1.5,1,10,0.5,3\n", "line 3: a second row for k 2"},
  };
  for (const auto& c : bad) {
    const auto table = readText(readClusterCountsFile, c.text);
    EXPECT_FALSE(table.table) << c.text;
    EXPECT_EQ(table.error, c.error);
  }
}

// Each case's pattern number stands in columns 1 to 4 of its line, and anything after column 4 is
// ignored. A blank line gives 0. Only as many lines as there are cases are read.
TEST(PatternNumbers, ReadsColumnsOneToFourOfTheFirstCases) {
  const std::string patnums = "   3\r\n   1\r\n  -1\r\n\r\n  12 after column 4\r\n   9\r\n";
  TextRecordStream all(patnums);
  // For 5 cases, "   3", "   1", "  -1", the blank line and "  12" give 3, 1, -1, 0 and 12. The
  // sixth line is not read.
  EXPECT_EQ(readPatternNumbers(all, 5).patternOfCase, (std::vector<int>{3, 1, -1, 0, 12}));
  TextRecordStream first(patnums);
  // With 2 cases only the first two lines are read.
  EXPECT_EQ(readPatternNumbers(first, 2).patternOfCase, (std::vector<int>{3, 1}));

  const struct {
    std::string text;
    int cases;
    const char* error;
  } bad[] = {
      {patnums, 7, "line 7: the file ends before case 7 of 7"},
      {"   1\r\n****\r\n", 2, "line 2: no pattern number in columns 1-4"},
      {"  1x\r\n", 1, "line 1: no pattern number in columns 1-4"},
  };
  // A fresh stream for each case, since reading uses up the stream.
  for (const auto& c : bad) {
    TextRecordStream stream(c.text);
    const PatternNumbersReading reading = readPatternNumbers(stream, c.cases);
    // On failure there is no pattern list, only the error naming the line.
    EXPECT_FALSE(reading.patternOfCase) << c.text;
    EXPECT_EQ(reading.error, c.error);
  }
}

}  // namespace
}  // namespace ludrak
