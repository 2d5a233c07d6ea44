// The slip checks of a counting run.
#include "tessam/input_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "file_layouts/fixed_columns.h"
#include "file_layouts/tessam_in.h"

namespace tessam {

namespace {

using file_layouts::columnSpan;
namespace layout = file_layouts::tessam_in;

// "tessam.in line 4", naming where a parameter is written.
std::string parameterLine(int line) {
  return std::string(layout::kFileName) + " line " + std::to_string(line);
}

// The value a field without a decimal point takes under d implied
// decimals, as the user would write it: "1" with d = 2 is "0.01". Empty
// when the field is more than a signed string of digits.
std::string impliedValue(std::string_view text, int digits) {
  std::string sign;
  std::string number;
  for (char c : text) {
    if (c == ' ') continue;
    if ((c == '-' || c == '+') && sign.empty() && number.empty()) {
      if (c == '-') sign = "-";
    } else if (c >= '0' && c <= '9') {
      number += c;
    } else {
      return {};
    }
  }
  if (number.empty()) return {};
  if (number.size() < static_cast<std::size_t>(digits) + 1)
    number.insert(0, static_cast<std::size_t>(digits) + 1 - number.size(), '0');
  number.insert(number.size() - static_cast<std::size_t>(digits), ".");
  return sign + number;
}

bool isWhole(float value) { return std::isfinite(value) && value == std::trunc(value); }

// The shortest text that reads back as the weight: 0.5, 0.35, 1e-07.
std::string weightText(float weight) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, weight).ptr;
  return std::string(text, end);
}

}  // namespace

