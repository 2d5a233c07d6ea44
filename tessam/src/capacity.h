// The fixed table sizes of the counting program.
//
// Every table is sized once for the largest problem the program accepts, so
// a run never grows a table while it reads or counts.
#pragma once

namespace tessam {

inline constexpr int kCaseCapacity = 12000;
inline constexpr int kVariableCapacity = 100;

}  // namespace tessam
