// Reading and writing TESSAM.IN for the editor's TESSAM form.
#include "params/tessam_parameters.h"

#include <array>
#include <cmath>

#include "file_layouts/tessam_in.h"
#include "params/numeric_text.h"
#include "params/text_lines.h"

namespace ludrak {
namespace {

namespace layout = file_layouts::tessam_in;

constexpr const char* kLineEnd = "\r\n";
// The lines before the first label line.
constexpr std::size_t kParameterLines = layout::kFirstLabelLine - 1;

// The label lines that follow the parameter lines, as many as line 2 asks.
std::vector<std::string> labelLinesOf(const std::vector<std::string_view>& lines) {
  std::vector<std::string> labels;
  if (lines.size() < 2) return labels;
  const auto variables = numericValue(lines[1]);
  // A count too large to write is still read up to the file's end.
  const std::size_t wanted =
      variables ? labelLineCount(*variables).value_or(lines.size()) : std::size_t{0};
  for (std::size_t i = kParameterLines; i < lines.size() && labels.size() < wanted; ++i) {
    labels.emplace_back(lines[i]);
  }
  return labels;
}

// A label typed with a line break in it would shift every line after it;
// each break character is written as a blank.
std::string singleLine(std::string label) {
  for (char& c : label) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return label;
}

}  // namespace

std::optional<std::size_t> labelLineCount(double variables) {
  const double rounded = std::round(variables);
  if (!(rounded >= 1.0)) return std::size_t{0};
  if (rounded > kMaxLabelLines) return std::nullopt;
  return static_cast<std::size_t>(rounded);
}

std::string printedLabel(std::string_view labelLine) {
  std::string label(labelLine.substr(0, kPrintedLabelWidth));
  label.resize(kPrintedLabelWidth, ' ');
  return label;
}

std::vector<std::string> tessamLabelLines(std::string_view fileText) {
  return labelLinesOf(splitLines(fileText));
}

bool loadTessamFile(std::string_view fileText, TessamEntries& entries) {
  const auto lines = splitLines(fileText);
  std::array<std::string*, 4> numberBoxes = {&entries.cases, &entries.variables,
                                             &entries.missingTolerated, &entries.minimumCount};
  std::size_t lineIndex = 0;
  for (std::string* box : numberBoxes) {
    if (lineIndex >= lines.size()) return false;
    const auto value = numericValue(lines[lineIndex++]);
    if (!value) return false;
    *box = signSpacedText(*value);
  }
  if (lineIndex >= lines.size()) return false;
  entries.dataFormat = trimBlanks(lines[lineIndex++]);
  if (lineIndex >= lines.size()) return false;
  const auto kurz = numericValue(lines[lineIndex]);
  if (!kurz) return false;
  entries.abridged = *kurz != 0.0;
  entries.labels = labelLinesOf(lines);
  return true;
}

std::optional<std::string> tessamFileText(const TessamEntries& entries) {
  struct NumberLine {
    const std::string& text;
    const layout::ParameterLine& line;
  };
  // Lines 1 to 4, each number with at least as many digits as its field is wide.
  const std::array<NumberLine, 4> numbers = {{{entries.cases, layout::kCaseCount},
                                              {entries.variables, layout::kVariableCount},
                                              {entries.missingTolerated, layout::kMissingTolerated},
                                              {entries.minimumCount, layout::kMinimumCount}}};
  std::string file;
  for (const NumberLine& number : numbers) {
    const auto value = numericValue(number.text);
    if (!value) return std::nullopt;
    const auto text = zeroPadded(*value, number.line.field.width());
    if (!text) return std::nullopt;
    file += *text + kLineEnd;
  }
  file += trimBlanks(entries.dataFormat) + kLineEnd;
  file += *zeroPadded(entries.abridged ? 1 : 0, layout::kReportMode.field.width());
  file += kLineEnd;

  // The label count is the rounded value written on line 2, so that the file
  // always holds as many labels as it announces.
  const auto labels = labelLineCount(*numericValue(entries.variables));
  if (!labels) return std::nullopt;
  for (std::size_t i = 0; i < *labels; ++i) {
    file += i < entries.labels.size() ? singleLine(entries.labels[i]) : std::to_string(i + 1);
    file += kLineEnd;
  }
  return file;
}

}  // namespace ludrak
