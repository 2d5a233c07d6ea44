// The fixed table sizes of the counting program.
//
// Every table is sized once for the largest problem the program accepts, so
// a run never grows a table while it reads or counts.
#pragma once

#include "file_layouts/limits.h"

namespace tessam {

inline constexpr int kCaseCapacity = file_layouts::limits::kTessamCases;
inline constexpr int kVariableCapacity = file_layouts::limits::kVariableTables;

}  // namespace tessam
