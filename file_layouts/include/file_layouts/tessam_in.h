// The layout of tessam.in, the counting program's parameter file: one number
// or text per line, then one label line per variable. tessam reads each line
// with the format given here, its checks name the lines from here, and the
// converter and the parameter editor write each line as wide as its field.
#pragma once

#include <cstddef>
#include <string_view>

#include "file_layouts/file_names.h"
#include "file_layouts/fixed_columns.h"

namespace file_layouts::tessam_in {

inline constexpr const char* kFileName = kTessamParametersFile;

// A parameter line: one number, right-justified in the columns of its
// field, read with format.
struct ParameterLine {
  int line;
  std::string_view format;
  ColumnField field;
};

inline constexpr ParameterLine kCaseCount{1, "(I5)", {"NCASES", 1, 5}};
inline constexpr ParameterLine kVariableCount{2, "(I2)", {"L", 1, 2}};
inline constexpr ParameterLine kMissingTolerated{3, "(I2)", {"NMISS", 1, 2}};
inline constexpr ParameterLine kMinimumCount{4, "(I5)", {"MINCNT", 1, 5}};
inline constexpr ParameterLine kReportMode{6, "(I2)", {"KURZ", 1, 2}};

// Line 5: the data record format, columns 1-80 read as cells of two
// characters (the format allows 50 cells; the list takes 40).
inline constexpr int kDataFormatLine = 5;
inline constexpr std::string_view kDataFormatFormat = "(50A2)";
inline constexpr std::size_t kDataFormatCellWidth = 2;
inline constexpr std::size_t kDataFormatCells = 40;
inline constexpr std::size_t kDataFormatColumns = kDataFormatCells * kDataFormatCellWidth;

// Lines 7 to 6 + L: the label of each variable, its first 8 characters.
inline constexpr int kFirstLabelLine = 7;
inline constexpr std::string_view kLabelFormat = "(8A1)";
inline constexpr std::size_t kLabelWidth = 8;

}  // namespace file_layouts::tessam_in
