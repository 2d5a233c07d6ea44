// The join of memberships.csv onto the user's CSV file: texts worked out by
// hand, where the user's bytes (quotes, separators and line ends inside
// fields, CR LF, a byte-order mark, a last row without a line end, blank
// lines at the end) come back unchanged; and the texts refused, each with
// its place.
#include "membership_join.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion.h"
#include "conversion_error.h"

namespace {

using csvprep::ConversionError;
using csvprep::joinMemberships;
using csvprep::MembershipTable;
using csvprep::Place;
using csvprep::readMembershipTable;

// Two cluster counts of three cases; case 2 was not clustered.
const std::string kMemberships = "case,k2,k3\n1,2,3\n2,,\n3,1,1\n";

struct JoinCase {
  const char* name;
  std::string user;
  char separator;
  std::string joined;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

class MembershipJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(MembershipJoin, KeepsTheUsersBytesAndAppendsTheClusters) {
  const MembershipTable table = readMembershipTable(kMemberships);
  EXPECT_EQ(joinMemberships(GetParam().user, GetParam().separator, table), GetParam().joined);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MembershipJoin,
    testing::Values(JoinCase{"plain_lf", "id,a\n7,1\n8,0\n9,1\n", ',',
                             "id,a,cluster_k2,cluster_k3\n7,1,2,3\n8,0,,\n9,1,1,1\n"},
                    // Quoted fields that hold the separator, a doubled quote and a CR LF
                    // line end; every line ends in CR LF, which each row keeps.
                    JoinCase{
                        "quoted_fields_and_cr_lf",
                        "\"name\",a\r\n\"Smith, J.\",1\r\n\"said \"\"no\"\"\r\non two lines\",0\r\n"
                        "\"\",1\r\n",
                        ',',
                        "\"name\",a,cluster_k2,cluster_k3\r\n\"Smith, J.\",1,2,3\r\n"
                        "\"said \"\"no\"\"\r\non two lines\",0,,\r\n\"\",1,1,1\r\n"},
                    // A byte-order mark stays; the last row has no line end and gets
                    // none; blank lines after it are no rows and stay as they are.
                    JoinCase{"mark_and_no_last_line_end", "\xEF\xBB\xBFid\n1\n2\n3", ',',
                             "\xEF\xBB\xBFid,cluster_k2,cluster_k3\n1,2,3\n2,,\n3,1,1"},
                    JoinCase{"blank_lines_at_the_end", "id\r1\r2\r3\r\r\n\n", ',',
                             "id,cluster_k2,cluster_k3\r1,2,3\r2,,\r3,1,1\r\r\n\n"},
                    // The appended fields take the file's separator; where it would
                    // split them, they are quoted.
                    JoinCase{"semicolons", "a;b\n1,5;0\n0;0\n1;1\n", ';',
                             "a;b;cluster_k2;cluster_k3\n1,5;0;2;3\n0;0;;\n1;1;1;1\n"},
                    JoinCase{"tabs", "a\tb\n1\t0\n0\t0\n1\t1\n", '\t',
                             "a\tb\tcluster_k2\tcluster_k3\n1\t0\t2\t3\n0\t0\t\t\n1\t1\t1\t1\n"},
                    JoinCase{"separator_inside_the_names", "a_b\n1\n0\n1\n", '_',
                             "a_b_\"cluster_k2\"_\"cluster_k3\"\n1_2_3\n0__\n1_1_1\n"}));

TEST(MembershipTableReading, GivesTheClusterOfEveryCaseAndColumn) {
  const MembershipTable table = readMembershipTable(kMemberships);
  EXPECT_EQ(table.clusterCounts, (std::vector<int>{2, 3}));
  EXPECT_EQ(table.clusters, (std::vector<std::uint8_t>{2, 3, 0, 0, 1, 1}));
  EXPECT_EQ(table.caseCount(), 3u);
  // Blank lines at the end are no rows.
  EXPECT_EQ(readMembershipTable("case,k2\r\n1,2\r\n\r\n \n").caseCount(), 1u);
  // A run whose MAPN is 0 has no case rows.
  EXPECT_EQ(readMembershipTable("case,k12\n").caseCount(), 0u);
}

struct BadTable {
  const char* name;
  std::string text;
  Place place;
  std::string message;
};

void PrintTo(const BadTable& c, std::ostream* os) { *os << c.name; }

class MembershipTableRefused : public testing::TestWithParam<BadTable> {};

TEST_P(MembershipTableRefused, NamesThePlace) {
  try {
    readMembershipTable(GetParam().text);
    FAIL() << "accepted";
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.place(), GetParam().place);
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MembershipTableRefused,
    testing::Values(
        BadTable{"empty",
                 "",
                 {0, 0},
                 "is empty: korveld fills it at the end of a run in its folder; run korveld there "
                 "first"},
        BadTable{"not_korvelds_header",
                 "id,k2\n1,1\n",
                 {1, 1},
                 "the header must start with \"case\", as korveld writes it"},
        BadTable{"column_without_count",
                 "case,k2,kx\n1,1,1\n",
                 {1, 3},
                 "\"kx\" is no cluster count column (k2, k3, ...)"},
        BadTable{"cluster_count_twice",
                 "case,id,k2,k2\n",
                 {1, 4},
                 "a second column of the cluster count 2"},
        BadTable{"count_beyond_99",
                 "case,k100\n",
                 {1, 2},
                 "\"k100\" is no cluster count column (k2, k3, ...)"},
        BadTable{"no_cluster_count",
                 "case\n1\n",
                 {1, 0},
                 "holds no cluster count: the korveld run that wrote it ran no repetition (NMAX "
                 "0)"},
        BadTable{"short_row", "case,k2\n1,1\n2\n", {3, 0}, "the row has 1 fields, the header 2"},
        BadTable{
            "long_row", "case,k2\n1,1,1\n", {2, 3}, "the row has more fields than the header's 2"},
        BadTable{"blank_line_between_rows",
                 "case,k2\n1,1\n\n2,1\n",
                 {3, 0},
                 "a blank line between rows; korveld writes none"},
        BadTable{"only_blank_lines",
                 "\n \n",
                 {0, 0},
                 "is empty: korveld fills it at the end of a run in its folder; run korveld there "
                 "first"},
        BadTable{"case_skipped", "case,k2\n1,1\n3,1\n", {3, 1}, "case 2 expected here"},
        BadTable{"cluster_beyond_count",
                 "case,k2,k3\n1,1,4\n",
                 {2, 3},
                 "\"4\" is no cluster of 3 (1 to 3, or empty)"},
        BadTable{"cluster_not_a_number",
                 "case,k2\n1,one\n",
                 {2, 2},
                 "\"one\" is no cluster of 2 (1 to 2, or empty)"},
        BadTable{"quote_left_open",
                 "case,k2\n1,\"1\n",
                 {2, 2},
                 "the quote that opens this field is never closed"}));

// korveld's id column is read, quoted ids too, and is no cluster count.
TEST(MembershipTableReading, TakesTheIdsOrTheCaseNumbers) {
  const MembershipTable withIds = readMembershipTable("case,id,k2\n1,\"a,b\",1\n2,c,\n");
  EXPECT_TRUE(withIds.hasIdColumn);
  EXPECT_EQ(withIds.ids, (std::vector<std::string>{"a,b", "c"}));
  EXPECT_EQ(withIds.clusters, (std::vector<std::uint8_t>{1, 0}));
  EXPECT_EQ(readMembershipTable(kMemberships).ids, (std::vector<std::string>{"1", "2", "3"}));
}

// A run writes at most 99999 cases (MAPN has five columns); the table is
// refused at the first case beyond, not read on.
TEST(MembershipTableReading, RefusesMoreCasesThanKorveldWrites) {
  std::string text = "case,k2\n";
  for (int c = 1; c <= 100001; ++c) text += std::to_string(c) + ",1\n";
  try {
    readMembershipTable(text);
    FAIL() << "accepted";
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.place(), (Place{100001, 1}));
    EXPECT_EQ(std::string(error.what()), "more than 99999 cases, more than korveld writes");
  }
}

// The rows of the CSV file csvprep converted, with their digests.
const std::string kConverted = "\"\",a,b\nx,1,0\ny,0,0\nz,1,1\n";

csvprep::CaseIds caseIdsOf(const std::string& csv) {
  return csvprep::readCaseIds(csvprep::convertCsv(csv, {}).files.caseIds);
}

// The join takes the converted rows only: sorted otherwise, one of them
// edited, or another file of as many rows is refused at its first row that
// is not the converted row of its case.
TEST(MembershipJoinRefused, RowsOtherThanTheConvertedOnes) {
  const MembershipTable table = readMembershipTable(kMemberships);
  const csvprep::CaseIds ids = caseIdsOf(kConverted);
  EXPECT_EQ(joinMemberships(kConverted, ',', table, &ids),
            "\"\",a,b,cluster_k2,cluster_k3\nx,1,0,2,3\ny,0,0,,\nz,1,1,1,1\n");
  // Quoting is no change of a row.
  EXPECT_NO_THROW(joinMemberships("\"\",a,b\n\"x\",1,0\ny,0,0\nz,1,\"1\"\n", ',', table, &ids));
  const struct {
    const char* name;
    std::string user;
    int line;
  } cases[] = {
      {"sorted by another column", "\"\",a,b\ny,0,0\nx,1,0\nz,1,1\n", 2},
      {"an edited row", "\"\",a,b\nx,1,0\ny,0,1\nz,1,1\n", 3},
      {"another file of as many rows", "q\n1\n0\n1\n", 2},
      {"a row over two lines", "\"\",a,b\nx,1,0\n\"y\n\",0,0\nz,1,1\n", 3},
  };
  for (const auto& c : cases) {
    try {
      joinMemberships(c.user, ',', table, &ids);
      ADD_FAILURE() << "accepted: " << c.name;
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.place(), (Place{c.line, 0})) << c.name;
      EXPECT_EQ(std::string(error.what()),
                "this row is not the row csvprep converted as case " +
                    std::to_string(c.line == 2 ? 1 : 2) +
                    " (case_ids.csv holds its digest): join the CSV file that was converted for "
                    "that analysis, unsorted and unedited")
          << c.name;
    }
  }
}

