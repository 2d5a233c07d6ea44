// The fixed formats of tessam.in and the data READ with the user's format.
#include "run_input.h"

#include <span>
#include <string>
#include <vector>

#include "file_layouts/tessam_in.h"
#include "tessam/input_checks.h"
#include "units.h"

namespace tessam {

using recordio::FormatSpec;
using recordio::InputItem;

CountingParameters readCountingParameters(recordio::UnitTable& units) {
  namespace layout = file_layouts::tessam_in;
  static const FormatSpec caseCount = FormatSpec::compile(layout::kCaseCount.format);
  static const FormatSpec variableCount = FormatSpec::compile(layout::kVariableCount.format);
  static const FormatSpec missingTolerated = FormatSpec::compile(layout::kMissingTolerated.format);
  static const FormatSpec minimumCount = FormatSpec::compile(layout::kMinimumCount.format);
  static const FormatSpec formatCells = FormatSpec::compile(layout::kDataFormatFormat);
  static const FormatSpec reportMode = FormatSpec::compile(layout::kReportMode.format);

  CountingParameters parameters;
  units.read(kParameterUnit, caseCount, {parameters.caseCount});
  units.read(kParameterUnit, variableCount, {parameters.variableCount});
  units.read(kParameterUnit, missingTolerated, {parameters.missingTolerated});
  units.read(kParameterUnit, minimumCount, {parameters.minimumCount});

  // 40 cells of four characters: each A2 field fills the first two and
  // leaves two blanks, so the format text gets its inserted blanks here.
  std::vector<InputItem> cells;
  cells.reserve(layout::kDataFormatCells);
  for (std::size_t start = 0; start < kDataFormatLength; start += kDataFormatCellLength) {
    cells.emplace_back(
        std::span<char>(parameters.dataFormat.data() + start, kDataFormatCellLength));
  }
  units.read(kParameterUnit, formatCells, cells);

  units.read(kParameterUnit, reportMode, {parameters.reportMode});
  return parameters;
}

namespace {

// The data format text holds two blanks after every two characters of
// line 5 (its cells); messages name line 5 as the user wrote it.
recordio::TextLayout dataFormatLayout(const CountingParameters& parameters) {
  recordio::TextLayout layout{dataFormatLine(parameters),
                              std::vector<std::size_t>(kDataFormatLength, 0)};
  constexpr std::size_t kLineCellWidth = file_layouts::tessam_in::kDataFormatCellWidth;
  for (std::size_t cell = 0; cell < file_layouts::tessam_in::kDataFormatCells; ++cell) {
    for (std::size_t c = 0; c < kLineCellWidth; ++c) {
      layout.lineColumns[kDataFormatCellLength * cell + c] = kLineCellWidth * cell + c + 1;
    }
  }
  return layout;
}

}  // namespace

void readCases(recordio::UnitTable& units, const CountingParameters& parameters, CaseTable& cases,
               recordio::ReadObserver* observer) {
  recordio::RuntimeFormat dataFormat(
      {file_layouts::tessam_in::kFileName, file_layouts::tessam_in::kDataFormatLine,
       "the format of the " + std::string(file_layouts::kTessamDataFile) + " records"});
  const recordio::TextLayout layout = dataFormatLayout(parameters);
  std::vector<InputItem> items;
  items.reserve(static_cast<std::size_t>(cases.variableCount()) + 1);
  for (int i = 0; i < cases.caseCount(); ++i) {
    items.clear();
    for (std::int32_t& code : cases.codes(i)) items.emplace_back(code);
    items.emplace_back(cases.weight(i));
    units.read(kDataUnit, dataFormat.compiled(parameters.dataFormatText(), &layout), items,
               observer);
  }
}

std::vector<ItemLabel> readItemLabels(recordio::UnitTable& units, int variableCount) {
  static const FormatSpec labelCharacters =
      FormatSpec::compile(file_layouts::tessam_in::kLabelFormat);
  std::vector<ItemLabel> labels(static_cast<std::size_t>(std::max(variableCount, 0)));
  std::vector<InputItem> characters;
  characters.reserve(kLabelLength);
  for (ItemLabel& label : labels) {
    characters.clear();
    for (char& c : label) characters.emplace_back(std::span<char>(&c, 1));
    units.read(kParameterUnit, labelCharacters, characters);
  }
  return labels;
}

}  // namespace tessam
