// Reading and writing KORVELD.IN for the editor's KORVELD form.
#include "params/korveld_parameters.h"

#include <array>
#include <cmath>
#include <vector>

#include "params/numeric_text.h"
#include "params/text_lines.h"

namespace ludrak {
namespace {

constexpr std::size_t kValueCount = 10;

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
  struct NumberField {
    const std::string& text;
    int digits;
  };
  const std::array<NumberField, 6> leading = {{{entries.variables, 3},
                                               {entries.cases, 5},
                                               {entries.lowerClusters, 2},
                                               {entries.upperClusters, 2},
                                               {entries.clusterStep, 2},
                                               {entries.repetitions, 2}}};
  std::vector<std::string> fields;
  for (const NumberField& field : leading) {
    const auto value = numericValue(field.text);
    if (!value) return std::nullopt;
    const auto text = zeroPadded(*value, field.digits);
    if (!text) return std::nullopt;
    fields.push_back(*text);
  }
  fields.push_back(std::to_string(*entries.distance));
  fields.push_back(entries.abridged ? "1" : "0");
  fields.push_back(entries.saveSolution ? "1" : "0");
  const auto start = numericValue(entries.startCall);
  if (!start) return std::nullopt;
  const auto startText = zeroPadded(*start, 2);
  if (!startText) return std::nullopt;
  fields.push_back(*startText);

  std::string file;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) file += ' ';
    file += fields[i];
  }
  file += "\r\n";
  file += trimBlanks(entries.recordFormat) + "\r\n";
  return file;
}

}  // namespace ludrak
