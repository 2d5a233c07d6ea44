// The slip checks of korveld, the watch over binary32 drift and the hints,
// fed as the run would feed them, without files.
#include "korveld/input_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "file_layouts/pattern_files.h"
#include "korveld/progress.h"
#include "korveld/run_hints.h"
#include "memory_records.h"
#include "recordio/format_spec.h"
#include "recordio/record_stream.h"

namespace korveld {
namespace {

using recordio::FieldKind;
using recordio::FieldRead;

RunParameters parameters(std::int32_t L, std::int32_t mapn, std::int32_t nc1, std::int32_t nc2,
                         std::int32_t ncs, std::int32_t nmax, std::int32_t ifix) {
  RunParameters p;
  p.L = L;
  p.MAPN = mapn;
  p.NC1 = nc1;
  p.NC2 = nc2;
  p.NCS = ncs;
  p.NMAX = nmax;
  p.IFIX = ifix;
  p.START = 1;
  return p;
}

struct LineCase {
  std::string line;
  std::string where;  // empty: no warning
  std::string seenStart;
};

TEST(ParameterLine, NumbersMustStandWithinTheirColumns) {
  const RunParameters read = parameters(21, 2182, 6, 1, 1, 1, 0);
  const LineCase cases[] = {
      {"006 01250 02 06 01 10 0 1 1 05", "", ""},
      {"  6  1250  2  6  1 10 0 1 1  5", "", ""},  // right-justified with blanks
      {"6   1250  2  6  1  10 0 1 1 5", "", ""},   // left-justified within the fields
      {"006 01250 02 06 01 10 0 1 1", "", ""},     // ends early: START reads 0
      {"21 2218 2 6 1 10 1 1 1 1", "line 1, columns 4-7",
       "\"2218\" in columns 4-7 does not stand within the columns of one number (nor do 4 more), so the line "
       "reads as L = 21, MAPN = 2182, NC1 = 6, NC2 = 1, NCS = 1, NMAX = 1, IDIST = 0, KURZ = 0, IFIX = 0, "
       "START = 1"},
      {"006 01250 02 06 01 10 0 1 1 05 note", "line 1, columns 32-35",
       "\"note\" in columns 32-35 does not"},
      {"0006 1250 02 06 01 10 0 1 1 05", "line 1, columns 1-4",
       "\"0006\" in columns 1-4 does not stand"},
  };
  for (const LineCase& c : cases) {
    const auto warning = checkParameterLine(c.line, read);
    if (c.where.empty()) {
      EXPECT_FALSE(warning) << c.line;
      continue;
    }
    ASSERT_TRUE(warning) << c.line;
    EXPECT_EQ(warning->file, "korveld.in");
    EXPECT_EQ(warning->where, c.where);
    EXPECT_EQ(warning->seen.substr(0, c.seenStart.size()), c.seenStart) << warning->seen;
  }
}

TEST(ClusteringRange, NothingToClusterOrNoRecordForClunum) {
  EXPECT_TRUE(checkClusteringRange(parameters(2, 7, 2, 5, 1, 10, 1), 4).empty());
  EXPECT_TRUE(checkClusteringRange(parameters(2, 7, 5, 2, -1, 10, 1), 4).empty());  // counting down
  EXPECT_TRUE(
      checkClusteringRange(parameters(2, 0, 2, 5, 1, 10, 0), 4).empty());  // no clunum.txt asked

  auto warnings = checkClusteringRange(parameters(2, 7, 6, 1, 1, 10, 1), 4);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].where, "line 1, columns 11-18");
  EXPECT_EQ(warnings[0].seen, "NC1 = 6, NC2 = 1, NCS = 1 give no cluster count to run");

  warnings = checkClusteringRange(parameters(2, 0, 2, 2, 1, 0, 1), 0);
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0].seen, "NMAX = 0 repetitions");
  EXPECT_EQ(warnings[1].file, "numpats.txt");
  EXPECT_EQ(warnings[1].seen, "M = 0 patterns");
  EXPECT_EQ(warnings[2].seen, "MAPN = 0");

  // NCS = 0 stops the run with its own error line; no warning divides by it.
  EXPECT_TRUE(checkClusteringRange(parameters(2, 7, 2, 5, 0, 10, 1), 4).empty());
}

