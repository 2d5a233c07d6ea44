// Number fields of formatted output. Digits come from std::to_chars with
// enough precision to be exact (a binary32 value has a finite decimal
// expansion of at most 149 fraction digits, a binary64 one of at most 1074);
// the rounding and the layout of sign, point and asterisks are done here.
#include "numeric_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace recordio {

namespace {

std::string stars(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

std::string rightJustified(const std::string& text, int width) {
  if (static_cast<int>(text.size()) > width) return stars(width);
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Adds one unit in the last place of a digit string; returns true when the
// carry runs out of the front (999 -> 000).
bool incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

// The exact decimal expansion of |value| * 10^scale as integer and
// fraction digits.
struct Expansion {
  std::string integer;
  std::string fraction;
};

// Fraction digits enough for the exact expansion of a value of each type.
template <class Real>
constexpr int kExactFractionDigits = std::is_same_v<Real, float> ? 150 : 1100;

// 309 integer digits of the largest binary64, a point and 1100 fraction
// digits fit.
template <class Real>
Expansion exactExpansion(Real value, int scale) {
  std::string text(1600, '\0');
  std::to_chars_result result{};
  if (scale == 0) {
    result = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                           std::chars_format::fixed, kExactFractionDigits<Real>);
  } else {
    const double scaled = std::fabs(static_cast<double>(value)) * std::pow(10.0, scale);
    result = std::to_chars(text.data(), text.data() + text.size(), scaled, std::chars_format::fixed,
                           1100);
  }
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  const std::size_t point = text.find('.');
  return {text.substr(0, point),
          point == std::string::npos ? std::string() : text.substr(point + 1)};
}

// Rounds digits (integer part + fraction) to keep places after the point,
// half away from zero; returns the integer and fraction digits kept.
Expansion roundHalfAway(Expansion e, int keep) {
  const std::size_t kept = static_cast<std::size_t>(keep);
  if (e.fraction.size() < kept + 1) e.fraction.append(kept + 1 - e.fraction.size(), '0');
  const bool up = e.fraction[kept] >= '5';
  std::string digits = e.integer + e.fraction.substr(0, kept);
  if (up && incrementDigits(digits)) digits.insert(digits.begin(), '1');
  const std::size_t integerLength = digits.size() - kept;
  return {digits.substr(0, integerLength), digits.substr(integerLength)};
}

bool allZero(const std::string& digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

}  // namespace

std::string formatIntegerField(std::int32_t value, int width, int minimumDigits, bool plusOn) {
  if (value == 0 && minimumDigits == 0) return std::string(static_cast<std::size_t>(width), ' ');
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < minimumDigits)
    digits.insert(0, static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
  if (value < 0)
    digits.insert(digits.begin(), '-');
  else if (plusOn)
    digits.insert(digits.begin(), '+');
  return rightJustified(digits, width);
}

namespace {

template <class Real>
std::string fixedField(Real value, int width, int fractionDigits, int scale, bool plusOn) {
  if (!std::isfinite(value)) return stars(width);
  if (scale != 0 && !std::isfinite(static_cast<double>(value) * std::pow(10.0, scale)))
    return stars(width);
  const Expansion rounded = roundHalfAway(exactExpansion(value, scale), fractionDigits);
  std::string integer = rounded.integer;
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
  const bool zero = integer.empty() && allZero(rounded.fraction);
  // A negative value that rounds to zero is written without a sign; a plus
  // goes only to values of 0 or more.
  std::string sign;
  if (value < 0)
    sign = zero ? "" : "-";
  else if (plusOn)
    sign = "+";
  std::string text = sign + (integer.empty() ? "0" : integer) + "." + rounded.fraction;
  if (static_cast<int>(text.size()) > width && integer.empty())
    text = sign + "." + rounded.fraction;
  return rightJustified(text, width);
}

}  // namespace

std::string formatFixedField(float value, int width, int fractionDigits, int scale, bool plusOn) {
  return fixedField(value, width, fractionDigits, scale, plusOn);
}

std::string formatFixedField(double value, int width, int fractionDigits, int scale, bool plusOn) {
  return fixedField(value, width, fractionDigits, scale, plusOn);
}

std::string formatExponentField(float value, int width, int fractionDigits, int exponentWidth,
                                char exponentLetter, bool plusOn) {
  if (!std::isfinite(value) || fractionDigits == 0) return stars(width);
  // Scientific digits d.ddd...e+x, exact for a binary32 with 120 places.
  char buffer[256];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 120);
  const std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);
  int exponent = std::atoi(text.c_str() + e + 1) + 1;  // value = 0.mantissa * 10^exponent
  const std::size_t kept = static_cast<std::size_t>(fractionDigits);
  const bool up = mantissa.size() > kept && mantissa[kept] >= '5';
  mantissa.resize(std::max(mantissa.size(), kept), '0');
  mantissa.resize(kept);
  if (up && incrementDigits(mantissa)) {
    mantissa.insert(mantissa.begin(), '1');
    mantissa.pop_back();
    ++exponent;
  }
  const bool zero = allZero(mantissa);
  if (zero) exponent = 0;
  const int magnitude = std::abs(exponent);
  std::string exponentDigits = std::to_string(magnitude);
  std::string exponentText;
  if (exponentWidth == 0) {
    if (magnitude <= 99)
      exponentText = std::string(1, exponentLetter) + (exponent < 0 ? "-" : "+") +
                     (magnitude < 10 ? "0" : "") + exponentDigits;
    else
      exponentText = (exponent < 0 ? "-" : "+") + exponentDigits;
  } else {
    if (static_cast<int>(exponentDigits.size()) > exponentWidth) return stars(width);
    exponentDigits.insert(0, static_cast<std::size_t>(exponentWidth) - exponentDigits.size(), '0');
    exponentText = std::string(1, exponentLetter) + (exponent < 0 ? "-" : "+") + exponentDigits;
  }
  std::string sign;
  if (value < 0)
    sign = zero ? "" : "-";
  else if (plusOn)
    sign = "+";
  std::string out = sign + "0." + mantissa + exponentText;
  if (static_cast<int>(out.size()) > width) out = sign + "." + mantissa + exponentText;
  return rightJustified(out, width);
}

