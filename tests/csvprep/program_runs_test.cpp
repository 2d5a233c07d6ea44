// Whole runs of csvprep in scratch folders: on the example's CSV file,
// followed by tessam and korveld, against the runs of the example's own
// input files; on a weighted file through tessam; and refused runs, which
// must leave every file of the folder as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "test_support/program_run.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCsvprep = CSVPREP_PROGRAM;
const fs::path kExample = CSVPREP_EXAMPLE_DIR;
const fs::path kFromR = CSVPREP_FIXTURES_FROM_R;

using test_support::ProgramOutcome;
using test_support::readFile;
using test_support::runProgram;
using test_support::ScratchFolder;
using test_support::writeFile;

struct CsvprepRun {
  int exitStatus;
  std::string standardOutput;
  std::string standardError;
};

// Runs csvprep with the arguments in folder.
CsvprepRun runCsvprep(const fs::path& folder, const std::string& arguments) {
  const std::string command = "cd '" + folder.string() + "' && '" + kCsvprep.string() + "' " +
                              arguments + " > csvprep.stdout 2> csvprep.stderr";
  const int status = std::system(command.c_str());
  CsvprepRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder / "csvprep.stdout"),
                 readFile(folder / "csvprep.stderr")};
  fs::remove(folder / "csvprep.stdout");
  fs::remove(folder / "csvprep.stderr");
  return run;
}

