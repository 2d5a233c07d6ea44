// The record layer's exception, the text of its error line and of the
// place it names.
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

std::string RecordPlace::describe() const {
  const std::string where = "record " + std::to_string(record);
  return file.empty() ? where : "file " + file + ", " + where;
}

ErrorFacts ErrorFacts::at(const RecordPlace& place) {
  ErrorFacts facts;
  facts.file = place.file;
  facts.unit = place.unit;
  facts.record = place.record;
  return facts;
}

RecordError::RecordError(const ErrorCode& code, std::string message, ErrorFacts facts)
    : std::runtime_error(formatLine(code.errorClass, code.number, message)),
      code_(code),
      message_(std::move(message)),
      facts_(std::move(facts)) {}

std::string RecordError::errorLine() const { return what(); }

}  // namespace recordio
