// CSV texts and settings against the three files they give, worked out by
// hand from the layouts of tessam.in, tessam.dat and korveld.in; CSV texts
// the converter refuses against the one error line that names the place; and
// the warnings it prints while still converting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion.h"
#include "file_layouts/case_ids.h"

namespace {

using csvprep::ConversionError;
using csvprep::convertCsv;
using csvprep::RunSettings;
using csvprep::Warning;

// One row of the table of accepted inputs: the CSV text and the settings it is read with, and the
// exact text expected in each of tessam.in, tessam.dat and korveld.in. The name only labels the
// row in test output.
struct GoodInput {
  const char* name;
  std::string csv;
  RunSettings settings;
  std::string tessamIn;
  std::string tessamDat;
  std::string korveldIn;
};

// Googletest uses this overload when it prints the parameter in a failure message. Printing only
// the name keeps a failed row readable instead of dumping its long expected texts.
void PrintTo(const GoodInput& c, std::ostream* os) { *os << c.name; }

// Changes every setting written into tessam.in or korveld.in away from its default, so the row
// using it shows where each one lands. mincnt 2 becomes 00002 and tessamKurz 1 becomes 01 in
// tessam.in. nc1 3, nc2 7, ncs 2, nmax 5, distance 4, korveldKurz 0, ifix 0 and start 12 give "03
// 07 02 05 4 0 0 12" in korveld.in. nmiss 1 writes 01, which differs from the L - 1 = 2 taken for
// three items when nmiss is unset.
RunSettings everySettingChanged() {
  RunSettings s;
  s.nmiss = 1;
  s.mincnt = 2;
  s.tessamKurz = 1;
  s.nc1 = 3;
  s.nc2 = 7;
  s.ncs = 2;
  s.nmax = 5;
  s.distance = 4;
  s.korveldKurz = 0;
  s.ifix = 0;
  s.start = 12;
  return s;
}

// Names the weight column "w" and reads with semicolons. A column called "weight" is then an
// ordinary item, as the row using this shows with the labels "vote one" and "weight".
RunSettings weightColumnW() {
  RunSettings s;
  s.weightColumn = "w";
  s.weightColumnNamed = true;
  s.separator = ';';
  return s;
}

// Skips the columns id and group. Their fields may hold anything, such as "A-3" or a quoted "x,
// y", since they are never read as answers.
RunSettings skipIdAndGroup() {
  RunSettings s;
  s.skippedColumns = {"id", "group"};
  return s;
}

// Settings that recode answers by their text. A code of -1 gives a missing answer, as the recoded
// row shows where "Yes" becomes -1 in tessam.dat.
RunSettings recoded(std::vector<csvprep::AnswerRecode> answers) {
  RunSettings s;
  s.recodedAnswers = std::move(answers);
  return s;
}

// Takes the ids of case_ids.csv from the named column instead of from the case numbers.
RunSettings idColumn(const char* name) {
  RunSettings s;
  s.idColumn = name;
  return s;
}

// Writes the labels 1..L in place of the item names, which lets names outside printable ASCII
// through, as the "Größe" row shows.
RunSettings numbered() {
  RunSettings s;
  s.numberedLabels = true;
  return s;
}

class ConversionGoodInput : public testing::TestWithParam<GoodInput> {};

// Converts the whole text at once and compares each file byte for byte, so line ends, column
// widths and padding must all match; the output always ends lines with \r\n, whether the input
// used \n, \r or \r\n.
TEST_P(ConversionGoodInput, GivesTheThreeFiles) {
  const csvprep::Conversion conversion = convertCsv(GetParam().csv, GetParam().settings);
  // Labels are the first 8 characters of the names: "handicapped-infants" gives "handicap", and
  // the quoted name say ""yes"" reads as say "yes", nine characters, cut to say "yes.
  EXPECT_EQ(conversion.files.tessamIn, GetParam().tessamIn);
  // With a weight column, the F width is one more than the longest weight text, and each weight is
  // copied as written, right-aligned. In the weight_column_between_items row, "2.5e-1" and
  // "+12.75" have six characters, giving F7.0 and "      1" for the weight 1.
  EXPECT_EQ(conversion.files.tessamDat, GetParam().tessamDat);
  // The korveld.in rows hold L in three columns and N in five. A blank last line adds no case, so
  // the second row's text gives 00001.
  EXPECT_EQ(conversion.files.korveldIn, GetParam().korveldIn);
}

// The expected texts, traced on the first row (2 items, 3 cases). tessam.in holds N in five
// columns (00003), L in two (02), nmiss (01), mincnt (00001), the record format (2I2,F5.2),
// tessamKurz (00) and one label per item. tessam.dat writes each answer in two columns, with -1
// for a missing one (an empty field and NA alike), then the weight, 1.00 without a weight column.
// korveld.in holds L, N, nc1, nc2, ncs, nmax, distance, korveldKurz, ifix and start, then
// (I4,2I1).
INSTANTIATE_TEST_SUITE_P(
    Table, ConversionGoodInput,
    testing::Values(
        GoodInput{"answers_and_missing_answers",
                  "a,b\r\n1,0\r\n0,\r\nNA,1\r\n",
                  {},
                  "00003\r\n02\r\n01\r\n00001\r\n(2I2,F5.2)\r\n00\r\na\r\nb\r\n",
                  " 1 0 1.00\r\n 0-1 1.00\r\n-1 1 1.00\r\n",
                  "002 00003 02 05 01 10 0 1 1 01\r\n(I4,2I1)\r\n"},
        GoodInput{"every_setting_and_quoted_names",
                  "\xEF\xBB\xBF\"q, one\",\"say \"\"yes\"\"\",x\r\n\"1\",NA, 0 \r\n\r\n",
                  everySettingChanged(),
                  "00001\r\n03\r\n01\r\n00002\r\n(3I2,F5.2)\r\n01\r\nq, one\r\nsay \"yes\r\nx\r\n",
                  " 1-1 0 1.00\r\n", "003 00001 03 07 02 05 4 0 0 12\r\n(I4,3I1)\r\n"},
        GoodInput{"weight_column_between_items",
                  "a,weight,b\n1,1,0\n0,0.5,1\n1,2.5e-1,\n0,+12.75,0\n",
                  {},
                  "00004\r\n02\r\n01\r\n00001\r\n(2I2,F7.0)\r\n00\r\na\r\nb\r\n",
                  " 1 0      1\r\n 0 1    0.5\r\n 1-1 2.5e-1\r\n 0 0 +12.75\r\n",
                  "002 00004 02 05 01 10 0 1 1 01\r\n(I4,2I1)\r\n"},
        GoodInput{"named_weight_column_and_semicolons", "vote one;w;weight\n1;3;0\n",
                  weightColumnW(),
                  "00001\r\n02\r\n01\r\n00001\r\n(2I2,F2.0)\r\n00\r\nvote one\r\nweight\r\n",
                  " 1 0 3\r\n", "002 00001 02 05 01 10 0 1 1 01\r\n(I4,2I1)\r\n"},
        GoodInput{"skipped_columns_not_read", "id,a,group,b\n17,1,\"x, y\",0\nA-3,,7,1\n",
                  skipIdAndGroup(), "00002\r\n02\r\n01\r\n00001\r\n(2I2,F5.2)\r\n00\r\na\r\nb\r\n",
                  " 1 0 1.00\r\n-1 1 1.00\r\n", "002 00002 02 05 01 10 0 1 1 01\r\n(I4,2I1)\r\n"},
        GoodInput{"names_cut_to_eight_characters",
                  "handicapped-infants,crime\r1,1\r",
                  {},
                  "00001\r\n02\r\n01\r\n00001\r\n(2I2,F5.2)\r\n00\r\nhandicap\r\ncrime\r\n",
                  " 1 1 1.00\r\n",
                  "002 00001 02 05 01 10 0 1 1 01\r\n(I4,2I1)\r\n"},
        // With one column a blank line between cases is a case without its
        // answer; the blank lines at the end are none.
        GoodInput{"blank_lines_between_cases_of_one_item",
                  "a\n1\n\n  \n0\n\n \n",
                  {},
                  "00004\r\n01\r\n00\r\n00001\r\n(1I2,F5.2)\r\n00\r\na\r\n",
                  " 1 1.00\r\n-1 1.00\r\n-1 1.00\r\n 0 1.00\r\n",
                  "001 00004 02 05 01 10 0 1 1 01\r\n(I4,1I1)\r\n"},
        GoodInput{"answers_recoded_by_their_exact_text",
                  "a,b,c\nyes,FALSE,no\n yes ,TRUE,Yes\nno,NA,\n",
                  recoded({{"yes", 1}, {"no", 0}, {"TRUE", 1}, {"FALSE", 0}, {"Yes", -1}}),
                  "00003\r\n03\r\n02\r\n00001\r\n(3I2,F5.2)\r\n00\r\na\r\nb\r\nc\r\n",
                  " 1 0 0 1.00\r\n 1 1-1 1.00\r\n 0-1-1 1.00\r\n",
                  "003 00003 02 05 01 10 0 1 1 01\r\n(I4,3I1)\r\n"},
        // Answers 1 = yes, 2 = no: the codes given come before 1 and 0.
        GoodInput{"answers_one_and_two", "a,b\n1,2\n2,2\n", recoded({{"1", 1}, {"2", 0}}),
                  "00002\r\n02\r\n01\r\n00001\r\n(2I2,F5.2)\r\n00\r\na\r\nb\r\n",
                  " 1 0 1.00\r\n 0 0 1.00\r\n", "002 00002 02 05 01 10 0 1 1 01\r\n(I4,2I1)\r\n"},
        GoodInput{"numbered_labels_for_any_names",
                  "Gr\xC3\xB6\xC3\x9F"
                  "e,crime\n0,1\n",
                  numbered(), "00001\r\n02\r\n01\r\n00001\r\n(2I2,F5.2)\r\n00\r\n1\r\n2\r\n",
                  " 0 1 1.00\r\n", "002 00001 02 05 01 10 0 1 1 01\r\n(I4,2I1)\r\n"}));

// Fifty-one items: tessam continues each pattern on a second record, which
// (I4,50I1) reads by reverting to its start.
TEST(ConversionWideInput, ReadsPatternsOfMoreThanFiftyItemsOverTwoRecords) {
  std::string csv;
  // The header is "1,2,...,51": plain numbers are accepted as item names.
  for (int item = 1; item <= 51; ++item) csv += (item > 1 ? "," : "") + std::to_string(item);
  csv += "\n";
  // One case answering 1 to every item.
  for (int item = 1; item <= 51; ++item) csv += item > 1 ? ",1" : "1";
  const csvprep::Conversion conversion = convertCsv(csv + "\n", {});
  // L stays 051 in korveld.in while the repeat count of its format stops at 50.
  EXPECT_EQ(conversion.files.korveldIn, "051 00001 02 05 01 10 0 1 1 01\r\n(I4,50I1)\r\n");
  // Only the head of tessam.in is checked: N 1, L 51, nmiss 50 (L - 1) and mincnt 1, with the
  // format written using the full 51I2.
  EXPECT_TRUE(
      conversion.files.tessamIn.starts_with("00001\r\n51\r\n50\r\n00001\r\n(51I2,F5.2)\r\n"));
}

// One refused input and the whole error line expected for it, file name and position included.
struct BadInput {
  const char* name;
  std::string csv;
  RunSettings settings;
  std::string errorLine;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class ConversionBadInput : public testing::TestWithParam<BadInput> {};

// Converts the text and formats the thrown ConversionError as the single line the tool prints for
// a file named answers.csv; any other exception passes through and fails the test. Returning
// "accepted" instead lets a row that converts show up as a plain mismatch.
std::string errorLineOf(const std::string& csv, const RunSettings& settings) {
  try {
    convertCsv(csv, settings);
  } catch (const ConversionError& error) {
    return csvprep::errorLine("answers.csv", error);
  }
  return "accepted";
}

TEST_P(ConversionBadInput, IsRefusedWithOneErrorLine) {
  EXPECT_EQ(errorLineOf(GetParam().csv, GetParam().settings), GetParam().errorLine);
}

// Weight column named "w" with the default comma, used where no column has that name.
RunSettings weightW() {
  RunSettings s;
  s.weightColumn = "w";
  s.weightColumnNamed = true;
  return s;
}

// Tail of each "is not an answer" error in the table, unless a separator hint takes its place.
const std::string answers =
    "; write 1 or 0, and an empty field or NA for a missing answer, or recode such answers with "
    "--code TEXT=1, --code TEXT=0 or --code TEXT=NA";
// Tail given instead of the usual hint when the header line holds semicolons. It follows both an
// answer error and a missing skipped column.
const std::string trySemicolon =
    "; the header line holds \";\" rather than \",\": try --separator ';'";
// Ends the error for a weight field that does not read as a number, after the quoted field text.
const std::string notAWeight =
    " is not a weight; write a decimal number such as 1, 0.75 or 2.5e-1 with a point, not a comma";

INSTANTIATE_TEST_SUITE_P(
    Table, ConversionBadInput,
    testing::Values(
        BadInput{
            "code_two",
            "a,b\n1,2\n",
            {},
            "error: answers.csv, line 2, column 2: \"2\" is not an answer to item \"b\"" + answers},
        BadInput{"word_answer",
                 "a,b\n1,0\r\nyes,0\r\n",
                 {},
                 "error: answers.csv, line 3, column 1: \"yes\" is not an answer to item \"a\"" +
                     answers},
        BadInput{"decimal_answer",
                 "a,b\n1.0,0\n",
                 {},
                 "error: answers.csv, line 2, column 1: \"1.0\" is not an answer to item \"a\"" +
                     answers},
        BadInput{"logical_answer",
                 "a,b\nTRUE,0\n",
                 {},
                 "error: answers.csv, line 2, column 1: \"TRUE\" is not an answer to item \"a\"" +
                     answers},
        BadInput{"minus_one_is_no_csv_answer",
                 "a,b\n-1,0\n",
                 {},
                 "error: answers.csv, line 2, column 1: \"-1\" is not an answer to item \"a\"" +
                     answers},
        BadInput{
            "row_too_short",
            "a,b\n1\n",
            {},
            "error: answers.csv, line 2, column 2: this row has 1 field where the header has 2"},
        BadInput{
            "row_too_long",
            "a,b\n1,0,1\n",
            {},
            "error: answers.csv, line 2, column 3: this row has 3 fields where the header has 2"},
        BadInput{
            "blank_line_between_rows",
            "a,b\n1,0\n\n0,1\n",
            {},
            "error: answers.csv, line 3, column 2: this row has 1 field where the header has 2"},
        BadInput{"quote_never_closed",
                 "a,b\n1,\"0\n",
                 {},
                 "error: answers.csv, line 2, column 2: the quote that opens this field is never "
                 "closed"},
        BadInput{"unnamed_column",
                 "a,,b\n1,0,1\n",
                 {},
                 "error: answers.csv, line 1, column 2: this column has no name in the header row"},
        BadInput{
            "empty_file", "", {}, "error: answers.csv, line 1: no header row; the file is empty"},
        BadInput{"header_only",
                 "a,b\r\n\r\n",
                 {},
                 "error: answers.csv: no case: the file holds only the header row"},
        BadInput{"weight_only",
                 "weight\n1\n",
                 {},
                 "error: answers.csv, line 1: the header row names no item"},
        BadInput{
            "weight_missing",
            "a,weight\n1,\n",
            {},
            "error: answers.csv, line 2, column 2: the weight is missing; every case needs one"},
        BadInput{"weight_negative",
                 "a,weight\n1,-1\n",
                 {},
                 "error: answers.csv, line 2, column 2: the weight \"-1\" is negative"},
        BadInput{"weight_with_decimal_comma",
                 "a,weight\n1,\"1,5\"\n",
                 {},
                 "error: answers.csv, line 2, column 2: \"1,5\"" + notAWeight},
        BadInput{
            "weight_beyond_single_precision",
            "a,weight\n1,1e99\n",
            {},
            "error: answers.csv, line 2, column 2: the weight \"1e99\" is too large for tessam "
            "(single precision)"},
        BadInput{"named_weight_column_absent", "a,b\n1,0\n", weightW(),
                 "error: answers.csv, line 1: no column named \"w\" for the weights"},
        BadInput{"skipped_column_absent", "a,b\n1,0\n", skipIdAndGroup(),
                 "error: answers.csv, line 1: no column named \"id\" to skip"},
        BadInput{
            "skipped_columns_still_counted", "id,a,group\n1,0\n", skipIdAndGroup(),
            "error: answers.csv, line 2, column 3: this row has 2 fields where the header has 3"},
        BadInput{"two_weight_columns",
                 "a,weight,weight\n1,1,1\n",
                 {},
                 "error: answers.csv, line 1, column 3: a second column named \"weight\" for the "
                 "weights"},
        BadInput{"blank_lines_before_the_header",
                 "\n\na,b\n1,0\n",
                 {},
                 "error: answers.csv, line 1, column 1: this column has no name in the header row"},
        BadInput{"blank_lines_only",
                 "\r\n \r\n\t\r\n",
                 {},
                 "error: answers.csv, line 1: no header row; the file is empty"},
        BadInput{
            "code_two_after_recoding_others", "a,b\nyes,2\n", recoded({{"yes", 1}}),
            "error: answers.csv, line 2, column 2: \"2\" is not an answer to item \"b\"" + answers},
        // A file of another separator, read with the comma: the header is one
        // item, and whatever is refused first tells to try the separator.
        BadInput{"semicolons_read_as_one_item",
                 "a;b\n1;0\n",
                 {},
                 "error: answers.csv, line 2, column 1: \"1;0\" is not an answer to item "
                 "\"a;b\"" +
                     trySemicolon},
        BadInput{"semicolons_with_a_column_to_skip", "id;a;b\n1;1;0\n", skipIdAndGroup(),
                 "error: answers.csv, line 1: no column named \"id\" to skip" + trySemicolon},
        BadInput{"tabs_read_as_one_item",
                 "a\tb\tc\n1\t0\t1\n",
                 {},
                 "error: answers.csv, line 2, column 1: \"1?0?1\" is not an answer to item "
                 "\"a?b?c\"; the header line holds tabs rather than \",\": try --separator tab"},
        // Commas that separate the header outnumber a semicolon in a name.
        BadInput{
            "a_semicolon_in_a_comma_separated_header",
            "a;x,b,c\n1,2,0\n",
            {},
            "error: answers.csv, line 2, column 2: \"2\" is not an answer to item \"b\"" + answers},
        // R's write.csv2: every name quoted and followed by a semicolon.
        BadInput{"quoted_names_and_semicolons",
                 "\"\";\"a\";\"b\"\n\"1\";1;0\n",
                 {},
                 "error: answers.csv, line 1, column 1: text after the closing quote of this "
                 "field; a quote inside a quoted field is written twice; a quoted field is "
                 "followed by \";\" rather than \",\": try --separator ';'"},
        BadInput{"quoted_names_and_tabs",
                 "\"a\"\t\"b\"\n1\t0\n",
                 {},
                 "error: answers.csv, line 1, column 1: text after the closing quote of this "
                 "field; a quote inside a quoted field is written twice; a quoted field is "
                 "followed by a tab rather than \",\": try --separator tab"},
        BadInput{"answer_recoded_but_for_case", "a,b\nyea,nay\nYea,nay\n",
                 recoded({{"yea", 1}, {"nay", 0}}),
                 "error: answers.csv, line 3, column 1: \"Yea\" is not an answer to item \"a\"; "
                 "it differs from --code yea=1 only in case, and --code takes the text exactly "
                 "as written: add --code Yea=1"},
        BadInput{"named_id_column_missing", "a,b\n1,0\n", idColumn("name"),
                 "error: answers.csv, line 1: no column named \"name\" for the ids"},
        BadInput{"two_id_columns", "name,a,name\nx,1,y\n", idColumn("name"),
                 "error: answers.csv, line 1, column 3: a second column named \"name\" for the "
                 "ids"},
        BadInput{"id_not_utf8",
                 "\"\",a\n\"M\xFCller\",1\n",
                 {},
                 "error: answers.csv, line 2, column 1: the id \"M\xFCller\" is not UTF-8 text; "
                 "save the CSV file as UTF-8"},
        BadInput{"label_not_ascii",
                 "a,Gr\xC3\xB6\xC3\x9F"
                 "e\n1,0\n",
                 {},
                 "error: answers.csv, line 1, column 2: the item name holds a character other than "
                 "printable ASCII in its first 8 characters, which tessam.out prints as its label; "
                 "rename the item or take the labels 1..L with --numbered-labels"}));

// The ids of case_ids.csv: R's row names (a first column with an empty
// header), a column named by --id, or the case numbers; the id column is no
// item, and an id is written as CSV needs it.
TEST(ConversionCaseIds, ComeFromTheIdColumnOrAreTheCaseNumbers) {
  namespace case_ids_csv = file_layouts::case_ids_csv;
  // Three ways an id is chosen. An empty first header name takes R's row names, trimmed and with
  // doubled quotes undone, so " x,""y"" " gives x,"y". idColumn("name") takes that column wherever
  // it stands and keeps its UTF-8 text. With neither, the ids are the case numbers 1 and 2.
  const struct {
    const char* csv;
    RunSettings settings;
    std::vector<std::string> ids;
  } cases[] = {
      {"\"\",\"a\",\"b\"\n\"1\",1,0\n\" x,\"\"y\"\" \",NA,1\n", {}, {"1", "x,\"y\""}},
      {"a,name,b\n1,Ann,0\n0,\xC3\x85sa,1\n", idColumn("name"), {"Ann", "\xC3\x85sa"}},
      {"a,b\n1,0\n0,1\n", {}, {"1", "2"}},
  };
  for (const auto& c : cases) {
    const csvprep::Conversion conversion = convertCsv(c.csv, c.settings);
    // Each case has two items, so the id column is not counted as one.
    EXPECT_EQ(conversion.itemCount, 2) << c.csv;
    EXPECT_EQ(case_ids_csv::readTable(conversion.files.caseIds).ids, c.ids) << c.csv;
  }
  // The raw text has the header case,id,row_digest; the id x,"y" is quoted with its quotes doubled
  // because it holds a comma and quotes.
  const std::string text = convertCsv(cases[0].csv, {}).files.caseIds;
  EXPECT_TRUE(text.starts_with("case,id,row_digest\n1,1,")) << text;
  EXPECT_NE(text.find("\n2,\"x,\"\"y\"\"\","), std::string::npos) << text;
}

// The digest is of the whole row: a field changed, moved or split
// differently gives another, the same row the same.
TEST(ConversionCaseIds, DigestEveryRowByAllItsFields) {
  // Returns the row_digest column of case_ids.csv for a text converted with the default settings.
  const auto digests = [](const std::string& csv) {
    return file_layouts::case_ids_csv::readTable(convertCsv(csv, {}).files.caseIds).rowDigests;
  };
  // Five rows: rows 0 and 1 are identical; row 2 differs only in its id; row 3 differs in its
  // answers; row 4 holds a comma inside its quoted id x,1.
  const auto first = digests("\"\",a,b\nx,1,0\nx,1,0\nxy,1,0\nx,0,1\n\"x,1\",0,1\n");
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[0], first[1]);
  // Every pair among rows 1 to 4 must differ; row 0 is left out since it equals row 1.
  for (std::size_t i = 1; i < first.size(); ++i) {
    for (std::size_t j = i + 1; j < first.size(); ++j) EXPECT_NE(first[i], first[j]) << i << j;
  }
  // Quoting is no part of the row: the fields are.
  EXPECT_EQ(digests("\"\",a,b\n\"x\",\"1\",0\n")[0], first[0]);
}

// The limits of tessam's tables: 99 items (two columns for L) and 12000 cases.
TEST(ConversionLimits, RefusesTheHundredthItemAndTheCaseBeyondTwelveThousand) {
  std::string header;
  // 100 item names, i1 to i100, with no case row: the header alone is refused at the column that
  // passes 99.
  for (int item = 1; item <= 100; ++item) header += (item > 1 ? ",i" : "i") + std::to_string(item);
  EXPECT_EQ(errorLineOf(header + "\n", {}),
            "error: answers.csv, line 1, column 100: more than 99 items, the most tessam takes "
            "(L has two columns in tessam.in); leave out the columns that are not items with "
            "--skip NAME, or split the items over analyses of at most 99 items each");

  std::string cases = "a\n";
  for (int c = 0; c < 12000; ++c) cases += "1\n";
  EXPECT_EQ(convertCsv(cases, {}).caseCount, 12000);
  EXPECT_EQ(errorLineOf(cases + "0\n", {}),
            "error: answers.csv, line 12002: more than 12000 cases; tessam holds at most 12000");
}

// A text without end, as a FIFO or a huge file gives it: the reading stops
// at the first limit passed, long before the guard, which fails the test
// should the reading go on (memory would grow with it).
class EndlessText {
 public:
  // start is given once, then repeated over and over. repeated must not be empty, since its bytes
  // are picked by a remainder of its size.
  EndlessText(std::string start, std::string repeated)
      : start_(std::move(start)), repeated_(std::move(repeated)) {}
  // The returned reader fills the whole buffer on every call and never reports an end, so only an
  // error thrown by the converter stops it. It captures this, so the EndlessText must outlive the
  // reading; errorLineOfEndless keeps its own copy alive through the call.
  csvprep::CsvByteSource source() {
    return [this](char* buffer, std::size_t size) {
      // Checked once per call, so the bytes given may pass the guard by up to one buffer before
      // the test fails.
      if (given_ > kGuardBytes) throw std::runtime_error("read on past every limit");
      for (std::size_t i = 0; i < size; ++i, ++given_) {
        buffer[i] = given_ < start_.size() ? start_[given_]
                                           : repeated_[(given_ - start_.size()) % repeated_.size()];
      }
      return size;
    };
  }

