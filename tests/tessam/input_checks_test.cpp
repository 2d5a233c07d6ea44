// The slip checks of the counting program, fed as the data READs and the
// counting pass would feed them, without files.
#include "tessam/input_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_table_builder.h"
#include "tessam/run_hints.h"

namespace tessam {
namespace {

using recordio::FieldKind;
using recordio::FieldRead;
using testing::makeCases;

FieldRead field(std::int64_t column, std::string_view text, FieldKind kind = FieldKind::Integer,
                std::int32_t digits = 0) {
  FieldRead f;
  f.column = column;
  f.width = static_cast<std::int64_t>(text.size());
  f.kind = kind;
  f.digits = digits;
  f.text = text;
  return f;
}

TEST(DataFormatLine, DropsTheBlanksInsertedAfterEverySecondCharacter) {
  CountingParameters parameters;
  parameters.dataFormat.fill(' ');
  const std::string line = "(21I1,F5.2)";
  for (std::size_t i = 0; i < line.size(); ++i) parameters.dataFormat[i / 2 * 4 + i % 2] = line[i];
  EXPECT_EQ(dataFormatLine(parameters), line);
}

// Two codes and a weight per case, one record each.
std::vector<recordio::Warning> checkRecords(const std::vector<std::string>& records,
                                            const std::vector<std::vector<FieldRead>>& fields,
                                            const std::vector<std::int64_t>& lastColumns) {
  DataRecordCheck check(2, "(2I2,F5.2)");
  for (std::size_t r = 0; r < records.size(); ++r) {
    for (const FieldRead& f : fields[r]) check.fieldRead(f);
    check.recordRead(0, records[r], lastColumns[r]);
  }
  return check.findings();
}

TEST(DataRecordCheck, TextBeyondTheFormatIsSummedUpOverRecords) {
  const std::vector<std::string> records = {" 1 0 1.00", " 1 0 1.00 1", " 0 1 1.00    99"};
  const std::vector<std::vector<FieldRead>> fields = {
      {field(1, " 1"), field(3, " 0"), field(5, " 1.00", FieldKind::Real, 2)},
      {field(1, " 1"), field(3, " 0"), field(5, " 1.00", FieldKind::Real, 2)},
      {field(1, " 0"), field(3, " 1"), field(5, " 1.00", FieldKind::Real, 2)}};
  const auto warnings = checkRecords(records, fields, {9, 9, 9});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].file, "tessam.dat");
  EXPECT_EQ(warnings[0].where, "records 2 to 3 (2 records)");
  EXPECT_EQ(warnings[0].seen,
            "text in column 11, beyond column 9, the last one the format (2I2,F5.2) reads");
}

TEST(DataRecordCheck, ARecordPassedOverByASlashIsNotWiderThanTheFormat) {
  DataRecordCheck check(1, "(I1,F3.0,/)");
  check.fieldRead(field(1, "1"));
  check.fieldRead(field(2, " 2.", FieldKind::Real));
  check.recordRead(0, "1 2.", 4);
  check.recordRead(1, "a comment line", 0);
  EXPECT_TRUE(check.findings().empty());
}

struct WeightCase {
  std::string text;
  std::int32_t digits;
  std::string seen;  // empty: no warning
};

TEST(DataRecordCheck, WeightsWithoutAPointUnderImpliedDecimals) {
  const WeightCase cases[] = {
      {"    1", 2,
       "the weight \"    1\" in columns 5-9 has no decimal point, so the format reads it with 2 "
       "implied decimals as 0.01"},
      {"  150", 2,
       "the weight \"  150\" in columns 5-9 has no decimal point, so the format reads it with 2 "
       "implied decimals as 1.50"},
      {"   -5", 1,
       "the weight \"   -5\" in columns 5-9 has no decimal point, so the format reads it with 1 "
       "implied decimals as -0.5"},
      {" 1 0 ", 2,
       "the weight \" 1 0 \" in columns 5-9 has no decimal point, so the format reads it with 2 "
       "implied decimals as 0.10"},
      {"  1E2", 2,
       "the weight \"  1E2\" in columns 5-9 has no decimal point, so the format reads it with 2 "
       "implied decimals"},
      {" 1.00", 2, ""},
      {"     ", 2, ""},  // blank reads 0 on purpose
      {"    1", 0, ""},  // F5.0: no implied decimals
  };
  for (const WeightCase& c : cases) {
    DataRecordCheck check(2, "(2I2,F5.2)");
    check.fieldRead(field(1, " 1"));
    check.fieldRead(field(3, " 0"));
    check.fieldRead(field(5, c.text, FieldKind::Real, c.digits));
    check.recordRead(0, " 1 0" + c.text, 9);
    const auto warnings = check.findings();
    if (c.seen.empty()) {
      EXPECT_TRUE(warnings.empty()) << c.text;
    } else {
      ASSERT_EQ(warnings.size(), 1u) << c.text;
      EXPECT_EQ(warnings[0].where, "record 1");
      EXPECT_EQ(warnings[0].seen, c.seen);
    }
  }
}

