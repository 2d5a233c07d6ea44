// The value laid out by F editing in a field wide enough for every finite
// value of its type, the blanks before it dropped.
#include "recordio/fixed_decimal.h"

#include <cmath>
#include <type_traits>

#include "numeric_output.h"

namespace recordio {

namespace {

// The largest binary32 has 39 integer digits, the largest binary64 309;
// with a sign, a point and the decimals a report asks for, these leave room
// to spare.
constexpr int kMostFractionDigits = 40;
template <class Real>
constexpr int kRoomyWidth = std::is_same_v<Real, float> ? 96 : 400;

template <class Real>
std::optional<std::string> textOf(Real value, int fractionDigits) {
  if (!std::isfinite(value) || fractionDigits < 0 || fractionDigits > kMostFractionDigits) {
    return std::nullopt;
  }
  const std::string field = formatFixedField(value, kRoomyWidth<Real>, fractionDigits, 0, false);
  return field.substr(field.find_first_not_of(' '));
}

}  // namespace

std::optional<std::string> fixedDecimalText(float value, int fractionDigits) {
  return textOf(value, fractionDigits);
}

std::optional<std::string> fixedDecimalText(double value, int fractionDigits) {
  return textOf(value, fractionDigits);
}

}  // namespace recordio
