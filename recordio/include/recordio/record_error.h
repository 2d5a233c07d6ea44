// The one exception type of the record layer.
//
// Every failure of a unit, a format or a transfer is thrown as a RecordError
// carrying its code from the table of error codes (class PC, FM or IO and a
// two-digit number), the facts of where and why it happened, and the
// message made from them. Whatever decides about an error (a hint, a test)
// asks the facts, never the message, so a message can be reworded freely.
// runWithErrorStop, around each program's main, catches it, closes the
// units and prints errorLine() as the run's single error line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "recordio/error_codes.h"

namespace recordio {

// What kind of cause an error has, as far as anything after the error line
// needs to tell causes apart.
enum class ErrorCause {
  Other,
  // A READ found no record left in its file.
  EndOfFile,
  // A numeric field holds a character that cannot belong to its number; the
  // offending text is that one character.
  CharacterNotInNumber,
};

// A record of a file: where a transfer stands. Records held in memory (tests,
// the fuzz target) have no file.
struct RecordPlace {
  std::string file;
  int unit = -1;
  std::int64_t record = 0;  // 1-based

  // "file tessam.dat, record 3", or "record 3" without a file.
  std::string describe() const;
};

// Where and why an error happened. A part that does not apply stays empty:
// no file, unit -1, record or column 0.
struct ErrorFacts {
  std::string file;           // as the program named it: "tessam.dat"
  int unit = -1;              // the unit it is connected to
  std::int64_t record = 0;    // 1-based record (line) of the file
  std::int64_t column = 0;    // 1-based column of that record
  std::string offendingText;  // the character, field or format text at fault
  ErrorCause cause = ErrorCause::Other;

  // The facts of a record, with the column and cause still to add.
  static ErrorFacts at(const RecordPlace& place);
};

class RecordError : public std::runtime_error {
 public:
  RecordError(const ErrorCode& code, std::string message, ErrorFacts facts = {});

  const ErrorCode& code() const { return code_; }
  ErrorClass errorClass() const { return code_.errorClass; }
  int number() const { return code_.number; }
  const std::string& message() const { return message_; }
  const ErrorFacts& facts() const { return facts_; }

  // "*ERR* XX-NN message", without the line end.
  std::string errorLine() const;

 private:
  ErrorCode code_;
  std::string message_;
  ErrorFacts facts_;
};

}  // namespace recordio