TEST(PatternFiles, RecordsAreCountedAsTheRecordLayerSplitsThem) {
  EXPECT_EQ(nonBlankRecords(""), 0);
  EXPECT_EQ(nonBlankRecords("   1\r\n   2\r\n"), 2);
  EXPECT_EQ(nonBlankRecords("   1\n\n    \r\n   2"),
            2);                                   // blank records and a last one without its end
  EXPECT_EQ(nonBlankRecords("   1\r   2\r"), 1);  // a lone CR is an ordinary character
  EXPECT_EQ(nonBlankRecords("   1\r\n\x1A   2\r\n"), 1);  // Ctrl-Z ends the file
}

TEST(PatternFiles, TotalsAgainstTheRecordsOfTheFiles) {
  EXPECT_FALSE(checkPatternTotal(4, 0));
  const auto extra = checkPatternTotal(160, 14);
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->seen, "M = 160, but patterns.txt holds 14 more records after the patterns read");

  EXPECT_FALSE(checkCaseTotal(parameters(2, 7, 2, 2, 1, 1, 1), 4, 7));
  EXPECT_FALSE(
      checkCaseTotal(parameters(2, 484, 2, 2, 1, 1, 0), 484, 2218));  // clunum.txt not written
  const auto patternsForCases = checkCaseTotal(parameters(2, 484, 2, 2, 1, 1, 1), 484, 2218);
  ASSERT_TRUE(patternsForCases);
  EXPECT_EQ(patternsForCases->where, "line 1, columns 5-9");
  EXPECT_EQ(
      patternsForCases->seen,
      "MAPN = 484, but patnums.txt holds 2218 records, one per case (484 is M, the number of patterns)");
  const auto tooMany = checkCaseTotal(parameters(2, 3000, 2, 2, 1, 1, 1), 484, 2218);
  ASSERT_TRUE(tooMany);
  EXPECT_EQ(tooMany->meaning.substr(0, 57),
            "the run stops at the end of patnums.txt when it writes cl");

  // MAPN is NCASES of tessam.in: patnums.txt is the file that does not fit,
  // as after a tessam stopped while it wrote the pattern files.
  EXPECT_EQ(checkCaseTotal(parameters(2, 3000, 2, 2, 1, 1, 1), 484, 2218, 2218)->file,
            "korveld.in");
  const auto shortFile = checkCaseTotal(parameters(2, 435, 2, 2, 1, 1, 1), 160, 200, 435);
  ASSERT_TRUE(shortFile);
  EXPECT_EQ(shortFile->file, "patnums.txt");
  EXPECT_EQ(shortFile->seen,
            "it holds 200 records, one per case, but MAPN = 435 is NCASES of tessam.in");
  EXPECT_EQ(shortFile->meaning,
            "the pattern files are not those of one whole tessam run on these cases (a tessam "
            "stopped while it wrote them, or files brought from elsewhere), and the run stops at "
            "the end of patnums.txt when it writes clunum.txt; run tessam again so that "
            "numpats.txt, patterns.txt and patnums.txt belong together");
  EXPECT_NE(checkCaseTotal(parameters(2, 435, 2, 2, 1, 1, 1), 160, 500, 435)
                ->meaning.find("clunum.txt gets a record for the first 435 cases only"),
            std::string::npos);
}

TEST(PatternFiles, TheCaseCountOfTessamInIsReadFromItsFirstColumns) {
  struct Case {
    std::string_view bytes;
    std::optional<std::int32_t> caseCount;
  };
  for (const Case& c : {Case{"00435\r\n16\r\n", 435}, Case{"  435 cases\n", 435},
                        Case{"4 3 5\n", 435}, Case{"     \r\n", std::nullopt},
                        Case{"\xEF\xBB\xBF"
                             "00435\r\n",
                             std::nullopt},
                        Case{"", std::nullopt}}) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(tessamCaseCount(c.bytes), c.caseCount);
  }
}

FieldRead field(std::size_t record, std::int64_t column, std::int64_t width) {
  FieldRead f;
  f.record = record;
  f.column = column;
  f.width = width;
  f.kind = FieldKind::Integer;
  return f;
}

