// Reading and writing TESSAM.IN for the editor's TESSAM form.
#include "params/tessam_parameters.h"

#include <array>
#include <cmath>

#include "params/numeric_text.h"
#include "params/text_lines.h"

namespace ludrak {
namespace {

constexpr const char* lineEnd = "\r\n";

}  // namespace

bool loadTessamFile(std::string_view fileText, TessamEntries& entries) {
  const auto lines = splitLines(fileText);
  std::array<std::string*, 4> numberBoxes = {&entries.cases, &entries.variables,
                                             &entries.missingTolerated,
                                             &entries.minimumCount};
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
  return true;
}

std::optional<std::string> tessamFileText(const TessamEntries& entries) {
  struct NumberField {
    const std::string& text;
    int digits;
  };
  const std::array<NumberField, 4> fields = {{{entries.cases, 5},
                                              {entries.variables, 2},
                                              {entries.missingTolerated, 2},
                                              {entries.minimumCount, 5}}};
  std::string file;
  for (const NumberField& field : fields) {
    const auto value = numericValue(field.text);
    if (!value) return std::nullopt;
    const auto text = zeroPadded(*value, field.digits);
    if (!text) return std::nullopt;
    file += *text + lineEnd;
  }
  file += trimBlanks(entries.dataFormat) + lineEnd;
  file += entries.abridged ? "01" : "00";
  file += lineEnd;

  // The label count is the rounded value written on line 2, so that the file
  // always holds as many labels as it announces.
  const double labels = std::round(*numericValue(entries.variables));
  if (labels > maxLabelLines) return std::nullopt;
  for (long i = 1; i <= static_cast<long>(labels); ++i) {
    file += std::to_string(i) + lineEnd;
  }
  return file;
}

}  // namespace ludrak
