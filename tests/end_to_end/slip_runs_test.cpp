// The slips a new user makes, each as a small hand-made run of tessam or
// korveld: the warning or hint it prints on standard error, and the files,
// standard output and exit status, which are those of the same run without
// the checks (worked out by hand). A run without slips prints nothing on
// standard error, and --help, --version and a wrong argument answer without
// running.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using test_support::readFile;
using test_support::ScratchFolder;

using Files = std::map<std::string, std::string>;

// Joins the lines as CR LF records, the line ends that tessam and korveld write and that their
// inputs use here; every line, the last too, gets "\r\n". An empty vector gives an empty string,
// and an empty line gives a record that is only "\r\n", as in a report with no ranked counts.
std::string records(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Joins the lines with a bare LF each. Expected standard error is built with this, while files use
// records().
std::string lines(const std::vector<std::string>& texts) {
  std::string text;
  for (const std::string& line : texts) text += line + "\n";
  return text;
}

// What one run leaves behind: the exit status and the whole of both output streams, read back from
// the files the shell wrote.
struct Outcome {
  int exitStatus;
  std::string standardOutput;
  std::string standardError;
};

// Runs the program through the shell inside the folder, with KORVELD_THREADS=1 in its environment,
// and sends its two streams to run.stdout and run.stderr in that folder. The path and the program
// are wrapped in single quotes, but the arguments are not, so the shell splits them: "--help
// extra" reaches the program as two arguments, which the korveld_two case relies on.
Outcome run(const fs::path& folder, const std::string& program, const std::string& arguments = "") {
  const std::string command = "cd '" + folder.string() + "' && KORVELD_THREADS=1 '" + program +
                              "' " + arguments + " > run.stdout 2> run.stderr";
  // std::system returns a wait status. A normal exit gives its code, and a run ended by a signal
  // gives -1, which no case expects, so such a run fails the status check.
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder / "run.stdout"),
          readFile(folder / "run.stderr")};
}

// Makes a scratch folder named "slip-" plus the case name and writes each input file into it under
// its map key, so every case gets its own folder.
ScratchFolder folderWith(const std::string& name, const Files& files) {
  ScratchFolder folder("slip-" + name);
  for (const auto& [file, content] : files) folder.write(file, content);
  return folder;
}

// One slip case: the program to run, the files to lay down before it, the files to compare
// afterwards, and what the two streams and the exit status must be.
struct SlipRun {
  std::string name;
  std::string program;  // TESSAM_PROGRAM or KORVELD_PROGRAM
  Files input;
  Files expected;  // files compared whole after the run
  // 0 for runs that only warn, and 1 for runs that stop on an "*ERR*" line.
  int exitStatus;
  std::string outputStart;  // standard output, or its start for an error line
  // Compared whole: the exact warning or hint lines, each ending in LF.
  std::string standardError;
};

// GoogleTest prints a parameter through this overload, so a failing case shows its name rather
// than a dump of its bytes.
void PrintTo(const SlipRun& slip, std::ostream* os) { *os << slip.name; }

// ---- tessam ------------------------------------------------------------

const std::string kOpening = " DATA EXPECTED ON FILE tessam.dat, MISSING DATA CODED -1";

// The abridged report of a run with MINCNT 1: heading, ranked counts, total.
std::string abridgedReport(const std::string& rankedCounts, const std::string& total) {
  // The empty rankedCounts of a run that keeps no pattern still gives a record, a bare "\r\n",
  // between the heading and the total.
  return records({kOpening, "          ABSOLUTE FREQUENCIES OF RESPONSE PATTERNS",
                  "          (PATTERNS .LT.    1 IGNORED):", rankedCounts,
                  " NR OF RESPONDENTS = " + total,
                  " NR OF SUBJECTS AND RESPONSE PATTERNS WRITTEN TO FILE patterns.txt",
                  " PATTERN NUMBERS ON FILE patnums.txt"});
}

// tessam.in for two variables, MINCNT 1, abridged output.
std::string tessamIn(const std::string& cases, const std::string& format) {
  return records({cases, "02", "00", "00001", format, "01", "1", "2"});
}

// tessam needs every output file to exist before it starts (see tessam_output_missing), so each
// tessam case lays these down empty and then adds its own inputs.
const Files kEmptyTessamOutputs = {
    {"tessam.out", ""}, {"patterns.txt", ""}, {"patnums.txt", ""}, {"numpats.txt", ""}};

// Takes the first map by value and lets each entry of the second replace the one of the same name.
// For example, with(kEarlierPatternFiles, ...) keeps the seeded patterns.txt and numpats.txt and
// adds tessam.in and tessam.dat.
Files with(Files files, const Files& more) {
  for (const auto& [name, content] : more) files[name] = content;
  return files;
}

