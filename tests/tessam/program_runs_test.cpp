// Whole runs of the tessam executable on small input folders, each compared
// file by file with expected files worked out by hand, and one run on a real
// data set compared with its independently computed pattern counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "test_support/program_run.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = TESSAM_PROGRAM;
const fs::path kRuns = TESSAM_RUNS_DIR;
const fs::path kExample = TESSAM_EXAMPLE_DIR;

using test_support::readFile;
using test_support::ScratchFolder;

void prepareOutputs(const ScratchFolder& folder) {
  folder.createEmptyFiles({"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt"});
}

struct RunCase {
  std::string name;
  int exitStatus;
  std::string standardOutput;  // the whole line, or its start when prefixOnly
  bool prefixOnly;
};

void PrintTo(const RunCase& run, std::ostream* os) { *os << run.name; }

const RunCase kRunCases[] = {
    {"full_report", 0, "", false},
    {"abridged_report", 0, "", false},
    {"sixty_variables", 0, "", false},
    {"fifty_one_variables", 0, "", false},
    {"no_cases", 0, "", false},
    {"pattern_files", 0, "", false},
    {"no_kept_pattern", 0, "", false},
    {"many_patterns", 0, "", false},
    {"wide_counts", 0, "", false},
    {"too_many_cases", 1, "*ERR* IO-40 tessam.in line 1: NCASES = 12001 exceeds 12000 cases\r\n",
     false},
    {"bad_data_format", 1,
     "*ERR* FM-06 tessam.in line 5, the format of the tessam.dat records: ", true},
    // The line and its column as the user wrote them, not the text with the
    // blanks put between its cells.
    {"format_digit_column", 1,
     "*ERR* FM-09 tessam.in line 5, the format of the tessam.dat records: bad format \"(3I2,F5.6)\" at column 9: "
     "d greater than the width\r\n",
     false},
    {"empty_format_line", 1,
     "*ERR* PC-02 tessam.in line 5, the format of the tessam.dat records: bad format \"\" at column 1: the format "
     "does not begin with \"(\"\r\n",
     false},
    {"missing_data_file", 1, "*ERR* IO-21 ", true},
    {"missing_labels", 1, "*ERR* IO-09 ", true},
};

class ProgramRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(ProgramRuns, WritesTheExpectedFiles) {
  const RunCase& run = GetParam();
  const ScratchFolder folder("tessam-run-" + run.name);
  folder.copyFilesFrom(kRuns / run.name / "input");
  prepareOutputs(folder);

  const test_support::ProgramOutcome outcome = test_support::runProgram(kProgram, folder.path());
  EXPECT_EQ(outcome.exitStatus, run.exitStatus);
  if (run.prefixOnly) {
    EXPECT_EQ(outcome.standardOutput.substr(0, run.standardOutput.size()), run.standardOutput)
        << outcome.standardOutput;
    EXPECT_EQ(std::count(outcome.standardOutput.begin(), outcome.standardOutput.end(), '\n'), 1);
  } else {
    EXPECT_EQ(outcome.standardOutput, run.standardOutput);
  }
  for (const auto& expected : fs::directory_iterator(kRuns / run.name / "expected")) {
    const std::string name = expected.path().filename().string();
    EXPECT_EQ(folder.read(name), readFile(expected.path())) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ProgramRuns, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return info.param.name; });

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    result.push_back(line);
  }
  return result;
}

// The data set ships the kept patterns of its complete cases (NMISS 0,
// tessam_nmiss00.in), computed without this program: number, count, first
// case and codes, one pattern a line.
TEST(ProgramRuns, RealDataMatchesIndependentPatternCounts) {
  const ScratchFolder folder("tessam-run-real-data");
  fs::copy_file(kExample / "tessam_nmiss00.in", folder / "tessam.in");
  fs::copy_file(kExample / "tessam.dat", folder / "tessam.dat");
  prepareOutputs(folder);
  ASSERT_EQ(test_support::runProgram(kProgram, folder.path()).exitStatus, 0);

  const auto expected = lines(readFile(kExample / "pattern_counts_nmiss00.csv"));
  const auto patterns = lines(folder.read("patterns.txt"));
  const auto patternNumbers = lines(folder.read("patnums.txt"));
  ASSERT_EQ(patterns.size() + 1, expected.size());
  const std::string total = std::to_string(patterns.size());
  EXPECT_EQ(lines(folder.read("numpats.txt")),
            std::vector<std::string>{std::string(5 - total.size(), ' ') + total});

  for (std::size_t p = 0; p < patterns.size(); ++p) {
    std::istringstream row(expected[p + 1]);
    std::string number, count, firstCase, codes;
    std::getline(row, number, ',');
    std::getline(row, count, ',');
    std::getline(row, firstCase, ',');
    std::getline(row, codes);
    std::erase(codes, ' ');

    const std::string record = patterns[p];
    EXPECT_EQ(std::stoi(record.substr(0, 4)), std::stoi(count)) << "pattern " << number;
    EXPECT_EQ(record.substr(4), codes) << "pattern " << number;
    const std::size_t first = std::stoul(firstCase) - 1;
    ASSERT_LT(first, patternNumbers.size());
    EXPECT_EQ(std::stoi(patternNumbers[first]), std::stoi(number)) << "pattern " << number;
  }
}

}  // namespace