std::string formatGeneralField(float value, int width, int fractionDigits, int exponentWidth,
                               bool plusOn) {
  const float magnitude = std::fabs(value);
  const int tail = exponentWidth == 0 ? 4 : exponentWidth + 2;
  if (std::isfinite(value) && magnitude >= 0.1f && fractionDigits > 0 && width > tail &&
      magnitude < std::pow(10.0f, static_cast<float>(fractionDigits))) {
    int integerDigits = 1;
    while (integerDigits < fractionDigits &&
           magnitude >= std::pow(10.0f, static_cast<float>(integerDigits)))
      ++integerDigits;
    return formatFixedField(value, width - tail, fractionDigits - integerDigits, 0, plusOn) +
           std::string(static_cast<std::size_t>(tail), ' ');
  }
  return formatExponentField(value, width, fractionDigits, exponentWidth, 'E', plusOn);
}

std::string formatHexField(std::string_view bytes, bool isNumber, int width) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  auto appendByte = [&](unsigned char b) {
    digits += kDigits[b >> 4];
    digits += kDigits[b & 15];
  };
  if (isNumber) {
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
      appendByte(static_cast<unsigned char>(*it));
  } else {
    for (char c : bytes) appendByte(static_cast<unsigned char>(c));
  }
  if (width == 0) return digits;
  if (isNumber) {
    const std::size_t first = digits.find_first_not_of('0');
    digits.erase(0, std::min(first, digits.size() - 1));
  }
  return rightJustified(digits, width);
}

}  // namespace recordio
