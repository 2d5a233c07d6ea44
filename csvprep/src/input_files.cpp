// The texts of tessam.dat, tessam.in and korveld.in for a table of answers,
// each number right-justified in the columns the programs read it from.
#include "input_files.h"

#include <algorithm>
#include <cstdio>

namespace csvprep {

namespace {

constexpr const char* kLineEnd = "\r\n";

// value right-justified in width columns, with leading zeros (a minus sign
// first for a negative value), as the parameter editor writes its numbers.
std::string zeroPadded(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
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
       {zeroPadded(answers.caseCount, 5), zeroPadded(answers.itemCount(), 2),
        zeroPadded(nmissFor(s, answers.itemCount()), 2), zeroPadded(s.mincnt, 5),
        dataFormat(answers), zeroPadded(s.tessamKurz, 2)}) {
    text += line + kLineEnd;
  }
  for (const std::string& label : labels) text += label + kLineEnd;
  return text;
}

std::string korveldIn(const AnswerTable& answers, const RunSettings& s) {
  const std::string numbers[] = {zeroPadded(answers.itemCount(), 3),
                                 zeroPadded(answers.caseCount, 5),
                                 zeroPadded(s.nc1, 2),
                                 zeroPadded(s.nc2, 2),
                                 zeroPadded(s.ncs, 2),
                                 zeroPadded(s.nmax, 2),
                                 zeroPadded(s.distance, 1),
                                 zeroPadded(s.korveldKurz, 1),
                                 zeroPadded(s.ifix, 1),
                                 zeroPadded(s.start, 2)};
  std::string line;
  for (const std::string& number : numbers) line += (line.empty() ? "" : " ") + number;
  return line + kLineEnd + patternFormat(answers.itemCount()) + kLineEnd;
}

}  // namespace

std::string dataFormat(const AnswerTable& answers) {
  const std::string codes = "(" + std::to_string(answers.itemCount()) + "I2,";
  if (!answers.hasWeights()) return codes + "F5.2)";
  return codes + "F" + std::to_string(weightWidth(answers)) + ".0)";
}

std::string patternFormat(int itemCount) {
  return "(I4," + std::to_string(std::min(itemCount, 50)) + "I1)";
}

InputFiles inputFiles(const AnswerTable& answers, const std::vector<std::string>& labels,
                      const RunSettings& settings) {
  return {tessamIn(answers, labels, settings), tessamDat(answers), korveldIn(answers, settings)};
}

}  // namespace csvprep
