// The road from a CSV file through csvprep, tessam and korveld for every
// number of items tessam.in can hold (1 to 99): correct files give no word
// on standard error, also where a pattern of more than 50 codes goes on in a
// second record of patterns.txt. The pattern files are held against the
// records worked out here from the layout (a 4-column count, then one column
// per code, code 51 in the count's columns of a second record); with
// SUITE_BASELINE_PROGRAMS set, every file and the standard output of both
// programs are held byte for byte against those earlier programs. The
// fractional-weight warning and csvprep's refusals are held against their
// exact text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "test_support/program_run.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using test_support::ProgramOutcome;
using test_support::runProgram;
using test_support::ScratchFolder;

const fs::path kCsvprep = CSVPREP_PROGRAM;
const fs::path kTessam = TESSAM_PROGRAM;
const fs::path kKorveld = KORVELD_PROGRAM;
const fs::path kBaseline = BASELINE_PROGRAMS_DIR;

const test_support::EnvironmentVariables kOneThread = {{"KORVELD_THREADS", "1"}};

const std::vector<std::string> kOutputFiles = {"tessam.out",  "patterns.txt", "patnums.txt",
                                               "numpats.txt", "korveld.out",  "clunum.txt"};

// A case as the test makes it: codes 1, 0 and -1 (missing), and its weight.
struct Case {
  std::vector<int> codes;
  std::string weight;
};

// Six cases of L items: patterns A, B, C, A, the complement of A (weighing
// 2) and B again. C is A with its last answer flipped, or, withMissing,
// missing: a kept pattern then holds an asterisk in patterns.txt.
std::vector<Case> casesOf(int items, bool withMissing) {
  std::vector<int> a, b, notA;
  for (int j = 1; j <= items; ++j) {
    a.push_back(j % 2);
    b.push_back(j % 3 == 0 ? 1 : 0);
    notA.push_back(1 - j % 2);
  }
  std::vector<int> c = a;
  c.back() = withMissing ? -1 : 1 - c.back();
  return {{a, "1"}, {b, "1"}, {c, "1"}, {a, "1"}, {notA, "2"}, {b, "1"}};
}

std::string csvOf(const std::vector<Case>& cases) {
  const int items = static_cast<int>(cases.front().codes.size());
  std::string csv;
  for (int j = 1; j <= items; ++j) csv += "item" + std::to_string(j) + ",";
  csv += "weight\n";
  for (const Case& c : cases) {
    for (int code : c.codes) csv += (code < 0 ? std::string("NA") : std::to_string(code)) + ",";
    csv += c.weight + "\n";
  }
  return csv;
}

std::string rightJustified(long value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*ld", width, value);
  return text;
}

// What tessam's counting gives these cases, written as the pattern files
// hold it: the distinct patterns in the order of their first cases, each
// with its weight sum, and the pattern number of every case.
struct PatternFiles {
  std::string patternsTxt;
  std::string patnumsTxt;
  std::string numpatsTxt;
  int patternCount = 0;
};

PatternFiles expectedPatternFiles(const std::vector<Case>& cases, int missingTolerated) {
  std::vector<std::vector<int>> patterns;
  std::vector<int> counts;
  PatternFiles files;
  for (const Case& c : cases) {
    const auto missing = std::count(c.codes.begin(), c.codes.end(), -1);
    if (missing > missingTolerated) {
      files.patnumsTxt += rightJustified(-1, 4) + "\r\n";
      continue;
    }
    const auto found = std::find(patterns.begin(), patterns.end(), c.codes);
    const int number = static_cast<int>(found - patterns.begin()) + 1;
    if (found == patterns.end()) {
      patterns.push_back(c.codes);
      counts.push_back(0);
    }
    counts[static_cast<std::size_t>(number - 1)] += std::stoi(c.weight);
    files.patnumsTxt += rightJustified(number, 4) + "\r\n";
  }
  // (I4,50I1): the count in columns 1-4 and codes 1 to 50 one column each
  // (an asterisk for -1); by reversion code 51 goes in columns 1-4 of a
  // second record and the rest one column each after it.
  for (std::size_t p = 0; p < patterns.size(); ++p) {
    std::string record = rightJustified(counts[p], 4);
    for (std::size_t j = 0; j < patterns[p].size(); ++j) {
      const int code = patterns[p][j];
      if (j == 50) {
        files.patternsTxt += record + "\r\n";
        record = rightJustified(code, 4);
      } else {
        record += code < 0 ? '*' : static_cast<char>('0' + code);
      }
    }
    files.patternsTxt += record + "\r\n";
  }
  files.patternCount = static_cast<int>(patterns.size());
  files.numpatsTxt = rightJustified(files.patternCount, 5) + "\r\n";
  return files;
}

struct RoadRun {
  ProgramOutcome tessam;
  ProgramOutcome korveld;
};

