// Number fields of formatted input. The field is first rewritten into a
// clean digit string (blanks dropped or made zeros, offsets kept for the
// message), then checked against the one form it may take and converted.
#include "numeric_input.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace recordio {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The field's characters from its first non-blank one on, with later blanks
// dropped (null mode) or turned into zeros (zero mode), and where each
// remaining character stood in the field.
struct CleanField {
  std::string chars;
  std::vector<std::size_t> offsets;
  std::size_t end = 0;

  std::size_t offsetOf(std::size_t i) const { return i < offsets.size() ? offsets[i] : end; }
};

CleanField clean(std::string_view field, bool blankZero) {
  CleanField out;
  out.end = field.size();
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  for (; i < field.size(); ++i) {
    char c = field[i];
    if (c == ' ') {
      if (!blankZero) continue;
      c = '0';
    }
    out.chars += c;
    out.offsets.push_back(i);
  }
  return out;
}

FieldFault fault(const ErrorCode& code, std::size_t offset, std::string what) {
  return {code, offset, std::move(what)};
}

std::string quoted(char c) {
  if (c == '\t') return "a tab character";
  if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
    return "the character with code " + std::to_string(static_cast<unsigned char>(c));
  }
  return std::string("\"") + c + "\"";
}

// The character c at offset stops the number; what follows its name says why.
FieldFault notInNumber(std::size_t offset, char c, const std::string& why) {
  return {errors::kBadNumberCharacter, offset, quoted(c) + why, ErrorCause::CharacterNotInNumber};
}

}  // namespace

std::optional<FieldFault> readIntegerField(std::string_view field, bool blankZero,
                                           std::int32_t& value) {
  const CleanField f = clean(field, blankZero);
  std::size_t i = 0;
  bool negative = false;
  if (i < f.chars.size() && (f.chars[i] == '+' || f.chars[i] == '-')) {
    negative = f.chars[i] == '-';
    ++i;
  }
  const std::size_t firstDigit = i;
  constexpr std::int64_t kBeyond = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  for (; i < f.chars.size(); ++i) {
    const char c = f.chars[i];
    if (!isDigit(c)) return notInNumber(f.offsetOf(i), c, " cannot belong to an integer");
    magnitude = std::min(magnitude * 10 + (c - '0'), kBeyond);
  }
  if (firstDigit > 0 && firstDigit == f.chars.size())
    return fault(errors::kBadNumberCharacter, f.offsetOf(0), "a sign without a digit");
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > std::numeric_limits<std::int32_t>::max() ||
      signedValue < std::numeric_limits<std::int32_t>::min())
    return fault(errors::kIntegerOutOfRange, f.offsetOf(firstDigit),
                 "integer outside the 32-bit range");
  value = static_cast<std::int32_t>(signedValue);
  return std::nullopt;
}

bool isAsteriskField(std::string_view field) {
  bool asterisk = false;
  for (char c : field) {
    if (c == '*') {
      asterisk = true;
    } else if (c != ' ') {
      return false;
    }
  }
  return asterisk;
}

std::optional<FieldFault> readRealField(std::string_view field, int fractionDigits, int scale,
                                        bool blankZero, float& value) {
  const CleanField f = clean(field, blankZero);
  const std::string& s = f.chars;
  if (s.empty()) {
    value = 0.0f;
    return std::nullopt;
  }
  std::size_t i = 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') {
    negative = s[i] == '-';
    ++i;
  }
  const std::size_t numberStart = i;  // the first digit or point
  std::string digits;
  bool point = false;
  int fraction = 0;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      digits += s[i];
      if (point) ++fraction;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) {
    if (i < s.size() &&
        !(s[i] == '+' || s[i] == '-' || std::toupper(static_cast<unsigned char>(s[i])) == 'E' ||
          std::toupper(static_cast<unsigned char>(s[i])) == 'D' ||
          std::toupper(static_cast<unsigned char>(s[i])) == 'Q'))
      return notInNumber(f.offsetOf(i), s[i], " cannot belong to a real");
    return fault(errors::kBadNumberCharacter, f.offsetOf(0), "no digit in the number");
  }
  bool hasExponent = false;
  std::int64_t exponent = 0;
  if (i < s.size()) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
    const std::size_t exponentStart = i;
    if (letter == 'E' || letter == 'D' || letter == 'Q')
      ++i;
    else if (letter != '+' && letter != '-')
      return notInNumber(f.offsetOf(i), s[i], " cannot belong to a real");
    bool exponentNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      exponentNegative = s[i] == '-';
      ++i;
    }
    const std::size_t exponentDigits = i;
    for (; i < s.size() && isDigit(s[i]); ++i)
      exponent = std::min<std::int64_t>(exponent * 10 + (s[i] - '0'), 1000000);
    if (i == exponentDigits) {
      if (i < s.size()) return notInNumber(f.offsetOf(i), s[i], " cannot belong to a real");
      return fault(errors::kBadNumberCharacter, f.offsetOf(exponentStart),
                   "an exponent without a digit");
    }
    if (i < s.size()) return notInNumber(f.offsetOf(i), s[i], " cannot belong to a real");
    if (exponentNegative) exponent = -exponent;
    hasExponent = true;
  }

  std::int64_t power = point ? -fraction : -fractionDigits;
  power += hasExponent ? exponent : -static_cast<std::int64_t>(scale);
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) {
    value = negative ? -0.0f : 0.0f;
    return std::nullopt;
  }
  digits.erase(0, firstNonZero);
  // The value is digits * 10^power; its decimal magnitude is about
  // 10^(digits + power), which settles far-out cases before converting.
  const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + power;
  if (magnitude > 400)
    return fault(errors::kRealOutOfRange, f.offsetOf(numberStart),
                 "real too large for single precision");
  double converted = 0.0;
  if (magnitude >= -400) {
    const std::string text = digits + "e" + std::to_string(power);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), converted);
    if (result.ec == std::errc::result_out_of_range) {
      if (magnitude > 0)
        return fault(errors::kRealOutOfRange, f.offsetOf(numberStart),
                     "real too large for single precision");
      converted = 0.0;
    }
  }
  const float rounded = static_cast<float>(converted);
  if (std::isinf(rounded))
    return fault(errors::kRealOutOfRange, f.offsetOf(numberStart),
                 "real too large for single precision");
  value = negative ? -rounded : rounded;
  return std::nullopt;
}

std::optional<FieldFault> readHexField(std::string_view field, std::uint32_t& bits) {
  std::uint64_t pattern = 0;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c == ' ') continue;
    int digit = 0;
    if (isDigit(c))
      digit = c - '0';
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      return notInNumber(i, c, " is not a hexadecimal digit");
    pattern = pattern * 16 + static_cast<std::uint64_t>(digit);
    if (pattern > 0xFFFFFFFFu)
      return fault(errors::kIntegerOutOfRange, i, "value wider than 32 bits");
  }
  bits = static_cast<std::uint32_t>(pattern);
  return std::nullopt;
}

}  // namespace recordio