// Shared tail of the M = 0 warning, appended after the counts of the run that kept nothing.
const std::string kMissingPatternsMeaning =
    "korveld has nothing to cluster: a pattern is kept when its cases have at most NMISS missing codes and "
    "their weights add up to MINCNT or more; lower MINCNT (tessam.in line 4), raise NMISS (line 3), or "
    "check the weights (a blank weight field reads as 0)";

// Each case weighs 0.01: the counts 0.02 and 0.01 truncate to 0, below MINCNT.
const SlipRun kWeightsWithoutPoint{
    "weights_without_point",
    TESSAM_PROGRAM,
    with(kEmptyTessamOutputs,
         {{"tessam.in", tessamIn("00004", "(2I2,F5.2)")},
          {"tessam.dat", records({" 1 0    1", " 1 0    1", " 0 1    1", " 1 1    1"})}}),
    {{"tessam.out", abridgedReport("", "      0")},
     {"patterns.txt", ""},
     {"patnums.txt", records({"  -1", "  -1", "  -1", "  -1"})},
     {"numpats.txt", records({"    0"})}},
    0,
    "",
    lines(
        {"warning: tessam.dat, records 1 to 4 (4 records): the weight \"    1\" in columns 5-9 has no "
         "decimal point, so the format reads it with 2 implied decimals as 0.01; an F field with decimals "
         "divides a number written without a point, so the weights and every count built on them are too "
         "small: write the weights with a decimal point (1.00) or read them with no decimals (F5.0)",
         "warning: numpats.txt, record 1: M = 0: no pattern was kept of 4 cases (NMISS = 0, MINCNT = 1); " +
             kMissingPatternsMeaning})};

// Codes written two columns apart, read one column each: the codes come
// from columns 1 and 2 (blank and a digit), the weight from columns 3-7
// (" 0 1." is 1.0, " 1 1." is 11.0), and columns 8-9 are never read.
const SlipRun kTwoColumnCodesReadAsOne{
    "two_column_codes_read_as_one",
    TESSAM_PROGRAM,
    with(kEmptyTessamOutputs,
         {{"tessam.in", tessamIn("00004", "(2I1,F5.2)")},
          {"tessam.dat", records({" 1 0 1.00", " 1 1 1.00", " 0 1 1.00", " 1 0 1.00"})}}),
    {{"tessam.out", abridgedReport("     13    11", "     24")},
     {"patterns.txt", records({"  1301", "  1100"})},
     {"patnums.txt", records({"   1", "   1", "   2", "   1"})},
     {"numpats.txt", records({"    2"})}},
    0,
    "",
    lines(
        {"warning: tessam.dat, records 1 to 4 (4 records): text in columns 8-9, beyond column 7, the last "
         "one the format (2I1,F5.2) reads; the records are wider than the format (tessam.in line 5), so part "
         "of each record is never read: usually a code takes more columns than its field (codes written two "
         "columns apart need I2 fields) or L is too small; make the format read every column that holds a "
         "code or the weight"})};

// The data code yes as 2 and no as 1. tessam still counts the patterns unchanged: two cases share
// (2,1) and one has (1,2), so patterns.txt holds "   2" followed by codes 2 1, then "   1"
// followed by 1 2, for a total of 3. The run only warns, so its files are those of the same run
// without the check.
const SlipRun kCodesOneAndTwo{
    "codes_one_and_two",
    TESSAM_PROGRAM,
    with(kEmptyTessamOutputs, {{"tessam.in", tessamIn("00003", "(2I2,F5.2)")},
                               {"tessam.dat", records({" 2 1 1.00", " 2 1 1.00", " 1 2 1.00"})}}),
    {{"tessam.out", abridgedReport("      2     1", "      3")},
     {"patterns.txt", records({"   221", "   112"})},
     {"patnums.txt", records({"   1", "   1", "   2"})},
     {"numpats.txt", records({"    2"})}},
    0,
    "",
    lines(
        {"warning: tessam.dat, cases 1 to 3 (3 cases): codes other than 1, 0 and -1 (2), the first code 2 "
         "for variable 1 of case 1; the suite expects 1 = yes, 0 = no and -1 = missing; korveld counts a "
         "code of one digit other than 1 (2 to 9) as 0, so a coding such as 1 = no, 2 = yes inverts the "
         "analysis: recode the data to 1, 0 and -1"})};

// The errors below stop the run after the opening record; the pattern
// files keep what they held.
const Files kStoppedAfterOpening = {{"tessam.out", records({kOpening})},
                                    {"patterns.txt", "earlier\r\n"},
                                    {"numpats.txt", "    7\r\n"}};
