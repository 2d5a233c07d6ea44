// Reading the inputs of a counting run: the parameters of tessam.in, one data
// record per case from tessam.dat with the user's format, and the item labels
// that follow the parameters in tessam.in.
//
// Every failure comes from the record layer as recordio::RecordError.
#pragma once

#include <array>
#include <vector>

#include "recordio/recordio.h"
#include "tessam/case_table.h"
#include "tessam/counting_parameters.h"

namespace tessam {

using ItemLabel = std::array<char, kLabelLength>;

// Lines 1 to 6 of tessam.in, one READ each.
CountingParameters readCountingParameters(recordio::UnitTable& units);

// One READ per case with the data format: the case's codes, then its weight.
// The observer, if given, sees what every READ takes from tessam.dat.
void readCases(recordio::UnitTable& units, const CountingParameters& parameters, CaseTable& cases,
               recordio::ReadObserver* observer = nullptr);

// Lines 7 to 6 + L of tessam.in, one label of eight characters each.
std::vector<ItemLabel> readItemLabels(recordio::UnitTable& units, int variableCount);

}  // namespace tessam
