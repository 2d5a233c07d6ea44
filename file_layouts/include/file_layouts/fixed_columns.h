// The pieces the layouts are described with: a field of a fixed-column
// record (its name and columns), how a message names columns, and the line
// a writer makes of its fields' texts.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace file_layouts {

// A field that takes the columns first to last (1-based, inclusive).
struct ColumnField {
  std::string_view name;
  int first;
  int last;

  constexpr int width() const { return last - first + 1; }
  // The largest value of as many digits as the field is wide.
  constexpr std::int64_t largestValue() const {
    std::int64_t largest = 1;
    for (int digit = 0; digit < width(); ++digit) largest *= 10;
    return largest - 1;
  }
};

// "column 23" or "columns 5-9", as warnings and messages name columns.
inline std::string columnSpan(std::int64_t first, std::int64_t last) {
  if (first == last) return "column " + std::to_string(first);
  return "columns " + std::to_string(first) + "-" + std::to_string(last);
}

inline std::string columnSpan(const ColumnField& field) {
  return columnSpan(field.first, field.last);
}

// The texts of fields, each followed by the blanks that part it from the
// next field's first column. A text is put in as it is, so one wider than
// its field moves every later field to the right: the writers make each text
// as wide as its field, and a number too large for it is still written whole.
inline std::string fixedColumnLine(std::span<const ColumnField> fields,
                                   std::span<const std::string> texts) {
  std::string line;
  for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) {
    if (i > 0) line.append(static_cast<std::size_t>(fields[i].first - fields[i - 1].last - 1), ' ');
    line += texts[i];
  }
  return line;
}

}  // namespace file_layouts