// Seeds patterns.txt and numpats.txt with recognisable text, so the stopped runs below can show
// that neither file was rewritten. patnums.txt is written but not compared, because
// kStoppedAfterOpening does not list it.
const Files kEarlierPatternFiles = {{"tessam.out", ""},
                                    {"patterns.txt", "earlier\r\n"},
                                    {"patnums.txt", ""},
                                    {"numpats.txt", "    7\r\n"}};

// tessam.dat is written by hand with bare CR after each record. The two records read as one line,
// so the second read hits end of file and the run stops with IO-09 after the opening record.
const SlipRun kOldMacLineEnds{
    "old_mac_line_ends",
    TESSAM_PROGRAM,
    with(kEarlierPatternFiles, {{"tessam.in", tessamIn("00002", "(2I2,F5.2)")},
                                {"tessam.dat", " 1 0 1.00\r 1 1 1.00\r"}}),
    kStoppedAfterOpening,
    1,
    "*ERR* IO-09 end of file: file tessam.dat",
    lines(
        {"hint: tessam.dat ends its lines with a carriage return alone (old Mac line ends), so its lines run "
         "together: save it with LF or CR LF line ends"})};

// The three bytes stand before the first record of tessam.in, so that record no longer reads as a
// number and the run stops with IO-07 at tessam.in, record 1.
const SlipRun kByteOrderMark{
    "byte_order_mark",
    TESSAM_PROGRAM,
    with(kEarlierPatternFiles, {{"tessam.in", "\xEF\xBB\xBF" + tessamIn("00002", "(2I2,F5.2)")},
                                {"tessam.dat", records({" 1 0 1.00", " 1 1 1.00"})}}),
    kStoppedAfterOpening,
    1,
    "*ERR* IO-07 file tessam.in, record 1",
    lines(
        {"hint: tessam.in starts with a byte-order mark (the bytes 239 187 191 that some editors put before "
         "UTF-8 text), which its first record reads as characters: save the file as plain text without a "
         "byte-order mark"})};

// With (2I2,F5.2) the first I2 field of "1,0,1.00" is "1,", which is not a number, so the run
// stops at record 1 of tessam.dat.
const SlipRun kCommaSeparated{
    "comma_separated",
    TESSAM_PROGRAM,
    with(kEarlierPatternFiles, {{"tessam.in", tessamIn("00002", "(2I2,F5.2)")},
                                {"tessam.dat", records({"1,0,1.00", "1,1,1.00"})}}),
    kStoppedAfterOpening,
    1,
    "*ERR* IO-07 file tessam.dat, record 1",
    lines(
        {"hint: tessam.dat holds commas: its records are read in fixed columns, not as comma-separated "
         "values; write each value in the columns its format gives it, without commas"})};

// A leading tab fills column 1, so the fields read tabs and digits together, and the run stops at
// record 1 as in the comma case.
const SlipRun kTabSeparated{
    "tab_separated",
    TESSAM_PROGRAM,
    with(kEarlierPatternFiles, {{"tessam.in", tessamIn("00002", "(2I2,F5.2)")},
                                {"tessam.dat", records({"\t1\t0\t1.00", "\t1\t1\t1.00"})}}),
    kStoppedAfterOpening,
    1,
    "*ERR* IO-07 file tessam.dat, record 1",
    lines(
        {"hint: tessam.dat holds tab characters: its records are read in fixed columns, where a tab counts "
         "as one character, not as blanks up to a stop; replace the tabs by blanks so that every value "
         "stands in its columns"})};

// Every tessam file but numpats.txt is present. Only tessam.out is compared: it must still hold
// "earlier", which shows the run stopped before writing anything.
const SlipRun kTessamOutputMissing{
    "tessam_output_missing",
    TESSAM_PROGRAM,
    {{"tessam.in", tessamIn("00002", "(2I2,F5.2)")},
     {"tessam.dat", records({" 1 0 1.00", " 1 1 1.00"})},
     {"tessam.out", "earlier\r\n"},
     {"patterns.txt", ""},
     {"patnums.txt", ""}},
    {{"tessam.out", "earlier\r\n"}},
    1,
    "*ERR* IO-21 file numpats.txt does not exist",
    lines(
        {"hint: every file of a run must exist before it starts, the output files too: create numpats.txt "
         "empty (for example with: touch numpats.txt) and run tessam again"})};

// ---- korveld -----------------------------------------------------------

const std::string kFrequencyText = " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:";
// The closing lines below appear in the cases that run with IFIX = 1 and are absent from the two
// IFIX = 0 cases (numbers_not_in_their_columns and the pair-sum case).
const std::string kHomogeneityHeading = " HOMOGENEITY ACHIEVED OVER ITERATIONS:";
const std::vector<std::string> kClosing = {"", " CLUSTER NUMBERS ON FILE clunum.txt", ""};

