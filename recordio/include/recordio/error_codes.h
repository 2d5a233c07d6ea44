// Every error a run can stop with, by name.
//
// An error line shows a class (PC, FM or IO) and a two-digit number; the
// table below is the one place that gives each pair a name, a meaning and
// the stage of a run that raises it. The format compiler, formatted input
// and output, the unit files, the fuzz target and both programs throw and
// check errors only through these names, so a new error is added here once.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace recordio {

enum class ErrorClass { PC, FM, IO };

// Which stage of a run raises an error: compiling a format text, a formatted
// transfer (walking the format and editing fields), a unit file operation,
// or a program's own check of its parameters.
enum class ErrorStage { Compile, Transfer, File, Program };

struct ErrorCode {
  ErrorClass errorClass;
  int number;
  std::string_view meaning;
  ErrorStage stage;

  friend constexpr bool operator==(const ErrorCode& a, const ErrorCode& b) {
    return a.errorClass == b.errorClass && a.number == b.number;
  }
};

namespace errors {

// The format text.
inline constexpr ErrorCode kNoOpeningParenthesis{
    ErrorClass::PC, 2, "the first non-blank character is not \"(\"", ErrorStage::Compile};
inline constexpr ErrorCode kGroupLeftOpen{ErrorClass::PC, 4, "the text ends while a group is open",
                                          ErrorStage::Compile};
inline constexpr ErrorCode kMissingWidthOrCount{
    ErrorClass::FM, 2, "a width, count or scale factor missing or 0", ErrorStage::Compile};
inline constexpr ErrorCode kMissingPoint{
    ErrorClass::FM, 4, "the point missing after the width of F, E, D, G or Q", ErrorStage::Compile};
inline constexpr ErrorCode kMisplacedComma{
    ErrorClass::FM, 5, "a comma after a comma or \"(\", before \")\" or at the end",
    ErrorStage::Compile};
inline constexpr ErrorCode kNoSuchItem{ErrorClass::FM, 6, "a character that starts no item",
                                       ErrorStage::Compile};
inline constexpr ErrorCode kZeroRepeat{
    ErrorClass::FM, 7, "a repeat count of 0 before a data item or a group", ErrorStage::Compile};
inline constexpr ErrorCode kBadDigitCount{
    ErrorClass::FM, 9, "no digit after the point, or d or m greater than the width",
    ErrorStage::Compile};
inline constexpr ErrorCode kCountNotAllowed{
    ErrorClass::FM, 11, "a count before an item that takes none", ErrorStage::Compile};
inline constexpr ErrorCode kUnclosedLiteral{ErrorClass::FM, 13,
                                            "an apostrophe literal without its closing apostrophe",
                                            ErrorStage::Compile};
inline constexpr ErrorCode kNumberTooLarge{
    ErrorClass::FM, 14, "a width, d, e or m above 255, or a number above 2147483647",
    ErrorStage::Compile};
inline constexpr ErrorCode kBadCharacterLength{
    ErrorClass::FM, 15, "nH without n or its n characters; A0; Z0", ErrorStage::Compile};

// The walk over a format during a READ or WRITE.
inline constexpr ErrorCode kLiteralInRead{ErrorClass::FM, 18, "a literal reached during a READ",
                                          ErrorStage::Transfer};
inline constexpr ErrorCode kNoDataItemLeft{
    ErrorClass::FM, 19, "list items left but no data item since the start or last reversion",
    ErrorStage::Transfer};

// The fields of a record.
inline constexpr ErrorCode kBadNumberCharacter{
    ErrorClass::IO, 7, "a character that cannot belong to the number of a field",
    ErrorStage::Transfer};
inline constexpr ErrorCode kFieldUnsuited{
    ErrorClass::IO, 10, "a field that does not suit its list item", ErrorStage::Transfer};
inline constexpr ErrorCode kBeyondRecordEnd{ErrorClass::IO, 27,
                                            "a field or literal that would end after column 1024",
                                            ErrorStage::Transfer};
inline constexpr ErrorCode kIntegerOutOfRange{
    ErrorClass::IO, 37, "an integer outside the 32-bit signed range", ErrorStage::Transfer};
inline constexpr ErrorCode kRealOutOfRange{
    ErrorClass::IO, 38, "a real too large for single precision", ErrorStage::Transfer};

// The files.
inline constexpr ErrorCode kFileOperationFailed{
    ErrorClass::IO, 9, "a file operation failed (end of file, disk full, bad operation, ...)",
    ErrorStage::File};
inline constexpr ErrorCode kFileMissing{
    ErrorClass::IO, 21, "connecting to a file that does not exist", ErrorStage::File};

// The programs' fixed-size tables.
inline constexpr ErrorCode kRunOutsideLimits{
    ErrorClass::IO, 40, "a run too large for the program's tables", ErrorStage::Program};

}  // namespace errors

inline constexpr std::array kErrorCodes{
    errors::kNoOpeningParenthesis, errors::kGroupLeftOpen,     errors::kMissingWidthOrCount,
    errors::kMissingPoint,         errors::kMisplacedComma,    errors::kNoSuchItem,
    errors::kZeroRepeat,           errors::kBadDigitCount,     errors::kCountNotAllowed,
    errors::kUnclosedLiteral,      errors::kNumberTooLarge,    errors::kBadCharacterLength,
    errors::kLiteralInRead,        errors::kNoDataItemLeft,    errors::kBadNumberCharacter,
    errors::kFileOperationFailed,  errors::kFieldUnsuited,     errors::kFileMissing,
    errors::kBeyondRecordEnd,      errors::kIntegerOutOfRange, errors::kRealOutOfRange,
    errors::kRunOutsideLimits,
};

// No two entries share a class and number.
constexpr bool errorCodesAreDistinct() {
  for (std::size_t i = 0; i < kErrorCodes.size(); ++i) {
    for (std::size_t j = i + 1; j < kErrorCodes.size(); ++j) {
      if (kErrorCodes[i] == kErrorCodes[j]) return false;
    }
  }
  return true;
}
static_assert(errorCodesAreDistinct());

// The entry of the table for a class and number, or nullptr.
constexpr const ErrorCode* findErrorCode(ErrorClass errorClass, int number) {
  for (const ErrorCode& code : kErrorCodes) {
    if (code.errorClass == errorClass && code.number == number) return &code;
  }
  return nullptr;
}

}  // namespace recordio
