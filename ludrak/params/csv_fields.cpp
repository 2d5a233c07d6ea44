// Splitting CSV lines by the suite's one line rule and reading the numbers
// of their fields, strictly, so that a damaged table is noticed rather than
// read as zeros.
#include "params/csv_fields.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "file_layouts/table_rows.h"

namespace ludrak {

std::optional<std::vector<std::string>> csvFields(std::string_view line) {
  // The line rule of every table reader of the suite; a line of no text is
  // one empty field, and a line end inside the text is not one line.
  std::vector<std::string> fields;
  try {
    file_layouts::TableRows rows(line);
    if (!rows.next(fields)) return std::vector<std::string>{""};
    std::vector<std::string> more;
    if (rows.next(more)) return std::nullopt;
  } catch (const file_layouts::TableError&) {
    return std::nullopt;
  }
  return fields;
}

std::optional<int> csvWholeNumber(std::string_view field) {
  int value = 0;
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  if (field.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::optional<double> csvDecimalNumber(std::string_view field) {
  double value = 0;
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  if (field.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace ludrak
