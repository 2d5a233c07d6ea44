// Whole runs of korveld in folders that hold memberships.csv, solutions.csv,
// profiles.csv, silhouettes.csv and cluster_counts.csv: the tables of small
// runs against texts worked out by hand, the same on any number of threads,
// the report and clunum.txt as without the tables, and a table that cannot
// be written named on standard error, every table left as it was, while the
// run ends as it would without them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_folder.h"

namespace korveld {
namespace {

using testing::records;
using testing::RunFolder;

const char* const kTables[] = {"memberships.csv", "solutions.csv", "profiles.csv",
                               "silhouettes.csv", "cluster_counts.csv"};

std::string lines(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

const std::string kSolutionsHeader =
    "k,repetition,homogeneity,exact_homogeneity,same_as_best,best,cases_per_cluster";
const std::string kProfilesHeader = "k,cluster,item,cases,cases_answered,percent_code1";
const std::string kSilhouettesHeader = "case,k,cluster,neighbour,silhouette";
const std::string kClusterCountsHeader =
    "k,lowest_homogeneity,exact_homogeneity,reached_best,repetitions,mean_silhouette,"
    "smallest_cluster";

// The worked four patterns (IDIST 4, L = 2: 1,1 x2 / 1,0 / 0,0 / 0,1) with
// two repetitions; case 5 has a pattern number above M.
void writeWorkedRun(const RunFolder& folder, const std::string& line1) {
  folder.write("korveld.in", records({line1, "(I4,2I1)"}));
  folder.write("numpats.txt", records({"    4"}));
  folder.write("patterns.txt", records({"   211", "   110", "   100", "   101"}));
  folder.write("patnums.txt", records({"   1", "   1", "   2", "  -1", "   5", "   3", "   4"}));
  folder.write("clunum.txt", "");
  folder.write("korveld.out", "");
}

void createTables(const RunFolder& folder) {
  for (const char* table : kTables) folder.write(table, "an older table\n");
}

TEST(ResultTables, TheWorkedPatternsGiveTheirTablesOnAnyNumberOfThreads) {
  // Repetition 1 ends in {3, 4} (cluster 1: 2 cases, pair sum 1) and {1, 2}
  // (cluster 2: 3 cases, pair sum 2), repetition 2 in {1, 4} and {2, 3}:
  // the same homogeneity, another partition, so repetition 1 stays the
  // best. Exact: the diameters in the order of the clusters' first
  // patterns, 2/3 + 1/2 = 1.1666666666666665 in binary64 for both.
  const std::string solutions = lines({kSolutionsHeader, "2,1,1.167,1.1666666666666665,1,1,2;3",
                                       "2,2,1.167,1.1666666666666665,0,0,3;2"});
  // Cases 1 and 2 have pattern 1, case 3 pattern 2 (cluster 2); case 4
  // (-1) and case 5 (pattern 5 of 4) have no kept pattern.
  // Without case_ids.csv the case numbers are the ids.
  const std::string memberships =
      lines({"case,id,k2", "1,1,2", "2,2,2", "3,3,2", "4,4,", "5,5,", "6,6,1", "7,7,1"});
  // Cluster 1: 0,0 and 0,1, one case each; cluster 2: 1,1 twice and 1,0.
  const std::string profiles = lines({kProfilesHeader, "2,1,1,2,2,0", "2,1,2,2,2,50",
                                      "2,2,1,3,3,100", "2,2,2,3,3,66.66666666666666"});
  // Squared Euclidean between cases: 1,1 / 1,0 / 0,0 / 0,1 are 1, 2, 1
  // apart in a row, 1,1 and 0,1 are 1 apart. Pattern 1 (two cases, cluster
  // 2): a = (0 + 1) / 2, b = (2 + 1) / 2, width 1 / 1.5. Pattern 2: a =
  // 2 x 1 / 2, b = (1 + 2) / 2, width 0.5 / 1.5. Pattern 3 (cluster 1): a =
  // 1, b = (2 x 2 + 1) / 3, width (5/3 - 1) / (5/3); pattern 4: a = 1, b =
  // (2 x 1 + 2) / 3, width (4/3 - 1) / (4/3), in binary64. The mean over the
  // five cases: (2 x 0.666... + 0.333... + 0.4 + 0.24999999999999994) / 5.
  const std::string silhouettes =
      lines({kSilhouettesHeader, "1,2,2,1,0.6666666666666666", "2,2,2,1,0.6666666666666666",
             "3,2,2,1,0.3333333333333333", "6,2,1,2,0.4", "7,2,1,2,0.24999999999999994"});
  const std::string clusterCounts =
      lines({kClusterCountsHeader, "2,1.167,1.1666666666666665,1,2,0.46333333333333326,2"});

  RunFolder without;
  writeWorkedRun(without, "002 00007 02 02 01 02 4 0 1 01");
  ASSERT_EQ(without.run(), 0) << without.output();
  for (const char* table : kTables) EXPECT_FALSE(std::filesystem::exists(without / table));

  for (int threads : {1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << threads << " threads");
    RunFolder folder;
    writeWorkedRun(folder, "002 00007 02 02 01 02 4 0 1 01");
    createTables(folder);
    ASSERT_EQ(folder.run(threads), 0) << folder.output();
    EXPECT_EQ(folder.output(), "");
    EXPECT_EQ(folder.errors(), "");
    EXPECT_EQ(folder.read("solutions.csv"), solutions);
    EXPECT_EQ(folder.read("memberships.csv"), memberships);
    EXPECT_EQ(folder.read("profiles.csv"), profiles);
    EXPECT_EQ(folder.read("silhouettes.csv"), silhouettes);
    EXPECT_EQ(folder.read("cluster_counts.csv"), clusterCounts);
    EXPECT_EQ(folder.read("korveld.out"), without.read("korveld.out"));
    EXPECT_EQ(folder.read("clunum.txt"), without.read("clunum.txt"));
  }
}

TEST(ResultTables, TheBestColumnMarksTheRepetitionWhoseNumberingTheTablesHold) {
  // Tanimoto over the items both patterns answered: patterns 1 (1 0 0 1,
  // three cases), 2 (0 1 0 0), 3 (1 - 1 1) and 4 (1 1 1 -), two cases
  // each. Both repetitions end in {1, 3, 4} and {2}: 1 and 3 are 1 - 2/3
  // apart, 1 and 4 1 - 1/3, 3 and 4 0, so the pair sum is 6 x 1/3 + 6 x 2/3
  // = 6 and the diameter 6/7 over 7 cases. Repetition 1 numbers {2} first,
  // repetition 2 last; the running binary64 sums of repetition 2 end a last
  // bit lower, so the abridged report shows it as an improvement, and the
  // tables hold its numbering.
  RunFolder folder;
  folder.write("korveld.in", records({"004 00009 02 02 01 02 1 1 1 12", "(I4,4I1)"}));
  folder.write("numpats.txt", records({"    4"}));
  folder.write("patterns.txt", records({"   31001", "   20100", "   21*11", "   2111*"}));
  folder.write("patnums.txt",
               records({"   1", "   1", "   1", "   2", "   2", "   3", "   3", "   4", "   4"}));
  folder.write("clunum.txt", "");
  folder.write("korveld.out", "");
  createTables(folder);
  ASSERT_EQ(folder.run(2), 0) << folder.output();
  EXPECT_EQ(folder.errors(), "");
  const std::string report = folder.read("korveld.out");
  EXPECT_NE(report.find("\r\nNR= 1\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\nNR= 2\r\n"), std::string::npos);
  EXPECT_EQ(folder.read("solutions.csv"),
            lines({kSolutionsHeader, "2,1,0.857,0.8571428571428571,1,0,2;7",
                   "2,2,0.857,0.8571428571428571,1,1,7;2"}));
  EXPECT_EQ(folder.read("memberships.csv"), lines({"case,id,k2", "1,1,1", "2,2,1", "3,3,1", "4,4,2",
                                                   "5,5,2", "6,6,1", "7,7,1", "8,8,1", "9,9,1"}));
  // Cluster 1: item 2 answered by patterns 1 (0) and 4 (1), 2 of 5; item
  // 3 by all, 4 of 7 (4/7 x 100 in binary64); item 4 by 1 and 3, all 1.
  EXPECT_EQ(folder.read("profiles.csv"),
            lines({kProfilesHeader, "2,1,1,7,7,100", "2,1,2,7,5,40", "2,1,3,7,7,57.14285714285714",
                   "2,1,4,7,5,100", "2,2,1,2,2,0", "2,2,2,2,2,100", "2,2,3,2,2,0", "2,2,4,2,2,0"}));
}

// The ids of case_ids.csv, as csvprep wrote them, go into memberships.csv,
// quoted as CSV needs; a file of another number of cases, or a damaged one,
// is named in one warning and the case numbers stand in for the ids. The
// report, clunum.txt and standard output stay as without the file.
TEST(ResultTables, TheIdsComeFromCaseIdsWhereTheyFitTheRun) {
  const std::string digest = ",0123456789abcdef";
  std::vector<std::string> idRows = {"case,id,row_digest"};
  const char* const ids[] = {"Ann", "\"B, b\"", "C", "D", "E", "F", "\"say \"\"G\"\"\""};
  for (int c = 1; c <= 7; ++c) idRows.push_back(std::to_string(c) + "," + ids[c - 1] + digest);
  const struct {
    const char* name;
    std::string caseIds;
    std::string firstRows;  // of memberships.csv, after its header
    std::string warning;
  } cases[] = {
      {"the run's ids", lines(idRows),
       lines(
           {"1,Ann,2", "2,\"B, b\",2", "3,C,2", "4,D,", "5,E,", "6,F,1", "7,\"say \"\"G\"\"\",1"}),
       ""},
      {"other cases", lines({idRows[0], idRows[1]}), "1,1,2\n2,2,2\n",
       "warning: case_ids.csv, the whole file: holds 1 cases, but this run MAPN = 7; "
       "memberships.csv gives the case numbers as ids instead; convert the CSV file again with "
       "csvprep in this folder, or remove case_ids.csv\n"},
      {"damaged", lines({idRows[0], "2,A" + digest}), "1,1,2\n2,2,2\n",
       "warning: case_ids.csv, line 2, column 1: case 1 expected here; memberships.csv gives the "
       "case numbers as ids instead; convert the CSV file again with csvprep in this folder, or "
       "remove case_ids.csv\n"},
  };
  RunFolder without;
  writeWorkedRun(without, "002 00007 02 02 01 02 4 0 1 01");
  ASSERT_EQ(without.run(), 0) << without.output();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunFolder folder;
    writeWorkedRun(folder, "002 00007 02 02 01 02 4 0 1 01");
    createTables(folder);
    folder.write("case_ids.csv", c.caseIds);
    ASSERT_EQ(folder.run(), 0) << folder.output();
    EXPECT_EQ(folder.output(), without.output());
    EXPECT_EQ(folder.errors(), c.warning);
    const std::string memberships = folder.read("memberships.csv");
    EXPECT_TRUE(memberships.starts_with("case,id,k2\n" + c.firstRows)) << memberships;
    EXPECT_EQ(folder.read("korveld.out"), without.read("korveld.out"));
    EXPECT_EQ(folder.read("clunum.txt"), without.read("clunum.txt"));
  }
}

TEST(ResultTables, MissingAnswersGiveTheCasesThatAnsweredEachItem) {
  // The manual's example: patterns 1 (1 1 0 -), 2 (0 - 1 1), 3 (1 1 - 0,
  // two cases) and 4 (- 1 1 0); pattern 1 moves to cluster 1, which then
  // holds 1, 3 and 4 (4 cases, diameter 0.5 / 4), cluster 2 pattern 2.
  RunFolder folder;
  folder.write("korveld.in", records({"004 00006 02 02 01 01 0 1 1 01", "(I4,4I1)"}));
  folder.write("numpats.txt", records({"    4"}));
  folder.write("patterns.txt", records({"   1110*", "   10*11", "   211*0", "   1*110"}));
  folder.write("patnums.txt", records({"   1", "   3", "   2", "  -1", "   3", "   4"}));
  folder.write("clunum.txt", "");
  folder.write("korveld.out", "");
  createTables(folder);
  ASSERT_EQ(folder.run(2), 0) << folder.output();
  EXPECT_EQ(folder.errors(), "");
  EXPECT_EQ(folder.read("solutions.csv"), lines({kSolutionsHeader, "2,1,0.125,0.125,1,1,4;1"}));
  EXPECT_EQ(folder.read("memberships.csv"),
            lines({"case,id,k2", "1,1,1", "2,2,1", "3,3,2", "4,4,", "5,5,1", "6,6,1"}));
  // Item 1: answered by patterns 1 and 3 (3 cases, all 1); item 3 by 1 and
  // 4 (one of two is 1); item 4 by 3 and 4 (3 cases, all 0). Nobody of
  // cluster 2 answered item 2: no percentage.
  EXPECT_EQ(folder.read("profiles.csv"),
            lines({kProfilesHeader, "2,1,1,4,3,100", "2,1,2,4,4,100", "2,1,3,4,2,50", "2,1,4,4,3,0",
                   "2,2,1,1,1,0", "2,2,2,1,0,", "2,2,3,1,1,100", "2,2,4,1,1,100"}));
  // Between cases over the items both answered: 1 and 2 are 1 apart, 1 and
  // 4 0.5, 2 and 3 1, 2 and 4 0.5, the others 0. Pattern 1: a = 0.5 / 3,
  // b = 1. Pattern 3 (two cases): a = 0, b = 1, width 1. Pattern 4: a =
  // 0.5 / 3, b = 0.5. Pattern 2 is alone: 0, its neighbour cluster 1.
  EXPECT_EQ(folder.read("silhouettes.csv"),
            lines({kSilhouettesHeader, "1,2,1,2,0.8333333333333334", "2,2,1,2,1", "3,2,2,1,0",
                   "5,2,1,2,1", "6,2,1,2,0.6666666666666667"}));
  EXPECT_EQ(folder.read("cluster_counts.csv"),
            lines({kClusterCountsHeader, "2,0.125,0.125,1,1,0.7,1"}));
}

TEST(ResultTables, OneClusterHasNoNeighbourAndNoWidth) {
  RunFolder folder;
  writeWorkedRun(folder, "002 00007 01 01 01 02 4 0 1 01");
  createTables(folder);
  ASSERT_EQ(folder.run(), 0) << folder.output();
  EXPECT_EQ(folder.errors(), "");
  EXPECT_EQ(folder.read("silhouettes.csv"),
            lines({kSilhouettesHeader, "1,1,1,,", "2,1,1,,", "3,1,1,,", "6,1,1,,", "7,1,1,,"}));
  // The pair sum of all five cases, 2 + 4 + 2 + 1 + 2 + 1, over 5 cases.
  EXPECT_EQ(folder.read("cluster_counts.csv"), lines({kClusterCountsHeader, "1,2.400,2.4,2,2,,5"}));
}

// Three patterns of twelve items, 4 clusters: the random start puts
// pattern 3 in cluster 1, 1 in 2 and 2 in 3; cluster 4 stays empty.
void writeEmptyClusterRun(const RunFolder& folder, const std::string& line1) {
  folder.write("korveld.in", records({line1, "(I4,12I1)"}));
  folder.write("numpats.txt", records({"    3"}));
  folder.write("patterns.txt",
               records({"   3101100101011", "   1000000000000", "   2111111111101"}));
  folder.write("patnums.txt", records({"   1", "   2", "   3"}));
  folder.write("clunum.txt", "");
  folder.write("korveld.out", "");
}

TEST(ResultTables, AnEmptyClusterHasRowsWithoutCasesAndNoRepetitionNoRows) {
  RunFolder folder;
  writeEmptyClusterRun(folder, "012 00003 04 04 01 01 0 2 2 01");
  createTables(folder);
  ASSERT_EQ(folder.run(), 0) << folder.output();
  EXPECT_EQ(folder.errors(), "");
  EXPECT_EQ(folder.read("solutions.csv"), lines({kSolutionsHeader, "4,1,0.000,0,1,1,2;3;1;0"}));
  EXPECT_EQ(folder.read("memberships.csv"), lines({"case,id,k4", "1,1,2", "2,2,3", "3,3,1"}));
  // A cluster of one pattern is 100 or 0 percent per item: its codes.
  const std::string codesOfCluster[] = {"111111111101", "101100101011", "000000000000"};
  const char* casesOfCluster[] = {"2", "3", "1"};
  std::vector<std::string> profiles = {kProfilesHeader};
  for (int k = 1; k <= 4; ++k) {
    for (int j = 1; j <= 12; ++j) {
      const std::string cell = "4," + std::to_string(k) + "," + std::to_string(j) + ",";
      if (k == 4) {
        profiles.push_back(cell + "0,0,");
      } else {
        const std::string cases = casesOfCluster[k - 1];
        profiles.push_back(cell + cases + "," + cases + "," +
                           (codesOfCluster[k - 1][j - 1] == '1' ? "100" : "0"));
      }
    }
  }
  EXPECT_EQ(folder.read("profiles.csv"), lines(profiles));
  // Every case is 0 from the other cases of its pattern, so pattern 1
  // (three cases) and 3 (two) have width 1 and pattern 2, alone, 0. The
  // matching coefficient puts 1 and 3 0.5 apart, 1 and 2 7/12, 2 and 3
  // 11/12; the empty cluster 4 is nobody's neighbour.
  EXPECT_EQ(folder.read("silhouettes.csv"),
            lines({kSilhouettesHeader, "1,4,2,1,1", "2,4,3,2,0", "3,4,1,2,1"}));
  EXPECT_EQ(folder.read("cluster_counts.csv"),
            lines({kClusterCountsHeader, "4,0.000,0,1,1,0.8333333333333334,0"}));

  // NMAX 0: no repetition, so no cluster count with a best solution.
  RunFolder none;
  writeEmptyClusterRun(none, "012 00003 04 04 01 00 0 2 2 01");
  createTables(none);
  ASSERT_EQ(none.run(), 0) << none.output();
  EXPECT_EQ(none.read("solutions.csv"), lines({kSolutionsHeader}));
  EXPECT_EQ(none.read("memberships.csv"), lines({"case,id", "1,1", "2,2", "3,3"}));
  EXPECT_EQ(none.read("profiles.csv"), lines({kProfilesHeader}));
  EXPECT_EQ(none.read("silhouettes.csv"), lines({kSilhouettesHeader}));
  EXPECT_EQ(none.read("cluster_counts.csv"), lines({kClusterCountsHeader}));
}

TEST(ResultTables, OnlyTheTablesThatExistAreWritten) {
  RunFolder folder;
  writeWorkedRun(folder, "002 00007 02 02 01 02 4 0 1 01");
  folder.write("solutions.csv", "");
  ASSERT_EQ(folder.run(), 0) << folder.output();
  EXPECT_NE(folder.read("solutions.csv"), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "memberships.csv"));
  EXPECT_FALSE(std::filesystem::exists(folder / "profiles.csv"));
  EXPECT_FALSE(std::filesystem::exists(folder / "silhouettes.csv"));
  EXPECT_FALSE(std::filesystem::exists(folder / "cluster_counts.csv"));

