// The one error type of the converter, and the lines it prints on standard
// error. Every refusal and warning names what it found and, where it has one,
// its place in the CSV file, so that a user can go straight to the cell.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace csvprep {

// line and column count from 1 (a column is a field of the row, as a
// spreadsheet shows it); 0 means the finding has no such place.
struct Place {
  int line = 0;
  int column = 0;

  bool operator==(const Place&) const = default;
};

// What a refusal found, for whatever decides on it (the mend a refusal
// gets): the message is made from these facts and never read back.
enum class Cause {
  other,
  notAnAnswer,            // found: the answer, blanks around it removed
  textAfterClosingQuote,  // found: the byte after the closing quote
};

class ConversionError : public std::runtime_error {
 public:
  ConversionError(int line, int column, const std::string& message, Cause cause = Cause::other,
                  std::string found = {});

  Place place() const { return place_; }
  int line() const { return place_.line; }
  int column() const { return place_.column; }
  Cause cause() const { return cause_; }
  const std::string& found() const { return found_; }

 private:
  Place place_;
  Cause cause_;
  std::string found_;
};

// A command line the converter does not run: an unknown option, a missing or
// malformed value, a setting outside its columns. Printed with the usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something the converter writes all the same but that likely is a slip.
struct Warning {
  Place place;
  std::string message;

  bool operator==(const Warning&) const = default;
};

// "error: <file>, line L, column C: <message>", and the same with
// "warning:"; the place is left out as far as the finding has none. A
// control byte (of a file name or a field quoted in the message) is shown
// as "?", so that it cannot garble the terminal.
std::string errorLine(std::string_view fileName, const ConversionError& error);
std::string warningLine(std::string_view fileName, const Warning& warning);

// A field quoted for a message: at most 40 bytes, control bytes as "?".
std::string shownField(std::string_view field);

}  // namespace csvprep
