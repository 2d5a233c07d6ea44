// Text to number and number to text for the parameter editor. Conversions
// use std::from_chars/std::to_chars so that the user's locale never changes
// the decimal point of a parameter file.
#include "params/numeric_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace ludrak {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The longest number at the start of text, split into what from_chars reads
// (no leading plus) and a sign of its own.
struct NumberPrefix {
  std::size_t length = 0;  // characters consumed, 0 when no number starts here
  bool negative = false;
  std::string_view unsigned_part;
  bool negativeExponent = false;
};

NumberPrefix scanNumber(std::string_view text) {
  NumberPrefix found;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    found.negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t mantissaStart = pos;
  std::size_t digits = 0;
  while (pos < text.size() && isDigit(text[pos])) {
    ++pos;
    ++digits;
  }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && isDigit(text[pos])) {
      ++pos;
      ++digits;
    }
  }
  if (digits == 0) return {};
  std::size_t end = pos;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    std::size_t exp = pos + 1;
    bool negativeExponent = false;
    if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) {
      negativeExponent = text[exp] == '-';
      ++exp;
    }
    if (exp < text.size() && isDigit(text[exp])) {
      while (exp < text.size() && isDigit(text[exp])) ++exp;
      end = exp;
      found.negativeExponent = negativeExponent;
    }
  }
  found.length = end;
  found.unsigned_part = text.substr(mantissaStart, end - mantissaStart);
  return found;
}

// from_chars rejects "5." and "+1"; the first is handled by the general
// format, the sign by the caller.
std::optional<double> convert(const NumberPrefix& number) {
  std::string digits(number.unsigned_part);
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (!number.negativeExponent) return std::nullopt;  // too large
    value = 0.0;                                        // too small: zero
  } else if (result.ec != std::errc()) {
    return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return number.negative ? -value : value;
}

}  // namespace

std::optional<double> numericValue(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (!isBlank(c)) compact.push_back(c);
  }
  const NumberPrefix number = scanNumber(compact);
  if (number.length == 0) return 0.0;
  return convert(number);
}

std::optional<double> wholeTokenNumber(std::string_view token) {
  const NumberPrefix number = scanNumber(token);
  if (number.length == 0 || number.length != token.size()) return std::nullopt;
  return convert(number);
}

std::string decimalText(double value) {
  if (value == 0.0) return "0";  // also for -0
  char buffer[64];
  std::to_chars_result result;
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
  } else {
    result = std::to_chars(buffer, buffer + sizeof buffer, value);
  }
  return std::string(buffer, result.ptr);
}

std::string signSpacedText(double value) {
  const std::string text = decimalText(value);
  return text.front() == '-' ? text : " " + text;
}

std::optional<std::string> zeroPadded(double value, int minDigits) {
  if (!std::isfinite(value)) return std::nullopt;
  double whole = std::round(value);
  if (whole == 0.0) whole = 0.0;  // no "-00" for -0.4
  // A finite double has at most 309 integer digits.
  char buffer[320];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(whole), std::chars_format::fixed, 0);
  std::string digits(buffer, result.ptr);
  if (static_cast<int>(digits.size()) < minDigits) {
    digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  }
  return whole < 0 ? "-" + digits : digits;
}

std::string trimBlanks(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

}  // namespace ludrak
