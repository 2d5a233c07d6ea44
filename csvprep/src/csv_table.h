// Splits the text of a CSV file into rows of fields. It takes what
// spreadsheets and R write: fields separated by one character (a comma
// unless told otherwise), fields in double quotes that may hold the
// separator, line ends and doubled quotes, line ends LF, CR LF or a lone CR,
// a UTF-8 byte-order mark before the first field, and blank lines at the end.
// Fields are kept as written (quotes removed); what they mean is decided by
// the answer table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace csvprep {

struct CsvRow {
  int line;  // the line of the file on which the row starts, from 1
  std::vector<std::string> fields;

  bool operator==(const CsvRow&) const = default;
};

// The rows of text in order, the header row first. Blank lines after the
// last row are left out; a blank line between rows is a row of one empty
// field. Throws ConversionError with line and column for a quote inside an
// unquoted field, text after a closing quote and a quote left open.
std::vector<CsvRow> readCsv(std::string_view text, char separator);

}  // namespace csvprep