// memberships.csv must be the table of the run korveld.out reports, and
// give the cases and ids of case_ids.csv.
TEST(MembershipJoinRefused, TablesOfAnotherRun) {
  namespace korveld_out = file_layouts::korveld_out;
  const std::string otherRun =
      "memberships.csv does not belong to this korveld.out (other cluster counts or cases): run "
      "korveld again in its folder, then join";
  const std::string twoCases = "case,id,k2\n1,x,1\n2,y,2\n";
  const csvprep::CaseIds ids = caseIdsOf(kConverted);
  const struct {
    const char* name;
    std::string memberships;
    korveld_out::RunSummary run;
    std::string error;  // empty: accepted
  } cases[] = {
      {"the run's", "case,id,k2,k3\n1,x,2,3\n2,y,1,1\n3,z,,\n", {3, {2, 3, 4}}, ""},
      {"another cluster count", "case,k2,k5\n1,1,1\n2,1,1\n3,1,1\n", {3, {2, 3}}, otherRun},
      {"other cases", twoCases, {3, {2}}, otherRun},
      {"no run reported", twoCases, {std::nullopt, {}}, otherRun},
      {"other cases than case_ids.csv",
       twoCases,
       {2, {2}},
       "has 2 cases, but case_ids.csv 3: convert the CSV file again and run tessam and korveld"},
      {"other ids",
       "case,id,k2\n1,x,1\n2,q,1\n3,z,1\n",
       {3, {2}},
       "the id of case 2 is not the one case_ids.csv gives: convert the CSV file again and run "
       "tessam and korveld"},
  };
  for (const auto& c : cases) {
    try {
      csvprep::checkMembershipsOfRun(readMembershipTable(c.memberships), c.run, &ids);
      EXPECT_EQ(c.error, "") << c.name;
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), c.error) << c.name;
    }
  }
}