RoadRun runBoth(const fs::path& folder, const fs::path& tessam, const fs::path& korveld) {
  return {runProgram(tessam, folder), runProgram(korveld, folder, kOneThread)};
}

// The same input files run by the earlier programs in a folder of their
// own: tessam's files and standard output must be the same, and korveld's
// too where asked. (korveld now clusters patterns with missing answers,
// comparing them over the items both answered, where the earlier one
// stopped at the asterisk of patterns.txt or took a -1 for a 0.)
void expectSameAsBaseline(const ScratchFolder& folder, const RoadRun& run, const std::string& name,
                          bool korveldToo) {
  if (kBaseline.empty()) return;
  const ScratchFolder twin("baseline-" + name);
  for (const char* input : {"tessam.in", "tessam.dat", "korveld.in"}) {
    twin.write(input, folder.read(input));
  }
  for (const std::string& output : kOutputFiles) twin.write(output, "");
  const RoadRun baseline =
      runBoth(twin, kBaseline / "tessam" / "tessam", kBaseline / "korveld" / "korveld");
  std::vector<std::string> compared = {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt"};
  EXPECT_EQ(run.tessam.exitStatus, baseline.tessam.exitStatus) << name;
  EXPECT_EQ(run.tessam.standardOutput, baseline.tessam.standardOutput) << name;
  if (korveldToo) {
    EXPECT_EQ(run.korveld.exitStatus, baseline.korveld.exitStatus) << name;
    EXPECT_EQ(run.korveld.standardOutput, baseline.korveld.standardOutput) << name;
    compared.insert(compared.end(), {"korveld.out", "clunum.txt"});
  }
  for (const std::string& output : compared) {
    EXPECT_TRUE(folder.read(output) == twin.read(output)) << name << ": " << output;
  }
}

TEST(EveryItemCount, CsvprepsFilesRunWithoutAWordOnStandardError) {
  if (kBaseline.empty()) {
    std::printf(
        "SUITE_BASELINE_PROGRAMS is not set: the files are held against the layout "
        "only\n");
  }
  for (int items = 1; items <= 99; ++items) {
    for (const bool withMissing : {false, true}) {
      const std::string name =
          "L = " + std::to_string(items) + (withMissing ? ", a missing answer" : "");
      SCOPED_TRACE(name);
      const ScratchFolder folder("every-item-count");
      const std::vector<Case> cases = casesOf(items, withMissing);
      folder.write("answers.csv", csvOf(cases));
      // NMISS is csvprep's L - 1; with one item the case of no answer is left out.
      const PatternFiles expected = expectedPatternFiles(cases, items - 1);
      const std::string largestClusterCount = std::to_string(std::min(3, expected.patternCount));
      // Each coefficient in turn, and the full and the abridged report.
      const ProgramOutcome converted = runProgram(
          kCsvprep, folder, {},
          {"--nc1", "2", "--nc2", largestClusterCount, "--nmax", "3", "--idist",
           std::to_string(items % 5), "--korveld-kurz", std::to_string(items % 2), "answers.csv"});
      ASSERT_EQ(converted.exitStatus, 0) << converted.standardError;
      EXPECT_EQ(converted.standardError, "");

      const RoadRun run = runBoth(folder, kTessam, kKorveld);
      EXPECT_EQ(run.tessam.exitStatus, 0);
      EXPECT_EQ(run.tessam.standardError, "");
      EXPECT_EQ(run.korveld.exitStatus, 0);
      EXPECT_EQ(run.korveld.standardError, "");
      EXPECT_EQ(folder.read("patterns.txt"), expected.patternsTxt);
      EXPECT_EQ(folder.read("patnums.txt"), expected.patnumsTxt);
      EXPECT_EQ(folder.read("numpats.txt"), expected.numpatsTxt);
      expectSameAsBaseline(folder, run, "L" + std::to_string(items), !withMissing);
    }
  }
}

// Weights of 0.5: patterns A (three cases, count 1), B and C (one case
// each, count 0) with MINCNT 1: cases 2 and 4 make no pattern.
TEST(FractionalWeights, TessamSaysHowManyCasesTheTruncatedCountsLeaveOut) {
  const ScratchFolder folder("fractional-weights");
  folder.write("answers.csv",
               "a,b,c,weight\n1,0,1,0.5\n0,0,1,0.5\n1,0,1,0.5\n1,1,1,0.5\n"
               "1,0,1,0.5\n");
  ASSERT_EQ(runProgram(kCsvprep, folder, {}, {"--nc2", "2", "answers.csv"}).exitStatus, 0);
  const RoadRun run = runBoth(folder, kTessam, kKorveld);
  EXPECT_EQ(run.tessam.exitStatus, 0);
  EXPECT_EQ(run.tessam.standardError,
            "warning: tessam.dat, cases 2 to 4 (2 cases): 2 of 5 cases make no pattern, as their "
            "patterns' fractional weights add up to less than MINCNT = 1 (case 2 weighs 0.5); a "
            "pattern's count is the sum of its cases' weights truncated to a whole number, and a "
            "pattern whose count is below MINCNT is dropped, its cases getting -1 in patnums.txt "
            "and no cluster; scale the weights so that a case weighs 1 or more\n");
  EXPECT_EQ(folder.read("patterns.txt"), "   1101\r\n");
  EXPECT_EQ(folder.read("patnums.txt"), "   1\r\n  -1\r\n   1\r\n  -1\r\n   1\r\n");
  expectSameAsBaseline(folder, run, "fractional", true);
}

struct Refusal {
  const char* name;
  std::string csv;
  std::vector<std::string> arguments;  // before the file name
  int exitStatus;
  std::string standardError;
};

void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }

