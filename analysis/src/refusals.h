// The refusals of the analysis, each an AnalysisError whose message is made
// from its facts, so that every refusal of one kind reads alike.
#pragma once

#include <string>

#include "analysis/analysis.h"

namespace analysis {

// A number as the facts quote it: the shortest text that reads back as the
// same value ("2", "0.5", "nan", "inf").
std::string valueText(double value);

// "setting = value: expected", of the kind given.
[[noreturn]] void refuseSetting(ErrorKind kind, const std::string& setting,
                                const std::string& value, const std::string& expected);

// An answer other than 1, 0 and missing at a 0-based case and item.
[[noreturn]] void refuseAnswer(int caseIndex, int itemIndex, const std::string& itemName,
                               const std::string& value);

// A weight whose binary32 value is not finite, at a 0-based case.
[[noreturn]] void refuseWeight(int caseIndex, const std::string& value);

[[noreturn]] void refuseStopped();

}  // namespace analysis