std::string dataFormatLine(const CountingParameters& parameters) {
  std::string line;
  for (std::size_t cell = 0; cell < kDataFormatLength; cell += kDataFormatCellLength) {
    line.append(&parameters.dataFormat[cell], layout::kDataFormatCellWidth);
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

DataRecordCheck::DataRecordCheck(int variableCount, std::string formatLine)
    : fieldsPerCase_(std::max(variableCount, 0) + 1), formatLine_(std::move(formatLine)) {}

void DataRecordCheck::fieldRead(const recordio::FieldRead& field) {
  const bool isWeight = fieldCount_ % fieldsPerCase_ == fieldsPerCase_ - 1;
  ++fieldCount_;
  if (!isWeight || field.kind != recordio::FieldKind::Real || field.digits <= 0) return;
  const bool blank = field.text.find_first_not_of(' ') == std::string_view::npos;
  if (blank || field.text.find('.') != std::string_view::npos) return;
  std::string seen = "the weight \"" + std::string(field.text) + "\" in " +
                     columnSpan(field.column, field.column + field.width - 1) +
                     " has no decimal point, so the format reads it with " +
                     std::to_string(field.digits) + " implied decimals";
  const std::string value = impliedValue(field.text, field.digits);
  if (!value.empty()) seen += " as " + value;
  weightWithoutPoint_.add(recordCount_ + 1, seen);
}

void DataRecordCheck::recordRead(std::size_t, std::string_view chars, std::int64_t lastColumn) {
  ++recordCount_;
  // A record the format passes over entirely (a slash) is skipped on purpose.
  if (lastColumn <= 0) return;
  const std::size_t lastText = chars.find_last_not_of(' ');
  if (lastText == std::string_view::npos) return;
  const std::int64_t lastTextColumn = static_cast<std::int64_t>(lastText) + 1;
  if (lastTextColumn <= lastColumn) return;
  const std::size_t firstBeyond =
      chars.find_first_not_of(' ', static_cast<std::size_t>(lastColumn));
  textBeyondFormat_.add(recordCount_,
                        "text in " +
                            columnSpan(static_cast<std::int64_t>(firstBeyond) + 1, lastTextColumn) +
                            ", beyond column " + std::to_string(lastColumn) +
                            ", the last one the format " + formatLine_ + " reads");
}

std::vector<recordio::Warning> DataRecordCheck::findings() const {
  std::vector<recordio::Warning> warnings;
  if (!textBeyondFormat_.empty()) {
    warnings.push_back(
        {file_layouts::kTessamDataFile, textBeyondFormat_.where(), textBeyondFormat_.firstSeen(),
         "the records are wider than the format (" + parameterLine(layout::kDataFormatLine) +
             "), so part of each record "
             "is never read: usually a code takes more columns than its field (codes written "
             "two columns apart need I2 fields) or L is too small; make the format read every "
             "column that holds a code or the weight"});
  }
  if (!weightWithoutPoint_.empty()) {
    warnings.push_back(
        {file_layouts::kTessamDataFile, weightWithoutPoint_.where(),
         weightWithoutPoint_.firstSeen(),
         "an F field with decimals divides a number written without a point, so the "
         "weights and every count built on them are too small: write the weights with a "
         "decimal point (1.00) or read them with no decimals (F5.0)"});
  }
  return warnings;
}

namespace {

// What korveld makes of a code tessam writes into the one column of its
// pattern field: one digit other than 1 reads as a code and counts as 0;
// anything wider is written as *, which korveld reads as a missing answer.
bool fitsPatternColumn(std::int32_t code) { return code >= 0 && code <= 9; }

std::string whatKorveldDoes(bool digits, bool wider) {
  const std::string countsAsZero =
      "counts a code of one digit other than 1 (2 to 9) as 0, so a coding such as 1 = no, "
      "2 = yes inverts the analysis";
  const std::string takesAsMissing =
      "clusters a code that does not fit the one column of its pattern field (10 and more, -2 "
      "and less), written as * in patterns.txt, as a missing answer";
  if (digits && wider) return "korveld " + countsAsZero + ", and " + takesAsMissing;
  if (digits) return "korveld " + countsAsZero;
  return "korveld " + takesAsMissing + ", so those answers are lost";
}

}  // namespace

std::optional<recordio::Warning> checkCaseCodes(const CaseTable& cases) {
  recordio::RepeatedFinding odd("case");
  std::set<std::int32_t> values;
  bool digits = false;
  bool wider = false;
  for (int i = 0; i < cases.caseCount(); ++i) {
    const auto codes = cases.codes(i);
    const auto found = std::find_if(codes.begin(), codes.end(),
                                    [](std::int32_t c) { return c != 1 && c != 0 && c != -1; });
    if (found == codes.end()) continue;
    for (std::int32_t c : codes) {
      if (c == 1 || c == 0 || c == -1) continue;
      if (values.size() < 8) values.insert(c);
      (fitsPatternColumn(c) ? digits : wider) = true;
    }
    odd.add(i + 1, "code " + std::to_string(*found) + " for variable " +
                       std::to_string(found - codes.begin() + 1) + " of case " +
                       std::to_string(i + 1));
  }
  if (odd.empty()) return std::nullopt;
  std::string list;
  for (std::int32_t value : values) list += (list.empty() ? "" : ", ") + std::to_string(value);
  return recordio::Warning{
      file_layouts::kTessamDataFile, odd.where(),
      "codes other than 1, 0 and -1 (" + list + "), the first " + odd.firstSeen(),
      "the suite expects 1 = yes, 0 = no and -1 = missing; " + whatKorveldDoes(digits, wider) +
          ": recode the data to 1, 0 and -1"};
}

std::optional<recordio::Warning> checkMissingLimit(const CountingParameters& parameters,
                                                   const CountingResult& result) {
  if (result.casesOverMissingLimit.empty()) return std::nullopt;
  recordio::RepeatedFinding leftOut("case");
  for (int c : result.casesOverMissingLimit) leftOut.add(c + 1, "");
  const std::string nmiss = std::to_string(parameters.missingTolerated);
  return recordio::Warning{
      file_layouts::kTessamDataFile, leftOut.where(),
      std::to_string(leftOut.count()) + " of " + std::to_string(parameters.caseCount) +
          " cases have more than NMISS = " + nmiss + " missing answers and make no pattern",
      "korveld clusters cases with missing answers too, comparing two patterns over the items "
      "both answered: raise NMISS (tessam.in line 3) to keep them, to " +
          std::to_string(std::max(parameters.variableCount - 1, 0)) +
          " to keep every case that answered an item"};
}

std::optional<recordio::Warning> checkFractionalWeights(const CountingParameters& parameters,
                                                        const CaseTable& cases,
                                                        const CountingResult& result) {
  std::vector<int> dropped;
  for (const DroppedPattern& pattern : result.droppedPatterns) {
    if (!isWhole(pattern.weightSum)) {
      dropped.insert(dropped.end(), pattern.cases.begin(), pattern.cases.end());
    }
  }
  if (dropped.empty()) return std::nullopt;
  std::sort(dropped.begin(), dropped.end());
  recordio::RepeatedFinding leftOut("case");
  for (int c : dropped) leftOut.add(c + 1, "");
  // The example is a case whose own weight has a fraction, where one has.
  const auto fractional = std::find_if(dropped.begin(), dropped.end(),
                                       [&](int c) { return !isWhole(cases.weight(c)); });
  const int example = fractional != dropped.end() ? *fractional : dropped.front();
  const std::string mincnt = std::to_string(parameters.minimumCount);
  std::string mend = "scale the weights so that a case weighs 1 or more";
  if (parameters.minimumCount > 1) {
    mend += ", or lower MINCNT (" + parameterLine(layout::kMinimumCount.line) + ")";
  }
  return recordio::Warning{
      file_layouts::kTessamDataFile, leftOut.where(),
      std::to_string(leftOut.count()) + " of " + std::to_string(parameters.caseCount) +
          " cases make no pattern, as their patterns' fractional weights add up to less than "
          "MINCNT = " +
          mincnt + " (case " + std::to_string(example + 1) + " weighs " +
          weightText(cases.weight(example)) + ")",
      "a pattern's count is the sum of its cases' weights truncated to a whole number, and a "
      "pattern whose count is below MINCNT is dropped, its cases getting -1 in " +
          std::string(file_layouts::kPatternNumbersFile) + " and no cluster; " + mend};
}

std::optional<recordio::Warning> checkKeptPatterns(const CountingParameters& parameters,
                                                   const CountingResult& result) {
  if (parameters.caseCount <= 0 || result.patternTotal > 0) return std::nullopt;
  return recordio::Warning{
      file_layouts::kPatternTotalFile, "record 1",
      "M = 0: no pattern was kept of " + std::to_string(parameters.caseCount) +
          " cases (NMISS = " + std::to_string(parameters.missingTolerated) +
          ", MINCNT = " + std::to_string(parameters.minimumCount) + ")",
      "korveld has nothing to cluster: a pattern is kept when its cases have at most NMISS missing codes "
      "and their weights add up to MINCNT or more; lower MINCNT (" +
          parameterLine(layout::kMinimumCount.line) + "), raise NMISS (line " +
          std::to_string(layout::kMissingTolerated.line) +
          "), or check the weights (a blank weight field reads as 0)"};
}

}  // namespace tessam
