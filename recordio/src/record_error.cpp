// The record layer's exception and the text of its error line.
#include "recordio/record_error.h"

#include <cstdio>

namespace recordio {

namespace {

const char* className(ErrorClass errorClass) {
  switch (errorClass) {
    case ErrorClass::PC: return "PC";
    case ErrorClass::FM: return "FM";
    case ErrorClass::IO: return "IO";
  }
  return "IO";
}

std::string formatLine(ErrorClass errorClass, int number, const std::string& message) {
  char head[16];
  std::snprintf(head, sizeof head, "*ERR* %s-%02d ", className(errorClass), number % 100);
  return head + message;
}

}  // namespace

RecordError::RecordError(const ErrorCode& code, std::string message)
    : std::runtime_error(formatLine(code.errorClass, code.number, message)),
      code_(code),
      message_(std::move(message)) {}

std::string RecordError::errorLine() const { return what(); }

}  // namespace recordio