void runBothPrograms(const ScratchFolder& folder) {
  folder.createEmptyFiles(
      {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt", "korveld.out", "clunum.txt"});
  // The files csvprep writes fit each other: neither program finds a slip
  // to warn about.
  const ProgramOutcome counting = runProgram(TESSAM_PROGRAM, folder);
  ASSERT_EQ(counting.exitStatus, 0) << counting.standardOutput;
  EXPECT_EQ(counting.standardError, "");
  const ProgramOutcome clustering = runProgram(KORVELD_PROGRAM, folder);
  ASSERT_EQ(clustering.exitStatus, 0) << clustering.standardOutput;
  EXPECT_EQ(clustering.standardError, "");
}

std::vector<std::string> records(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The lines of an LF text.
std::vector<std::string> lfLines(const std::string& text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    result.push_back(text.substr(start, end - start));
  }
  return result;
}

std::vector<std::string> fileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The example's 16 vote names cut to 8 characters.
const std::vector<std::string> kVoteLabels = {
    "handicap", "water-pr", "adoption", "physicia", "el-salva", "religiou", "anti-sat", "aid-to-n",
    "mx-missi", "immigrat", "synfuels", "educatio", "superfun", "crime",    "duty-fre", "export-a"};

TEST(CsvprepExample, GivesTheSameClusteringAsTheExamplesOwnInputFiles) {
  const ScratchFolder shipped("csvprep-example-shipped");
  for (const char* name : {"tessam.in", "tessam.dat", "korveld.in"}) {
    fs::copy_file(kExample / name, shipped / name);
  }
  ASSERT_NO_FATAL_FAILURE(runBothPrograms(shipped));

  const ScratchFolder converted("csvprep-example-converted");
  const CsvprepRun run = runCsvprep(converted,
                                    "--mincnt 1 --tessam-kurz 0 --nc1 2 --nc2 5 --ncs 1 "
                                    "--nmax 10 --idist 0 --korveld-kurz 1 --ifix 1 --start 1 '" +
                                        (kExample / "housevotes84.csv").string() + "'");
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(
      run.standardOutput,
      "wrote tessam.in, tessam.dat and korveld.in: 435 cases, 16 items, every case weighing 1\n");

  // The data records and korveld.in are the example's own; tessam.in differs
  // only in its labels, the vote names.
  EXPECT_EQ(readFile(converted / "tessam.dat"), readFile(shipped / "tessam.dat"));
  EXPECT_EQ(readFile(converted / "korveld.in"), readFile(shipped / "korveld.in"));
  std::string tessamIn = "00435\r\n16\r\n15\r\n00001\r\n(16I2,F5.2)\r\n00\r\n";
  for (const std::string& label : kVoteLabels) tessamIn += label + "\r\n";
  EXPECT_EQ(readFile(converted / "tessam.in"), tessamIn);

  ASSERT_NO_FATAL_FAILURE(runBothPrograms(converted));
  for (const char* name :
       {"patterns.txt", "patnums.txt", "numpats.txt", "korveld.out", "clunum.txt"}) {
    EXPECT_EQ(readFile(converted / name), readFile(shipped / name)) << name;
  }

  // tessam.out is the example's but for the 8 label rows (records 6 to 13),
  // which print the vote names downwards, the k-th character of item j in
  // column 54 + 2j.
  const std::vector<std::string> expected = records(readFile(shipped / "tessam.out"));
  const std::vector<std::string> report = records(readFile(converted / "tessam.out"));
  ASSERT_EQ(report.size(), expected.size());
  for (std::size_t r = 0; r < report.size(); ++r) {
    if (r < 5 || r >= 13) {
      EXPECT_EQ(report[r], expected[r]) << "record " << r + 1;
      continue;
    }
    std::string row(55, ' ');
    for (const std::string& label : kVoteLabels) {
      row += (r - 5 < label.size() ? label[r - 5] : ' ');
      row += ' ';
    }
    row.pop_back();
    EXPECT_EQ(report[r], row) << "label row " << r - 4;
  }
}

// Weights as R writes them: "3" is three cases, not 0.03, and 25e-2 is a
// quarter. Patterns (1,0) from cases 1 and 3 weigh 3.25 and (0,1) from cases
// 2 and 4 weigh 2.5, truncated to the counts 3 and 2.
TEST(CsvprepWeights, ReachTessamAsWritten) {
  const ScratchFolder folder("csvprep-weights");
  writeFile(folder / "answers.csv", "left,right,weight\n1,0,3\n0,1,1.5\n1,0,25e-2\n0,1,1\n");
  const CsvprepRun run = runCsvprep(folder, "answers.csv");
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_EQ(run.standardOutput,
            "wrote tessam.in, tessam.dat and korveld.in: 4 cases, 2 items, weights from column "
            "\"weight\"\n");
  folder.createEmptyFiles({"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt"});
  const ProgramOutcome counting = runProgram(TESSAM_PROGRAM, folder);
  ASSERT_EQ(counting.exitStatus, 0) << counting.standardOutput;
  EXPECT_EQ(counting.standardError, "");  // no implied decimals
  EXPECT_EQ(readFile(folder / "patterns.txt"), "   310\r\n   201\r\n");
  EXPECT_EQ(readFile(folder / "patnums.txt"), "   1\r\n   2\r\n   1\r\n   2\r\n");
  EXPECT_EQ(readFile(folder / "numpats.txt"), "    2\r\n");
}

// A refused CSV file leaves the folder as it was: old input files unchanged,
// no new file beside them, no output file created.
TEST(CsvprepRefusal, PrintsOneErrorLineAndWritesNothing) {
  const ScratchFolder folder("csvprep-refused");
  writeFile(folder / "answers.csv", "yes,no\r\n1,0\r\n2,1\r\n");
  writeFile(folder / "tessam.in", "old tessam.in");
  writeFile(folder / "korveld.in", "old korveld.in");
  const CsvprepRun run = runCsvprep(folder, "answers.csv");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError,
            "error: answers.csv, line 3, column 1: \"2\" is not an answer to item \"yes\"; write 1 "
            "or 0, and an empty field or NA for a missing answer, or recode such answers with "
            "--code TEXT=1, --code TEXT=0 or --code TEXT=NA\n");
  EXPECT_EQ(fileNames(folder),
            (std::vector<std::string>{"answers.csv", "korveld.in", "tessam.in"}));
  EXPECT_EQ(readFile(folder / "tessam.in"), "old tessam.in");
  EXPECT_EQ(readFile(folder / "korveld.in"), "old korveld.in");
}

// A folder where tessam.dat should go: found before anything is written, so
// tessam.in is not replaced either.
TEST(CsvprepRefusal, WritesNoFileWhenOneCannotBeReplaced) {
  const ScratchFolder folder("csvprep-blocked");
  writeFile(folder / "answers.csv", "a\n1\n");
  writeFile(folder / "tessam.in", "old tessam.in");
  fs::create_directories(folder / "tessam.dat");
  const CsvprepRun run = runCsvprep(folder, "answers.csv");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardError, "error: ./tessam.dat: is not a file and cannot be replaced\n");
  EXPECT_EQ(fileNames(folder),
            (std::vector<std::string>{"answers.csv", "tessam.dat", "tessam.in"}));
  EXPECT_EQ(readFile(folder / "tessam.in"), "old tessam.in");
}

