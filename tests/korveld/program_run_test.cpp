// Whole runs of korveld on small pattern sets, compared byte for byte with
// reports and membership files worked out by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "run_folder.h"

namespace korveld {
namespace {

using testing::records;
using testing::RunFolder;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

const std::string kColumnHeading = " NR:  NR OF CASES:       RESPONSE PATTERN:";
const std::string kFrequencyText = " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:";
const std::string kHomogeneityHeading = " HOMOGENEITY ACHIEVED OVER ITERATIONS:";

// A member record: pattern number, case count, the codes as " 0"/" 1".
std::string member(const std::string& number, const std::string& cases, const std::string& codes) {
  return " " + number + blanks(8) + cases + blanks(9) + codes;
}

// The second record of a member with 12 codes: codes 11 and 12 land in
// the two number fields, and the record ends there.
std::string memberTail(const std::string& code11, const std::string& code12) {
  return " " + code11 + blanks(8) + code12;
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

std::vector<std::string> reportHeading(const std::string& repetition) {
  return {"", "", "", "NR=" + repetition};
}

// The worked four patterns (IDIST 4, L = 2) with two repetitions.
void writeWorkedRun(const RunFolder& folder, const std::string& line1) {
  folder.write("korveld.in", records({line1, "(I4,2I1)"}));
  folder.write("numpats.txt", records({"    4"}));
  folder.write("patterns.txt", records({"   211", "   110", "   100", "   101"}));
  // Case 5 has a pattern number above M and gets no record.
  folder.write("patnums.txt", records({"   1", "   1", "   2", "  -1", "   5", "   3", "   4"}));
  folder.write("clunum.txt",
               records({"   9", "   9", "   9", "   9", "   9", "   9", "   9", "   9"}));
  folder.write("korveld.out", "an older report\r\n");
}

TEST(ProgramRun, WorkedPatternsFullOutput) {
  std::vector<std::string> report = {
      " L =   2 MAPN =     7 M =    4",
      " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  2",
      " IDIST = 4 KURZ = 0 IFIX = 1 START =  1",
      " RESPONSE PATTERN NR   1 (NR OF CASES =   2 ) :  1 1",
      " RESPONSE PATTERN NR   2 (NR OF CASES =   1 ) :  1 0",
      " RESPONSE PATTERN NR   3 (NR OF CASES =   1 ) :  0 0",
      " RESPONSE PATTERN NR   4 (NR OF CASES =   1 ) :  0 1",
  };
  // Repetition 1 starts from 2, 2, 1, 1 and moves nothing.
  append(report, reportHeading(" 1"));
  append(report, {"", "", "CLUSTER  1: DIAMETER=    0.5000", kColumnHeading, "",
                  member("  3", "  1", " 0 0"), member("  4", "  1", " 0 1"), kFrequencyText,
                  "    1   2", "   0. 50.", " NR OF CASES IN CLUSTER  1 =     2",
                  " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     2"});
  append(report, {"", "", "CLUSTER  2: DIAMETER=    0.6667", kColumnHeading, "",
                  member("  1", "  2", " 1 1"), member("  2", "  1", " 1 0"), kFrequencyText,
                  "    1   2", " 100. 67.", " NR OF CASES IN CLUSTER  2 =     3",
                  " NR OF RESPONSE PATTERNS IN CLUSTER  2 =     2"});
  // Repetition 2 starts from 1, 2, 2, 1, the same criterion.
  append(report, reportHeading(" 2"));
  append(report, {"", "", "CLUSTER  1: DIAMETER=    0.6667", kColumnHeading, "",
                  member("  1", "  2", " 1 1"), member("  4", "  1", " 0 1"), kFrequencyText,
                  "    1   2", "  67.100.", " NR OF CASES IN CLUSTER  1 =     3",
                  " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     2"});
  append(report, {"", "", "CLUSTER  2: DIAMETER=    0.5000", kColumnHeading, "",
                  member("  2", "  1", " 1 0"), member("  3", "  1", " 0 0"), kFrequencyText,
                  "    1   2", "  50.  0.", " NR OF CASES IN CLUSTER  2 =     2",
                  " NR OF RESPONSE PATTERNS IN CLUSTER  2 =     2"});
  append(report, {"", kHomogeneityHeading, "        2       1    1.167",
                  "        2       2    1.167", "", " CLUSTER NUMBERS ON FILE clunum.txt", ""});
  // clunum.txt keeps repetition 1: repetition 2 is not strictly lower.
  const std::string membership = records({"   2", "   2", "   2", "  -1", "   1", "   1"});

  for (int threads : {1, 3}) {
    RunFolder folder;
    writeWorkedRun(folder, "002 00007 02 02 01 02 4 0 1 01");
    ASSERT_EQ(folder.run(threads), 0) << folder.output();
    EXPECT_EQ(folder.output(), "");
    EXPECT_EQ(folder.read("korveld.out"), records(report)) << threads << " threads";
    EXPECT_EQ(folder.read("clunum.txt"), membership) << threads << " threads";
  }
}

TEST(ProgramRun, TheManualsExampleWithMissingAnswers) {
  // Four patterns of four items with missing answers (* in patterns.txt),
  // matching coefficient over the items both patterns answered. The start
  // 2, 2, 1, 1 has the diameters 0 and 1 / 2; pattern 1 moves to cluster 1
  // (gain 0.5, cost (3 x 0 + 0.5) / 4 = 0.125), and nothing moves after.
  const std::vector<std::string> codes = {" 1 1 0-1", " 0-1 1 1", " 1 1-1 0", "-1 1 1 0"};
  std::vector<std::string> report = {
      " L =   4 MAPN =     6 M =    4",
      " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1",
      " IDIST = 0 KURZ = 0 IFIX = 1 START =  1",
      " PATTERNS WITH MISSING ANSWERS =     4 (NR OF CASES =        5 ): PAIRS COMPARED OVER THE "
      "ITEMS BOTH ANSWERED",
      " RESPONSE PATTERN NR   1 (NR OF CASES =   1 ) : " + codes[0],
      " RESPONSE PATTERN NR   2 (NR OF CASES =   1 ) : " + codes[1],
      " RESPONSE PATTERN NR   3 (NR OF CASES =   2 ) : " + codes[2],
      " RESPONSE PATTERN NR   4 (NR OF CASES =   1 ) : " + codes[3],
  };
  append(report, reportHeading(" 1"));
  // Item 1: 3 of the 3 cases that answered it; item 3: 1 of 2; nobody of
  // cluster 2 answered item 2.
  append(report,
         {"", "", "CLUSTER  1: DIAMETER=    0.1250", kColumnHeading, "",
          member("  1", "  1", codes[0]), member("  3", "  2", codes[2]),
          member("  4", "  1", codes[3]), kFrequencyText, "    1   2   3   4", " 100.100. 50.  0.",
          " NR OF CASES IN CLUSTER  1 =     4", " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     3"});
  append(report,
         {"", "", "CLUSTER  2: DIAMETER=    0.0000", kColumnHeading, "",
          member("  2", "  1", codes[1]), kFrequencyText, "    1   2   3   4", "   0.****100.100.",
          " NR OF CASES IN CLUSTER  2 =     1", " NR OF RESPONSE PATTERNS IN CLUSTER  2 =     1"});
  append(report, {"", kHomogeneityHeading, "        2       1    0.125", "",
                  " CLUSTER NUMBERS ON FILE clunum.txt", ""});
  // Case 4 has no kept pattern (tessam left it out).
  const std::string membership = records({"   1", "   1", "   2", "  -1", "   1", "   1"});

  for (int threads : {1, 2}) {
    RunFolder folder;
    folder.write("korveld.in", records({"004 00006 02 02 01 01 0 0 1 01", "(I4,4I1)"}));
    folder.write("numpats.txt", records({"    4"}));
    folder.write("patterns.txt", records({"   1110*", "   10*11", "   211*0", "   1*110"}));
    folder.write("patnums.txt", records({"   1", "   3", "   2", "  -1", "   3", "   4"}));
    folder.write("clunum.txt", "");
    folder.write("korveld.out", "");
    ASSERT_EQ(folder.run(threads), 0) << folder.output();
    EXPECT_EQ(folder.output(), "");
    EXPECT_EQ(folder.read("korveld.out"), records(report)) << threads << " threads";
    EXPECT_EQ(folder.read("clunum.txt"), membership) << threads << " threads";
  }
}

TEST(ProgramRun, MissingAnswersPrintTheirBinary64ValuesRoundedOnce) {
  // Pattern 1 (one case) leaves item 9 unanswered; pattern 2 (nine cases)
  // differs from it in item 1 of the 8 both answered. One cluster: pair
  // sum 1/8 x 9 = 1.125 over 10 cases, a diameter and homogeneity of
  // 0.1125, in binary64 0.11250000000000000277... and so 0.113 with three
  // decimals; the binary32 nearest it, 0.11249999701..., would print 0.112.
  RunFolder folder;
  folder.write("korveld.in", records({"009 00010 01 01 01 01 0 1 1 01", "(I4,9I1)"}));
  folder.write("numpats.txt", records({"    2"}));
  folder.write("patterns.txt", records({"   111111111*", "   9011111110"}));
  folder.write("patnums.txt", records({"   1", "   2", "   2", "   2", "   2", "   2", "   2",
                                       "   2", "   2", "   2"}));
  folder.write("clunum.txt", "");
  folder.write("korveld.out", "");
  folder.write("solutions.csv", "");
  ASSERT_EQ(folder.run(), 0) << folder.output();
  const std::string report = folder.read("korveld.out");
  EXPECT_NE(report.find(records({"CLUSTER  1: DIAMETER=    0.1125"})), std::string::npos) << report;
  EXPECT_NE(report.find(records({kHomogeneityHeading, "        1       1    0.113"})),
            std::string::npos)
      << report;
  EXPECT_EQ(folder.read("solutions.csv"),
            "k,repetition,homogeneity,exact_homogeneity,same_as_best,best,cases_per_cluster\n"
            "1,1,0.113,0.1125,1,1,10\n");
}

TEST(ProgramRun, ACodeReadAsMinusOneIsAMissingAnswer) {
  // L = 51: code 51 stands in the 4-column field of a second record, where
  // tessam writes -1 as it is. Pattern 2 did not answer item 51, so the pair
  // is compared over 50 items (all differ: 1) and item 51 is 100 percent
  // over the one case that answered it.
  std::string numbers1to30 = " ", numbers31to51 = " ", fifties30 = " ", rest = " ";
  for (int j = 1; j <= 51; ++j) {
    char field[8];
    std::snprintf(field, sizeof field, "%4d", j);
    (j <= 30 ? numbers1to30 : numbers31to51) += field;
    if (j <= 30) fifties30 += " 50.";
  }
  for (int j = 31; j <= 50; ++j) rest += " 50.";
  rest += "100.";
  std::vector<std::string> report = {
      " L =  51 MAPN =     2 M =    2", " NC1 =  1 NC2 =  1 NCS =  1 NMAX =  1",
      " IDIST = 0 KURZ = 1 IFIX = 0 START =  1",
      " PATTERNS WITH MISSING ANSWERS =     1 (NR OF CASES =        1 ): PAIRS COMPARED OVER THE "
      "ITEMS BOTH ANSWERED"};
  append(report, reportHeading(" 1"));
  append(report,
         {"", "", "CLUSTER  1: DIAMETER=    0.5000", "", kFrequencyText, numbers1to30,
          kFrequencyText, numbers31to51, fifties30, rest, " NR OF CASES IN CLUSTER  1 =     2",
          " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     2", "", kHomogeneityHeading,
          "        1       1    0.500"});
  RunFolder folder;
  folder.write("korveld.in", records({"051 00002 01 01 01 01 0 1 0 01", "(I4,50I1)"}));
  folder.write("numpats.txt", records({"    2"}));
  folder.write("patterns.txt", records({"   1" + std::string(50, '1'), "   1",
                                        "   1" + std::string(50, '0'), "  -1"}));
  folder.write("patnums.txt", records({"   1", "   2"}));
  folder.write("clunum.txt", "");
  folder.write("korveld.out", "");
  ASSERT_EQ(folder.run(), 0) << folder.output();
  EXPECT_EQ(folder.read("korveld.out"), records(report));
}

TEST(ProgramRun, TwelveVariablesEmptyClusterAndNoClosingMessage) {
  // KURZ 2: listing and member records, no column heading. NC 4 > M 3:
  // the start puts pattern 3 in cluster 1, 1 in 2, 2 in 3, and cluster 4
  // stays empty, so nothing moves and every diameter is 0.
  RunFolder folder;
  folder.write("korveld.in", records({"012 00003 04 04 01 01 0 2 2 01", "(I4,12I1)"}));
  folder.write("numpats.txt", records({"    3"}));
  folder.write("patterns.txt",
               records({"   3101100101011", "   1000000000000", "   2111111111101"}));
  folder.write("patnums.txt", records({"   1", "   2", "   3"}));
  folder.write("clunum.txt", "");
  folder.write("korveld.out", "");

  const std::string codes1 = " 1 0 1 1 0 0 1 0 1 0";  // codes 1-10 of pattern 1; 11, 12 are 1, 1
  const std::string codes2 = " 0 0 0 0 0 0 0 0 0 0";
  const std::string codes3 = " 1 1 1 1 1 1 1 1 1 1";  // 11, 12 are 0, 1
  std::vector<std::string> report = {
      " L =  12 MAPN =     3 M =    3",
      " NC1 =  4 NC2 =  4 NCS =  1 NMAX =  1",
      " IDIST = 0 KURZ = 2 IFIX = 2 START =  1",
      " RESPONSE PATTERN NR   1 (NR OF CASES =   3 ) : " + codes1,
      " RESPONSE PATTERN NR   1 (NR OF CASES =   1 ) : ",
      " RESPONSE PATTERN NR   2 (NR OF CASES =   1 ) : " + codes2,
      " RESPONSE PATTERN NR   0 (NR OF CASES =   0 ) : ",
      " RESPONSE PATTERN NR   3 (NR OF CASES =   2 ) : " + codes3,
      " RESPONSE PATTERN NR   0 (NR OF CASES =   1 ) : ",
  };
  const std::string numbers = "    1   2   3   4   5   6   7   8   9  10  11  12";
  append(report, reportHeading(" 1"));
  append(report,
         {"", "", "CLUSTER  1: DIAMETER=    0.0000", "", member("  3", "  2", codes3),
          memberTail("  0", "  1"), kFrequencyText, numbers,
          " 100.100.100.100.100.100.100.100.100.100.  0.100.", " NR OF CASES IN CLUSTER  1 =     2",
          " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     1"});
  append(report,
         {"", "", "CLUSTER  2: DIAMETER=    0.0000", "", member("  1", "  3", codes1),
          memberTail("  1", "  1"), kFrequencyText, numbers,
          " 100.  0.100.100.  0.  0.100.  0.100.  0.100.100.", " NR OF CASES IN CLUSTER  2 =     3",
          " NR OF RESPONSE PATTERNS IN CLUSTER  2 =     1"});
  append(report,
         {"", "", "CLUSTER  3: DIAMETER=    0.0000", "", member("  2", "  1", codes2),
          memberTail("  0", "  0"), kFrequencyText, numbers,
          "   0.  0.  0.  0.  0.  0.  0.  0.  0.  0.  0.  0.", " NR OF CASES IN CLUSTER  3 =     1",
          " NR OF RESPONSE PATTERNS IN CLUSTER  3 =     1"});
  append(report, {"", "", "CLUSTER  4: DIAMETER=    0.0000", ""});
  append(report, {"", kHomogeneityHeading, "        4       1    0.000"});

  ASSERT_EQ(folder.run(2), 0) << folder.output();
  EXPECT_EQ(folder.read("korveld.out"), records(report));
  EXPECT_EQ(folder.read("clunum.txt"), records({"   2", "   3", "   1"}));
}

TEST(ProgramRun, AbridgedThirtyFiveVariablesOverTwoClusterCounts) {
  // Pattern 1 (1 case) has codes 1 on the odd variables, pattern 2
  // (3 cases) on all 35. Tanimoto: both 18, either 35, differ 17, so the
  // dissimilarity is 3 x 17/35 = 1.4571428 and one cluster of 4 cases has
  // diameter 0.36428571. NC 2 equals M: one pattern per cluster, no move,
  // criterion 0. KURZ 1 reports repetition 1 of each count only (the
  // second reaches the same value), START 5 discards four draws first.
  RunFolder folder;
  std::string odd, all;
  for (int j = 1; j <= 35; ++j) {
    odd += (j % 2 == 1) ? '1' : '0';
    all += '1';
  }
  folder.write("korveld.in", records({"035 00004 01 02 01 02 1 1 1 05", "(I4,35I1)"}));
  folder.write("numpats.txt", records({"    2"}));
  folder.write("patterns.txt", records({"   1" + odd, "   3" + all}));
  folder.write("patnums.txt", records({"   2", "   2", "   1", "   2"}));
  folder.write("clunum.txt", records({"old"}));
  folder.write("korveld.out", "");

  std::string numbers1to30, numbers31to35, hundreds30, oddPercent1to30, oddPercent31to35,
      mixed1to30, mixed31to35;
  for (int j = 1; j <= 35; ++j) {
    char field[8];
    std::snprintf(field, sizeof field, "%4d", j);
    (j <= 30 ? numbers1to30 : numbers31to35) += field;
    const bool oddVariable = j % 2 == 1;
    (j <= 30 ? oddPercent1to30 : oddPercent31to35) += oddVariable ? "100." : "  0.";
    (j <= 30 ? mixed1to30 : mixed31to35) += oddVariable ? "100." : " 75.";
    if (j <= 30) hundreds30 += "100.";
  }
  std::vector<std::string> report = {
      " L =  35 MAPN =     4 M =    2",
      " NC1 =  1 NC2 =  2 NCS =  1 NMAX =  2",
      " IDIST = 1 KURZ = 1 IFIX = 1 START =  5",
  };
  append(report, reportHeading(" 1"));
  append(report,
         {"", "", "CLUSTER  1: DIAMETER=    0.3643", "", kFrequencyText, " " + numbers1to30,
          kFrequencyText, " " + numbers31to35, " " + mixed1to30, " " + mixed31to35,
          " NR OF CASES IN CLUSTER  1 =     4", " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     2"});
  append(report,
         {"", kHomogeneityHeading, "        1       1    0.364", "        1       2    0.364"});
  append(report, reportHeading(" 1"));
  append(report,
         {"", "", "CLUSTER  1: DIAMETER=    0.0000", "", kFrequencyText, " " + numbers1to30,
          kFrequencyText, " " + numbers31to35, " " + hundreds30, " 100.100.100.100.100.",
          " NR OF CASES IN CLUSTER  1 =     3", " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     1"});
  append(report,
         {"", "", "CLUSTER  2: DIAMETER=    0.0000", "", kFrequencyText, " " + numbers1to30,
          kFrequencyText, " " + numbers31to35, " " + oddPercent1to30, " " + oddPercent31to35,
          " NR OF CASES IN CLUSTER  2 =     1", " NR OF RESPONSE PATTERNS IN CLUSTER  2 =     1"});
  append(report, {"", kHomogeneityHeading, "        2       1    0.000",
                  "        2       2    0.000", "", " CLUSTER NUMBERS ON FILE clunum.txt", ""});

  for (int threads : {1, 2}) {
    ASSERT_EQ(folder.run(threads), 0) << folder.output();
    EXPECT_EQ(folder.read("korveld.out"), records(report)) << threads << " threads";
    // The NC 2 solution: pattern 2 in cluster 1, pattern 1 in cluster 2.
    EXPECT_EQ(folder.read("clunum.txt"), records({"   1", "   1", "   2", "   1"}));
  }
}

TEST(ProgramRun, ThirtyFiveVariablesListedAndReportedInFull) {
  // One pattern of 35 codes (7 cases) takes four listing and four member
  // records: 10 codes, then codes 11-12 in the number fields and 13-22,
  // then 23-24 and 25-34, and code 35 alone in the first number field,
  // where the next number field finds no item and ends the record (the
  // listing after its two literals, the member record after the code).
  const std::string codes =
      "1100110011"
      "10"
      "0101010101"
      "01"
      "1111100000"
      "1";
  auto pairs = [&](int from, int to) {  // codes from..to as " 0"/" 1" fields
    std::string text;
    for (int j = from; j <= to; ++j) text += std::string(" ") + codes[j - 1];
    return text;
  };
  auto percent = [&](int from, int to) {
    std::string text = " ";
    for (int j = from; j <= to; ++j) text += codes[j - 1] == '1' ? "100." : "  0.";
    return text;
  };
  std::string numbers1to30;
  for (int j = 1; j <= 30; ++j) {
    char field[8];
    std::snprintf(field, sizeof field, "%4d", j);
    numbers1to30 += field;
  }
  std::vector<std::string> report = {
      " L =  35 MAPN =     0 M =    1",
      " NC1 =  1 NC2 =  1 NCS =  1 NMAX =  1",
      " IDIST = 4 KURZ = 0 IFIX = 0 START =  1",
      " RESPONSE PATTERN NR   1 (NR OF CASES =   7 ) : " + pairs(1, 10),
      " RESPONSE PATTERN NR   1 (NR OF CASES =   0 ) : " + pairs(13, 22),
      " RESPONSE PATTERN NR   0 (NR OF CASES =   1 ) : " + pairs(25, 34),
      " RESPONSE PATTERN NR   1 (NR OF CASES = ",
  };
  append(report, reportHeading(" 1"));
  append(report,
         {"", "", "CLUSTER  1: DIAMETER=    0.0000", kColumnHeading, "",
          member("  1", "  7", pairs(1, 10)), member("  1", "  0", pairs(13, 22)),
          member("  0", "  1", pairs(25, 34)), "   1", kFrequencyText, " " + numbers1to30,
          kFrequencyText, "   31  32  33  34  35", percent(1, 30), percent(31, 35),
          " NR OF CASES IN CLUSTER  1 =     7", " NR OF RESPONSE PATTERNS IN CLUSTER  1 =     1"});
  append(report, {"", kHomogeneityHeading, "        1       1    0.000"});

  RunFolder folder;
  folder.write("korveld.in", records({"035 00000 01 01 01 01 4 0 0 01", "(I4,35I1)"}));
  folder.write("numpats.txt", records({"    1"}));
  folder.write("patterns.txt", records({"   7" + codes}));
  folder.write("patnums.txt", "");
  folder.write("clunum.txt", "kept\r\n");
  folder.write("korveld.out", "");
  ASSERT_EQ(folder.run(), 0) << folder.output();
  EXPECT_EQ(folder.read("korveld.out"), records(report));
  EXPECT_EQ(folder.read("clunum.txt"), "kept\r\n");
}

TEST(ProgramRun, ListingBreaksEveryFiftyPatternsAndRecodes) {
  // NMAX 0: no repetition, only the heading of each homogeneity table;
  // IFIX 0 leaves clunum.txt as it was. Codes are read from 2-column
  // fields, so -3, 2 and 9 can stand in the file; they list as 0, and a
  // case count of 0 or less lists as 1. (-1 is a missing answer.)
  RunFolder folder;
  std::vector<std::string> patterns, report = {
                                         " L =   3 MAPN =     0 M =   52",
                                         " NC1 =  2 NC2 =  3 NCS =  1 NMAX =  0",
                                         " IDIST = 2 KURZ = 0 IFIX = 0 START =  0",
                                     };
  const char* codesRead[] = {" 1 0 1", "-3 2 1", " 9 1 0", " 0 0 0"};
  const char* codesListed[] = {" 1 0 1", " 0 0 1", " 0 1 0", " 0 0 0"};
  for (int i = 1; i <= 52; ++i) {
    char line[64];
    const int cases = (i % 10 == 0) ? -i : i * 19;  // up to 988; some negative
    std::snprintf(line, sizeof line, "%4d%s", cases, codesRead[i % 4]);
    patterns.push_back(line);
    if (i == 51) append(report, {"", kHomogeneityHeading});
    std::snprintf(line, sizeof line, " RESPONSE PATTERN NR %3d (NR OF CASES = %3d ) : %s", i,
                  cases < 1 ? 1 : cases, codesListed[i % 4]);
    report.push_back(line);
  }
  append(report, {"", kHomogeneityHeading, "", kHomogeneityHeading});

  folder.write("korveld.in", records({"003 00000 02 03 01 00 2 0 0 00", "(I4,3I2)"}));
  folder.write("numpats.txt", records({"   52"}));
  folder.write("patterns.txt", records(patterns));
  folder.write("patnums.txt", "");
  folder.write("clunum.txt", "kept as it was\n");
  folder.write("korveld.out", "");
  ASSERT_EQ(folder.run(), 0) << folder.output();
  EXPECT_EQ(folder.read("korveld.out"), records(report));
  EXPECT_EQ(folder.read("clunum.txt"), "kept as it was\n");
}

TEST(ProgramRun, FullTableOfTenThousandPatterns) {
  // M = 10000 fits the table; the echo gives it four columns and the
  // listing three for pattern numbers and case counts, so larger values
  // are written as asterisks. The listing still breaks every 50 records.
  RunFolder folder;
  std::string patterns;
  std::vector<std::string> report = {" L =   3 MAPN =     0 M = ****",
                                     " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  0",
                                     " IDIST = 0 KURZ = 0 IFIX = 0 START =  1"};
  for (int i = 1; i <= 10000; ++i) {
    const int cases = (i % 7 == 0) ? 1000 + i % 9000 : i % 1000 + 1;
    char line[80];
    std::snprintf(line, sizeof line, "%4d%s", cases, (i % 3 == 0) ? "110" : "001");
    patterns += std::string(line) + "\r\n";
    if (i > 50 && i % 50 == 1) append(report, {"", kHomogeneityHeading});
    const std::string number = i > 999 ? "***" : (std::snprintf(line, sizeof line, "%3d", i), line);
    const std::string count =
        cases > 999 ? "***" : (std::snprintf(line, sizeof line, "%3d", cases), line);
    report.push_back(" RESPONSE PATTERN NR " + number + " (NR OF CASES = " + count +
                     " ) : " + ((i % 3 == 0) ? " 1 1 0" : " 0 0 1"));
  }
  append(report, {"", kHomogeneityHeading});
  folder.write("korveld.in", records({"003 00000 02 02 01 00 0 0 0 01", "(I4,3I1)"}));
  folder.write("numpats.txt", records({"10000"}));
  folder.write("patterns.txt", patterns);
  folder.write("patnums.txt", "");
  folder.write("clunum.txt", "");
  folder.write("korveld.out", "");
  ASSERT_EQ(folder.run(), 0) << folder.output();
  EXPECT_EQ(folder.read("korveld.out"), records(report));
}

}  // namespace
}  // namespace korveld