// One READ of a pattern: its fields, its records, then the values.
void readPattern(PatternRecordCheck& check, const std::vector<FieldRead>& fields,
                 const std::vector<std::string>& records, std::int32_t pattern,
                 const std::vector<std::int32_t>& codes) {
  for (const FieldRead& f : fields) check.fieldRead(f);
  for (std::size_t r = 0; r < records.size(); ++r) check.recordRead(r, records[r], 0);
  check.patternRead(pattern, codes);
}

std::vector<FieldRead> tessamLayout(int codes, std::int64_t countWidth = 4) {
  std::vector<FieldRead> fields = {field(0, 1, countWidth)};
  for (int j = 0; j < codes; ++j) fields.push_back(field(0, countWidth + 1 + j, 1));
  return fields;
}

TEST(PatternRecordCheck, PatternsAsTessamWritesThemPass) {
  RunParameters p = parameters(3, 7, 2, 2, 1, 1, 1);
  p.recordFormat = "(I4,3I1)";
  PatternRecordCheck check(p);
  readPattern(check, tessamLayout(3), {"   2101"}, 1, {1, 0, 1});
  readPattern(check, tessamLayout(3), {"   1000"}, 2, {0, 0, 0});
  EXPECT_TRUE(check.findings().empty());
}

TEST(PatternRecordCheck, LAgainstTheCodesOfTheRecords) {
  RunParameters p = parameters(2, 7, 2, 2, 1, 1, 1);
  p.recordFormat = "(I4,2I1)";
  PatternRecordCheck check(p);
  readPattern(check, tessamLayout(2), {"   2101"}, 1, {1, 0});
  readPattern(check, tessamLayout(2), {"   1000"}, 2, {0, 0});
  const auto warnings = check.findings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].where, "records 1 to 2 (2 records)");
  EXPECT_EQ(warnings[0].seen,
            "the record holds 3 codes after its 4-column case count, but L = 2 in korveld.in");
  EXPECT_NE(warnings[0].meaning.find(
                "set L (korveld.in line 1, columns 1-3) to 3 and the format to (I4,3I1)"),
            std::string::npos);
}

TEST(PatternRecordCheck, AFormatThatMisreadsTheLayout) {
  RunParameters p = parameters(2, 7, 2, 2, 1, 1, 1);
  p.recordFormat = "(I3,2I1)";
  PatternRecordCheck check(p);
  // The shifted codes (2 from the count's last column) are that slip's
  // consequence and get no warning of their own.
  readPattern(check, tessamLayout(2, 3), {"   211"}, 1, {2, 1});
  const auto warnings = check.findings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(
      warnings[0].seen,
      "the format (I3,2I1) reads the case count from columns 1-3 and the codes from columns 4-5");

  PatternRecordCheck twoRecords(p);
  readPattern(twoRecords, {field(0, 1, 4), field(1, 1, 1), field(1, 2, 1)}, {"   2", "11"}, 1,
              {1, 1});
  ASSERT_EQ(twoRecords.findings().size(), 1u);
  EXPECT_EQ(twoRecords.findings()[0].seen,
            "the format (I3,2I1) reads one pattern from more than one record");
}

// Sixty codes as tessam writes them: fifty after the count, then code 51 in
// the count's columns and nine more in a second record.
TEST(PatternRecordCheck, PatternsOfMoreThanFiftyCodesGoOnInASecondRecord) {
  RunParameters p = parameters(60, 7, 2, 2, 1, 1, 1);
  p.recordFormat = "(I4,50I1)";
  std::vector<FieldRead> fields = tessamLayout(50);
  fields.push_back(field(1, 1, 4));
  for (int j = 0; j < 9; ++j) fields.push_back(field(1, 5 + j, 1));
  const std::vector<std::int32_t> codes(60, 1);
  PatternRecordCheck check(p);
  readPattern(check, fields, {"   2" + std::string(50, '1'), "   1" + std::string(9, '1')}, 1,
              codes);
  EXPECT_TRUE(check.findings().empty());

  // A format that reads all sixty codes from the first record is told the
  // one that reads them as written.
  p.recordFormat = "(I4,60I1)";
  PatternRecordCheck oneRecord(p);
  readPattern(oneRecord, tessamLayout(60), {"   2" + std::string(50, '1')}, 1, codes);
  const auto warnings = oneRecord.findings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(
      warnings[0].seen,
      "the format (I4,60I1) reads the case count from columns 1-4 and the codes from columns 5-64");
  EXPECT_NE(warnings[0].meaning.find("read patterns.txt with (I4,50I1) (korveld.in line 2)"),
            std::string::npos)
      << warnings[0].meaning;
}

