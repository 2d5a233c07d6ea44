// The one exception type of the record layer.
//
// Every failure of a unit, a format or a transfer is thrown as a RecordError
// carrying its code from the table of error codes (class PC, FM or IO and a
// two-digit number) and a message that says what went wrong and where.
// runWithErrorStop, around each program's main, catches it, closes the
// units and prints errorLine() as the run's single error line.
#pragma once

#include <stdexcept>
#include <string>

#include "recordio/error_codes.h"

namespace recordio {

class RecordError : public std::runtime_error {
 public:
  RecordError(const ErrorCode& code, std::string message);

  const ErrorCode& code() const { return code_; }
  ErrorClass errorClass() const { return code_.errorClass; }
  int number() const { return code_.number; }
  const std::string& message() const { return message_; }

  // "*ERR* XX-NN message", without the line end.
  std::string errorLine() const;

 private:
  ErrorCode code_;
  std::string message_;
};

}  // namespace recordio
