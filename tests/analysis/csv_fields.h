// The rows and fields of the plain CSV texts these tests read: korveld's
// tables and the example's answers, which hold no quotes and no separator
// inside a field.
#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace csv_fields {

using Row = std::vector<std::string>;

inline Row fieldsOf(std::string_view line) {
  Row fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    fields.emplace_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// Every line, the header too; LF or CR LF line ends.
inline std::vector<Row> rowsOf(std::string_view text) {
  std::vector<Row> rows;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    rows.push_back(fieldsOf(line));
    start = end + 1;
  }
  return rows;
}

// The binary64 value of a decimal text, correctly rounded; none for an
// empty field.
inline std::optional<double> numberOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

inline std::optional<std::uint64_t> bitsOf(std::optional<double> value) {
  if (!value) return std::nullopt;
  return std::bit_cast<std::uint64_t>(*value);
}

}  // namespace csv_fields