TEST(PatternRecordCheck, CodesOtherThanOneAndZero) {
  RunParameters p = parameters(2, 7, 2, 2, 1, 1, 1);
  p.recordFormat = "(I4,2I1)";
  PatternRecordCheck check(p);
  readPattern(check, tessamLayout(2), {"   210"}, 1, {1, 0});
  readPattern(check, tessamLayout(2), {"   112"}, 2, {1, 2});
  readPattern(check, tessamLayout(2), {"   11*"}, 3, {1, -1});  // a missing answer
  const auto warnings = check.findings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].where, "pattern 2");
  EXPECT_EQ(warnings[0].seen,
            "codes other than 1 and 0, the first code 2 for variable 2 of pattern 2");
}

// ---- the pattern check against records the record layer writes and reads

// Patterns of variableCount codes as tessam writes them with its own format:
// counts 12, 3, 1, ..., codes 1 and 0 with a missing answer (an asterisk) in
// the second pattern.
std::vector<std::string> tessamRecords(int variableCount, int patternCount) {
  std::vector<std::string> records;
  const auto format = recordio::FormatSpec::compile(file_layouts::patterns_txt::kRecordFormat);
  for (int p = 0; p < patternCount; ++p) {
    std::vector<recordio::OutputItem> items{std::int32_t{p == 0 ? 12 : 3 - p % 3}};
    for (int j = 1; j <= variableCount; ++j) {
      items.emplace_back(std::int32_t{p == 1 && j == variableCount ? -1 : (p + j) % 3 == 0});
    }
    recordio::testing::MemorySink sink;
    recordio::writeFormatted(sink, format, items);
    records.insert(records.end(), sink.records.begin(), sink.records.end());
  }
  return records;
}

struct CheckedReads {
  std::vector<recordio::Warning> findings;
  bool readAsWritten = false;
  std::int64_t recordsLeft = 0;
  bool stopped = false;  // a READ failed, as the run would stop
};

// M READs of records with the format, as a run makes them, and then the
// whole file, as the run gives it when it can look at it.
CheckedReads readAsKorveld(const std::vector<std::string>& records, int variableCount,
                           const std::string& format, int patternCount) {
  RunParameters p = parameters(variableCount, 7, 2, 2, 1, 1, 1);
  p.recordFormat = format + std::string(80 - format.size(), ' ');
  PatternRecordCheck check(p);
  recordio::testing::MemorySource source(records);
  const auto spec = recordio::FormatSpec::compile(format, recordio::FormatOrigin::RunTime);
  std::int32_t count = 0;
  std::vector<std::int32_t> codes(static_cast<std::size_t>(variableCount));
  std::vector<recordio::InputItem> items{recordio::InputItem(count)};
  for (std::int32_t& code : codes)
    items.push_back(recordio::InputItem::integerOrAsterisks(code, -1));
  CheckedReads reads;
  try {
    for (int i = 1; i <= patternCount; ++i) {
      recordio::readFormatted(source, spec, items, &check);
      check.patternRead(i, codes);
    }
    std::string bytes;
    for (const std::string& record : records) bytes += record + "\r\n";
    check.wholeFile(bytes);
  } catch (const recordio::RecordError&) {
    reads.stopped = true;
  }
  reads.findings = check.findings();
  reads.readAsWritten = check.readAsWritten();
  reads.recordsLeft = check.nonBlankRecordsLeft();
  return reads;
}

