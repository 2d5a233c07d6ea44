// Splits the text of a CSV file into rows of fields. It takes what
// spreadsheets and R write: fields separated by one character (a comma
// unless told otherwise), fields in double quotes that may hold the
// separator, line ends and doubled quotes, line ends LF, CR LF or a lone CR,
// a UTF-8 byte-order mark before the first field, and blank lines at the end.
// Fields are kept as written (quotes removed); what they mean is decided by
// the answer table.
//
// The text is read as a stream: each field goes to a sink the moment it
// ends, so that a reader of the fields can stop at the first limit passed
// and memory never grows with the size of the file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace csvprep {

// A spreadsheet cell holds at most 32767 characters, and UTF-8 takes up to
// four bytes for one; nothing a conversion reads comes near it.
inline constexpr std::size_t kMaxFieldBytes = 131072;

// Puts the next bytes of the text into buffer, at most size of them; 0 at
// the end of the text.
using CsvByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

// The bytes of a text held in memory.
CsvByteSource textSource(std::string_view text);

// What the reader hands on, in the order of the text.
class CsvFieldSink {
 public:
  virtual ~CsvFieldSink() = default;
  // The field in column (from 1) of the row that starts on line (from 1).
  virtual void field(int line, int column, std::string_view text) = 0;
  // The row that starts on line ended after fieldCount fields.
  virtual void rowEnd(int line, int fieldCount) = 0;
};

// Reads the text to its end, handing every field and row end to sink; a
// blank line is a row of one empty field (what becomes of blank lines at
// the end is the sink's choice). Throws ConversionError with line and column
// for a quote inside an unquoted field, text after a closing quote, a quote
// left open and a field longer than kMaxFieldBytes, and passes on whatever
// the source or the sink throws.
void readCsv(const CsvByteSource& source, char separator, CsvFieldSink& sink);

struct CsvRow {
  int line;  // the line of the file on which the row starts, from 1
  std::vector<std::string> fields;

  bool operator==(const CsvRow&) const = default;
};

// The rows of a whole text in order, the header row first. Blank lines after
// the last row are left out; a blank line between rows is a row of one empty
// field.
std::vector<CsvRow> readCsv(std::string_view text, char separator);

}  // namespace csvprep
