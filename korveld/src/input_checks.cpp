// The slip checks of a korveld run and the watch over binary32 drift.
#include "korveld/input_checks.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "korveld/pattern_table.h"

namespace korveld {

namespace {

std::string columnSpan(std::int64_t first, std::int64_t last) {
  if (first == last) return "column " + std::to_string(first);
  return "columns " + std::to_string(first) + "-" + std::to_string(last);
}

std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

struct LineField {
  const char* name;
  int first;
  int last;
};

// The fixed columns of korveld.in line 1.
constexpr std::array<LineField, 10> kLineFields = {{{"L", 1, 3},
                                                    {"MAPN", 5, 9},
                                                    {"NC1", 11, 12},
                                                    {"NC2", 14, 15},
                                                    {"NCS", 17, 18},
                                                    {"NMAX", 20, 21},
                                                    {"IDIST", 23, 23},
                                                    {"KURZ", 25, 25},
                                                    {"IFIX", 27, 27},
                                                    {"START", 29, 30}}};

bool withinOneField(int first, int last) {
  return std::any_of(kLineFields.begin(), kLineFields.end(), [&](const LineField& field) {
    return first >= field.first && last <= field.last;
  });
}

std::string valuesRead(const RunParameters& p) {
  const std::array<std::int32_t, 10> values = {p.L,    p.MAPN,  p.NC1,  p.NC2,  p.NCS,
                                               p.NMAX, p.IDIST, p.KURZ, p.IFIX, p.START};
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i ? ", " : "") + std::string(kLineFields[i].name) + " = " + std::to_string(values[i]);
  }
  return text;
}

std::string patternsFormat(std::int32_t variableCount) {
  return "(I4," + std::to_string(variableCount) + "I1)";
}

std::string clusterPlace(std::int32_t clusterCount, std::int32_t repetition, int k) {
  return "NC=" + std::to_string(clusterCount) + ", NR=" + std::to_string(repetition) +
         ", cluster " + std::to_string(k);
}

}  // namespace

std::optional<Warning> checkParameterLine(std::string_view line, const RunParameters& read) {
  int strays = 0;
  std::string first;
  std::string firstPlace;
  for (std::size_t at = line.find_first_not_of(' '); at != std::string_view::npos;) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const int firstColumn = static_cast<int>(at) + 1;
    const int lastColumn = static_cast<int>(end);
    if (!withinOneField(firstColumn, lastColumn)) {
      if (strays++ == 0) {
        firstPlace = columnSpan(firstColumn, lastColumn);
        first.assign(1, '"').append(line.substr(at, end - at)).append("\" in ").append(firstPlace);
      }
    }
    at = line.find_first_not_of(' ', end);
  }
  if (strays == 0) return std::nullopt;
  std::string seen = first + " does not stand within the columns of one number";
  if (strays > 1) seen += " (nor do " + std::to_string(strays - 1) + " more)";
  seen += ", so the line reads as " + valuesRead(read);
  return Warning{
      "korveld.in", "line 1, " + firstPlace, seen,
      "the numbers of line 1 are read in fixed columns, not separated by blanks: L 1-3, MAPN 5-9, "
      "NC1 11-12, NC2 14-15, NCS 17-18, NMAX 20-21, IDIST 23, KURZ 25, IFIX 27, START 29-30; "
      "write each number within its columns, as ludrak does (for example "
      "006 01250 02 06 01 10 0 1 1 05)"};
}

std::vector<Warning> checkClusteringRange(const RunParameters& p, std::int32_t patternCount) {
  std::vector<Warning> warnings;
  if (p.NCS != 0 && clusterCountRange(p).passes == 0) {
    warnings.push_back(
        {"korveld.in", "line 1, columns 11-18",
         "NC1 = " + std::to_string(p.NC1) + ", NC2 = " + std::to_string(p.NC2) +
             ", NCS = " + std::to_string(p.NCS) + " give no cluster count to run",
         "nothing is clustered and clunum.txt is not written: with a positive step NCS, NC1 "
         "must not be above NC2 (a negative NCS counts down from NC1 to NC2)"});
  }
  if (p.NMAX <= 0) {
    warnings.push_back(
        {"korveld.in", "line 1, columns 20-21", "NMAX = " + std::to_string(p.NMAX) + " repetitions",
         "no cluster count gets a repetition, so nothing is clustered and clunum.txt is not "
         "written: set NMAX to 1 or more"});
  }
  if (patternCount <= 0) {
    warnings.push_back(
        {"numpats.txt", "record 1", "M = " + std::to_string(patternCount) + " patterns",
         "there is nothing to cluster: tessam kept no pattern; run tessam again with a "
         "lower MINCNT or a higher NMISS"});
  }
  if (p.IFIX != 0 && p.MAPN <= 0) {
    warnings.push_back(
        {"korveld.in", "line 1, columns 5-9", "MAPN = " + std::to_string(p.MAPN),
         "clunum.txt gets no record: MAPN is the number of cases, NCASES of tessam.in"});
  }
  return warnings;
}

