// The value laid out by F editing in a field wide enough for every finite
// binary32, the blanks before it dropped.
#include "recordio/fixed_decimal.h"

#include <cmath>

#include "numeric_output.h"

namespace recordio {

namespace {

// The largest binary32 has 39 integer digits; with a sign, a point and the
// decimals a report asks for, this leaves room to spare.
constexpr int kRoomyWidth = 96;
constexpr int kMostFractionDigits = 40;

}  // namespace

std::optional<std::string> fixedDecimalText(float value, int fractionDigits) {
  if (!std::isfinite(value) || fractionDigits < 0 || fractionDigits > kMostFractionDigits) {
    return std::nullopt;
  }
  const std::string field = formatFixedField(value, kRoomyWidth, fractionDigits, 0, false);
  return field.substr(field.find_first_not_of(' '));
}

}  // namespace recordio
