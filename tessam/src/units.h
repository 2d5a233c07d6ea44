// The units of the counting program and the files it connects them to.
// korveld names the files the two programs share the same way.
#pragma once

#include "recordio/unit_table.h"

namespace tessam {

inline constexpr int kParameterUnit = 5;      // tessam.in
inline constexpr int kReportUnit = 6;         // tessam.out
inline constexpr int kDataUnit = 7;           // tessam.dat
inline constexpr int kPatternUnit = 8;        // patterns.txt
inline constexpr int kPatternNumberUnit = 9;  // patnums.txt
inline constexpr int kPatternTotalUnit = 15;  // numpats.txt

// Every file of a run, in the order the run connects them. The pattern
// files are one result that korveld reads together: they are written beside
// the old ones and replace them only once the run is done.
inline constexpr recordio::UnitAssignment kRunFiles[] = {
    {kParameterUnit, "tessam.in"},
    {kReportUnit, "tessam.out"},
    {kDataUnit, "tessam.dat"},
    {kPatternUnit, "patterns.txt", recordio::FileUpdate::replaceOnCommit},
    {kPatternNumberUnit, "patnums.txt", recordio::FileUpdate::replaceOnCommit},
    {kPatternTotalUnit, "numpats.txt", recordio::FileUpdate::replaceOnCommit},
};

}  // namespace tessam
