// The texts of tessam.dat, tessam.in and korveld.in for a table of answers,
// each number right-justified in the columns the programs read it from.
#include "input_files.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "file_layouts/case_ids.h"
#include "file_layouts/korveld_in.h"
#include "file_layouts/pattern_files.h"
#include "file_layouts/tessam_in.h"

namespace csvprep {

namespace {

namespace parameter_file = file_layouts::korveld_in;
namespace tessam_in = file_layouts::tessam_in;

constexpr const char* kLineEnd = "\r\n";

// value right-justified in width columns, with leading zeros (a minus sign
// first for a negative value), as the parameter editor writes its numbers.
std::string zeroPadded(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

std::string zeroPadded(int value, const file_layouts::ColumnField& field) {
  return zeroPadded(value, field.width());
}

std::string rightJustified(const std::string& text, std::size_t width) {
  return std::string(width - std::min(width, text.size()), ' ') + text;
}

std::size_t weightWidth(const AnswerTable& answers) {
  std::size_t longest = 0;
  for (const std::string& weight : answers.weights) longest = std::max(longest, weight.size());
  return longest + 1;
}

std::string tessamDat(const AnswerTable& answers) {
  const std::size_t width = answers.hasWeights() ? weightWidth(answers) : 0;
  std::string text;
  for (int c = 0; c < answers.caseCount; ++c) {
    for (int item = 0; item < answers.itemCount(); ++item) {
      text += rightJustified(std::to_string(answers.code(c, item)), 2);
    }
    text += answers.hasWeights() ? rightJustified(answers.weights[c], width) : " 1.00";
    text += kLineEnd;
  }
  return text;
}

std::string tessamIn(const AnswerTable& answers, const std::vector<std::string>& labels,
                     const RunSettings& s) {
  std::string text;
  for (const std::string& line :
       {zeroPadded(answers.caseCount, tessam_in::kCaseCount.field),
        zeroPadded(answers.itemCount(), tessam_in::kVariableCount.field),
        zeroPadded(nmissFor(s, answers.itemCount()), tessam_in::kMissingTolerated.field),
        zeroPadded(s.mincnt, tessam_in::kMinimumCount.field), dataFormat(answers),
        zeroPadded(s.tessamKurz, tessam_in::kReportMode.field)}) {
    text += line + kLineEnd;
  }
  for (const std::string& label : labels) text += label + kLineEnd;
  return text;
}

std::string korveldIn(const AnswerTable& answers, const RunSettings& s) {
  // In the order of the line's fields.
  const std::array<int, parameter_file::kParameterFields.size()> values = {
      answers.itemCount(), answers.caseCount, s.nc1,  s.nc2,  s.ncs, s.nmax,
      s.distance,          s.korveldKurz,     s.ifix, s.start};
  std::array<std::string, values.size()> numbers;
  for (std::size_t i = 0; i < values.size(); ++i) {
    numbers[i] = zeroPadded(values[i], parameter_file::kParameterFields[i]);
  }
  // Line 2 reads patterns.txt as tessam writes it.
  return file_layouts::fixedColumnLine(parameter_file::kParameterFields, numbers) + kLineEnd +
         file_layouts::patterns_txt::readingFormat(answers.itemCount()) + kLineEnd;
}

// The ids as the CSV file gives them, or the case numbers.
std::string caseIds(const AnswerTable& answers) {
  file_layouts::case_ids_csv::CaseIds cases;
  cases.rowDigests = answers.rowDigests;
  for (int c = 0; c < answers.caseCount; ++c) {
    cases.ids.push_back(answers.hasIds() ? answers.ids[static_cast<std::size_t>(c)]
                                         : std::to_string(c + 1));
  }
  return file_layouts::case_ids_csv::tableText(cases);
}

}  // namespace

std::string dataFormat(const AnswerTable& answers) {
  const std::string codes = "(" + std::to_string(answers.itemCount()) + "I2,";
  if (!answers.hasWeights()) return codes + "F5.2)";
  return codes + "F" + std::to_string(weightWidth(answers)) + ".0)";
}

InputFiles inputFiles(const AnswerTable& answers, const std::vector<std::string>& labels,
                      const RunSettings& settings) {
  return {tessamIn(answers, labels, settings), tessamDat(answers), korveldIn(answers, settings),
          caseIds(answers)};
}

}  // namespace csvprep