std::string hundredFiftyItems() {
  std::string header = "id";
  for (int item = 1; item <= 150; ++item) header += ",q" + std::to_string(item);
  return header + "\n";
}

const std::string kUsage = "usage: csvprep [options] ANSWERS.csv (csvprep --help tells more)\n";

const Refusal kRefusals[] = {
    {"more_than_99_items",
     hundredFiftyItems(),
     {"--skip", "id"},
     1,
     "error: answers.csv, line 1, column 101: more than 99 items, the most tessam takes (L has "
     "two columns in tessam.in); leave out the columns that are not items with --skip NAME, or "
     "split the items over analyses of at most 99 items each\n"},
    {"semicolons_with_a_column_to_skip",
     "id;a;b\n1;1;0\n",
     {"--skip", "id"},
     1,
     "error: answers.csv, line 1: no column named \"id\" to skip; the header line holds \";\" "
     "rather than \",\": try --separator ';'\n"},
    {"semicolons",
     "a;b\n1;0\n",
     {},
     1,
     "error: answers.csv, line 2, column 1: \"1;0\" is not an answer to item \"a;b\"; the header "
     "line holds \";\" rather than \",\": try --separator ';'\n"},
    {"tabs",
     "a\tb\n1\t0\n",
     {},
     1,
     "error: answers.csv, line 2, column 1: \"1?0\" is not an answer to item \"a?b\"; the header "
     "line holds tabs rather than \",\": try --separator tab\n"},
    {"yes_without_its_code",
     "a,b\nyes,no\n",
     {"--code", "no=0"},
     1,
     "error: answers.csv, line 2, column 1: \"yes\" is not an answer to item \"a\"; write 1 or 0, "
     "and an empty field or NA for a missing answer, or recode such answers with --code TEXT=1, "
     "--code TEXT=0 or --code TEXT=NA\n"},
    {"code_without_its_code",
     "a\n1\n",
     {"--code", "yes"},
     2,
     "error: --code takes TEXT=1, TEXT=0 or TEXT=NA, not \"yes\"\n" + kUsage},
    {"code_of_two",
     "a\n1\n",
     {"--code", "2=2"},
     2,
     "error: --code takes TEXT=1, TEXT=0 or TEXT=NA, not \"2=2\"\n" + kUsage},
};

class CsvprepRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(CsvprepRefusals, GiveTheirMendInOneLineAndWriteNothing) {
  const Refusal& refusal = GetParam();
  const ScratchFolder folder("csvprep-refusal");
  folder.write("answers.csv", refusal.csv);
  std::vector<std::string> arguments = refusal.arguments;
  arguments.push_back("answers.csv");
  const ProgramOutcome run = runProgram(kCsvprep, folder, {}, arguments);
  EXPECT_EQ(run.exitStatus, refusal.exitStatus);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, refusal.standardError);
  EXPECT_FALSE(fs::exists(folder / "tessam.in"));
}

INSTANTIATE_TEST_SUITE_P(Table, CsvprepRefusals, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The answers of a yes/no file recoded by their exact text run through both
// programs as the same answers written 1 and 0 do.
TEST(CsvprepCodes, RecodedAnswersGiveTheFilesOfTheAnswersWrittenAsCodes) {
  const ScratchFolder words("csvprep-codes-words");
  const ScratchFolder digits("csvprep-codes-digits");
  words.write("answers.csv", "a,b,c\nyes,no,yes\nno,no,yes\nyes,no,yes\nno,yes,n/a\n");
  digits.write("answers.csv", "a,b,c\n1,0,1\n0,0,1\n1,0,1\n0,1,NA\n");
  ASSERT_EQ(runProgram(kCsvprep, words, {},
                       {"--code", "yes=1", "--code", "no=0", "--code", "n/a=NA", "answers.csv"})
                .exitStatus,
            0);
  ASSERT_EQ(runProgram(kCsvprep, digits, {}, {"answers.csv"}).exitStatus, 0);
  for (const char* input : {"tessam.in", "tessam.dat", "korveld.in"}) {
    EXPECT_EQ(words.read(input), digits.read(input)) << input;
  }
}

}  // namespace
