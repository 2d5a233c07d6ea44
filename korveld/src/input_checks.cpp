// The slip checks of a korveld run and the watch over binary32 drift.
#include "korveld/input_checks.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "file_layouts/fixed_columns.h"
#include "file_layouts/korveld_in.h"
#include "file_layouts/pattern_files.h"
#include "korveld/pattern_table.h"
#include "recordio/text_records.h"

namespace korveld {

namespace {

using file_layouts::ColumnField;
using file_layouts::columnSpan;
namespace parameter_file = file_layouts::korveld_in;
namespace patterns_txt = file_layouts::patterns_txt;

std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

bool withinOneField(int first, int last) {
  return std::any_of(
      parameter_file::kParameterFields.begin(), parameter_file::kParameterFields.end(),
      [&](const ColumnField& field) { return first >= field.first && last <= field.last; });
}

std::string valuesRead(const RunParameters& p) {
  const auto values = parameterLineFields(p);
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i ? ", " : "") + std::string(parameter_file::kParameterFields[i].name) + " = " +
            std::to_string(*values[i]);
  }
  return text;
}

// "line 1, columns 5-9": where in korveld.in line 1 the fields first to last stand.
std::string parameterPlace(const ColumnField& first, const ColumnField& last) {
  return "line " + std::to_string(parameter_file::kParameterLine) + ", " +
         columnSpan(first.first, last.last);
}
std::string parameterPlace(const ColumnField& field) { return parameterPlace(field, field); }

// "L 1-3, MAPN 5-9, ..., IDIST 23, ...": the columns of every field.
std::string parameterColumns() {
  std::string text;
  for (const ColumnField& field : parameter_file::kParameterFields) {
    if (!text.empty()) text += ", ";
    text += std::string(field.name) + " " + std::to_string(field.first);
    if (field.last != field.first) text += "-" + std::to_string(field.last);
  }
  return text;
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
  return Warning{parameter_file::kFileName,
                 "line " + std::to_string(parameter_file::kParameterLine) + ", " + firstPlace, seen,
                 "the numbers of line " + std::to_string(parameter_file::kParameterLine) +
                     " are read in fixed columns, not separated by blanks: " + parameterColumns() +
                     "; write each number within its columns, as ludrak does (for example " +
                     std::string(parameter_file::kExampleParameterLine) + ")"};
}

std::vector<Warning> checkClusteringRange(const RunParameters& p, std::int32_t patternCount) {
  const std::string membershipFile = file_layouts::kMembershipFile;
  std::vector<Warning> warnings;
  if (p.NCS != 0 && clusterCountRange(p).passes == 0) {
    warnings.push_back(
        {parameter_file::kFileName, parameterPlace(parameter_file::kNc1, parameter_file::kNcs),
         "NC1 = " + std::to_string(p.NC1) + ", NC2 = " + std::to_string(p.NC2) +
             ", NCS = " + std::to_string(p.NCS) + " give no cluster count to run",
         "nothing is clustered and " + membershipFile +
             " is not written: with a positive step NCS, NC1 must not be above NC2 (a negative "
             "NCS counts down from NC1 to NC2)"});
  }
  if (p.NMAX <= 0) {
    warnings.push_back({parameter_file::kFileName, parameterPlace(parameter_file::kNmax),
                        "NMAX = " + std::to_string(p.NMAX) + " repetitions",
                        "no cluster count gets a repetition, so nothing is clustered and " +
                            membershipFile + " is not written: set NMAX to 1 or more"});
  }
  if (patternCount <= 0) {
    warnings.push_back(
        {file_layouts::kPatternTotalFile, "record 1",
         "M = " + std::to_string(patternCount) + " patterns",
         "there is nothing to cluster: tessam kept no pattern; run tessam again with a "
         "lower MINCNT or a higher NMISS"});
  }
  if (p.writesMembershipFile() && p.MAPN <= 0) {
    warnings.push_back({parameter_file::kFileName, parameterPlace(parameter_file::kMapn),
                        "MAPN = " + std::to_string(p.MAPN),
                        membershipFile +
                            " gets no record: MAPN is the number of cases, NCASES of " +
                            file_layouts::kTessamParametersFile});
  }
  return warnings;
}

std::int64_t nonBlankRecords(std::string_view bytes) {
  std::int64_t count = 0;
  for (recordio::ScannedRecord record = recordio::scanTextRecord(bytes, 0); record.found;
       record = recordio::scanTextRecord(bytes, record.next)) {
    if (record.chars.find_first_not_of(' ') != std::string_view::npos) ++count;
  }
  return count;
}

std::optional<Warning> checkPatternTotal(std::int32_t patternCount, std::int64_t recordsLeft) {
  if (recordsLeft <= 0) return std::nullopt;
  return Warning{
      file_layouts::kPatternTotalFile, "record 1",
      "M = " + std::to_string(patternCount) + ", but " + file_layouts::kPatternsFile + " holds " +
          std::to_string(recordsLeft) + (recordsLeft == 1 ? " more record" : " more records") +
          " after the patterns read",
      "the pattern files come from different tessam runs or were edited, and the patterns "
      "after M are never clustered: run tessam again so that " +
          file_layouts::patternFileNames() + " belong together"};
}