std::int64_t nonBlankRecords(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  std::int64_t count = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view record = bytes.substr(0, end);
    if (!record.empty() && record.back() == '\r' && end != std::string_view::npos)
      record.remove_suffix(1);
    if (record.find_first_not_of(' ') != std::string_view::npos) ++count;
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return count;
}

std::optional<Warning> checkPatternTotal(std::int32_t patternCount, std::int64_t recordsLeft) {
  if (recordsLeft <= 0) return std::nullopt;
  return Warning{
      "numpats.txt", "record 1",
      "M = " + std::to_string(patternCount) + ", but patterns.txt holds " +
          std::to_string(recordsLeft) + (recordsLeft == 1 ? " more record" : " more records") +
          " after the patterns read",
      "the pattern files come from different tessam runs or were edited, and the patterns "
      "after M are never clustered: run tessam again so that numpats.txt, patterns.txt and "
      "patnums.txt belong together"};
}

std::optional<Warning> checkCaseTotal(const RunParameters& p, std::int32_t patternCount,
                                      std::int64_t patternNumberRecords) {
  if (p.IFIX == 0 || p.MAPN <= 0 || p.MAPN == patternNumberRecords) return std::nullopt;
  const std::string records = std::to_string(patternNumberRecords);
  std::string seen = "MAPN = " + std::to_string(p.MAPN) + ", but patnums.txt holds " + records +
                     " records, one per case";
  if (p.MAPN == patternCount)
    seen += " (" + std::to_string(p.MAPN) + " is M, the number of patterns)";
  const std::string mend = "MAPN is the number of cases, NCASES of tessam.in: set it to " + records;
  if (p.MAPN < patternNumberRecords) {
    return Warning{"korveld.in", "line 1, columns 5-9", seen,
                   "clunum.txt gets a record for the first " + std::to_string(p.MAPN) +
                       " cases only; " + mend};
  }
  return Warning{"korveld.in", "line 1, columns 5-9", seen,
                 "the run stops at the end of patnums.txt when it writes clunum.txt; " + mend};
}

PatternRecordCheck::PatternRecordCheck(const RunParameters& parameters)
    : variableCount_(std::max(parameters.L, 0)), formatText_(trimmed(parameters.recordFormat)) {}

void PatternRecordCheck::fieldRead(const recordio::FieldRead& field) {
  fields_.push_back({field.record == 0 ? field.column : -1, field.width});
}

void PatternRecordCheck::recordRead(std::size_t, std::string_view chars, std::int64_t) {
  ++recordCount_;
  const std::int64_t width = static_cast<std::int64_t>(trimmed(chars).size());
  if (width > 0) ++nonBlankRecords_;
  const std::int64_t codes = width - 4;
  if (codes <= 0 || codes == variableCount_) return;
  if (codeCount_.empty()) recordedCodes_ = codes;
  codeCount_.add(recordCount_, "the record holds " + std::to_string(codes) +
                                   " codes after its 4-column case count, but L = " +
                                   std::to_string(variableCount_) + " in korveld.in");
}

