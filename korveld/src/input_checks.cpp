// The slip checks of a korveld run and the watch over binary32 drift.
#include "korveld/input_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "file_layouts/fixed_columns.h"
#include "file_layouts/korveld_in.h"
#include "file_layouts/pattern_files.h"
#include "file_layouts/tessam_in.h"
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

bool isBlank(std::string_view chars) {
  return chars.find_first_not_of(' ') == std::string_view::npos;
}

// Every L tessam.in can give tessam: 0 to 99.
constexpr int kWrittenCounts =
    static_cast<int>(file_layouts::tessam_in::kVariableCount.field.largestValue()) + 1;

// The width tessam writes the record at position (from 0) of patterns.txt
// with, for patterns of variableCount codes.
int writtenWidth(int variableCount, std::int64_t position) {
  const int records = patterns_txt::recordsPerPattern(variableCount);
  return patterns_txt::recordWidth(variableCount, static_cast<int>(position % records));
}

// "columns 1-4": where a value stands in its record.
std::string placeColumns(const patterns_txt::ValuePlace& place) {
  return columnSpan(place.first, place.first + place.width - 1);
}

// "the case count" for value 0, "code j" for value j.
std::string valueName(int value) {
  return value == 0 ? std::string("the case count") : "code " + std::to_string(value);
}

// "code 51" or "codes 51 to 60".
std::string codeRange(int first, int last) {
  if (first == last) return "code " + std::to_string(first);
  return "codes " + std::to_string(first) + " to " + std::to_string(last);
}

// "1 record", "2 records".
std::string recordsText(int records) {
  return std::to_string(records) + (records == 1 ? " record" : " records");
}

// A negative diameter with the four decimals the report gives it; nothing
// for one the report shows as 0.0000 or more.
std::optional<std::string> shownDiameter(float diameter) {
  if (!(diameter < 0.0f)) return std::nullopt;
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", static_cast<double>(diameter));
  const std::string shown = text;
  if (!std::isinf(diameter) && shown.find_first_of("123456789") == std::string::npos) {
    return std::nullopt;
  }
  return shown;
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
                                      std::int64_t patternNumberRecords,
                                      std::optional<std::int32_t> tessamCaseCount) {
  if (!p.writesMembershipFile() || p.MAPN <= 0 || p.MAPN == patternNumberRecords)
    return std::nullopt;
  using file_layouts::kMembershipFile;
  using file_layouts::kPatternNumbersFile;
  const std::string records = std::to_string(patternNumberRecords);
  if (tessamCaseCount == p.MAPN) {
    // MAPN is right: the file that does not fit is patnums.txt.
    const std::string effect =
        p.MAPN > patternNumberRecords
            ? "the run stops at the end of " + std::string(kPatternNumbersFile) +
                  " when it writes " + kMembershipFile
            : kMembershipFile + std::string(" gets a record for the first ") +
                  std::to_string(p.MAPN) + " cases only";
    return Warning{kPatternNumbersFile, "the whole file",
                   "it holds " + records +
                       " records, one per case, but MAPN = " + std::to_string(p.MAPN) +
                       " is NCASES of " + file_layouts::kTessamParametersFile,
                   "the pattern files are not those of one whole tessam run on these cases (a "
                   "tessam stopped while it wrote them, or files brought from elsewhere), and " +
                       effect + "; run tessam again so that " + file_layouts::patternFileNames() +
                       " belong together"};
  }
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

std::optional<std::int32_t> tessamCaseCount(std::string_view tessamIn) {
  const recordio::ScannedRecord line = recordio::scanTextRecord(tessamIn, 0);
  if (!line.found) return std::nullopt;
  const ColumnField& field = file_layouts::tessam_in::kCaseCount.field;
  const std::string_view columns =
      line.chars.substr(std::min<std::size_t>(line.chars.size(), field.first - 1),
                        static_cast<std::size_t>(field.width()));
  std::int32_t value = 0;
  bool digits = false;
  for (char c : columns) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    digits = true;
  }
  if (!digits) return std::nullopt;
  return value;
}

PatternRecordCheck::PatternRecordCheck(const RunParameters& parameters)
    : variableCount_(std::max(parameters.L, 0)),
      formatText_(trimmed(parameters.recordFormat)),
      fittingCounts_(static_cast<std::size_t>(kWrittenCounts), true) {}

void PatternRecordCheck::fieldRead(const recordio::FieldRead& field) {
  fields_.push_back({static_cast<int>(field.record), static_cast<int>(field.column),
                     static_cast<int>(field.width)});
}

void PatternRecordCheck::recordRead(std::size_t, std::string_view chars, std::int64_t) {
  ++recordsOfRead_;
  recordInFile(chars);
}

void PatternRecordCheck::wholeFile(std::string_view bytes) {
  std::int64_t index = 0;
  for (recordio::ScannedRecord record = recordio::scanTextRecord(bytes, 0); record.found;
       record = recordio::scanTextRecord(bytes, record.next)) {
    if (index++ < recordCount_) continue;  // taken by the READs
    if (!isBlank(record.chars)) ++nonBlankRecordsLeft_;
    recordInFile(record.chars);
  }
}

