// Laying out one output field: I, F, E/D/Q, G and Z. Each function returns
// exactly width characters: the right-justified value, or asterisks when it
// does not fit. Pure functions, tested without records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace recordio {

std::string formatIntegerField(std::int32_t value, int width, int minimumDigits, bool plusOn);

// Rounds half away from zero on the exact decimal expansion of the value
// (times 10^scale); library conversions round halves to even instead.
std::string formatFixedField(float value, int width, int fractionDigits, int scale, bool plusOn);
// The same on the exact expansion of a binary64 value: rounded once, never
// through binary32.
std::string formatFixedField(double value, int width, int fractionDigits, int scale, bool plusOn);

// 0.ddddE+xx; exponentWidth 0 means two exponent digits (three past 99).
std::string formatExponentField(float value, int width, int fractionDigits, int exponentWidth,
                                char exponentLetter, bool plusOn);

// F when 0.1 <= |value| < 10^d (followed by blanks where the exponent would
// stand), else E.
std::string formatGeneralField(float value, int width, int fractionDigits, int exponentWidth,
                               bool plusOn);

// The bytes, most significant first for a number, as hexadecimal digits;
// width 0 means two digits per byte.
std::string formatHexField(std::string_view bytes, bool isNumber, int width);

}  // namespace recordio
