// Command lines against the settings they give, and those refused with the
// reason printed above the usage line.
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "conversion_error.h"

namespace {

using csvprep::CommandLine;
using csvprep::parseCommandLine;
using csvprep::RunSettings;

// With only a path given, the action is to convert and the files go to the current folder. The
// settings equal the defaults written in the first row of the conversion table, such as nc1 2, nc2
// 5, ncs 1 and nmax 10 in korveld.in.
TEST(CommandLineDefaults, AreTheSettingsOfTheExampleAnalysis) {
  const CommandLine line = parseCommandLine({"answers.csv"});
  // No --help, --version or --join given, so the action is to convert.
  EXPECT_EQ(line.action, CommandLine::Action::convert);
  EXPECT_EQ(line.csvPath, "answers.csv");
  EXPECT_EQ(line.folder, ".");
  const RunSettings& s = line.settings;
  EXPECT_EQ(s.nmiss, std::nullopt);  // L - 1 of the CSV file
  EXPECT_EQ(s.mincnt, 1);
  EXPECT_EQ(s.tessamKurz, 0);
  EXPECT_EQ(s.nc1, 2);
  EXPECT_EQ(s.nc2, 5);
  EXPECT_EQ(s.ncs, 1);
  EXPECT_EQ(s.nmax, 10);
  EXPECT_EQ(s.distance, 0);
  EXPECT_EQ(s.korveldKurz, 1);
  EXPECT_EQ(s.ifix, 1);
  EXPECT_EQ(s.start, 1);
  EXPECT_EQ(s.weightColumn, "weight");
  EXPECT_FALSE(s.weightColumnNamed);
  EXPECT_TRUE(s.skippedColumns.empty());
  EXPECT_EQ(s.separator, ',');
  EXPECT_FALSE(s.numberedLabels);
}

// Mixes the two spellings, --name value and --name=value. "--ncs -1" shows that a value starting
// with a minus sign is taken as the value, not as an option. --idist sets distance, tab names the
// tab character, and --weight also sets weightColumnNamed.
TEST(CommandLineOptions, SetTheirSettingsInEitherSpelling) {
  const CommandLine line = parseCommandLine({"--nmiss",
                                             "2",
                                             "--mincnt=3",
                                             "--tessam-kurz",
                                             "1",
                                             "--nc1",
                                             "4",
                                             "--nc2=9",
                                             "--ncs",
                                             "-1",
                                             "--nc2",
                                             "1",
                                             "--nmax",
                                             "99",
                                             "--idist=4",
                                             "--korveld-kurz",
                                             "2",
                                             "--ifix",
                                             "0",
                                             "--start",
                                             "0",
                                             "--weight",
                                             "w",
                                             "--skip",
                                             "id",
                                             "--skip=group",
                                             "--id",
                                             "name",
                                             "--separator",
                                             "tab",
                                             "--numbered-labels",
                                             "--folder=out",
                                             "in.csv"});
  // Starts from the defaults, so comparing the whole settings also checks that no other field
  // changed.
  RunSettings expected;
  expected.nmiss = 2;
  expected.mincnt = 3;
  expected.tessamKurz = 1;
  expected.nc1 = 4;
  expected.nc2 = 1;  // the later one holds
  expected.ncs = -1;
  expected.nmax = 99;
  expected.distance = 4;
  expected.korveldKurz = 2;
  expected.ifix = 0;
  expected.start = 0;
  expected.weightColumn = "w";
  expected.weightColumnNamed = true;
  expected.skippedColumns = {"id", "group"};
  expected.idColumn = "name";
  expected.separator = '\t';
  expected.numberedLabels = true;
  EXPECT_EQ(line.settings, expected);
  EXPECT_EQ(line.csvPath, "in.csv");
  EXPECT_EQ(line.folder, "out");
}

// The last "=" ends the text; the same code given twice is no conflict.
TEST(CommandLineOptions, CodesKeepTheirOrderAndTheirExactText) {
  // In "--code=No Answer=NA" the option's own = is split off first. The text then ends at the last
  // =, so a=b=0 gives the text a=b with code 0, and NA is stored as -1.
  const CommandLine line = parseCommandLine(
      {"--code", "yes=1", "--code=No Answer=NA", "--code", "a=b=0", "--code", "yes=1", "in.csv"});
  const std::vector<csvprep::AnswerRecode> expected = {
      {"yes", 1}, {"No Answer", -1}, {"a=b", 0}, {"yes", 1}};
  EXPECT_EQ(line.settings.recodedAnswers, expected);
}

// "--nmax 0" alone is refused, and so are two files alone, yet --help and --version still win on
// these lines, so the requests are met even when the rest of the line would be refused.
TEST(CommandLineRequests, HelpAndVersionWinOverEverythingElse) {
  EXPECT_EQ(parseCommandLine({"--nmax", "0", "--help"}).action, CommandLine::Action::help);
  EXPECT_EQ(parseCommandLine({"-h"}).action, CommandLine::Action::help);
  EXPECT_EQ(parseCommandLine({"--version", "a.csv", "b.csv"}).action, CommandLine::Action::version);
}

// --join takes the folder as its value in either spelling, before or after the path; the path is
// still required.
TEST(CommandLineJoin, TakesTheFolderAndTheSeparatorOnly) {
  const CommandLine line = parseCommandLine({"--join", "analysis", "--separator=;", "answers.csv"});
  EXPECT_EQ(line.action, CommandLine::Action::join);
  EXPECT_EQ(line.folder, "analysis");
  EXPECT_EQ(line.settings.separator, ';');
  EXPECT_EQ(line.csvPath, "answers.csv");
  // "--join=." after the path gives the current folder.
  EXPECT_EQ(parseCommandLine({"answers.csv", "--join=."}).folder, ".");
}

// One refused command line and the exact message of the UsageError it throws.
struct BadLine {
  const char* name;
  std::vector<std::string_view> arguments;
  std::string message;
};

// Prints only the row name when a parameter appears in a failure message.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class CommandLineRefused : public testing::TestWithParam<BadLine> {};

// Only a UsageError counts as a refusal. FAIL marks a line that parsed, and any other exception
// fails the test as well.
TEST_P(CommandLineRefused, SaysWhy) {
  try {
    parseCommandLine(GetParam().arguments);
    FAIL() << "accepted";
  } catch (const csvprep::UsageError& error) {
    // The reason alone is compared, exactly as what() gives it.
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// The range messages give each setting's bounds from its column width. empty_range sets only --nc1
// 6, and the default nc2 5 makes the range empty, so the check looks at the settings together. The
// same code given twice is accepted, but two codes for one text are not. --code wants NA in
// capitals, and --join refuses --folder even when it names the same folder.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefused,
    testing::Values(
        BadLine{"no_file", {}, "no CSV file named"},
        BadLine{"join_without_folder", {"--join=", "a.csv"}, "--join needs a folder name"},
        BadLine{"join_without_file", {"--join", "an"}, "no CSV file named"},
        BadLine{"join_with_a_setting",
                {"--join", "an", "--nmax", "5", "a.csv"},
                "--join takes no option but --separator, not --nmax"},
        BadLine{"join_with_a_flag",
                {"--numbered-labels", "--join", "an", "a.csv"},
                "--join takes no option but --separator, not --numbered-labels"},
        BadLine{"join_with_another_folder",
                {"--join", "an", "--folder", "an", "a.csv"},
                "--join takes no option but --separator, not --folder"},
        BadLine{"two_files", {"a.csv", "b.csv"}, "a second CSV file \"b.csv\""},
        BadLine{"unknown_option", {"--kurz", "1", "a.csv"}, "unknown option --kurz"},
        BadLine{"value_missing", {"a.csv", "--nmax"}, "--nmax needs a value"},
        BadLine{"value_not_a_number",
                {"--nmax", "ten", "a.csv"},
                "--nmax takes a whole number, not \"ten\""},
        BadLine{"value_with_trailing_text",
                {"--nmax=10x", "a.csv"},
                "--nmax takes a whole number, not \"10x\""},
        BadLine{"nmiss_beyond_two_columns",
                {"--nmiss", "100", "a.csv"},
                "--nmiss 100 is outside 0 to 99 (two columns in tessam.in)"},
        BadLine{"mincnt_negative",
                {"--mincnt", "-1", "a.csv"},
                "--mincnt -1 is outside 0 to 99999 (five columns in tessam.in)"},
        BadLine{"tessam_kurz_two",
                {"--tessam-kurz", "2", "a.csv"},
                "--tessam-kurz 2 is outside 0 to 1 (0 full report, 1 abridged)"},
        BadLine{"no_cluster",
                {"--nc1", "0", "a.csv"},
                "--nc1 0 is outside 1 to 99 (two columns in korveld.in)"},
        BadLine{"step_zero", {"--ncs", "0", "a.csv"}, "--ncs 0 is no step; use 1 or more"},
        BadLine{"empty_range",
                {"--nc1", "6", "a.csv"},
                "--nc1 6 --nc2 5 --ncs 1 gives no cluster count; a positive step needs NC1 <= NC2"},
        BadLine{"no_repetition",
                {"--nmax", "0", "a.csv"},
                "--nmax 0 is outside 1 to 99 (two columns in korveld.in)"},
        BadLine{"sixth_coefficient",
                {"--idist", "5", "a.csv"},
                "--idist 5 is outside 0 to 4 (the five coefficients)"},
        BadLine{"start_beyond_two_columns",
                {"--start", "100", "a.csv"},
                "--start 100 is outside 0 to 99 (two columns in korveld.in)"},
        BadLine{"code_missing",
                {"--code", "yes", "a.csv"},
                "--code takes TEXT=1, TEXT=0 or TEXT=NA, not \"yes\""},
        BadLine{"code_other_than_one_zero_or_na",
                {"--code=yes=2", "a.csv"},
                "--code takes TEXT=1, TEXT=0 or TEXT=NA, not \"yes=2\""},
        BadLine{"code_in_lower_case",
                {"--code", "x=na", "a.csv"},
                "--code takes TEXT=1, TEXT=0 or TEXT=NA, not \"x=na\""},
        BadLine{"two_codes_for_one_text",
                {"--code", "yes=1", "--code", "yes=NA", "a.csv"},
                "--code gives \"yes\" two codes, 1 and NA"},
        BadLine{"separator_quote",
                {"--separator", "\"", "a.csv"},
                "--separator cannot be a quote or a line end"},
        BadLine{"separator_word",
                {"--separator", "comma", "a.csv"},
                "--separator takes one character (or the word tab), not \"comma\""},
        BadLine{"weight_without_name", {"--weight=", "a.csv"}, "--weight needs a column name"},
        BadLine{"skip_without_name", {"--skip=", "a.csv"}, "--skip needs a column name"}));

}  // namespace