// What reads tessam's records right, laid out value by value: csvprep's
// format, (I4,LI1) up to 50 codes, and from 51 codes on any format that takes
// code 51 from the second record's columns 1-4 and the rest after it, by a
// slash or by reverting to a group. Blanks and lower case change nothing.
std::vector<std::string> formatsReadingRight(int variableCount) {
  std::vector<std::string> formats = {file_layouts::patterns_txt::readingFormat(variableCount)};
  const std::string codes = std::to_string(variableCount);
  if (variableCount <= 50) {
    formats.push_back("(I4," + codes + "I1)");
    formats.push_back("( i4 , " + codes + " i1 )");
    formats.push_back("(I4," + codes + "(I1))");
    return formats;
  }
  const int rest = variableCount - 51;
  const std::string restCodes = rest > 0 ? "," + std::to_string(rest) + "I1" : "";
  formats.push_back("(I4,50I1/I4" + restCodes + ")");
  formats.push_back("(I4,50I1/(I4" + restCodes + "))");
  formats.push_back("(I4,50I1,:/I4" + restCodes + ")");
  return formats;
}

TEST(PatternRecordCheck, EveryFormatThatReadsTessamsRecordsRightPassesForEveryL) {
  for (int variableCount = 1; variableCount <= 99; ++variableCount) {
    const std::vector<std::string> records = tessamRecords(variableCount, 3);
    for (const std::string& format : formatsReadingRight(variableCount)) {
      const CheckedReads reads = readAsKorveld(records, variableCount, format, 3);
      EXPECT_FALSE(reads.stopped) << "L = " << variableCount << ", " << format;
      EXPECT_TRUE(reads.findings.empty())
          << "L = " << variableCount << ", " << format << ": " << reads.findings[0].seen;
      EXPECT_TRUE(reads.readAsWritten) << "L = " << variableCount << ", " << format;
      EXPECT_EQ(reads.recordsLeft, 0) << "L = " << variableCount << ", " << format;
    }
  }
}

TEST(PatternRecordCheck, PatternsLeftAfterMAreCountedAsTheirRecords) {
  // Two of three patterns of sixty codes read: the third's two records are left.
  const CheckedReads reads = readAsKorveld(tessamRecords(60, 3), 60, "(I4,50I1)", 2);
  EXPECT_TRUE(reads.findings.empty());
  EXPECT_TRUE(reads.readAsWritten);
  EXPECT_EQ(reads.recordsLeft, 2);
}

struct MisreadCase {
  const char* name;
  int writtenCount;   // the L tessam wrote the records for
  int variableCount;  // the L of korveld.in
  std::string format;
  int patternCount;  // M
  bool stops;        // the READs run out of records
  std::string where;
  std::string seen;
  std::string meaningEnd;
};

void PrintTo(const MisreadCase& c, std::ostream* os) { *os << c.name; }

const std::string kLayoutOfSixty =
    "tessam writes each pattern as a 4-column case count and then one column per code, 50 codes "
    "to a record, code 51 going on in columns 1-4 of a second record, so this format ";
const std::string kSmallerOrLarger =
    "L must be the L of tessam.in: with a smaller L the last codes are dropped, with a larger one "
    "codes are read from blank columns as 0";

