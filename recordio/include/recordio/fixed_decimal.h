// The digits F editing gives a single- or double-precision value, without a field
// around them: a table beside a report can then repeat a value with exactly
// the digits the report prints (rounded half away from zero on the value's
// exact expansion), and whole where the report's field is too narrow for it.
#pragma once

#include <optional>
#include <string>

namespace recordio {

// "1.167" for 1.1666669 with three decimals, "-0.500", "123456.789"; empty
// for an infinity or NaN, which F editing writes as asterisks.
std::optional<std::string> fixedDecimalText(float value, int fractionDigits);
// The same for a binary64 value, rounded once from its own expansion.
std::optional<std::string> fixedDecimalText(double value, int fractionDigits);

}  // namespace recordio