TEST(DataRecordCheck, OnlyTheFieldAfterTheCodesIsTheWeight) {
  // A real field among the codes (F for a code would stop the run) is not
  // looked at: the weight is the field after the L codes of each case.
  DataRecordCheck check(1, "(I1,F2.1)");
  for (int i = 0; i < 3; ++i) {
    check.fieldRead(field(1, "1"));
    check.fieldRead(field(2, "10", FieldKind::Real, 1));
    check.recordRead(0, "110", 3);
  }
  const auto warnings = check.findings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].where, "records 1 to 3 (3 records)");
}

TEST(CaseCodes, CodesOtherThanOneZeroAndMissing) {
  EXPECT_FALSE(checkCaseCodes(makeCases({{1, 0}, {-1, 1}}, {1.0f, 1.0f}, 2)));
  const auto warning =
      checkCaseCodes(makeCases({{1, 0}, {1, 2}, {9, 2}, {0, -2}}, {1, 1, 1, 1}, 2));
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->file, "tessam.dat");
  EXPECT_EQ(warning->where, "cases 2 to 4 (3 cases)");
  EXPECT_EQ(warning->seen,
            "codes other than 1, 0 and -1 (-2, 2, 9), the first code 2 for variable 2 of case 2");
}

TEST(CaseCodes, SayWhatKorveldMakesOfEachKindOfCodeSeen) {
  // A code of one digit is written into its pattern column and read back
  // as a code (0 unless it is 1); a wider one is written as *, korveld's
  // missing answer. Only the kinds seen are named.
  const std::string expects = "the suite expects 1 = yes, 0 = no and -1 = missing; korveld ";
  const std::string asZero =
      "counts a code of one digit other than 1 (2 to 9) as 0, so a coding such as 1 = no, 2 = "
      "yes inverts the analysis";
  const std::string asMissing =
      "clusters a code that does not fit the one column of its pattern field (10 and more, -2 "
      "and less), written as * in patterns.txt, as a missing answer";
  const std::string recode = ": recode the data to 1, 0 and -1";
  const struct {
    std::vector<std::int32_t> codes;
    std::string meaning;
  } cases[] = {
      {{2, 9}, expects + asZero + recode},
      {{10, -2}, expects + asMissing + ", so those answers are lost" + recode},
      {{2, -7}, expects + asZero + ", and " + asMissing + recode},
  };
  for (const auto& c : cases) {
    const auto warning = checkCaseCodes(makeCases({c.codes}, {1.0f}, 2));
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->meaning, c.meaning) << c.codes[0] << ", " << c.codes[1];
  }
}

TEST(KeptPatterns, WarnsWhenCasesWereReadButNoPatternKept) {
  CountingParameters parameters;
  parameters.caseCount = 4;
  parameters.minimumCount = 5;
  CountingResult none;
  const auto warning = checkKeptPatterns(parameters, none);
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->where, "record 1");
  EXPECT_EQ(warning->seen, "M = 0: no pattern was kept of 4 cases (NMISS = 0, MINCNT = 5)");

  CountingResult some;
  some.patternTotal = 1;
  EXPECT_FALSE(checkKeptPatterns(parameters, some));
  parameters.caseCount = 0;  // nothing to keep
  EXPECT_FALSE(checkKeptPatterns(parameters, none));
}

TEST(MissingLimit, SaysHowManyCasesWereLeftOutAndHowToKeepThem) {
  CountingParameters parameters;
  parameters.caseCount = 10;
  parameters.variableCount = 16;
  CountingResult result;
  EXPECT_FALSE(checkMissingLimit(parameters, result));

  result.casesOverMissingLimit = {2, 9};
  const auto warning = checkMissingLimit(parameters, result);
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->file, "tessam.dat");
  EXPECT_EQ(warning->where, "cases 3 to 10 (2 cases)");
  EXPECT_EQ(warning->seen,
            "2 of 10 cases have more than NMISS = 0 missing answers and make no pattern");
  EXPECT_EQ(warning->meaning,
            "korveld clusters cases with missing answers too, comparing two patterns over the "
            "items both answered: raise NMISS (tessam.in line 3) to keep them, to 15 to keep "
            "every case that answered an item");
}

struct DroppedWeightCase {
  const char* name;
  std::vector<std::vector<std::int32_t>> codes;
  std::vector<float> weights;
  std::int32_t minimumCount;
  const char* where;  // empty: no warning
  const char* seen;
  const char* mend;
};

