// The units of the clustering program and the files it connects them to.
// tessam names the files the two programs share the same way.
#pragma once

#include "recordio/unit_table.h"

namespace korveld {

inline constexpr int kParameterUnit = 5;      // korveld.in
inline constexpr int kReportUnit = 6;         // korveld.out
inline constexpr int kPatternUnit = 7;        // patterns.txt
inline constexpr int kPatternNumberUnit = 8;  // patnums.txt
inline constexpr int kMembershipUnit = 9;     // clunum.txt
inline constexpr int kPatternTotalUnit = 15;  // numpats.txt

// Every file of a run, in the order the run connects them. Each solution
// replaces clunum.txt whole, so the file never holds a part of one.
inline constexpr recordio::UnitAssignment kRunFiles[] = {
    {kParameterUnit, "korveld.in"},
    {kReportUnit, "korveld.out"},
    {kPatternUnit, "patterns.txt"},
    {kPatternNumberUnit, "patnums.txt"},
    {kMembershipUnit, "clunum.txt", recordio::FileUpdate::replaceAtRewind},
    {kPatternTotalUnit, "numpats.txt"},
};

}  // namespace korveld