 private:
  // 4 << 20 is 4194304 bytes, far more than the limits need: 12000 rows of "1,0\n" are 48000
  // bytes, and a field stops after 131072.
  static constexpr std::size_t kGuardBytes = 4u << 20;
  std::string start_;
  std::string repeated_;
  // Bytes handed out so far. It also indexes start_ first and then the repeated cycle.
  std::size_t given_ = 0;
};

// Same as errorLineOf, but the converter pulls its bytes from the source instead of getting a
// whole string.
std::string errorLineOfEndless(EndlessText text, const RunSettings& settings) {
  try {
    convertCsv(text.source(), settings);
  } catch (const ConversionError& error) {
    return csvprep::errorLine("answers.csv", error);
  }
  return "accepted";
}

TEST(ConversionLimits, StopTheReadingOfATextWithoutEndAsTheyArePassed) {
  EXPECT_EQ(errorLineOfEndless({"a,b\n", "1,0\n"}, {}),
            "error: answers.csv, line 12002: more than 12000 cases; tessam holds at most 12000");
  // Blank lines between cases are cases too, and count.
  EXPECT_EQ(errorLineOfEndless({"a\n", "\n\n1\n"}, {}),
            "error: answers.csv, line 12002: more than 12000 cases; tessam holds at most 12000");
  EXPECT_EQ(
      errorLineOfEndless({"a,b\n1,", "0"}, {}),
      "error: answers.csv, line 2, column 2: this field is longer than 131072 bytes, more than "
      "any spreadsheet cell holds; is the separator or a quote wrong?");
  EXPECT_EQ(
      errorLineOfEndless({"a,\"", "x"}, {}),
      "error: answers.csv, line 1, column 2: this field is longer than 131072 bytes, more than "
      "any spreadsheet cell holds; is the separator or a quote wrong?");
  // An empty start with "i," repeated: every name is i, and the refusal is still the item limit at
  // column 100.
  EXPECT_EQ(errorLineOfEndless({"", "i,"}, {}),
            "error: answers.csv, line 1, column 100: more than 99 items, the most tessam takes "
            "(L has two columns in tessam.in); leave out the columns that are not items with "
            "--skip NAME, or split the items over analyses of at most 99 items each");
}

// One input, read with the given nmiss, and the warnings expected, in order, from a conversion
// that succeeds.
struct WarningCase {
  const char* name;
  std::string csv;
  int nmiss;
  std::vector<Warning> warnings;
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class ConversionWarnings : public testing::TestWithParam<WarningCase> {};

// Only nmiss is set; the other settings keep their defaults.
TEST_P(ConversionWarnings, AreTheExpectedOnes) {
  RunSettings settings;
  settings.nmiss = GetParam().nmiss;
  EXPECT_EQ(convertCsv(GetParam().csv, settings).warnings, GetParam().warnings);
}

// "handicapped-infants" and "handicapped-children" both cut to "handicap", and the warning names
// items 1 and 3, counted from 1. A missing answer with nmiss 0 gives no warning. With nmiss 2,
// neither rows with some answers missing nor a row with all three missing give one.
INSTANTIATE_TEST_SUITE_P(
    Table, ConversionWarnings,
    testing::Values(
        WarningCase{"none", "handicapped-infants,crime\n1,\n", 0, {}},
        WarningCase{"shared_label",
                    "handicapped-infants,crime,handicapped-children\n1,1,0\n",
                    0,
                    {{{1, 3},
                      "item 3 gets the label \"handicap\" of item 1 (labels are the first 8 "
                      "characters of the names); rename one so that the reports tell them apart"}}},
        WarningCase{"missing_answers_are_no_slip", "a,b,c\n1,1,1\n,,\n1,,0\n,,1\n", 2, {}},
        WarningCase{"missing_answers_beyond_nmiss", "a,b,c\n1,1,1\n,,\n", 2, {}}));

}  // namespace