// The worked four patterns of the clustering tests: (1,1) with two cases,
// (1,0), (0,0), (0,1) with one; case 5 of patnums.txt names no pattern.
const std::string kWorkedPatterns = records({"   211", "   110", "   100", "   101"});
// Seven cases, one record each. Case 4 carries -1, and its clunum.txt record stays -1 in every
// expected partition below.
const std::string kWorkedPatternNumbers =
    records({"   1", "   1", "   2", "  -1", "   5", "   3", "   4"});

// korveld.in has two lines: the fixed-column numbers and the pattern format. numpats.txt holds M,
// which by default is "    4" to match the four worked patterns. korveld.out and clunum.txt start
// with old text, so a case can show whether the run rewrote them; clunum.txt keeps "old" wherever
// nothing is clustered.
Files korveldInput(const std::string& line1, const std::string& format, const std::string& patterns,
                   const std::string& patternCount = "    4") {
  return {{"korveld.in", records({line1, format})},
          {"numpats.txt", records({patternCount})},
          {"patterns.txt", patterns},
          {"patnums.txt", kWorkedPatternNumbers},
          {"korveld.out", "an older report\r\n"},
          {"clunum.txt", "old\r\n"}};
}

// Flattens the report parts in order into one list of lines, for records().
std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<std::string> echo(const std::string& line1, const std::string& line2,
                              const std::string& line3) {
  return {line1, line2, line3};
}

// An abridged cluster block (no column heading, no member records).
std::vector<std::string> clusterBlock(int k, const std::string& diameter,
                                      const std::string& numbers, const std::string& percents,
                                      const std::string& cases, const std::string& patterns) {
  // The number is written with a leading blank, so cluster 1 is headed "CLUSTER  1:" with two
  // blanks after the word.
  const std::string number = " " + std::to_string(k);
  return {"",
          "",
          "CLUSTER " + number + ": DIAMETER=" + diameter,
          "",
          kFrequencyText,
          numbers,
          percents,
          " NR OF CASES IN CLUSTER " + number + " = " + cases,
          " NR OF RESPONSE PATTERNS IN CLUSTER " + number + " = " + patterns};
}

// The heading of the first repetition, NR = 1. Every case that clusters here runs with NMAX = 1,
// so only this heading appears.
const std::vector<std::string> kFirstReportHeading = {"", "", "", "NR= 1"};

// With NMAX 1 the only repetition starts from 2, 2, 1, 1: clusters {3, 4}
// and {1, 2}. These are the clunum.txt records of that partition.
const std::string kStartPartitionMembership =
    records({"   2", "   2", "   2", "  -1", "   1", "   1"});

// Numbers written with single blanks are read in fixed columns. Columns 5-9 hold "218 2", which
// the echo shows read as MAPN = 2182. NC1 = 6 lies above NC2 = 1 with NCS = 1, so no cluster count
// is run, clunum.txt keeps "old", and the report ends after the echo and the two pattern lines
// read with L = 10.
const SlipRun kNumbersNotInTheirColumns{
    "numbers_not_in_their_columns",
    KORVELD_PROGRAM,
    korveldInput("10 2218 2 6 1 10 1 1 1 1", "(I4,10I1)",
                 records({"   31011001010", "   10100110101"}), "    2"),
    {{"korveld.out",
      records({" L =  10 MAPN =  2182 M =    2", " NC1 =  6 NC2 =  1 NCS =  1 NMAX =  1",
               " IDIST = 0 KURZ = 0 IFIX = 0 START =  0",
               " RESPONSE PATTERN NR   1 (NR OF CASES =   3 ) :  1 0 1 1 0 0 1 0 1 0",
               " RESPONSE PATTERN NR   2 (NR OF CASES =   1 ) :  0 1 0 0 1 1 0 1 0 1"})},
     {"clunum.txt", "old\r\n"}},
    0,
    "",
    lines(
        {"warning: korveld.in, line 1, columns 4-7: \"2218\" in columns 4-7 does not stand within the "
         "columns of one number (nor do 4 more), so the line reads as L = 10, MAPN = 2182, NC1 = 6, NC2 = 1, "
         "NCS = 1, NMAX = 1, IDIST = 0, KURZ = 0, IFIX = 0, START = 0; the numbers of line 1 are read in "
         "fixed columns, not separated by blanks: L 1-3, MAPN 5-9, NC1 11-12, NC2 14-15, NCS 17-18, NMAX "
         "20-21, IDIST 23, KURZ 25, IFIX 27, START 29-30; write each number within its columns, as ludrak "
         "does (for example 006 01250 02 06 01 10 0 1 1 05)",
         "warning: korveld.in, line 1, columns 11-18: NC1 = 6, NC2 = 1, NCS = 1 give no cluster count to "
         "run; nothing is clustered and clunum.txt is not written: with a positive step NCS, NC1 must not be "
         "above NC2 (a negative NCS counts down from NC1 to NC2)"})};