const DroppedWeightCase kDroppedWeightCases[] = {
    {"halves_leave_single_cases_out",
     {{1, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 0}},
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
     1,
     "cases 2 to 4 (2 cases)",
     "2 of 5 cases make no pattern, as their patterns' fractional weights add up to less than "
     "MINCNT = 1 (case 2 weighs 0.5)",
     "scale the weights so that a case weighs 1 or more"},
    // The example is the case whose own weight has the fraction.
    {"a_whole_and_a_fractional_weight",
     {{1, 0}, {0, 0}, {1, 0}, {0, 0}},
     {1.0f, 1.0f, 1.0f, 0.5f},
     2,
     "cases 2 to 4 (2 cases)",
     "2 of 4 cases make no pattern, as their patterns' fractional weights add up to less than "
     "MINCNT = 2 (case 4 weighs 0.5)",
     "scale the weights so that a case weighs 1 or more, or lower MINCNT (tessam.in line 4)"},
    // Twenty weights of 0.35 sum to 6.9999986 in binary32: count 6.
    {"sums_just_below_the_minimum", std::vector<std::vector<std::int32_t>>(20, {1, 1}),
     std::vector<float>(20, 0.35f), 7, "cases 1 to 20 (20 cases)",
     "20 of 20 cases make no pattern, as their patterns' fractional weights add up to less than "
     "MINCNT = 7 (case 1 weighs 0.35)",
     "scale the weights so that a case weighs 1 or more, or lower MINCNT (tessam.in line 4)"},
    // Whole weights below MINCNT are what MINCNT is for.
    {"whole_weights_dropped_by_the_minimum",
     {{1, 0}, {0, 0}, {1, 0}},
     {1.0f, 1.0f, 1.0f},
     2,
     "",
     "",
     ""},
    {"fractional_weights_of_kept_patterns",
     {{1, 0}, {1, 0}, {1, 0}},
     {0.5f, 0.25f, 0.5f},
     1,
     "",
     "",
     ""},
};

TEST(FractionalWeights, CasesOfPatternsDroppedWithAFractionAreToldWithAnExample) {
  for (const DroppedWeightCase& c : kDroppedWeightCases) {
    CaseTable cases = makeCases(c.codes, c.weights, 2);
    CountingParameters parameters;
    parameters.caseCount = cases.caseCount();
    parameters.variableCount = 2;
    parameters.minimumCount = c.minimumCount;
    const CountingResult result = countPatterns(cases, {0, c.minimumCount});
    const auto warning = checkFractionalWeights(parameters, cases, result);
    if (std::string(c.where).empty()) {
      EXPECT_FALSE(warning) << c.name;
      continue;
    }
    ASSERT_TRUE(warning) << c.name;
    EXPECT_EQ(warning->file, "tessam.dat") << c.name;
    EXPECT_EQ(warning->where, c.where) << c.name;
    EXPECT_EQ(warning->seen, c.seen) << c.name;
    EXPECT_EQ(warning->meaning,
              "a pattern's count is the sum of its cases' weights truncated to a whole number, and "
              "a pattern whose count is below MINCNT is dropped, its cases getting -1 in "
              "patnums.txt and no cluster; " +
                  std::string(c.mend))
        << c.name;
  }
}

TEST(RunHints, MissingFilesAndFixedColumnSlips) {
  using recordio::ErrorCause;
  using recordio::RecordError;
  namespace errors = recordio::errors;
  const recordio::FileLook plain;
  EXPECT_EQ(
      runHint(RecordError(errors::kFileMissing, "file patnums.txt does not exist (unit 9)",
                          {"patnums.txt", 9, 0, 0, "", ErrorCause::Other}),
              plain),
      "every file of a run must exist before it starts, the output files too: create patnums.txt empty "
      "(for example with: touch patnums.txt) and run tessam again");
  EXPECT_EQ(
      runHint(RecordError(errors::kFileMissing, "file tessam.dat does not exist (unit 7)",
                          {"tessam.dat", 7, 0, 0, "", ErrorCause::Other}),
              plain),
      "tessam reads tessam.in and tessam.dat in the current folder: run it in the folder that holds them");
  EXPECT_EQ(
      runHint(RecordError(errors::kBadNumberCharacter,
                          "file tessam.dat, record 1, column 2: \",\" cannot belong to an integer",
                          {"tessam.dat", 7, 1, 2, ",", ErrorCause::CharacterNotInNumber}),
              plain)
          .substr(0, 23),
      "tessam.dat holds commas");
  EXPECT_EQ(
      runHint(RecordError(errors::kRunOutsideLimits, "tessam.in line 1: NCASES = 12001"), plain),
      "");
}

}  // namespace
}  // namespace tessam
