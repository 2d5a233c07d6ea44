// The one exception type of the record layer.
//
// Every failure of a unit, a format or a transfer is thrown as a RecordError
// carrying its class (PC, FM or IO), its two-digit number and a message that
// says what went wrong and where. Each program's main catches it, closes its
// units and prints errorLine() as the run's single error line.
#pragma once

#include <stdexcept>
#include <string>

namespace recordio {

enum class ErrorClass { PC, FM, IO };

class RecordError : public std::runtime_error {
 public:
  RecordError(ErrorClass errorClass, int number, std::string message);

  ErrorClass errorClass() const { return errorClass_; }
  int number() const { return number_; }
  const std::string& message() const { return message_; }

  // "*ERR* XX-NN message", without the line end.
  std::string errorLine() const;

 private:
  ErrorClass errorClass_;
  int number_;
  std::string message_;
};

}  // namespace recordio
