// The layout of korveld.in, the clustering program's parameter file: line 1
// holds the ten run parameters in fixed columns, line 2 the format that
// reads the records of patterns.txt. korveld reads it with the formats below,
// its checks name the columns from the field table, and the converter and
// the parameter editor write it field by field from the same table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "file_layouts/file_names.h"
#include "file_layouts/fixed_columns.h"

namespace file_layouts::korveld_in {

inline constexpr const char* kFileName = kKorveldParametersFile;

// Line 1: the run parameters, each a right-justified integer in its columns
// with one unread column between two fields. The format reads them in the
// order of kParameterFields.
inline constexpr int kParameterLine = 1;
inline constexpr std::string_view kParameterFormat = "(I3,1X,I5,4(1X,I2),3(1X,I1),1X,I2)";

inline constexpr ColumnField kL{"L", 1, 3};
inline constexpr ColumnField kMapn{"MAPN", 5, 9};
inline constexpr ColumnField kNc1{"NC1", 11, 12};
inline constexpr ColumnField kNc2{"NC2", 14, 15};
inline constexpr ColumnField kNcs{"NCS", 17, 18};
inline constexpr ColumnField kNmax{"NMAX", 20, 21};
inline constexpr ColumnField kIdist{"IDIST", 23, 23};
inline constexpr ColumnField kKurz{"KURZ", 25, 25};
inline constexpr ColumnField kIfix{"IFIX", 27, 27};
inline constexpr ColumnField kStart{"START", 29, 30};

inline constexpr std::array<ColumnField, 10> kParameterFields = {
    kL, kMapn, kNc1, kNc2, kNcs, kNmax, kIdist, kKurz, kIfix, kStart};

// A line 1 as the parameter editor writes it: L = 6, MAPN = 1250, clusters
// 2 to 6 in steps of 1, 10 repetitions, IDIST 0, KURZ 1, IFIX 1, START 5.
inline constexpr std::string_view kExampleParameterLine = "006 01250 02 06 01 10 0 1 1 05";

// Line 2: the pattern record format, its first 80 characters.
inline constexpr int kRecordFormatLine = 2;
inline constexpr std::string_view kRecordFormatFormat = "(A80)";
inline constexpr std::size_t kRecordFormatLength = 80;

}  // namespace file_layouts::korveld_in
