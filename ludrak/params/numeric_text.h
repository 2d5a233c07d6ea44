// Conversions between the free text of the editor's boxes and file lines and
// the numbers of the parameter files. Reading is forgiving (a text that does
// not start with a number is 0), writing pads whole numbers with zeros.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ludrak {

// The numeric value of a text: every blank (space or tab) is removed, then an
// optional sign, digits, an optional decimal point with digits and an optional
// exponent (E or e, an optionally signed integer) are read from the start;
// reading stops at the first other character. A text that does not start
// with a number gives 0, so "12abc" is 12, "abc" is 0 and "1 000" is 1000.
// Empty only when the number is too large for a double.
std::optional<double> numericValue(std::string_view text);

// The number of a text that is one number and nothing else, as the values of
// KORVELD.IN are ("006" is 6); empty for "abc", "12abc", "" or an overflow.
std::optional<double> wholeTokenNumber(std::string_view token);

// The value as a decimal number without leading zeros or blanks: "6", "-3",
// "12.5". Whole values below 1e15 are written in full, other values in the
// shortest form that reads back as the same double.
std::string decimalText(double value);

// decimalText with one blank in front of a value that is not negative, the
// way numbers read from TESSAM.IN are shown: " 1250", "-3".
std::string signSpacedText(double value);

// The value rounded to a whole number (halves away from zero) with at least
// minDigits digits, zeros in front; a minus sign precedes the digits of a
// negative number ("-05"), and a number with more digits keeps them all.
// Empty when the value is not finite.
std::optional<std::string> zeroPadded(double value, int minDigits);

// Text with leading and trailing blanks (spaces and tabs) removed.
std::string trimBlanks(std::string_view text);

}  // namespace ludrak