// The cases and cluster counts of a report, as korveld writes its echo and
// homogeneity tables; the heading that breaks a pattern listing adds none.
TEST(KorveldRunSummary, ReadsTheEchoAndTheHomogeneityRows) {
  const std::string report =
      " L =  16 MAPN =   435 M =  342\r\n NC1 =  2 NC2 =  3 NCS =  1 NMAX =  2\r\n"
      " IDIST = 0 KURZ = 1 IFIX = 1 START =  1\r\n\r\n HOMOGENEITY ACHIEVED OVER ITERATIONS:\r\n"
      " RESPONSE PATTERN NR   1 (NR OF CASES =   2 ) :  1 1\r\n\r\n"
      " HOMOGENEITY ACHIEVED OVER ITERATIONS:\r\n"
      "        3       1    7.250\r\n        3       2*********\r\n\r\n"
      " HOMOGENEITY ACHIEVED OVER ITERATIONS:\r\n        2       1   10.500\r\n";
  const file_layouts::korveld_out::RunSummary run = file_layouts::korveld_out::runSummary(report);
  EXPECT_EQ(run.cases, 435);
  EXPECT_EQ(run.clusterCounts, (std::vector<int>{2, 3}));
}

TEST(MembershipJoinRefused, OtherRowCountsNoHeaderAndNoCsv) {
  const MembershipTable table = readMembershipTable(kMemberships);
  const struct {
    std::string user;
    Place place;
    std::string message;
  } cases[] = {
      {"id\n1\n2\n",
       {0, 0},
       "has 2 rows of cases, but memberships.csv has 3 cases: join the CSV file that csvprep "
       "converted for that analysis"},
      // A blank line between rows is a row, as the conversion counts it.
      {"id\n1\n\n2\n3\n",
       {0, 0},
       "has 4 rows of cases, but memberships.csv has 3 cases: join the CSV file that csvprep "
       "converted for that analysis"},
      {"", {0, 0}, "has no header row"},
      {"id\n1\n2\"\n3\n",
       {3, 1},
       "a quote inside a field that does not start with one; put the whole field in quotes and "
       "write each quote in it twice"},
  };
  for (const auto& c : cases) {
    try {
      joinMemberships(c.user, ',', table);
      ADD_FAILURE() << "accepted: " << c.user;
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.place(), c.place) << c.user;
      EXPECT_EQ(std::string(error.what()), c.message) << c.user;
    }
  }
}

}  // namespace
