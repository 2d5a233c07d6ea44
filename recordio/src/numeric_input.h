// Reading the number in one input field: integers for I, reals for F, E, D,
// G and Q, bit patterns for Z. Pure functions on the field's characters, so
// every blank rule and every fault can be tested without records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "recordio/error_codes.h"
#include "recordio/record_error.h"

namespace recordio {

// Why a field cannot be read: the IO error, the offset in the field
// of the offending character (or of the field's end), what is wrong, and
// whether it is a character that cannot belong to the number.
struct FieldFault {
  ErrorCode code;
  std::size_t offset = 0;
  std::string what;
  ErrorCause cause = ErrorCause::Other;
};

// Leading blanks are skipped; later blanks are ignored, or count as zeros
// when blankZero is set. value is only set when the field reads.
std::optional<FieldFault> readIntegerField(std::string_view field, bool blankZero,
                                           std::int32_t& value);

// A field of asterisks (blanks aside), as formatted output writes a value
// too wide for its field.
bool isAsteriskField(std::string_view field);

// fractionDigits is d: without a point in the field the rightmost d digits
// are the fraction. Without an exponent the value is divided by 10^scale.
// The decimal value goes to double first, then is rounded to binary32.
std::optional<FieldFault> readRealField(std::string_view field, int fractionDigits, int scale,
                                        bool blankZero, float& value);

// Hexadecimal digits into a 32-bit pattern; blanks are ignored.
std::optional<FieldFault> readHexField(std::string_view field, std::uint32_t& bits);

}  // namespace recordio
