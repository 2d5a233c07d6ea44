// The limits of the suite in one place: the sizes the programs' tables are
// made for, and the largest values the files' fixed columns can carry. A
// program that checks a limit takes it from here, so that csvprep, tessam
// and korveld never disagree on what a run may hold.
#pragma once

#include "file_layouts/korveld_in.h"
#include "file_layouts/tessam_in.h"

namespace file_layouts::limits {

// The cases tessam holds (its case table), and so the most a converted CSV
// file may have.
inline constexpr int kTessamCases = 12000;
// The variables both programs' tables are made for.
inline constexpr int kVariableTables = 100;
// The items a CSV file may have: L has two columns in tessam.in.
inline constexpr int kCsvItems = static_cast<int>(tessam_in::kVariableCount.field.largestValue());

// korveld's tables: patterns, cluster slots and repetitions.
inline constexpr int kKorveldPatterns = 10000;
inline constexpr int kClusterTables = 100;
inline constexpr int kRepetitionTables = 100;

// The largest cluster count a run can ask for (NC1 and NC2 have two columns
// in korveld.in), and so the largest count of a table's column.
inline constexpr int kLargestClusterCount = static_cast<int>(korveld_in::kNc2.largestValue());
// The most cases a korveld run writes into its tables (MAPN has five
// columns in korveld.in).
inline constexpr int kLargestCaseCount = static_cast<int>(korveld_in::kMapn.largestValue());

}  // namespace file_layouts::limits