void PatternRecordCheck::patternRead(std::int32_t pattern, std::span<const std::int32_t> codes) {
  // The layout tessam writes: columns 1-4, then one column per code.
  bool asWritten = fields_.size() == static_cast<std::size_t>(variableCount_) + 1;
  for (std::size_t f = 0; asWritten && f < fields_.size(); ++f) {
    const Span expected = f == 0 ? Span{1, 4} : Span{static_cast<std::int64_t>(4 + f), 1};
    asWritten = fields_[f].column == expected.column && fields_[f].width == expected.width;
  }
  if (!asWritten && !fields_.empty()) {
    std::string seen;
    if (std::any_of(fields_.begin(), fields_.end(), [](const Span& s) { return s.column < 0; })) {
      seen = "the format " + formatText_ + " reads one pattern from more than one record";
    } else {
      const Span count = fields_.front();
      seen = "the format " + formatText_ + " reads the case count from " +
             columnSpan(count.column, count.column + count.width - 1);
      if (fields_.size() > 1) {
        const Span firstCode = fields_[1];
        const Span lastCode = fields_.back();
        seen += " and the codes from " +
                columnSpan(firstCode.column, lastCode.column + lastCode.width - 1);
      }
    }
    layout_.add(pattern, seen);
  }
  fields_.clear();

  const auto other = std::find_if(codes.begin(), codes.end(), [](std::int32_t c) {
    return c != 1 && c != 0 && c != kMissingCode;
  });
  if (other != codes.end()) {
    otherCodes_.add(pattern, "code " + std::to_string(*other) + " for variable " +
                                 std::to_string(other - codes.begin() + 1) + " of pattern " +
                                 std::to_string(pattern));
  }
}

std::vector<Warning> PatternRecordCheck::findings() const {
  std::vector<Warning> warnings;
  if (!layout_.empty()) {
    warnings.push_back(
        {"patterns.txt", layout_.where(), layout_.firstSeen(),
         "tessam writes each pattern as a 4-column case count and then one column per code, "
         "so this format misreads the counts and shifts the codes: read patterns.txt with " +
             patternsFormat(variableCount_) + " (korveld.in line 2)"});
  }
  if (!codeCount_.empty()) {
    warnings.push_back(
        {"patterns.txt", codeCount_.where(), codeCount_.firstSeen(),
         "L must be the L of tessam.in: with a smaller L the last codes are dropped, with a "
         "larger one codes are read from blank columns as 0; set L (korveld.in line 1, "
         "columns 1-3) to " +
             std::to_string(recordedCodes_) + " and the format to " +
             patternsFormat(static_cast<std::int32_t>(recordedCodes_))});
  }
  // Codes misread through a shifted layout are that warning's consequence.
  if (!otherCodes_.empty() && layout_.empty()) {
    warnings.push_back(
        {"patterns.txt", otherCodes_.where(),
         "codes other than 1 and 0, the first " + otherCodes_.firstSeen(),
         "korveld counts every code but 1 as 0, so a coding such as 1 = no, 2 = yes inverts "
         "the analysis: recode the data for tessam to 1 = yes, 0 = no and -1 = missing"});
  }
  return warnings;
}

std::optional<Warning> DriftWatch::repetitionDone(std::int32_t clusterCount,
                                                  std::int32_t repetition,
                                                  const Partition& partition) {
  if (said_) return std::nullopt;
  for (int k = 1; k <= partition.clusterCount && k < static_cast<int>(partition.diameter.size());
       ++k) {
    const double pairSum = static_cast<double>(partition.diameter[k]) * partition.clusterCases[k];
    if (pairSum <= kExactWholeLimit && partition.diameter[k] >= 0.0f) continue;
    said_ = true;
    char sum[64];
    std::snprintf(sum, sizeof sum, "%.0f", pairSum);
    const std::string seen = partition.diameter[k] < 0.0f
                                 ? std::string("a negative diameter")
                                 : "a pair sum (diameter times cases) of " + std::string(sum) +
                                       " passes 2^24 = 16777216";
    return Warning{
        "korveld.out", clusterPlace(clusterCount, repetition, k), seen,
        "past 2^24 binary32 no longer holds every whole number, so the running sums of the "
        "relocation can drift from the true criterion: the homogeneity values and diameters of "
        "this run may be off (large case counts can even give negative diameters); compare "
        "solutions whose homogeneities lie close with care"};
  }
  return std::nullopt;
}

std::vector<Warning> negativeDiameters(std::int32_t clusterCount, std::int32_t repetition,
                                       const Partition& partition) {
  std::vector<Warning> warnings;
  for (int k = 1; k <= partition.clusterCount && k < static_cast<int>(partition.diameter.size());
       ++k) {
    if (!(partition.diameter[k] < 0.0f)) continue;
    char value[64];
    std::snprintf(value, sizeof value, "%.4f", static_cast<double>(partition.diameter[k]));
    warnings.push_back(
        {"korveld.out", clusterPlace(clusterCount, repetition, k),
         "DIAMETER = " + std::string(value) + " is negative",
         "a diameter is a sum of dissimilarities and cannot be below 0: the binary32 sums "
         "of this run drifted with its many cases, so this solution's diameters and "
         "homogeneity are off by at least that much"});
  }
  return warnings;
}

}  // namespace korveld