std::optional<Warning> checkCaseTotal(const RunParameters& p, std::int32_t patternCount,
                                      std::int64_t patternNumberRecords) {
  if (!p.writesMembershipFile() || p.MAPN <= 0 || p.MAPN == patternNumberRecords)
    return std::nullopt;
  using file_layouts::kMembershipFile;
  using file_layouts::kPatternNumbersFile;
  const std::string records = std::to_string(patternNumberRecords);
  std::string seen = "MAPN = " + std::to_string(p.MAPN) + ", but " + kPatternNumbersFile +
                     " holds " + records + " records, one per case";
  if (p.MAPN == patternCount)
    seen += " (" + std::to_string(p.MAPN) + " is M, the number of patterns)";
  const std::string mend = "MAPN is the number of cases, NCASES of " +
                           std::string(file_layouts::kTessamParametersFile) + ": set it to " +
                           records;
  if (p.MAPN < patternNumberRecords) {
    return Warning{parameter_file::kFileName, parameterPlace(parameter_file::kMapn), seen,
                   kMembershipFile + std::string(" gets a record for the first ") +
                       std::to_string(p.MAPN) + " cases only; " + mend};
  }
  return Warning{parameter_file::kFileName, parameterPlace(parameter_file::kMapn), seen,
                 "the run stops at the end of " + std::string(kPatternNumbersFile) +
                     " when it writes " + kMembershipFile + "; " + mend};
}

PatternRecordCheck::PatternRecordCheck(const RunParameters& parameters)
    : variableCount_(std::max(parameters.L, 0)), formatText_(trimmed(parameters.recordFormat)) {}

void PatternRecordCheck::fieldRead(const recordio::FieldRead& field) {
  fields_.push_back({static_cast<int>(field.record), static_cast<int>(field.column),
                     static_cast<int>(field.width)});
}

void PatternRecordCheck::recordRead(std::size_t record, std::string_view chars, std::int64_t) {
  ++recordCount_;
  const std::int64_t width = static_cast<std::int64_t>(trimmed(chars).size());
  if (width > 0) ++nonBlankRecords_;
  // A pattern of more than 50 codes goes on in further records, which hold
  // no case count; the codes of the first one tell L.
  const bool continuation =
      record > 0 && static_cast<int>(record) < patterns_txt::recordsPerPattern(variableCount_);
  const std::int64_t codes = width - patterns_txt::kCount.width();
  if (continuation || codes <= 0 || codes == patterns_txt::codesInFirstRecord(variableCount_))
    return;
  if (codeCount_.empty()) recordedCodes_ = codes;
  codeCount_.add(recordCount_, "the record holds " + std::to_string(codes) + " codes after its " +
                                   std::to_string(patterns_txt::kCount.width()) +
                                   "-column case count, but L = " + std::to_string(variableCount_) +
                                   " in " + parameter_file::kFileName);
}

void PatternRecordCheck::patternRead(std::int32_t pattern, std::span<const std::int32_t> codes) {
  bool asWritten = fields_.size() == static_cast<std::size_t>(variableCount_) + 1;
  for (std::size_t f = 0; asWritten && f < fields_.size(); ++f) {
    asWritten = fields_[f] == patterns_txt::valuePlace(static_cast<int>(f));
  }
  if (!asWritten && !fields_.empty()) {
    std::string seen;
    const auto beyondFirstRecord =
        std::find_if(fields_.begin(), fields_.end(),
                     [](const patterns_txt::ValuePlace& place) { return place.record > 0; });
    if (beyondFirstRecord != fields_.end() &&
        patterns_txt::recordsPerPattern(variableCount_) == 1) {
      seen = "the format " + formatText_ + " reads one pattern from more than one record";
    } else {
      const patterns_txt::ValuePlace count = fields_.front();
      seen = "the format " + formatText_ + " reads the case count from " +
             columnSpan(count.first, count.first + count.width - 1);
      if (fields_.size() > 1 && fields_[1].record == 0) {
        const patterns_txt::ValuePlace firstCode = fields_[1];
        const patterns_txt::ValuePlace lastCode = *(beyondFirstRecord - 1);
        seen += " and the codes from " +
                columnSpan(firstCode.first, lastCode.first + lastCode.width - 1);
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
  const std::string formatLine = "(" + std::string(parameter_file::kFileName) + " line " +
                                 std::to_string(parameter_file::kRecordFormatLine) + ")";
  std::vector<Warning> warnings;
  if (!layout_.empty()) {
    warnings.push_back(
        {patterns_txt::kFileName, layout_.where(), layout_.firstSeen(),
         "tessam writes each pattern as a " + std::to_string(patterns_txt::kCount.width()) +
             "-column case count and then one column per code, so this format misreads the "
             "counts and shifts the codes: read " +
             patterns_txt::kFileName + " with " + patterns_txt::readingFormat(variableCount_) +
             " " + formatLine});
  }
  if (!codeCount_.empty()) {
    warnings.push_back(
        {patterns_txt::kFileName, codeCount_.where(), codeCount_.firstSeen(),
         "L must be the L of " + std::string(file_layouts::kTessamParametersFile) +
             ": with a smaller L the last codes are dropped, with a larger one codes are read "
             "from blank columns as 0; set L (" +
             parameter_file::kFileName + " " + parameterPlace(parameter_file::kL) + ") to " +
             std::to_string(recordedCodes_) + " and the format to " +
             patterns_txt::readingFormat(static_cast<std::int32_t>(recordedCodes_))});
  }
  // Codes misread through a shifted layout are that warning's consequence.
  if (!otherCodes_.empty() && layout_.empty()) {
    warnings.push_back(
        {patterns_txt::kFileName, otherCodes_.where(),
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
        file_layouts::kKorveldReportFile, clusterPlace(clusterCount, repetition, k), seen,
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
        {file_layouts::kKorveldReportFile, clusterPlace(clusterCount, repetition, k),
         "DIAMETER = " + std::string(value) + " is negative",
         "a diameter is a sum of dissimilarities and cannot be below 0: the binary32 sums "
         "of this run drifted with its many cases, so this solution's diameters and "
         "homogeneity are off by at least that much"});
  }
  return warnings;
}

}  // namespace korveld