const MisreadCase kMisreadCases[] = {
    {"all_codes_from_one_record", 60, 60, "(I4,60I1)", 3, false, "records 1 to 3 (3 records)",
     "the format (I4,60I1) reads the case count from columns 1-4 and the codes from columns 5-64",
     kLayoutOfSixty +
         "reads codes 51 to 60 from the first record, where tessam wrote none, and takes each "
         "second record for a pattern of its own: read patterns.txt with (I4,50I1) (korveld.in "
         "line 2)"},
    {"code_fifty_one_from_one_column", 60, 60, "(I4,50(I1))", 1, false, "record 1",
     "the format (I4,50(I1)) reads code 51 from record 2, column 1 of a pattern, where tessam "
     "writes it in record 2, columns 1-4",
     kLayoutOfSixty + "shifts the codes: read patterns.txt with (I4,50I1) (korveld.in line 2)"},
    {"reverting_too_early", 60, 60, "(I4,40I1)", 3, false, "records 1 to 5 (3 records)",
     "the format (I4,40I1) reads code 41 from record 2, columns 1-4 of a pattern, where tessam "
     "writes it in record 1, column 45",
     kLayoutOfSixty + "shifts the codes: read patterns.txt with (I4,50I1) (korveld.in line 2)"},
    {"a_slash_too_many", 60, 60, "(I4,50I1/I4,9I1/)", 3, true, "records 1 to 4 (2 records)",
     "the format (I4,50I1/I4,9I1/) reads one pattern from 3 records, where tessam writes 2",
     kLayoutOfSixty +
         "takes records of the next pattern into each pattern: read patterns.txt with (I4,50I1) "
         "(korveld.in line 2)"},
    {"a_slash_after_one_record", 6, 6, "(I4,6I1/)", 2, true, "record 1",
     "the format (I4,6I1/) reads one pattern from more than one record",
     "so this format takes records of the next pattern into each pattern: read patterns.txt with "
     "(I4,6I1) (korveld.in line 2)"},
    // Counts of 1000 or more lose their first digit; the codes stand right.
    {"count_from_three_columns", 60, 60, "(1X,I3,50I1)", 3, false, "records 1 to 5 (3 records)",
     "the format (1X,I3,50I1) reads the case count from record 1, columns 2-4 of a pattern, "
     "where tessam writes it in record 1, columns 1-4",
     kLayoutOfSixty + "misreads the counts: read patterns.txt with (I4,50I1) (korveld.in line 2)"},
    {"larger_l_of_two_records", 60, 70, "(I4,50I1)", 3, false, "records 2 to 6 (3 records)",
     "the records hold patterns of 60 codes, 50 after the 4-column case count and the rest in a "
     "second record, but L = 70 in korveld.in",
     kSmallerOrLarger +
         "; set L (korveld.in line 1, columns 1-3) to 60 and the format to (I4,50I1)"},
    {"smaller_l_of_one_record", 60, 30, "(I4,30I1)", 3, false, "records 1 to 6 (6 records)",
     "the records hold patterns of 60 codes, 50 after the 4-column case count and the rest in a "
     "second record, but L = 30 in korveld.in",
     kSmallerOrLarger +
         ", and with L = 30 each pattern is read from 1 record where tessam wrote 2, so the "
         "patterns are read out of step; set L (korveld.in line 1, columns 1-3) to 60 and the "
         "format to (I4,50I1)"},
    {"larger_l_runs_out_of_records", 30, 60, "(I4,50I1)", 3, true, "records 1 to 3 (3 records)",
     "the record holds 30 codes after its 4-column case count, but L = 60 in korveld.in",
     kSmallerOrLarger +
         ", and with L = 60 each pattern is read from 2 records where tessam wrote 1, so the "
         "patterns are read out of step; set L (korveld.in line 1, columns 1-3) to 30 and the "
         "format to (I4,30I1)"},
    // The one READ takes the first record only; the records left unread
    // still tell the L they were written for.
    {"second_records_left_unread", 51, 50, "(I4,50I1)", 1, false, "records 2 to 6 (3 records)",
     "the records hold patterns of 51 codes, 50 after the 4-column case count and the rest in a "
     "second record, but L = 50 in korveld.in",
     kSmallerOrLarger +
         ", and with L = 50 each pattern is read from 1 record where tessam wrote 2, so the "
         "patterns are read out of step; set L (korveld.in line 1, columns 1-3) to 51 and the "
         "format to (I4,50I1)"},
    // An L and a format that fit each other but not the records: the mend
    // of L sets both.
    {"count_columns_and_l", 30, 40, "(I3,40I1)", 3, false, "records 1 to 3 (3 records)",
     "the record holds 30 codes after its 4-column case count, but L = 40 in korveld.in",
     kSmallerOrLarger +
         "; set L (korveld.in line 1, columns 1-3) to 30 and the format to (I4,30I1)"},
};

class PatternMisreads : public ::testing::TestWithParam<MisreadCase> {};