// MAPN = 4 makes clunum.txt cover cases 1-4 only. The diameters bear out the rule that a diameter
// is the sum of the codes that differ between pairs of cases, divided by the number of cases.
// Cluster 2 holds (1,1) twice and (1,0): pairs differing 0, 1 and 1 give 2/3 = 0.6667. Cluster 1,
// (0,0) and (0,1), gives 1/2 = 0.5. The homogeneity line adds these, 1.167.
const SlipRun kCasesGivenAsPatterns{
    "cases_given_as_patterns",
    KORVELD_PROGRAM,
    korveldInput("002 00004 02 02 01 01 4 1 1 01", "(I4,2I1)", kWorkedPatterns),
    {{"korveld.out",
      records(
          concat({echo(" L =   2 MAPN =     4 M =    4", " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1",
                       " IDIST = 4 KURZ = 1 IFIX = 1 START =  1"),
                  kFirstReportHeading,
                  clusterBlock(1, "    0.5000", "    1   2", "   0. 50.", "    2", "    2"),
                  clusterBlock(2, "    0.6667", "    1   2", " 100. 67.", "    3", "    2"),
                  {"", kHomogeneityHeading, "        2       1    1.167"},
                  kClosing}))},
     {"clunum.txt", records({"   2", "   2", "   2", "  -1"})}},
    0,
    "",
    lines(
        {"warning: korveld.in, line 1, columns 5-9: MAPN = 4, but patnums.txt holds 7 records, one per case "
         "(4 is M, the number of patterns); clunum.txt gets a record for the first 4 cases only; MAPN is the "
         "number of cases, NCASES of tessam.in: set it to 7"})};

// L = 1 reads only the first code: clusters {3, 4} (codes 0) and {1, 2}
// (codes 1) have diameter 0, so nothing moves.
const SlipRun kOneVariableTooFew{
    "one_variable_too_few",
    KORVELD_PROGRAM,
    korveldInput("001 00007 02 02 01 01 4 1 1 01", "(I4,1I1)", kWorkedPatterns),
    {{"korveld.out",
      records(
          concat({echo(" L =   1 MAPN =     7 M =    4", " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1",
                       " IDIST = 4 KURZ = 1 IFIX = 1 START =  1"),
                  kFirstReportHeading,
                  clusterBlock(1, "    0.0000", "    1", "   0.", "    2", "    2"),
                  clusterBlock(2, "    0.0000", "    1", " 100.", "    3", "    2"),
                  {"", kHomogeneityHeading, "        2       1    0.000"},
                  kClosing}))},
     {"clunum.txt", kStartPartitionMembership}},
    0,
    "",
    lines(
        {"warning: patterns.txt, records 1 to 4 (4 records): the record holds 2 codes after its 4-column "
         "case count, but L = 1 in korveld.in; L must be the L of tessam.in: with a smaller L the last codes "
         "are dropped, with a larger one codes are read from blank columns as 0; set L (korveld.in line 1, "
         "columns 1-3) to 2 and the format to (I4,2I1)"})};

// (I3,2I1) reads a blank count (1 after recoding) and the codes one column
// early: (0,1), (1,1), (1,0), (1,0). Cluster {3, 4} has diameter 0, {1, 2}
// one differing code between two cases, 0.5; no move lowers 0.5.
const SlipRun kCountReadFromThreeColumns{
    "count_read_from_three_columns",
    KORVELD_PROGRAM,
    korveldInput("002 00007 02 02 01 01 4 1 1 01", "(I3,2I1)", kWorkedPatterns),
    {{"korveld.out",
      records(
          concat({echo(" L =   2 MAPN =     7 M =    4", " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1",
                       " IDIST = 4 KURZ = 1 IFIX = 1 START =  1"),
                  kFirstReportHeading,
                  clusterBlock(1, "    0.0000", "    1   2", " 100.  0.", "    2", "    2"),
                  clusterBlock(2, "    0.5000", "    1   2", "  50.100.", "    2", "    2"),
                  {"", kHomogeneityHeading, "        2       1    0.500"},
                  kClosing}))},
     {"clunum.txt", kStartPartitionMembership}},
    0,
    "",
    lines(
        {"warning: patterns.txt, records 1 to 4 (4 records): the format (I3,2I1) reads the case count from "
         "columns 1-3 and the codes from columns 4-5; tessam writes each pattern as a 4-column case count and "
         "then one column per code, so this format misreads the counts and shifts the codes: read "
         "patterns.txt with (I4,2I1) (korveld.in line 2)"})};

