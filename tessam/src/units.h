// The unit numbers of the counting program's six files.
#pragma once

namespace tessam {

inline constexpr int kParameterUnit = 5;       // tessam.in
inline constexpr int kReportUnit = 6;          // tessam.out
inline constexpr int kDataUnit = 7;            // tessam.dat
inline constexpr int kPatternUnit = 8;         // patterns.txt
inline constexpr int kPatternNumberUnit = 9;   // patnums.txt
inline constexpr int kPatternTotalUnit = 15;   // numpats.txt

}  // namespace tessam