TEST_P(PatternMisreads, GiveOneWarningWithTheMendAndNoCountOfLeftRecords) {
  const MisreadCase& c = GetParam();
  const CheckedReads reads =
      readAsKorveld(tessamRecords(c.writtenCount, 3), c.variableCount, c.format, c.patternCount);
  EXPECT_EQ(reads.stopped, c.stops);
  EXPECT_FALSE(reads.readAsWritten);
  ASSERT_EQ(reads.findings.size(), 1u);
  EXPECT_EQ(reads.findings[0].file, "patterns.txt");
  EXPECT_EQ(reads.findings[0].where, c.where);
  EXPECT_EQ(reads.findings[0].seen, c.seen);
  const std::string& meaning = reads.findings[0].meaning;
  ASSERT_GE(meaning.size(), c.meaningEnd.size()) << meaning;
  EXPECT_EQ(meaning.substr(meaning.size() - c.meaningEnd.size()), c.meaningEnd) << meaning;
}

INSTANTIATE_TEST_SUITE_P(Formats, PatternMisreads, ::testing::ValuesIn(kMisreadCases),
                         [](const auto& info) { return std::string(info.param.name); });

Partition partition(std::vector<float> diameters, std::vector<std::int32_t> cases) {
  Partition p(4);
  p.clusterCount = static_cast<std::int32_t>(diameters.size());
  for (std::size_t k = 0; k < diameters.size(); ++k) {
    p.diameter[k + 1] = diameters[k];
    p.clusterCases[k + 1] = cases[k];
  }
  return p;
}

TEST(DriftWatch, SaysOncePerRunWhenAPairSumPasses2To24) {
  DriftWatch watch;
  // 1677.7216 x 10000 is 2^24 exactly: still every whole number.
  EXPECT_FALSE(watch.repetitionDone(2, 1, partition({1677.7216f, 0.5f}, {10000, 3})));
  const auto note = watch.repetitionDone(2, 2, partition({0.5f, 2500.0f}, {3, 10000}));
  ASSERT_TRUE(note);
  EXPECT_EQ(note->file, "korveld.out");
  EXPECT_EQ(note->where, "NC=2, NR=2, cluster 2");
  EXPECT_EQ(note->seen, "a pair sum (diameter times cases) of 25000000 passes 2^24 = 16777216");
  EXPECT_FALSE(watch.repetitionDone(3, 1, partition({2500.0f, 2500.0f, 0.0f}, {10000, 10000, 1})));

  DriftWatch negative;
  const auto drifted = negative.repetitionDone(1, 1, partition({-0.25f}, {4}));
  ASSERT_TRUE(drifted);
  EXPECT_EQ(drifted->seen, "a negative diameter");
}

TEST(NegativeDiameters, OneWarningPerCluster) {
  EXPECT_TRUE(negativeDiameters(2, 1, partition({0.0f, 3.5f}, {1, 2})).empty());
  const auto warnings = negativeDiameters(3, 4, partition({-0.03125f, 1.0f, -2.0f}, {10, 10, 10}));
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].where, "NC=3, NR=4, cluster 1");
  EXPECT_EQ(warnings[0].seen, "DIAMETER = -0.0312 is negative");
  EXPECT_EQ(warnings[1].where, "NC=3, NR=4, cluster 3");
  EXPECT_EQ(warnings[1].seen, "DIAMETER = -2.0000 is negative");
}

// The running sums of a relocation end a cluster that holds no pair apart
// at a tiny negative instead of 0 (terms added and taken away again, under
// any IDIST): the report shows 0.0000, and nothing drifted.
TEST(NegativeDiameters, OnesTheReportShowsAsZeroAreNoDrift) {
  const Partition rounded = partition({-1.1920929e-7f, 2.0f, -0.00004f}, {3, 4, 2});
  EXPECT_TRUE(negativeDiameters(3, 1, rounded).empty());
  DriftWatch watch;
  EXPECT_FALSE(watch.repetitionDone(3, 1, rounded));

  const auto shown = negativeDiameters(1, 2, partition({-0.00006f}, {2}));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].seen, "DIAMETER = -0.0001 is negative");
  EXPECT_TRUE(watch.repetitionDone(1, 2, partition({-0.00006f}, {2})));
}

TEST(Progress, LineAndClock) {
  EXPECT_EQ(clockText(0.2), "0:00");
  EXPECT_EQ(clockText(61.0), "1:01");
  EXPECT_EQ(clockText(3725.0), "1:02:05");
  EXPECT_EQ(progressLine(2, 1, 10, 0, 90, 0.4),
            "korveld: NC 2, repetition 1 of 10 (0 of 90 done), 0:00 elapsed, estimating the rest");
  EXPECT_EQ(progressLine(5, 3, 10, 30, 90, 60.0),
            "korveld: NC 5, repetition 3 of 10 (30 of 90 done), 1:00 elapsed, about 2:00 to go");
}