// The worked patterns coded 2 = yes, 1 = no load as their complements:
// the same dissimilarities and partition, the percentages of code 1 flipped.
// Patterns 1, 2 and 4 hold a code 2.
const SlipRun kPatternCodesOneAndTwo{
    "pattern_codes_one_and_two",
    KORVELD_PROGRAM,
    korveldInput("002 00007 02 02 01 01 4 1 1 01", "(I4,2I1)",
                 records({"   222", "   121", "   111", "   112"})),
    {{"korveld.out",
      records(
          concat({echo(" L =   2 MAPN =     7 M =    4", " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1",
                       " IDIST = 4 KURZ = 1 IFIX = 1 START =  1"),
                  kFirstReportHeading,
                  clusterBlock(1, "    0.5000", "    1   2", " 100. 50.", "    2", "    2"),
                  clusterBlock(2, "    0.6667", "    1   2", "   0. 33.", "    3", "    2"),
                  {"", kHomogeneityHeading, "        2       1    1.167"},
                  kClosing}))},
     {"clunum.txt", kStartPartitionMembership}},
    0,
    "",
    lines(
        {"warning: patterns.txt, patterns 1 to 4 (3 patterns): codes other than 1 and 0, the first code 2 "
         "for variable 1 of pattern 1; korveld counts every code but 1 as 0, so a coding such as 1 = no, 2 = "
         "yes inverts the analysis: recode the data for tessam to 1 = yes, 0 = no and -1 = missing"})};

const SlipRun kPatternFilesOfTwoRuns{
    "pattern_files_of_two_runs",
    KORVELD_PROGRAM,
    korveldInput("002 00007 02 02 01 00 4 1 1 01", "(I4,2I1)", kWorkedPatterns, "    3"),
    {{"korveld.out", records(concat({echo(" L =   2 MAPN =     7 M =    3",
                                          " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  0",
                                          " IDIST = 4 KURZ = 1 IFIX = 1 START =  1"),
                                     {"", kHomogeneityHeading},
                                     kClosing}))},
     {"clunum.txt", "old\r\n"}},
    0,
    "",
    lines(
        {"warning: numpats.txt, record 1: M = 3, but patterns.txt holds 1 more record after the patterns "
         "read; the pattern files come from different tessam runs or were edited, and the patterns after M "
         "are never clustered: run tessam again so that numpats.txt, patterns.txt and patnums.txt belong "
         "together",
         "warning: korveld.in, line 1, columns 20-21: NMAX = 0 repetitions; no cluster count gets a "
         "repetition, so nothing is clustered and clunum.txt is not written: set NMAX to 1 or more"})};

// One cluster of 5000 + 5000 cases, differing in their one code: the pair
// sum 25000000 passes 2^24 (and is still exact), the diameter is 2500.
const SlipRun kPairSumPastExactWholeNumbers{
    "pair_sum_past_exact_whole_numbers",
    KORVELD_PROGRAM,
    korveldInput("001 10000 01 01 01 01 4 1 0 01", "(I4,1I1)", records({"50001", "50000"}),
                 "    2"),
    {{"korveld.out",
      records(
          concat({echo(" L =   1 MAPN = 10000 M =    2", " NC1 =  1 NC2 =  1 NCS =  1 NMAX =  1",
                       " IDIST = 4 KURZ = 1 IFIX = 0 START =  1"),
                  kFirstReportHeading,
                  clusterBlock(1, " 2500.0000", "    1", "  50.", "10000", "    2"),
                  {"", kHomogeneityHeading, "        1       1 2500.000"}}))},
     {"clunum.txt", "old\r\n"}},
    0,
    "",
    lines(
        {"warning: korveld.out, NC=1, NR=1, cluster 1: a pair sum (diameter times cases) of 25000000 passes "
         "2^24 = 16777216; past 2^24 binary32 no longer holds every whole number, so the running sums of the "
         "relocation can drift from the true criterion: the homogeneity values and diameters of this run may "
         "be off (large case counts can even give negative diameters); compare solutions whose "
         "homogeneities lie close with care"})};

// Ends in LF itself, so the two cases that share it pass it as it stands, without lines().
const std::string kRunTessamFirst =
    "hint: korveld clusters the patterns that tessam writes to numpats.txt, patterns.txt and patnums.txt: run "
    "tessam first, in the same folder\n";