TEST(CsvprepRefusal, NamesAFileItCannotRead) {
  const ScratchFolder folder("csvprep-unreadable");
  const CsvprepRun missing = runCsvprep(folder, "absent.csv");
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.standardError,
            "error: absent.csv: cannot be read: No such file or directory\n");
  const CsvprepRun folderGiven = runCsvprep(folder, ".");
  EXPECT_EQ(folderGiven.exitStatus, 1);
  EXPECT_EQ(folderGiven.standardError, "error: .: is a folder, not a CSV file\n");
  EXPECT_TRUE(fs::is_empty(folder));
}

struct CommandCase {
  const char* name;
  std::string arguments;
  int exitStatus;
  std::string standardOutputStart;
  std::string standardError;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CsvprepCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(CsvprepCommand, AnswersAsDocumented) {
  const ScratchFolder folder(std::string("csvprep-command-") + GetParam().name);
  const CsvprepRun run = runCsvprep(folder, GetParam().arguments);
  EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
  EXPECT_TRUE(run.standardOutput.starts_with(GetParam().standardOutputStart)) << run.standardOutput;
  EXPECT_EQ(run.standardError, GetParam().standardError);
  EXPECT_TRUE(fs::is_empty(folder));
}

const std::string usage = "usage: csvprep [options] ANSWERS.csv (csvprep --help tells more)\n";

INSTANTIATE_TEST_SUITE_P(
    Table, CsvprepCommand,
    testing::Values(
        CommandCase{"help", "--help", 0,
                    "usage: csvprep [options] ANSWERS.csv\n"
                    "       csvprep --join FOLDER [--separator C] ANSWERS.csv\n\nWrites",
                    ""},
        CommandCase{"version", "--version", 0, "csvprep " SUITE_VERSION "\n", ""},
        CommandCase{"no_file", "", 2, "", "error: no CSV file named\n" + usage},
        CommandCase{"bad_setting", "--idist 7 a.csv", 2, "",
                    "error: --idist 7 is outside 0 to 4 (the five coefficients)\n" + usage},
        CommandCase{"code_without_its_code", "--code yes a.csv", 2, "",
                    "error: --code takes TEXT=1, TEXT=0 or TEXT=NA, not \"yes\"\n" + usage}));

// The programs need every output file to exist: csvprep creates those that
// are missing, empty (korveld's tables among them), and leaves an
// existing one (an earlier report) as it is. A folder named that does not
// exist yet is made.
TEST(CsvprepFolder, GetsTheInputFilesAndTheMissingOutputFilesOnly) {
  const ScratchFolder folder("csvprep-folder");
  writeFile(folder / "answers.csv", "a\n1\n");
  fs::create_directories(folder / "analysis");
  writeFile(folder / "analysis" / "korveld.out", "earlier report\r\n");
  ASSERT_EQ(runCsvprep(folder, "--folder analysis answers.csv").exitStatus, 0);
  ASSERT_EQ(runCsvprep(folder, "--folder=new/deeper answers.csv").exitStatus, 0);

  const std::vector<std::string> expected = {
      "case_ids.csv",    "clunum.txt",    "cluster_counts.csv", "korveld.in",   "korveld.out",
      "memberships.csv", "numpats.txt",   "patnums.txt",        "patterns.txt", "profiles.csv",
      "silhouettes.csv", "solutions.csv", "tessam.dat",         "tessam.in",    "tessam.out"};
  for (const fs::path& written : {folder / "analysis", folder / "new" / "deeper"}) {
    EXPECT_EQ(fileNames(written), expected);
    EXPECT_EQ(readFile(written / "tessam.dat"), " 1 1.00\r\n");
    // Without an id column the case number is the id; then the row's digest.
    const std::string caseIds = readFile(written / "case_ids.csv");
    EXPECT_TRUE(caseIds.starts_with("case,id,row_digest\n1,1,")) << caseIds;
    EXPECT_EQ(caseIds.size(), std::string("case,id,row_digest\n1,1,\n").size() + 16);
    for (const char* output : {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt",
                               "clunum.txt", "memberships.csv", "solutions.csv", "profiles.csv",
                               "silhouettes.csv", "cluster_counts.csv"}) {
      EXPECT_EQ(fs::file_size(written / output), 0u) << output;
    }
  }
  EXPECT_EQ(readFile(folder / "analysis" / "korveld.out"), "earlier report\r\n");
  EXPECT_EQ(fs::file_size(folder / "new" / "deeper" / "korveld.out"), 0u);
}

// R's write.csv (row names under an empty header, texts quoted) and
// write.csv2 (the same parted by ";"), as fixtures_from_r/make_fixtures.R
// wrote them: the row names are the ids, through case_ids.csv and korveld
// into memberships.csv, and the join puts the clusters beside the rows.
TEST(CsvprepFromR, TheRowNamesAreTheIdsUpToTheJoin) {
  const ScratchFolder folder("csvprep-from-r");
  fs::copy_file(kFromR / "write_csv.csv", folder / "answers.csv");
  fs::copy_file(kFromR / "write_csv2.csv", folder / "answers2.csv");
  const std::vector<std::string> idFields = {"Ann", "\"Bo, Jr.\"", "C\xC3\xA9line", "Dev", "Eli"};
  const auto idsOf = [](const std::string& table) {
    std::vector<std::string> ids;
    for (const std::string& line : lfLines(table)) {
      const std::size_t first = line.find(',');
      const std::size_t last = line.rfind(',');
      ids.push_back(line.substr(first + 1, last - first - 1));
    }
    ids.erase(ids.begin());
    return ids;
  };

  const CsvprepRun semicolons = runCsvprep(folder, "--folder analysis2 answers2.csv");
  EXPECT_EQ(semicolons.exitStatus, 1);
  EXPECT_EQ(semicolons.standardError,
            "error: answers2.csv, line 1, column 1: text after the closing quote of this field; a "
            "quote inside a quoted field is written twice; a quoted field is followed by \";\" "
            "rather than \",\": try --separator ';'\n");
  ASSERT_EQ(runCsvprep(folder, "--folder analysis2 --separator ';' answers2.csv").exitStatus, 0);

  const CsvprepRun run = runCsvprep(folder, "--folder analysis --nc2 2 answers.csv");
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(
      run.standardOutput,
      "wrote tessam.in, tessam.dat and korveld.in: 5 cases, 3 items, every case weighing 1\n");
  // The id column is no item: q1, q2, q3 with NA as the missing answer.
  EXPECT_EQ(readFile(folder / "analysis" / "tessam.dat"),
            " 1 0 1 1.00\r\n 0 0 1 1.00\r\n 1 1 0 1.00\r\n-1 1 0 1.00\r\n 0-1 1 1.00\r\n");
  EXPECT_EQ(readFile(folder / "analysis2" / "tessam.dat"),
            readFile(folder / "analysis" / "tessam.dat"));
  EXPECT_EQ(idsOf(readFile(folder / "analysis" / "case_ids.csv")), idFields);
  EXPECT_EQ(idsOf(readFile(folder / "analysis2" / "case_ids.csv")), idFields);

  for (const char* program : {TESSAM_PROGRAM, KORVELD_PROGRAM}) {
    const ProgramOutcome clustering = runProgram(program, folder / "analysis");
    ASSERT_EQ(clustering.exitStatus, 0) << clustering.standardOutput;
    EXPECT_EQ(clustering.standardError, "");
  }
  const std::vector<std::string> memberships =
      lfLines(readFile(folder / "analysis" / "memberships.csv"));
  ASSERT_EQ(memberships.size(), 6u);
  EXPECT_EQ(memberships[0], "case,id,k2");
  for (std::size_t c = 1; c <= 5; ++c) {
    EXPECT_TRUE(memberships[c].starts_with(std::to_string(c) + "," + idFields[c - 1] + ","))
        << memberships[c];
  }
  const CsvprepRun join = runCsvprep(folder, "--join analysis answers.csv");
  ASSERT_EQ(join.exitStatus, 0) << join.standardError;
  EXPECT_EQ(join.standardError, "");
  const std::vector<std::string> answers = lfLines(readFile(folder / "answers.csv"));
  const std::vector<std::string> joined = lfLines(readFile(folder / "analysis" / "clusters.csv"));
  ASSERT_EQ(joined.size(), 6u);
  EXPECT_EQ(joined[0], answers[0] + ",cluster_k2");
  for (std::size_t c = 1; c <= 5; ++c) {
    EXPECT_EQ(joined[c], answers[c] + memberships[c].substr(memberships[c].rfind(',')));
  }
}

// The walk-through of the README on the example's CSV file: csvprep, tessam,
// korveld, then --join. clusters.csv is the CSV file with the columns of
// memberships.csv but the case number appended, row by row.
class CsvprepJoin : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder("csvprep-join");
    fs::copy_file(kExample / "housevotes84.csv", *folder_ / "answers.csv");
    ASSERT_EQ(runCsvprep(*folder_, "--folder analysis answers.csv").exitStatus, 0);
    for (const char* program : {TESSAM_PROGRAM, KORVELD_PROGRAM}) {
      const ProgramOutcome run = runProgram(program, *folder_ / "analysis");
      ASSERT_EQ(run.exitStatus, 0) << run.standardOutput;
      ASSERT_EQ(run.standardError, "");
    }
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static std::vector<std::string> lines(const std::string& text) { return lfLines(text); }