TEST(ProgressDisplay, DrawsOnItsStreamAndWipesTheLineAtTheEnd) {
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  {
    // NC 2 and 3 with 3 repetitions each; the driver reports from its thread.
    ProgressDisplay display(stream, parameters(2, 7, 2, 3, 1, 3, 1));
    std::thread driver([&] {
      for (int r = 0; r < 6; ++r) display.repetitionFinished();
    });
    driver.join();
  }
  std::rewind(stream);
  std::string drawn;
  for (int c; (c = std::fgetc(stream)) != EOF;) drawn += static_cast<char>(c);
  std::fclose(stream);
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn.substr(0, 13), "\rkorveld: NC ");
  // The last thing written is blanks over the line, between two returns.
  ASSERT_EQ(drawn.back(), '\r');
  const std::size_t wipe = drawn.rfind('\r', drawn.size() - 2);
  ASSERT_NE(wipe, std::string::npos);
  const std::string blanks = drawn.substr(wipe + 1, drawn.size() - wipe - 2);
  EXPECT_FALSE(blanks.empty());
  EXPECT_EQ(blanks.find_first_not_of(' '), std::string::npos);
}

TEST(Progress, NoStreamDrawsNothing) {
  // Without a terminal the display starts no thread and writes nothing.
  ProgressDisplay display(nullptr, parameters(2, 7, 2, 5, 1, 10, 1));
  display.repetitionFinished();
}

TEST(RunHints, PatternFilesMissingCodesAndOutputs) {
  using recordio::ErrorCause;
  using recordio::ErrorFacts;
  using recordio::RecordError;
  namespace errors = recordio::errors;
  const recordio::FileLook plain;
  const std::string runTessamFirst =
      "korveld clusters the patterns that tessam writes to numpats.txt, patterns.txt and patnums.txt: run "
      "tessam first, in the same folder";
  EXPECT_EQ(runHint(RecordError(errors::kFileOperationFailed,
                                "end of file: file numpats.txt (unit 15) has no record 1",
                                {"numpats.txt", 15, 1, 0, "", ErrorCause::EndOfFile}),
                    plain),
            runTessamFirst);
  EXPECT_EQ(runHint(RecordError(errors::kFileMissing, "file patterns.txt does not exist (unit 7)",
                                {"patterns.txt", 7, 0, 0, "", ErrorCause::Other}),
                    plain),
            runTessamFirst);
  EXPECT_EQ(runHint(RecordError(errors::kFileOperationFailed,
                                "end of file: file patterns.txt (unit 7) has no record 5",
                                {"patterns.txt", 7, 5, 0, "", ErrorCause::EndOfFile}),
                    plain),
            "");
  EXPECT_EQ(
      runHint(RecordError(errors::kFileMissing, "file clunum.txt does not exist (unit 9)",
                          {"clunum.txt", 9, 0, 0, "", ErrorCause::Other}),
              plain),
      "every file of a run must exist before it starts, the output files too: create clunum.txt empty "
      "(for example with: touch clunum.txt) and run korveld again");
  EXPECT_EQ(runHint(RecordError(
                        errors::kBadNumberCharacter,
                        "file patterns.txt, record 3, column 1: \"*\" cannot belong to an integer",
                        {"patterns.txt", 7, 3, 1, "*", ErrorCause::CharacterNotInNumber}),
                    plain)
                .substr(0, 79),
            "korveld reads a field of asterisks as a missing answer only where a code stands");
  EXPECT_EQ(
      runHint(
          RecordError(
              errors::kBadNumberCharacter,
              "file korveld.in, record 1, column 4: a tab character cannot belong to an integer",
              {"korveld.in", 5, 1, 4, "\t", ErrorCause::CharacterNotInNumber}),
          plain)
          .substr(0, 34),
      "korveld.in holds tab characters: i");
}

}  // namespace
}  // namespace korveld
