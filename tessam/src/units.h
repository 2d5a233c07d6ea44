// The units of the counting program and the files it connects them to.
// korveld names the files the two programs share the same way; the names
// themselves are those of the file layouts.
#pragma once

#include "file_layouts/file_names.h"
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
    {kParameterUnit, file_layouts::kTessamParametersFile},
    {kReportUnit, file_layouts::kTessamReportFile},
    {kDataUnit, file_layouts::kTessamDataFile},
    {kPatternUnit, file_layouts::kPatternsFile, recordio::FileUpdate::replaceOnCommit},
    {kPatternNumberUnit, file_layouts::kPatternNumbersFile, recordio::FileUpdate::replaceOnCommit},
    {kPatternTotalUnit, file_layouts::kPatternTotalFile, recordio::FileUpdate::replaceOnCommit},
};

}  // namespace tessam
