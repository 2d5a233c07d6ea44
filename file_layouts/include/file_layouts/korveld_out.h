// The records of korveld.out, the clustering report, with the formats
// korveld writes them with and the columns where their values stand, which
// the parameter editor's results window reads back. The texts a reader looks
// for are the literals of the formats; a test writes every format and finds
// each text and value where this table says.
#pragma once

#include <string_view>

#include "file_layouts/file_names.h"
#include "file_layouts/fixed_columns.h"

namespace file_layouts::korveld_out {

inline constexpr const char* kFileName = kKorveldReportFile;

// The parameter echo: three records, the first of which gives L.
inline constexpr std::string_view kEchoFormat =
    "(1X,'L = ',I3,' MAPN = ',I5,' M = ',I4,/,1X,'NC1 = ',I2,' NC2 = ',I2,' NCS = ',I2,"
    "' NMAX = ',I2,/,1X,'IDIST = ',I1,' KURZ = ',I1,' IFIX = ',I1,' START = ',I2)";
inline constexpr std::string_view kEchoVariablesStart = " L = ";
inline constexpr ColumnField kEchoVariables{"L", 6, 8};
inline constexpr ColumnField kEchoCases{"MAPN", 17, 21};
inline constexpr ColumnField kEchoPatterns{"M", 27, 30};
inline constexpr std::string_view kEchoClusterCountsStart = " NC1 = ";
inline constexpr ColumnField kEchoRepetitions{"NMAX", 36, 37};
inline constexpr std::string_view kEchoOptionsStart = " IDIST = ";
inline constexpr ColumnField kEchoDistance{"IDIST", 10, 10};

// The record after the echo of a run whose patterns have missing answers
// (only there): how many patterns and cases, and how pairs are compared.
inline constexpr std::string_view kMissingAnswersNoteFormat =
    "(1X,'PATTERNS WITH MISSING ANSWERS = ',I5,' (NR OF CASES = ',I8,' ): PAIRS COMPARED "
    "OVER THE ITEMS BOTH ANSWERED')";
inline constexpr std::string_view kMissingAnswersNoteStart = " PATTERNS WITH MISSING ANSWERS = ";

// The listing of the patterns as read.
inline constexpr std::string_view kListingFormat =
    "(1X,'RESPONSE PATTERN NR ',I3,' (NR OF ','CASES = ',I3,' ) : ',10I2)";
inline constexpr std::string_view kListingStart = " RESPONSE PATTERN NR ";

// The heading of a solution report: three empty records, then the
// repetition after "NR=".
inline constexpr std::string_view kSolutionHeadingFormat = "(/,1X,2/,'NR=',I2)";
inline constexpr std::string_view kSolutionHeadingStart = "NR=";
inline constexpr ColumnField kRepetition{"the repetition number", 4, 5};

// The heading of a cluster block: two empty records, then the cluster
// number and its diameter.
inline constexpr std::string_view kClusterHeadingFormat = "(2/,'CLUSTER ',I2,': DIAMETER=',F10.4)";
inline constexpr std::string_view kClusterHeadingStart = "CLUSTER ";
inline constexpr ColumnField kClusterNumber{"the cluster number", 9, 10};
inline constexpr ColumnField kDiameterLabel{": DIAMETER=", 11, 21};
inline constexpr ColumnField kDiameter{"the diameter", 22, 31};

// The column titles of the member records (full output only), the empty
// record before the members, and a member record: pattern number, case
// count and ten codes, the format starting again for further codes.
inline constexpr std::string_view kColumnTitlesFormat =
    "(1X,'NR:',2X,'NR OF CASES:',7X,'RESPONSE PATTERN:')";
inline constexpr std::string_view kColumnTitlesStart = " NR:";
inline constexpr std::string_view kEmptyRecordFormat = "(1X)";
inline constexpr std::string_view kMemberFormat = "(1X,I3,8X,I3,9X,10I2)";
inline constexpr ColumnField kMemberPattern{"the pattern number", 2, 4};
// A member's first record carries 10 codes; each record that continues it
// (the format starting again) 12, two of them in the number fields.
inline constexpr int kCodesInFirstMemberRecord = 10;
inline constexpr int kCodesInFurtherMemberRecords = 12;

// The percentages of code 1 per variable: the heading with the variable
// numbers, then the percentages, each in 4-column fields from column 2, 30
// a record; with more variables the heading comes again before each record
// of numbers.
inline constexpr std::string_view kVariableNumbersFormat =
    "(1X,'RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:',/,1X,30I4)";
inline constexpr std::string_view kFrequencyHeading =
    " RELATIVE FREQUENCY (%) OF CODE 1 FOR VARIABLE NR.:";
inline constexpr std::string_view kPercentagesFormat = "(1X,30F4.0)";
inline constexpr int kFrequencyFirstColumn = 2;
inline constexpr int kFrequencyFieldWidth = 4;
inline constexpr int kFrequencyFieldsPerRecord = 30;

// The first and last columns of the n-th (0-based) frequency field of a record.
constexpr ColumnField frequencyField(int n) {
  const int first = kFrequencyFirstColumn + kFrequencyFieldWidth * n;
  return {"a frequency field", first, first + kFrequencyFieldWidth - 1};
}

// The totals of a cluster: its cases and its patterns.
inline constexpr std::string_view kCaseTotalFormat = "(1X,'NR OF CASES IN CLUSTER ',I2,' = ',I5)";
inline constexpr std::string_view kCaseTotalStart = " NR OF CASES IN CLUSTER ";
inline constexpr ColumnField kCaseTotalCluster{"the cluster number", 25, 26};
inline constexpr ColumnField kCaseTotal{"the number of cases", 30, 34};
inline constexpr std::string_view kPatternTotalFormat =
    "(1X,'NR OF RESPONSE PATTERNS IN CLUSTER ',I2,' = ',I5)";
inline constexpr std::string_view kPatternTotalStart = " NR OF RESPONSE PATTERNS IN CLUSTER ";
inline constexpr ColumnField kPatternTotalCluster{"the cluster number", 37, 38};
inline constexpr ColumnField kPatternTotal{"the number of patterns", 42, 46};

// The homogeneity table of a cluster count: an empty record, the heading,
// then one row per repetition. The same heading breaks the pattern listing
// every 50 records.
inline constexpr std::string_view kHomogeneityHeadingFormat =
    "(/,1X,'HOMOGENEITY ACHIEVED OVER ITERATIONS:')";
inline constexpr std::string_view kHomogeneityHeading = " HOMOGENEITY ACHIEVED OVER ITERATIONS:";
inline constexpr std::string_view kHomogeneityRowFormat = "(1X,2I8,F9.3)";
inline constexpr ColumnField kRowClusterCount{"the cluster count", 2, 9};
inline constexpr ColumnField kRowRepetition{"the repetition", 10, 17};
inline constexpr ColumnField kRowHomogeneity{"the homogeneity", 18, 26};
inline constexpr int kHomogeneityRowLength = kRowHomogeneity.last;
// The decimals of the homogeneity (F9.3), which solutions.csv repeats.
inline constexpr int kHomogeneityDecimals = 3;

// The closing message: an empty record, the message, an empty record.
inline constexpr std::string_view kClosingFormat = "(/,1X,'CLUSTER NUMBERS ON FILE clunum.txt',/)";
inline constexpr std::string_view kClosingMessage = " CLUSTER NUMBERS ON FILE clunum.txt";

}  // namespace file_layouts::korveld_out