  static ScratchFolder* folder_;
};

ScratchFolder* CsvprepJoin::folder_ = nullptr;

TEST_F(CsvprepJoin, AppendsTheClustersOfEveryClusterCountRowByRow) {
  const CsvprepRun run = runCsvprep(*folder_, "--join analysis answers.csv");
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.standardOutput,
            "wrote analysis/clusters.csv: 435 cases, with the clusters of 4 cluster counts\n");

  const std::vector<std::string> answers = lines(readFile(*folder_ / "answers.csv"));
  const std::vector<std::string> memberships =
      lines(readFile(*folder_ / "analysis" / "memberships.csv"));
  const std::vector<std::string> joined = lines(readFile(*folder_ / "analysis" / "clusters.csv"));
  ASSERT_EQ(answers.size(), 436u);
  ASSERT_EQ(memberships.size(), 436u);
  ASSERT_EQ(joined.size(), 436u);
  EXPECT_EQ(memberships[0], "case,id,k2,k3,k4,k5");
  EXPECT_EQ(joined[0], answers[0] + ",cluster_k2,cluster_k3,cluster_k4,cluster_k5");
  for (std::size_t r = 1; r < joined.size(); ++r) {
    // The file has no id column: the case number is the id.
    const std::string caseAndId = std::to_string(r) + "," + std::to_string(r) + ",";
    ASSERT_EQ(memberships[r].substr(0, caseAndId.size()), caseAndId);
    EXPECT_EQ(joined[r], answers[r] + "," + memberships[r].substr(caseAndId.size())) << "row " << r;
  }
}