// The widths of the records in file order, against those tessam writes for
// L and for every L it can write. Blank records tell nothing.
void PatternRecordCheck::recordInFile(std::string_view chars) {
  const std::int64_t position = recordCount_++;
  const int width = static_cast<int>(trimmed(chars).size());
  if (width == 0) return;
  for (int count = 0; count < kWrittenCounts; ++count) {
    if (fittingCounts_[static_cast<std::size_t>(count)] && width != writtenWidth(count, position)) {
      fittingCounts_[static_cast<std::size_t>(count)] = false;
    }
  }
  if (width != writtenWidth(variableCount_, position)) otherWidths_.add(position + 1, "");
}

void PatternRecordCheck::patternRead(std::int32_t pattern, std::span<const std::int32_t> codes) {
  const int records = patterns_txt::recordsPerPattern(variableCount_);
  bool asWritten =
      fields_.size() == static_cast<std::size_t>(variableCount_) + 1 && recordsOfRead_ == records;
  for (std::size_t f = 0; asWritten && f < fields_.size(); ++f) {
    asWritten = fields_[f] == patterns_txt::valuePlace(static_cast<int>(f));
  }
  if (!asWritten && !fields_.empty()) {
    LayoutFault fault = LayoutFault::CodesMisplaced;
    if (recordsOfRead_ > records) {
      fault = LayoutFault::MoreRecords;
    } else if (recordsOfRead_ < records) {
      fault = LayoutFault::FewerRecords;
    } else if (fields_.front() != patterns_txt::valuePlace(0)) {
      // A code field that ends where the code does reads it, or its last
      // digits: the codes are not shifted.
      bool codesShifted = false;
      for (std::size_t f = 1; !codesShifted && f < fields_.size(); ++f) {
        const patterns_txt::ValuePlace written = patterns_txt::valuePlace(static_cast<int>(f));
        codesShifted = fields_[f].record != written.record ||
                       fields_[f].first + fields_[f].width != written.first + written.width;
      }
      fault = codesShifted ? LayoutFault::CountAndCodesMisplaced : LayoutFault::CountMisplaced;
    }
    if (layout_.empty()) layoutFault_ = fault;
    // Only the first READ's difference is shown.
    layout_.add(recordCount_ - recordsOfRead_ + 1,
                layout_.empty() ? layoutDifference(fault) : std::string());
  }
  fields_.clear();
  recordsOfRead_ = 0;

  const auto other = std::find_if(codes.begin(), codes.end(), [](std::int32_t c) {
    return c != 1 && c != 0 && c != kMissingCode;
  });
  if (other != codes.end()) {
    otherCodes_.add(pattern, "code " + std::to_string(*other) + " for variable " +
                                 std::to_string(other - codes.begin() + 1) + " of pattern " +
                                 std::to_string(pattern));
  }
}

// What the format of the READ just made did other than tessam's layout.
std::string PatternRecordCheck::layoutDifference(LayoutFault fault) const {
  const std::string format = "the format " + formatText_;
  const int records = patterns_txt::recordsPerPattern(variableCount_);
  if (fault == LayoutFault::MoreRecords) {
    if (records == 1) return format + " reads one pattern from more than one record";
    return format + " reads one pattern from " + std::to_string(recordsOfRead_) +
           " records, where tessam writes " + std::to_string(records);
  }
  const auto beyondFirstRecord =
      std::find_if(fields_.begin(), fields_.end(),
                   [](const patterns_txt::ValuePlace& place) { return place.record > 0; });
  if (beyondFirstRecord == fields_.end()) {
    const patterns_txt::ValuePlace count = fields_.front();
    std::string seen = format + " reads the case count from " + placeColumns(count);
    if (fields_.size() > 1) {
      const patterns_txt::ValuePlace firstCode = fields_[1];
      const patterns_txt::ValuePlace lastCode = fields_.back();
      seen +=
          " and the codes from " + columnSpan(firstCode.first, lastCode.first + lastCode.width - 1);
    }
    return seen;
  }
  // Values in more records: the first one out of place.
  std::size_t value = 0;
  while (value + 1 < fields_.size() &&
         fields_[value] == patterns_txt::valuePlace(static_cast<int>(value))) {
    ++value;
  }
  const auto placeText = [](const patterns_txt::ValuePlace& place) {
    return "record " + std::to_string(place.record + 1) + ", " + placeColumns(place);
  };
  return format + " reads " + valueName(static_cast<int>(value)) + " from " +
         placeText(fields_[value]) + " of a pattern, where tessam writes it in " +
         placeText(patterns_txt::valuePlace(static_cast<int>(value)));
}

