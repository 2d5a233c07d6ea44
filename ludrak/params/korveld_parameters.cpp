// Reading and writing KORVELD.IN for the editor's KORVELD form.
#include "params/korveld_parameters.h"

#include <array>
#include <cmath>
#include <vector>

#include "file_layouts/korveld_in.h"
#include "params/numeric_text.h"
#include "params/text_lines.h"

namespace ludrak {
namespace {

namespace layout = file_layouts::korveld_in;

// The values of line 1, in the order of its fields.
constexpr std::size_t kValueCount = layout::kParameterFields.size();

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// The first ten values of the file and where the last of them ends.
struct LeadingValues {
  std::array<double, kValueCount> values{};
  std::size_t end = 0;
};

std::optional<LeadingValues> readLeadingValues(std::string_view text) {
  LeadingValues found;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < kValueCount; ++i) {
    while (pos < text.size() && isSeparator(text[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !isSeparator(text[pos])) ++pos;
    if (start == pos) return std::nullopt;  // the file ended
    const auto value = wholeTokenNumber(text.substr(start, pos - start));
    if (!value) return std::nullopt;
    found.values[i] = *value;
  }
  found.end = pos;
  return found;
}

}  // namespace

bool loadKorveldFile(std::string_view fileText, KorveldEntries& entries) {
  const auto read = readLeadingValues(fileText);
  if (!read) return false;
  const auto& v = read->values;

  entries.variables = decimalText(v[0]);
  entries.cases = decimalText(v[1]);
  entries.lowerClusters = decimalText(v[2]);
  entries.upperClusters = decimalText(v[3]);
  entries.clusterStep = decimalText(v[4]);
  entries.repetitions = decimalText(v[5]);

  entries.distance.reset();
  const double distance = v[6];
  if (distance != std::trunc(distance) || distance < 0 || distance >= kDistanceCount) {
    return false;
  }
  entries.distance = static_cast<int>(distance);
  entries.abridged = v[7] != 0.0;
  entries.saveSolution = v[8] != 0.0;
  entries.startCall = decimalText(v[9]);

  const std::size_t kLineEnd = fileText.find('\n', read->end);
  if (kLineEnd == std::string_view::npos || kLineEnd + 1 >= fileText.size()) return false;
  const auto rest = splitLines(fileText.substr(kLineEnd + 1));
  entries.recordFormat = trimBlanks(rest.front());
  return true;
}

std::optional<std::string> korveldFileText(const KorveldEntries& entries) {
  if (!entries.distance || *entries.distance < 0 || *entries.distance >= kDistanceCount) {
    return std::nullopt;
  }
  // Each number with at least as many digits as its field is wide.
  const auto numberText = [](const std::string& text, const file_layouts::ColumnField& field) {
    const auto value = numericValue(text);
    return value ? zeroPadded(*value, field.width()) : std::nullopt;
  };
  const std::array<std::optional<std::string>, kValueCount> fields = {
      numberText(entries.variables, layout::kL),
      numberText(entries.cases, layout::kMapn),
      numberText(entries.lowerClusters, layout::kNc1),
      numberText(entries.upperClusters, layout::kNc2),
      numberText(entries.clusterStep, layout::kNcs),
      numberText(entries.repetitions, layout::kNmax),
      std::to_string(*entries.distance),
      std::string(entries.abridged ? "1" : "0"),
      std::string(entries.saveSolution ? "1" : "0"),
      numberText(entries.startCall, layout::kStart)};
  std::array<std::string, kValueCount> texts;
  for (std::size_t i = 0; i < kValueCount; ++i) {
    if (!fields[i]) return std::nullopt;
    texts[i] = *fields[i];
  }

  std::string file = file_layouts::fixedColumnLine(layout::kParameterFields, texts);
  file += "\r\n";
  file += trimBlanks(entries.recordFormat) + "\r\n";
  return file;
}

}  // namespace ludrak