// A folder converted before csvprep wrote case_ids.csv is joined by the
// number of rows alone, as before, and a warning says so.
TEST_F(CsvprepJoin, WithoutCaseIdsMatchesTheRowsByNumberAndWarns) {
  const fs::path caseIds = *folder_ / "analysis" / "case_ids.csv";
  const std::string kept = readFile(caseIds);
  fs::remove(caseIds);
  const CsvprepRun run = runCsvprep(*folder_, "--join analysis answers.csv");
  writeFile(caseIds, kept);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput,
            "wrote analysis/clusters.csv: 435 cases, with the clusters of 4 cluster counts\n");
  EXPECT_EQ(run.standardError,
            "warning: analysis/case_ids.csv: missing, so the rows are matched by their number "
            "alone; csvprep writes it when it converts the CSV file\n");
}

// A join that cannot be made prints one error line and leaves the folder as
// it was: an earlier clusters.csv stays, and no new file appears.
TEST_F(CsvprepJoin, RefusesAndWritesNothing) {
  const fs::path analysis = *folder_ / "analysis";
  const std::string memberships = readFile(analysis / "memberships.csv");
  writeFile(analysis / "clusters.csv", "an earlier join\n");
  writeFile(*folder_ / "short.csv", "a\n1\n");
  // The example's rows with cases 1 and 2 swapped; case 100 edited; another
  // file of as many rows; a FIFO, which would hang a join that opened it.
  const std::vector<std::string> rows = lines(readFile(*folder_ / "answers.csv"));
  std::vector<std::string> swapped = rows;
  std::swap(swapped[1], swapped[2]);
  std::vector<std::string> edited = rows;
  edited[100][0] = edited[100][0] == '1' ? '0' : '1';
  std::string other = "q\n";
  for (std::size_t r = 1; r < rows.size(); ++r) other += "1\n";
  const auto text = [](const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
  };
  writeFile(*folder_ / "swapped.csv", text(swapped));
  writeFile(*folder_ / "edited.csv", text(edited));
  writeFile(*folder_ / "other.csv", other);
  ASSERT_EQ(::mkfifo((*folder_ / "fifo.csv").c_str(), 0600), 0);
  const std::string notConverted =
      "this row is not the row csvprep converted as case %: join the CSV file that was "
      "converted for that analysis, unsorted and unedited";
  const auto rowRefused = [&](const std::string& file, int line, int caseNumber) {
    std::string message = notConverted;
    message.replace(message.find('%'), 1,
                    std::to_string(caseNumber) + " (case_ids.csv holds its digest)");
    return "error: " + file + ", line " + std::to_string(line) + ": " + message + "\n";
  };
  const std::vector<std::string> before = fileNames(analysis);

  const struct {
    const char* name;
    const char* arguments;
    std::string membershipsText;  // empty: memberships.csv removed
    std::string error;
  } cases[] = {
      {"other row count", "--join analysis short.csv", memberships,
       "error: short.csv: has 1 rows of cases, but memberships.csv has 435 cases: join the CSV "
       "file that csvprep converted for that analysis\n"},
      {"damaged table", "--join analysis answers.csv", "case,k2\n1,3\n",
       "error: analysis/memberships.csv, line 2, column 2: \"3\" is no cluster of 2 (1 to 2, or "
       "empty)\n"},
      {"table as csvprep made it", "--join analysis answers.csv", "\n",
       "error: analysis/memberships.csv: is empty: korveld fills it at the end of a run in its "
       "folder; run korveld there first\n"},
      {"no table", "--join analysis answers.csv", "",
       "error: analysis/memberships.csv: missing; korveld fills it only where it exists: create "
       "it empty, run korveld again, then join\n"},
      {"rows sorted otherwise", "--join analysis swapped.csv", memberships,
       rowRefused("swapped.csv", 2, 1)},
      {"a row edited", "--join analysis edited.csv", memberships,
       rowRefused("edited.csv", 101, 100)},
      {"another file of as many rows", "--join analysis other.csv", memberships,
       rowRefused("other.csv", 2, 1)},
      {"a FIFO", "--join analysis fifo.csv", memberships,
       "error: fifo.csv: is not a regular file; the join reads only regular files\n"},
      {"a cluster count twice", "--join analysis answers.csv", "case,id,k2,k2\n",
       "error: analysis/memberships.csv, line 1, column 4: a second column of the cluster count "
       "2\n"},
      {"the table of another run", "--join analysis answers.csv", "case,id,k2\n1,1,1\n",
       "error: analysis/memberships.csv: memberships.csv does not belong to this korveld.out "
       "(other cluster counts or cases): run korveld again in its folder, then join\n"},
      {"control bytes in the table", "--join analysis answers.csv", "case,id,k\x1b[2J\n",
       "error: analysis/memberships.csv, line 1, column 3: \"k?[2J\" is no cluster count column "
       "(k2, k3, ...)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.membershipsText.empty()) {
      fs::remove(analysis / "memberships.csv");
    } else {
      writeFile(analysis / "memberships.csv", c.membershipsText);
    }
    const CsvprepRun run = runCsvprep(*folder_, c.arguments);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError, c.error);
    EXPECT_EQ(readFile(analysis / "clusters.csv"), "an earlier join\n");
  }
  writeFile(analysis / "memberships.csv", memberships);
  EXPECT_EQ(fileNames(analysis), before);
}

}  // namespace