std::optional<int> PatternRecordCheck::writtenVariableCount() const {
  std::optional<int> fitting;
  for (int count = 0; count < kWrittenCounts; ++count) {
    if (!fittingCounts_[static_cast<std::size_t>(count)]) continue;
    if (fitting) return std::nullopt;  // the records seen fit more than one L
    fitting = count;
  }
  return fitting;
}

// The records were written for another L: they are not as wide as tessam
// writes them for L, but as wide as it writes them for exactly one other.
bool PatternRecordCheck::variableCountDiffers() const {
  return !otherWidths_.empty() && writtenVariableCount().has_value();
}

bool PatternRecordCheck::readAsWritten() const {
  return layout_.empty() && !variableCountDiffers();
}

std::vector<Warning> PatternRecordCheck::findings() const {
  const std::string formatLine = "(" + std::string(parameter_file::kFileName) + " line " +
                                 std::to_string(parameter_file::kRecordFormatLine) + ")";
  const std::string countColumns =
      std::to_string(patterns_txt::kCount.width()) + "-column case count";
  const int records = patterns_txt::recordsPerPattern(variableCount_);
  std::vector<Warning> warnings;
  // An L of other records is told alone: its mend sets L and the format, and
  // a format misread or odd codes follow from reading the records for the
  // wrong L.
  if (variableCountDiffers()) {
    const int written = *writtenVariableCount();
    const int writtenRecords = patterns_txt::recordsPerPattern(written);
    std::string seen;
    if (writtenRecords == 1) {
      seen = "the record holds " + std::to_string(written) + " codes after its " + countColumns;
    } else {
      seen = "the records hold patterns of " + std::to_string(written) + " codes, " +
             std::to_string(patterns_txt::kCodesPerRecord) + " after the " + countColumns +
             " and the rest in a second record";
    }
    seen += ", but L = " + std::to_string(variableCount_) + " in " + parameter_file::kFileName;
    std::string meaning =
        "L must be the L of " + std::string(file_layouts::kTessamParametersFile) +
        ": with a smaller L the last codes are dropped, with a larger one codes are read from "
        "blank columns as 0";
    if (writtenRecords != records) {
      meaning += ", and with L = " + std::to_string(variableCount_) +
                 " each pattern is read from " + recordsText(records) + " where tessam wrote " +
                 std::to_string(writtenRecords) + ", so the patterns are read out of step";
    }
    meaning += "; set L (" + std::string(parameter_file::kFileName) + " " +
               parameterPlace(parameter_file::kL) + ") to " + std::to_string(written) +
               " and the format to " + patterns_txt::readingFormat(written);
    warnings.push_back({patterns_txt::kFileName, otherWidths_.where(), seen, meaning});
    return warnings;
  }
  if (!layout_.empty()) {
    std::string layout =
        "tessam writes each pattern as a " + countColumns + " and then one column per code";
    if (records > 1) {
      layout += ", " + std::to_string(patterns_txt::kCodesPerRecord) + " codes to a record, code " +
                std::to_string(patterns_txt::kCodesPerRecord + 1) + " going on in " +
                columnSpan(patterns_txt::kCount) + " of a second record";
    }
    std::string consequence;
    switch (layoutFault_) {
      case LayoutFault::CountAndCodesMisplaced:
        consequence = "misreads the counts and shifts the codes";
        break;
      case LayoutFault::CountMisplaced: consequence = "misreads the counts"; break;
      case LayoutFault::CodesMisplaced: consequence = "shifts the codes"; break;
      case LayoutFault::FewerRecords:
        consequence = "reads " + codeRange(patterns_txt::kCodesPerRecord + 1, variableCount_) +
                      " from the first record, where tessam wrote none, and takes each second "
                      "record for a pattern of its own";
        break;
      case LayoutFault::MoreRecords:
        consequence = "takes records of the next pattern into each pattern";
        break;
    }
    warnings.push_back({patterns_txt::kFileName, layout_.where(), layout_.firstSeen(),
                        layout + ", so this format " + consequence + ": read " +
                            patterns_txt::kFileName + " with " +
                            patterns_txt::readingFormat(variableCount_) + " " + formatLine});
    return warnings;
  }
  if (!otherCodes_.empty()) {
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
    const bool negative = shownDiameter(partition.diameter[k]).has_value();
    if (pairSum <= kExactWholeLimit && !negative) continue;
    said_ = true;
    char sum[64];
    std::snprintf(sum, sizeof sum, "%.0f", pairSum);
    const std::string seen = negative ? std::string("a negative diameter")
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
    const auto shown = shownDiameter(partition.diameter[k]);
    if (!shown) continue;
    warnings.push_back(
        {file_layouts::kKorveldReportFile, clusterPlace(clusterCount, repetition, k),
         "DIAMETER = " + *shown + " is negative",
         "a diameter is a sum of dissimilarities and cannot be below 0: the binary32 sums "
         "of this run drifted with its many cases, so this solution's diameters and "
         "homogeneity are off by at least that much"});
  }
  return warnings;
}

}  // namespace korveld