  // The widths of cluster_counts.csv need no silhouettes.csv.
  RunFolder counts;
  writeWorkedRun(counts, "002 00007 02 02 01 02 4 0 1 01");
  counts.write("cluster_counts.csv", "");
  ASSERT_EQ(counts.run(), 0) << counts.output();
  EXPECT_EQ(counts.read("cluster_counts.csv"),
            lines({kClusterCountsHeader, "2,1.167,1.1666666666666665,1,2,0.46333333333333326,2"}));
  EXPECT_FALSE(std::filesystem::exists(counts / "silhouettes.csv"));
}

// A table that cannot be written leaves every table as it was, so that
// they never hold the tables of two runs: solutions.csv is a folder, or
// patnums.txt has 3 of MAPN = 7 records (which a run without clunum.txt,
// IFIX 0, never reads otherwise). The run ends as it would without them.
TEST(ResultTables, ATableThatCannotBeWrittenLeavesEveryTableAsItWas) {
  RunFolder without;
  writeWorkedRun(without, "002 00007 02 02 01 02 4 0 0 01");
  without.write("patnums.txt", records({"   1", "   1", "   2"}));
  ASSERT_EQ(without.run(), 0) << without.output();

  for (const char* cause : {"a folder", "short patnums.txt"}) {
    SCOPED_TRACE(cause);
    const bool folderInTheWay = std::string(cause) == "a folder";
    RunFolder folder;
    writeWorkedRun(folder, "002 00007 02 02 01 02 4 0 0 01");
    if (!folderInTheWay) folder.write("patnums.txt", records({"   1", "   1", "   2"}));
    createTables(folder);
    if (folderInTheWay) {
      folder.remove("solutions.csv");
      std::filesystem::create_directory(folder / "solutions.csv");
    }
    ASSERT_EQ(folder.run(), 0) << folder.output();
    EXPECT_EQ(folder.output(), without.output());
    EXPECT_EQ(folder.read("korveld.out"), without.read("korveld.out"));
    const std::string warning =
        folderInTheWay ? "warning: solutions.csv, the whole table: not written: is not a file and "
                         "cannot be replaced; make the file writable, or remove it where the "
                         "table is not wanted; "
                       : "warning: memberships.csv, the whole table: not written: end of file: "
                         "file patnums.txt (unit 8) has no record 4; patnums.txt must give the "
                         "pattern number of each of the MAPN = 7 cases: set MAPN to NCASES of "
                         "tessam.in; ";
    EXPECT_EQ(
        folder.errors(),
        warning +
            "none of the tables memberships.csv, solutions.csv, profiles.csv, "
            "silhouettes.csv and cluster_counts.csv is replaced, so that they never hold tables of two runs: all are as they were; "
            "the report and clunum.txt are written as always\n");
    for (const char* table :
         {"memberships.csv", "profiles.csv", "silhouettes.csv", "cluster_counts.csv"}) {
      EXPECT_EQ(folder.read(table), "an older table\n") << table;
    }
  }
}

}  // namespace
}  // namespace korveld