// numpats.txt, patterns.txt and patnums.txt exist but are empty, as if created before any tessam
// run. The first read, of numpats.txt, finds end of file, and both output files must keep their
// old text.
const SlipRun kKorveldBeforeTessam{
    "korveld_before_tessam",
    KORVELD_PROGRAM,
    with(korveldInput("002 00007 02 02 01 01 4 1 1 01", "(I4,2I1)", ""),
         {{"numpats.txt", ""}, {"patnums.txt", ""}}),
    {{"korveld.out", "an older report\r\n"}, {"clunum.txt", "old\r\n"}},
    1,
    "*ERR* IO-09 end of file: file numpats.txt",
    kRunTessamFirst};

// Drops numpats.txt from the map, so the folder lacks the file altogether. This gives IO-21, where
// the empty file of the case above gives IO-09.
Files withoutNumpats() {
  Files files = korveldInput("002 00007 02 02 01 01 4 1 1 01", "(I4,2I1)", kWorkedPatterns);
  files.erase("numpats.txt");
  return files;
}

const SlipRun kPatternFileMissing{"pattern_file_missing",
                                  KORVELD_PROGRAM,
                                  withoutNumpats(),
                                  {{"korveld.out", "an older report\r\n"}},
                                  1,
                                  "*ERR* IO-21 file numpats.txt does not exist",
                                  kRunTessamFirst};

const SlipRun kAsterisksForACaseCount{
    "asterisks_for_a_case_count",
    KORVELD_PROGRAM,
    korveldInput("002 00007 02 02 01 01 4 1 1 01", "(I4,2I1)", records({"****11", "   110"}),
                 "    2"),
    {{"korveld.out",
      records({" L =   2 MAPN =     7 M =    2", " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1",
               " IDIST = 4 KURZ = 1 IFIX = 1 START =  1"})},
     {"clunum.txt", "old\r\n"}},
    1,
    "*ERR* IO-07 file patterns.txt, record 1",
    lines(
        {"hint: korveld reads a field of asterisks as a missing answer only where a code stands: "
         "tessam writes a case count above 9999 as ****, which cannot be read (lower the weights), "
         "and a format that does not read tessam's records code by code, as (I4,LI1) does up to 50 "
         "codes and (I4,50I1) from 51 on (korveld.in line 2), reads an asterisk together with "
         "other columns"})};

// Each name becomes part of a test name, so names must be unique and made of letters, digits and
// underscores only.
const SlipRun kSlipRuns[] = {
    kWeightsWithoutPoint,   kTwoColumnCodesReadAsOne, kCodesOneAndTwo,
    kOldMacLineEnds,        kByteOrderMark,           kCommaSeparated,
    kTabSeparated,          kTessamOutputMissing,     kNumbersNotInTheirColumns,
    kCasesGivenAsPatterns,  kOneVariableTooFew,       kCountReadFromThreeColumns,
    kPatternCodesOneAndTwo, kPatternFilesOfTwoRuns,   kPairSumPastExactWholeNumbers,
    kKorveldBeforeTessam,   kPatternFileMissing,      kAsterisksForACaseCount,
};

class SlipRuns : public ::testing::TestWithParam<SlipRun> {};

TEST_P(SlipRuns, WarnOrHintAndWriteWhatTheRunWouldWrite) {
  const SlipRun& slip = GetParam();
  // The folder lives until the end of the test, so the files can be read back after the run.
  const ScratchFolder folder = folderWith(slip.name, slip.input);
  // Runs with no arguments, as a user would.
  const Outcome outcome = run(folder, slip.program);
  EXPECT_EQ(outcome.exitStatus, slip.exitStatus);
  // A run that ends normally must print exactly the expected standard output. A stopped run is
  // checked only on its start, the "*ERR*" text, and the whole output is shown if that start
  // differs.
  if (slip.exitStatus == 0) {
    EXPECT_EQ(outcome.standardOutput, slip.outputStart);
  } else {
    EXPECT_EQ(outcome.standardOutput.substr(0, slip.outputStart.size()), slip.outputStart)
        << outcome.standardOutput;
  }
  // Standard error is compared whole, so any extra or missing warning fails the case.
  EXPECT_EQ(outcome.standardError, slip.standardError);
  // Only the files listed in expected are compared. run.stdout, run.stderr and any unlisted file
  // are not checked.
  for (const auto& [name, content] : slip.expected) {
    EXPECT_EQ(readFile(folder / name), content) << name;
  }
}

// Uses each case's name as the test name in place of an index.
INSTANTIATE_TEST_SUITE_P(Fixtures, SlipRuns, ::testing::ValuesIn(kSlipRuns),
                         [](const auto& info) { return info.param.name; });

