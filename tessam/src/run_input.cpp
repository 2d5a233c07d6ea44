// The fixed formats of tessam.in and the data READ with the user's format.
#include "run_input.h"

#include <span>
#include <vector>

#include "tessam/input_checks.h"
#include "units.h"

namespace tessam {

using recordio::FormatSpec;
using recordio::InputItem;

CountingParameters readCountingParameters(recordio::UnitTable& units) {
  static const FormatSpec fiveDigits = FormatSpec::compile("(I5)");
  static const FormatSpec twoDigits = FormatSpec::compile("(I2)");
  static const FormatSpec formatCells = FormatSpec::compile("(50A2)");

  CountingParameters parameters;
  units.read(kParameterUnit, fiveDigits, {parameters.caseCount});
  units.read(kParameterUnit, twoDigits, {parameters.variableCount});
  units.read(kParameterUnit, twoDigits, {parameters.missingTolerated});
  units.read(kParameterUnit, fiveDigits, {parameters.minimumCount});

  // 40 cells of four characters: each A2 field fills the first two and
  // leaves two blanks, so the format text gets its inserted blanks here.
  std::vector<InputItem> cells;
  cells.reserve(kDataFormatLength / 4);
  for (std::size_t start = 0; start < kDataFormatLength; start += 4) {
    cells.emplace_back(std::span<char>(parameters.dataFormat.data() + start, 4));
  }
  units.read(kParameterUnit, formatCells, cells);

  units.read(kParameterUnit, twoDigits, {parameters.reportMode});
  return parameters;
}

namespace {

// The data format text holds two blanks after every two characters of
// line 5 (its cells); messages name line 5 as the user wrote it.
recordio::TextLayout dataFormatLayout(const CountingParameters& parameters) {
  recordio::TextLayout layout{dataFormatLine(parameters),
                              std::vector<std::size_t>(kDataFormatLength, 0)};
  for (std::size_t cell = 0; cell < kDataFormatLength / 4; ++cell) {
    layout.lineColumns[4 * cell] = 2 * cell + 1;
    layout.lineColumns[4 * cell + 1] = 2 * cell + 2;
  }
  return layout;
}

}  // namespace

void readCases(recordio::UnitTable& units, const CountingParameters& parameters, CaseTable& cases,
               recordio::ReadObserver* observer) {
  recordio::RuntimeFormat dataFormat({"tessam.in", 5, "the format of the tessam.dat records"});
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
  static const FormatSpec labelCharacters = FormatSpec::compile("(8A1)");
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
