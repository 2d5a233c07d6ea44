// Reading back what a writer of a fixed-column line put where: the number in
// the columns of each field of a layout, and whether the columns between the
// fields stayed blank. Tests of the converter and of the editor hold their
// parameter lines against the layout the console programs read them by.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "file_layouts/fixed_columns.h"

namespace test_support {

struct WrittenFields {
  std::vector<int> values;  // one per field; a field past the line's end reads 0
  bool blankBetween = true;
};

inline WrittenFields writtenFields(std::string_view line,
                                   std::span<const file_layouts::ColumnField> fields) {
  WrittenFields written;
  const auto columns = [&](int first, int last) {
    if (first > static_cast<int>(line.size())) return std::string();
    return std::string(line.substr(static_cast<std::size_t>(first - 1),
                                   static_cast<std::size_t>(last - first + 1)));
  };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string text = columns(fields[i].first, fields[i].last);
    written.values.push_back(text.find_first_not_of(' ') == std::string::npos ? 0
                                                                              : std::stoi(text));
    if (i > 0) {
      const std::string between = columns(fields[i - 1].last + 1, fields[i].first - 1);
      written.blankBetween &= between.find_first_not_of(' ') == std::string::npos;
    }
  }
  return written;
}

}  // namespace test_support