// A run without slips. The example inputs come from EXAMPLE_DIR, and the output files are created
// empty because both programs need them in place. korveld runs second in the same folder, so it
// clusters the pattern files that tessam has just written.
TEST(CleanRuns, TheShippedExamplePrintsNothingOnStandardError) {
  const ScratchFolder folder("slip-clean-example");
  for (const char* name : {"tessam.in", "tessam.dat", "korveld.in"}) {
    fs::copy_file(fs::path(EXAMPLE_DIR) / name, folder / name);
  }
  folder.createEmptyFiles(
      {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt", "korveld.out", "clunum.txt"});
  const Outcome counting = run(folder, TESSAM_PROGRAM);
  // tessam's report goes to files and its standard output is not checked here. Only korveld's
  // standard output must also be empty.
  EXPECT_EQ(counting.exitStatus, 0);
  EXPECT_EQ(counting.standardError, "");
  const Outcome clustering = run(folder, KORVELD_PROGRAM);
  EXPECT_EQ(clustering.exitStatus, 0);
  EXPECT_EQ(clustering.standardOutput, "");
  EXPECT_EQ(clustering.standardError, "");
}

// ---- the command line ----------------------------------------------------

struct ArgumentCase {
  // Used as the test name, so it must be unique and a valid identifier.
  std::string name;
  std::string program;
  std::string arguments;
  int exitStatus;
  // Compared as a prefix. When it is empty, standard output must be empty.
  std::string outputStart;  // standard output begins so
  // Compared as a prefix. When it is empty, standard error must be empty.
  std::string errorStart;   // standard error begins so
};

// Prints a case by its name in failure messages, as for SlipRun.
void PrintTo(const ArgumentCase& argument, std::ostream* os) { *os << argument.name; }

// SUITE_VERSION is joined to the adjacent literals at compile time, so it must expand to a string
// literal. In korveld_two the shell passes "--help" and "extra" as two arguments, and the second
// is rejected with exit status 2 even though the first is valid.
const ArgumentCase kArgumentCases[] = {
    {"tessam_help", TESSAM_PROGRAM, "--help", 0, "usage: tessam [--help | --version]\n", ""},
    {"tessam_version", TESSAM_PROGRAM, "--version", 0, "tessam " SUITE_VERSION "\n", ""},
    {"tessam_other", TESSAM_PROGRAM, "-h", 2, "",
     "tessam: unexpected argument '-h'; nothing was run\nusage: tessam [--help | --version]\n"},
    {"korveld_help", KORVELD_PROGRAM, "--help", 0, "usage: korveld [--help | --version]\n", ""},
    {"korveld_version", KORVELD_PROGRAM, "--version", 0, "korveld " SUITE_VERSION "\n", ""},
    {"korveld_two", KORVELD_PROGRAM, "--help extra", 2, "",
     "korveld: unexpected argument 'extra'; nothing was run\nusage: korveld [--help | --version]\n"},
};

class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

// Lays down the inputs and outputs of both programs, so that either program, if it ran, would find
// what it needs and rewrite its outputs. The last check then shows that each file still holds what
// was written.
TEST_P(Arguments, AnswerWithoutRunning) {
  const ArgumentCase& argument = GetParam();
  // Every file is in place, so a run would rewrite the outputs.
  const Files files =
      with(with(kEmptyTessamOutputs, {{"tessam.in", tessamIn("00001", "(2I2,F5.2)")},
                                      {"tessam.dat", records({" 1 0 1.00"})},
                                      {"tessam.out", "earlier\r\n"}}),
           korveldInput("002 00007 02 02 01 01 4 1 1 01", "(I4,2I1)", kWorkedPatterns));
  // korveldInput is merged last, so its patterns.txt, numpats.txt and patnums.txt replace the
  // empty tessam ones. tessam.out still holds "earlier".
  const ScratchFolder folder = folderWith(argument.name, files);
  const Outcome outcome = run(folder, argument.program, argument.arguments);
  EXPECT_EQ(outcome.exitStatus, argument.exitStatus);
  // substr keeps at most the expected length. A shorter output therefore compares whole and fails
  // unless it matches.
  EXPECT_EQ(outcome.standardOutput.substr(0, argument.outputStart.size()), argument.outputStart);
  if (argument.outputStart.empty()) {
    EXPECT_EQ(outcome.standardOutput, "");
  }
  EXPECT_EQ(outcome.standardError.substr(0, argument.errorStart.size()), argument.errorStart);
  if (argument.errorStart.empty()) {
    EXPECT_EQ(outcome.standardError, "");
  }
  // Compares every file laid down, the inputs too, so a rewritten output or a touched input both
  // fail.
  for (const auto& [name, content] : files) EXPECT_EQ(readFile(folder / name), content) << name;
}

// Names each instance after its case, as for the slip runs.
INSTANTIATE_TEST_SUITE_P(Programs, Arguments, ::testing::ValuesIn(kArgumentCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
