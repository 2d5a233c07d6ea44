// The error and warning lines of the converter, each naming the CSV file and,
// where there is one, the line and spreadsheet column of what it found.
#include "conversion_error.h"

namespace csvprep {

namespace {

std::string findingLine(std::string_view kind, std::string_view fileName, Place place,
                        std::string_view message) {
  std::string text(kind);
  text += ": ";
  text += fileName;
  if (place.line > 0) text += ", line " + std::to_string(place.line);
  if (place.column > 0) text += ", column " + std::to_string(place.column);
  text += ": ";
  text += message;
  return text;
}

}  // namespace

ConversionError::ConversionError(int line, int column, const std::string& message)
    : std::runtime_error(message), place_{line, column} {}

std::string errorLine(std::string_view fileName, const ConversionError& error) {
  return findingLine("error", fileName, error.place(), error.what());
}

std::string warningLine(std::string_view fileName, const Warning& warning) {
  return findingLine("warning", fileName, warning.place, warning.message);
}

}  // namespace csvprep
