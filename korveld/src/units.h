// The units of the clustering program and the files it connects them to.
// tessam names the files the two programs share the same way; the names
// themselves are those of the file layouts.
#pragma once

#include "file_layouts/file_lists.h"
#include "file_layouts/file_names.h"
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
    {kParameterUnit, file_layouts::kKorveldParametersFile},
    {kReportUnit, file_layouts::kKorveldReportFile},
    {kPatternUnit, file_layouts::kPatternsFile},
    {kPatternNumberUnit, file_layouts::kPatternNumbersFile},
    {kMembershipUnit, file_layouts::kMembershipFile, recordio::FileUpdate::replaceAtRewind},
    {kPatternTotalUnit, file_layouts::kPatternTotalFile},
};

// The tables the run replaces whole at its end where they exist, without a
// unit: they are not read or written as records.
inline constexpr auto kResultTableFiles = file_layouts::file_lists::kKorveldTables;

}  // namespace korveld
