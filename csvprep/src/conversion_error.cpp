// The error and warning lines of the converter, each naming the CSV file and,
// where there is one, the line and spreadsheet column of what it found.
#include "conversion_error.h"

namespace csvprep {

namespace {

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

std::string findingLine(std::string_view kind, std::string_view fileName, Place place,
                        std::string_view message) {
  std::string text(kind);
  text += ": ";
  text += fileName;
  if (place.line > 0) text += ", line " + std::to_string(place.line);
  if (place.column > 0) text += ", column " + std::to_string(place.column);
  text += ": ";
  text += message;
  for (char& c : text) {
    if (isControl(c)) c = '?';
  }
  return text;
}

}  // namespace

ConversionError::ConversionError(int line, int column, const std::string& message, Cause cause,
                                 std::string found)
    : std::runtime_error(message), place_{line, column}, cause_(cause), found_(std::move(found)) {}

std::string errorLine(std::string_view fileName, const ConversionError& error) {
  return findingLine("error", fileName, error.place(), error.what());
}

std::string warningLine(std::string_view fileName, const Warning& warning) {
  return findingLine("warning", fileName, warning.place, warning.message);
}

std::string shownField(std::string_view field) {
  std::string text = "\"";
  for (const char c : field.substr(0, 40)) text += isControl(c) ? '?' : c;
  return text + (field.size() > 40 ? "...\"" : "\"");
}

}  // namespace csvprep
