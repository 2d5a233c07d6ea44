// Runs that stop at a bad input or at a table limit: one error line, exit
// status 1, and everything written before the stop kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "run_folder.h"

namespace korveld {
namespace {

using testing::records;
using testing::RunFolder;

const std::string kOlderReport = "an older report\r\n";
const std::vector<std::string> kEcho = {
    " L =   2 MAPN =     7 M =    4",
    " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  2",
    " IDIST = 4 KURZ = 0 IFIX = 1 START =  1",
};
const std::vector<std::string> kListing = {
    " RESPONSE PATTERN NR   1 (NR OF CASES =   2 ) :  1 1",
    " RESPONSE PATTERN NR   2 (NR OF CASES =   1 ) :  1 0",
    " RESPONSE PATTERN NR   3 (NR OF CASES =   1 ) :  0 0",
    " RESPONSE PATTERN NR   4 (NR OF CASES =   1 ) :  0 1",
};
const std::string kOldMembership = records({"   9", "   9"});

void writeValidRun(const RunFolder& folder) {
  folder.write("korveld.in", records({"002 00007 02 02 01 02 4 0 1 01", "(I4,2I1)"}));
  folder.write("numpats.txt", records({"    4"}));
  folder.write("patterns.txt", records({"   211", "   110", "   100", "   101"}));
  folder.write("patnums.txt", records({"   1", "   1", "   2", "  -1", "   5", "   3", "   4"}));
  folder.write("clunum.txt", kOldMembership);
  folder.write("korveld.out", kOlderReport);
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct ErrorCase {
  const char* name;
  std::function<void(const RunFolder&)> spoil;
  std::string errorStart;  // the error line begins with this
  std::string report;      // korveld.out after the stop
};

TEST(ProgramInputError, StopsWithOneErrorLineAndKeepsWhatWasWritten) {
  const ErrorCase cases[] = {
      {"missing file", [](const RunFolder& f) { f.remove("patnums.txt"); }, "*ERR* IO-21 ",
       kOlderReport},
      {"unreadable field in line 1",
       [](const RunFolder& f) {
         f.write("korveld.in", records({"0A2 00007 02 02 01 02 4 0 1 01", "(I4,2I1)"}));
       },
       "*ERR* IO-07 ", kOlderReport},
      {"empty numpats.txt", [](const RunFolder& f) { f.write("numpats.txt", ""); },
       "*ERR* IO-09 end of file", kOlderReport},
      {"missing line 2",
       [](const RunFolder& f) {
         f.write("korveld.in", records({"002 00007 02 02 01 02 4 0 1 01"}));
       },
       "*ERR* IO-09 end of file", records(kEcho)},
      {"bad record format",
       [](const RunFolder& f) {
         f.write("korveld.in", records({"002 00007 02 02 01 02 4 0 1 01", "(I4,2J1)"}));
       },
       "*ERR* FM-06 ", records(kEcho)},
      {"unclosed record format, named where it was written",
       [](const RunFolder& f) {
         f.write("korveld.in", records({"002 00007 02 02 01 02 4 0 1 01", "(I4,2I1"}));
       },
       "*ERR* PC-04 korveld.in line 2, the format of the patterns.txt records: bad format \"(I4,2I1\" at column 8: "
       "the text ends while a group is open\r\n",
       records(kEcho)},
      {"asterisks in a case count",
       [](const RunFolder& f) {
         f.write("patterns.txt", records({"   211", "****10", "   100", "   101"}));
       },
       "*ERR* IO-07 ", records(joined(kEcho, {kListing[0]}))},
      {"a missing answer read before the bad record",
       [](const RunFolder& f) {
         f.write("patterns.txt", records({"   21*", "****10", "   100", "   101"}));
       },
       "*ERR* IO-07 ",
       records(joined(kEcho, {" PATTERNS WITH MISSING ANSWERS =     1 (NR OF CASES =        2 ): "
                              "PAIRS COMPARED OVER THE ITEMS BOTH ANSWERED",
                              " RESPONSE PATTERN NR   1 (NR OF CASES =   2 ) :  1-1"}))},
      {"fewer pattern records than M",
       [](const RunFolder& f) { f.write("numpats.txt", records({"    5"})); },
       "*ERR* IO-09 end of file",
       records(joined({" L =   2 MAPN =     7 M =    5", kEcho[1], kEcho[2]}, kListing))},
  };
  for (const ErrorCase& c : cases) {
    RunFolder folder;
    writeValidRun(folder);
    c.spoil(folder);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(folder.run(), 1);
    const std::string line = folder.output();
    EXPECT_EQ(line.rfind(c.errorStart, 0), 0u) << line;
    EXPECT_EQ(line.find("\r\n"), line.size() - 2) << line;
    EXPECT_EQ(folder.read("korveld.out"), c.report);
    EXPECT_EQ(folder.read("clunum.txt"), kOldMembership);
  }
}

TEST(ProgramInputError, RunsOutsideTheTablesStopAfterTheEcho) {
  struct LimitCase {
    std::string line1;
    std::string numpats;
    std::string errorLine;
    std::vector<std::string> echo;
  };
  const LimitCase cases[] = {
      {"002 00007 02 02 00 02 4 0 1 01",
       "    4",
       "*ERR* IO-40 korveld.in line 1: NCS = 0; the step between cluster counts must not be 0",
       {kEcho[0], " NC1 =  2 NC2 =  2 NCS =  0 NMAX =  2", kEcho[2]}},
      {"002 00007 00 02 01 02 4 0 1 01",
       "    4",
       "*ERR* IO-40 korveld.in line 1: cluster count 0 of NC1 = 0, NC2 = 2, NCS = 1 is outside 1..100",
       {kEcho[0], " NC1 =  0 NC2 =  2 NCS =  1 NMAX =  2", kEcho[2]}},
      {"101 00007 02 02 01 02 4 0 1 01",
       "    4",
       "*ERR* IO-40 korveld.in line 1: L = 101 exceeds 100 variables",
       {" L = 101 MAPN =     7 M =    4", kEcho[1], kEcho[2]}},
      {"002 00007 02 02 01 02 4 0 1 01",
       "10001",
       "*ERR* IO-40 numpats.txt: M = 10001 exceeds 10000 patterns",
       {" L =   2 MAPN =     7 M = ****", kEcho[1], kEcho[2]}},
  };
  for (const LimitCase& c : cases) {
    RunFolder folder;
    writeValidRun(folder);
    folder.write("korveld.in", records({c.line1, "(I4,2I1)"}));
    folder.write("numpats.txt", records({c.numpats}));
    SCOPED_TRACE(c.line1);
    EXPECT_EQ(folder.run(), 1);
    EXPECT_EQ(folder.output(), c.errorLine + "\r\n");
    EXPECT_EQ(folder.read("korveld.out"), records(c.echo));
    EXPECT_EQ(folder.read("clunum.txt"), kOldMembership);
  }
}

TEST(ProgramInputError, PatternNumbersRunOutWhileSavingTheSolution) {
  // MAPN 9 but patnums.txt has 7 records: the first membership write stops
  // at end of file after the report of repetition 1. Its six records went to
  // the file beside clunum.txt, which keeps its earlier content whole.
  RunFolder folder;
  writeValidRun(folder);
  folder.write("korveld.in", records({"002 00009 02 02 01 02 4 0 1 01", "(I4,2I1)"}));
  EXPECT_EQ(folder.run(2), 1);
  EXPECT_EQ(folder.output().rfind("*ERR* IO-09 end of file", 0), 0u) << folder.output();
  const std::string report = folder.read("korveld.out");
  EXPECT_EQ(report.rfind(records({" L =   2 MAPN =     9 M =    4"}), 0), 0u);
  const std::string lastRecord = records({" NR OF RESPONSE PATTERNS IN CLUSTER  2 =     2"});
  EXPECT_EQ(report.find("NR= 1"), report.rfind("NR="));
  EXPECT_EQ(report.substr(report.size() - lastRecord.size()), lastRecord);
  EXPECT_EQ(folder.read("clunum.txt"), kOldMembership);
}

}  // namespace
}  // namespace korveld
